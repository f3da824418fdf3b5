/*
 * Moves windows about the screen and runs short nested event loops. The placement functions only
 * work out a corner for the window's frame, decorations included, and pass it to MoveWindowFrame,
 * which picks the screen and fits the frame into it before moving. The two waiting functions
 * return only when their own loop ends, while events go on being handled, so callers must expect
 * state to change meanwhile.
 */
#include "widgets/windows/window_tools.h"

#include "platform/ui/screen_fit.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "widgets/application_services.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kestrane {
namespace {

constexpr int kEdgeGap = 2;
constexpr int kStatusBarHeight = 22;

// The column is the code's remainder by 3: 1 is left, 2 middle, 0 right. For an anchor at 100 that
// is 800 wide and a window 200 wide, code 1 gives 102, code 2 gives 401 and code 3 gives 700; code
// -1 gives -98.
int LeftFor(const QRect& anchor, int width, int code)
{
    const int left = anchor.left() + kEdgeGap;
    const int right = anchor.left() + anchor.width();
    const int outward = code < 0 ? width : 0;
    switch (std::abs(code) % 3) {
    case 1:
        return left - outward;
    case 2:
        return (left + right) / 2 - width / 2 + outward;
    default:
        return right - width;
    }
}

// Only the code's size picks the row. With an anchor from 0 to 600 and a window 100 high, code 1
// gives 478, code 5 gives 249 and code 8 gives 0.
int TopFor(const QRect& anchor, int height, int code)
{
    // Not QRect::bottom(), which is the last row inside and so one less.
    const int bottom = anchor.top() + anchor.height();
    if (std::abs(code) <= 3)
        return bottom - kStatusBarHeight - height;
    return std::abs(code) <= 6 ? (anchor.top() + bottom - kEdgeGap) / 2 - height / 2 : anchor.top();
}

QSize FrameSize(const QWidget& window)
{
    return WindowFrameGeometry(window).size();
}

} // namespace

void MoveWindowFrame(QWidget& window, const QPoint& corner)
{
    const QRect frame(corner, FrameSize(window));
    // The frame's centre decides the screen, so a corner just past a screen's edge does not. A
    // centre on no screen leaves the window on its present one.
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    window.move(FitFrameWithin(frame, screen->availableGeometry()).topLeft());
}

void MoveWindowFrameAbove(QWidget& window, const QPoint& corner)
{
    MoveWindowFrame(window, {corner.x(), corner.y() - FrameSize(window).height()});
}

void PlaceWindowBeside(const QRect& anchor, QWidget& window, int code)
{
    const QSize size = FrameSize(window);
    // Must come before the keypad arithmetic, which would read 44 as the middle column, since 44 %
    // 3 is 2.
    if (std::abs(code) == kAtLeftEdge)
        MoveWindowFrame(window, {anchor.left(), window.y()});
    else
        MoveWindowFrame(window, {LeftFor(anchor, size.width(), code), TopFor(anchor, size.height(), code)});
}

void CentreWindow(const QRect& anchor, QWidget& window)
{
    // The centre of a same-sized rectangle at the origin is the offset from corner to centre: a
    // 200 by 100 frame gives (99, 49).
    MoveWindowFrame(window, anchor.center() - QRect({}, FrameSize(window)).center());
}

void PlaceWindowAtFoot(const QRect& anchor, QWidget& window)
{
    const QSize size = FrameSize(window);
    MoveWindowFrame(window, {anchor.center().x() - size.width() / 2, anchor.bottom() + 1 - size.height()});
}

void PlaceWindowRightOf(const QRect& anchor, QWidget& window)
{
    MoveWindowFrame(window, {anchor.right() + 1, anchor.center().y() - QRect({}, FrameSize(window)).center().y()});
}

QRect WindowFrameAround(const QWidget& widget)
{
    return WindowFrameGeometry(*widget.window());
}

QRect GetOwnerRect(const QWidget& window)
{
    if (const auto cad = Services().CadWindowAround(&window))
        return *cad;
    const QWidget* parent = window.parentWidget();
    return parent ? WindowFrameAround(*parent) : window.screen()->availableGeometry();
}

bool ActivateWindow(QWidget* window)
{
    if (!window)
        return false;
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    return true;
}

bool KeepInFrontOfForeignWindow(QWidget& window, qint64 nativeWindow)
{
    if (nativeWindow == 0 || QGuiApplication::platformName() != u"xcb"_s || !window.isWindow())
        return false;
    QWindow* owner = QWindow::fromWinId(static_cast<WId>(nativeWindow));
    if (!owner)
        return false;
    // The stand-in for the other program's window lives as long as the window that it owns.
    QObject::connect(&window, &QObject::destroyed, owner, &QObject::deleteLater);
    // Asking for the ID creates the native window; before that windowHandle() can be null.
    window.winId();
    window.windowHandle()->setTransientParent(owner);
    return true;
}

QWidget* FindChildOfAncestor(QWidget* window, const QWidget* ancestor)
{
    while (window && window->parentWidget() != ancestor)
        window = window->parentWidget();
    // With a null ancestor the loop stops at the top-level window, which is no one's child, so
    // null is returned instead.
    return ancestor ? window : nullptr;
}

int PumpMessages(int milliseconds)
{
    if (milliseconds <= 0) {
        QCoreApplication::processEvents();
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return static_cast<int>(clock.elapsed());
}

int ExecThroughHiding(QDialog& dialog)
{
    QEventLoop loop;
    // Stays the answer when the dialog is destroyed before it finishes.
    int result = QDialog::Rejected;
    QObject::connect(&dialog, &QDialog::finished, &loop, [&loop, &result](int code) {
        result = code;
        loop.quit();
    });
    QObject::connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    return result;
}

bool ShowTextInNotepad(const QString& text)
{
    const QString folder = GetPrivateFolder();
    QTemporaryFile file(folder + u"/text-XXXXXX.txt"_s);
    // The folder is tested first, so that no file is opened at the root. A return here leaves
    // automatic removal on, and a half-written file goes with the object.
    if (folder.isEmpty() || !file.open() || file.write(text.toUtf8()) < 0 || !file.flush())
        return false;
    // The editor reads the file after this returns.
    file.setAutoRemove(false);
    return OpenWithShell(file.fileName());
}

} // namespace kestrane
