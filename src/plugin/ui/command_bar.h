/// The strip of up to eight buttons over the drawing, with which the user answers a main-program command
/// that offers options: a click types the option's command word on the command line.
#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace kestrane {

class KtButtonST;
class XCommandWnd;

inline constexpr int kMostCommandBarItems = 8;

class CCommandButtonDlg : public QWidget {
public:
    /// `selected` counts from 1; 0 selects none.
    CCommandButtonDlg(XCommandWnd& window, const QString& title, const QStringList& labels,
                      const QStringList& commands, int selected);

    int Selected() const { return selected_; }
    void Select(int item);
    /// The item's button, from 1; null beyond the labels.
    KtButtonST* Button(int item) const;
    QPushButton* CancelButton() const { return cancel_; }

    /// What a click on an item does.
    void ChooseItem(int item);
    void Cancel();

private:
    void Recolor();
    void TypeSelectedCommand();

    XCommandWnd& window_;
    QStringList labels_;
    QStringList commands_;
    int selected_;
    QLabel* title_;
    std::array<KtButtonST*, kMostCommandBarItems> buttons_{};
    QPushButton* cancel_;
};

/// The request window's one command bar, and the choice last made on it.
class CommandBarSlot {
public:
    explicit CommandBarSlot(XCommandWnd& window) : window_(window) {}
    ~CommandBarSlot();

    /// Needs a first label; `selected` is limited to the items, 0 stays none.
    void OpenCommandBar(const QString& title, const QStringList& labels, const QStringList& commands,
                        int selected);
    /// Remembers the selected item as the last choice.
    void CloseCommandBar();
    /// Closes the bar without remembering, as its own Cancel does.
    void CloseCommandBarWindow();
    CCommandButtonDlg* Bar() const { return bar_.get(); }
    /// From 0; nothing without a bar.
    void SelectCommandBarItem(int index);
    /// The selected item while a bar is shown, else 1.
    int GetCommandBarItem() const;
    int LastChoice() const { return lastChoice_; }

private:
    XCommandWnd& window_;
    std::unique_ptr<CCommandButtonDlg> bar_;
    int lastChoice_ = 0;
};

} // namespace kestrane
