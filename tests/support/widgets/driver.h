/// What dialog tests need: finding controls by name, acting on them as a user, and answering modal windows.
#pragma once

#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <stdexcept>

namespace kestrane {
class GridView;
class OptionPage;
}

namespace kestrane::test {

/// Throws, which fails the test, when `window` has no such control.
template <class Control = QWidget>
Control* Find(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        throw std::runtime_error(std::string("no control named ") + name);
    return control;
}

/// Shows the window and waits until it is laid out and active.
void Show(QWidget& window);

/// Processes events until `reached` holds, for at most a limit stretched by the machine's load; answers
/// `reached()`. What the window system delivers in its own time, as a window's activation and the focus that
/// comes back with it, is waited for so, never for a fixed time.
bool WaitUntil(const std::function<bool()>& reached);
/// Until the keyboard focus is on `control`: a focus given back to a window that is not yet active
/// reaches the control once the activation has come.
bool WaitForFocus(const QWidget* control);

/// These fail the test when the control is hidden or disabled.
void Click(const QWidget& window, const char* name);
/// Replaces the text of an edit or an editable list, key by key.
void Type(const QWidget& window, const char* name, const QString& text);

/// A text typed into the field of that name, and what the window tells of it.
struct TypedCase {
    const char* field;
    QString typed;
    QString told;
};
/// Picks the entry of a list.
void Choose(const QWidget& window, const char* name, const QString& entry);

QString TextOf(const QWidget& window, const char* name);

/// Shows the page of the option sheet `window` whose tree path is `key`, as a click in the tree does.
void ShowSheetPage(QWidget& window, const QString& key);

void ClickGridCell(GridView& grid, int row, int col, Qt::KeyboardModifiers keys = {});
/// Clicks the button at the right end of a button cell, which is where it takes a press.
void ClickGridCellButton(GridView& grid, int row, int col);
/// Edits a cell as a user does, by typing or by picking from its list. False when it cannot be edited.
bool EditGridCell(GridView& grid, int row, int col, const QString& text);
/// Opens the cell's editor as the user does, by a click, and F2 where the click only selected the cell;
/// null where it cannot be edited.
QWidget* OpenGridEditor(GridView& grid, int row, int col);

/// Types each of `wrong` into each of `fields` and applies the page, which must refuse every one and give
/// the field the keyboard again; then the field shows `kept` once more. The caller counts the messages.
void ExpectApplyRefuses(OptionPage& page, std::initializer_list<const char*> fields, const QStringList& wrong,
                        const QString& kept);

/// Fails the test for controls that overlap or are too small for their text, and saves a picture of the
/// window as `name`.png when KESTRANE_SCREENSHOTS names a folder.
void CheckLooks(QWidget& window, const QString& name);

/// Runs one step on each modal dialog or popup menu that opens while it lives, in order. A window that a
/// step leaves open, or for which no step is left, fails the test and is closed. The windows that a step
/// opens while a script made within it lives are that script's.
class ModalScript {
public:
    using Step = std::function<void(QWidget& window)>;

    explicit ModalScript(std::deque<Step> steps = {});
    ~ModalScript();

private:
    void Serve();

    std::deque<Step> steps_;
    QList<QWidget*> serving_;
    QTimer timer_;
};

} // namespace kestrane::test
