#include "support/widgets/driver.h"

#include "support/harness/slowdown.h"

#include "widgets/dialogs/option_page.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/control_values.h"
#include "widgets/grid/grid_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

/// How long the window system may take, on an idle machine, to deliver what a step asked of it.
constexpr int kStateLimitMs = 5000;
constexpr int kPollMs = 5;

template <class Control>
Control* FindUsable(const QWidget& window, const char* name)
{
    auto* control = Find<Control>(window, name);
    EXPECT_TRUE(control->isEnabled() && control->isVisibleTo(&window)) << name << " cannot be used";
    return control;
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void Pick(QComboBox* list, const QString& entry)
{
    const int index = list->findText(entry);
    ASSERT_GE(index, 0) << "no entry " << entry.toStdString();
    list->hidePopup();
    list->setCurrentIndex(index);
    emit list->activated(index);
}

std::string Describe(const QWidget& widget)
{
    return (widget.objectName() + u' ' + GetCtrlText(&widget)).toStdString();
}

bool ShowsText(const QWidget* widget)
{
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
}

/// True once `window` is active. The display drops an activation asked for while a modal window that
/// closed meanwhile blocked this one, so it is asked for again; and it gives none to a window shown again
/// that it still holds for the active one, which is then taken as such.
bool Activate(QWidget& window)
{
    if (window.isActiveWindow())
        return true;
    if (QGuiApplication::focusWindow() == window.windowHandle())
        QApplication::setActiveWindow(&window);
    else
        window.activateWindow();
    return window.isActiveWindow();
}

} // namespace

void Show(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, Stretched(kStateLimitMs)));
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window) {
        EXPECT_TRUE(WaitUntil([&window] { return Activate(window); })) << "the window was not activated";
    }
    QCoreApplication::processEvents();
}

bool WaitUntil(const std::function<bool()>& reached)
{
    const int limitMs = Stretched(kStateLimitMs);
    QElapsedTimer clock;
    clock.start();
    while (!reached() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!reached())
            QTest::qSleep(kPollMs);
    }
    return reached();
}

bool WaitForFocus(const QWidget* control)
{
    return WaitUntil([control] { return QApplication::focusWidget() == control; });
}

void Click(const QWidget& window, const char* name)
{
    auto* control = FindUsable<QWidget>(window, name);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->click();
    else
        QTest::mouseClick(control, Qt::LeftButton);
}

void Type(const QWidget& window, const char* name, const QString& text)
{
    auto* control = FindUsable<QWidget>(window, name);
    auto* list = qobject_cast<QComboBox*>(control);
    auto* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(control);
    ASSERT_TRUE(edit) << name << " takes no text";
    TypeInto(edit, text);
}

void Choose(const QWidget& window, const char* name, const QString& entry)
{
    Pick(FindUsable<QComboBox>(window, name), entry);
}

QString TextOf(const QWidget& window, const char* name)
{
    return GetCtrlText(Find(window, name));
}

void ShowSheetPage(QWidget& window, const QString& key)
{
    auto& sheet = dynamic_cast<COptionMainDlg&>(window);
    for (const OptionPageEntry& entry : sheet.Pages()) {
        if (entry.key == key)
            sheet.SelectPage(entry.treeItem);
    }
}

void ExpectApplyRefuses(OptionPage& page, std::initializer_list<const char*> fields, const QStringList& wrong,
                        const QString& kept)
{
    for (const char* field : fields) {
        for (const QString& text : wrong) {
            SCOPED_TRACE(std::string(field) + " \"" + text.toStdString() + '"');
            Type(page, field, text);
            EXPECT_FALSE(page.Apply());
            const QWidget* control = Find(page, field);
            const QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && (focus == control || focus->parentWidget() == control))
                << "the keyboard is at " << (focus ? Describe(*focus) : std::string("nothing"));
        }
        Type(page, field, kept);
    }
}

void ClickGridCell(GridView& grid, int row, int col, Qt::KeyboardModifiers keys)
{
    grid.EnsureVisible(row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, keys,
                      grid.visualRect(grid.model()->index(row, col)).center());
}

void ClickGridCellButton(GridView& grid, int row, int col)
{
    grid.EnsureVisible(row, col);
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    constexpr int kInsideButton = 4;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, {cell.right() - kInsideButton, cell.center().y()});
}

QWidget* OpenGridEditor(GridView& grid, int row, int col)
{
    const QModelIndex index = grid.model()->index(row, col);
    if (!grid.indexWidget(index))
        ClickGridCell(grid, row, col);
    if (!grid.indexWidget(index))
        QTest::keyClick(&grid, Qt::Key_F2);
    return grid.indexWidget(index);
}

bool EditGridCell(GridView& grid, int row, int col, const QString& text)
{
    QWidget* editor = OpenGridEditor(grid, row, col);
    auto* list = qobject_cast<QComboBox*>(editor);
    if (list && !list->isEditable()) {
        Pick(list, text);
    } else if (editor) {
        if (list)
            list->hidePopup();
        TypeInto(list ? list->lineEdit() : static_cast<QLineEdit*>(editor), text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCoreApplication::processEvents();
    return editor != nullptr;
}

void CheckLooks(QWidget& window, const QString& name)
{
    // The layouts settle before they are looked at: a busy machine can leave a posted layout request behind
    // the other events, and a control shown just before would still stand where it stood hidden.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || !ShowsText(control) || GetCtrlText(control).isEmpty())
            continue;
        EXPECT_GE(control->width(), control->minimumSizeHint().width())
            << Describe(*control) << " is clipped";
        for (const QWidget* other : control->parent()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool overlaps = other != control && other->isVisible() && !other->isWindow() &&
                                  other->geometry().intersects(control->geometry());
            EXPECT_FALSE(overlaps) << Describe(*control) << " overlaps " << Describe(*other);
        }
    }
    if (const QString folder = qEnvironmentVariable("KESTRANE_SCREENSHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(window.grab().save(folder + u'/' + name + QLatin1String(".png")));
    }
}

namespace {

/// The scripts that live, in the order they were made.
std::vector<const ModalScript*> liveScripts;

} // namespace

ModalScript::ModalScript(std::deque<Step> steps) : steps_(std::move(steps))
{
    liveScripts.push_back(this);
    // Queued, so that the timer fires again while a step waits in a further dialog.
    QObject::connect(
        &timer_, &QTimer::timeout, &timer_, [this] { Serve(); }, Qt::QueuedConnection);
    timer_.start(1);
}

ModalScript::~ModalScript()
{
    std::erase(liveScripts, this);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " expected windows did not open";
}

void ModalScript::Serve()
{
    // Within a step, the windows that it opens are for a script that the step made.
    if (!serving_.isEmpty() && liveScripts.back() != this)
        return;
    QWidget* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QPointer<QWidget> window = menu ? menu : QApplication::activeModalWidget();
    if (!window || serving_.contains(window) || window->inherits("kestrane::WorkWindow"))
        return;
    if (std::ranges::any_of(liveScripts, [&](const ModalScript* other) { return other->serving_.contains(window); }))
        return;
    serving_ << window;
    // A dialog is run as soon as it shows; the window system activates it a moment later, and only then
    // does the focus that it gives its fields reach them.
    if (!menu)
        WaitUntil([&window] { return !window || window->isActiveWindow(); });
    if (!window) {
        serving_.removeLast();
        return;
    }
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected window " << window->windowTitle().toStdString();
    } else {
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        try {
            step(*window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        EXPECT_FALSE(window && window->isVisible()) << "the step left its window open";
    }
    serving_.removeLast();
    if (window)
        window->hide();
}

} // namespace kestrane::test
