#include "app/window_placed.h"

#include "platform/prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/screens.h"
#include "widgets/windows/window_prompts.h"
#include "widgets/windows/window_tools.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

using test::ModalScript;
using test::OnConfiguredScreen;
using test::RunOnEachScreen;
using test::WaitUntil;

/// The box's frame centre lies this near that of its window: the frames' borders may differ by a few pixels.
constexpr int kCentreSlackPx = 24;
constexpr int kAWhileMs = 100;
constexpr QPoint kPlacedByWindowManager(40, 30);
/// How long after the window shows the window manager places it; the window is exposed only then.
constexpr int kWindowManagerMs = 10;

TEST(WhenWindowPlaced, ABoxShownOverAWindowJustShownStandsWholeOnTheScreenInItsMiddle)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    const WindowPrompts prompts;
    // The workspace with the palette docked in it, as the login leaves it: shown, named no place, and placed
    // by the window manager a moment later.
    QMainWindow workspace;
    workspace.resize(960, 560);
    auto* palette = new QWidget(&workspace);
    workspace.setCentralWidget(palette);
    workspace.show();
    QRect box;
    QRect owner;
    const ModalScript script({[&](QWidget& shown) {
        ASSERT_TRUE(WaitUntil([&] { return workspace.frameGeometry().topLeft() == kPlacedByWindowManager; }));
        box = shown.frameGeometry();
        owner = workspace.frameGeometry();
        static_cast<QMessageBox&>(shown).button(QMessageBox::Ok)->click();
    }});
    bool called = false;
    QObject context;
    WhenWindowPlaced(*palette, context, [&] {
        called = true;
        CurrentPrompts().ShowMessage({.text = u"서버에 2F의 더 새로운 자료가 있어 내려받았습니다."_s,
                                      .icon = MessageIcon::Warning,
                                      .owner = palette});
    });
    // The window manager places the window once the program has gone back to its events.
    QTimer::singleShot(kWindowManagerMs, &workspace, [&workspace] { workspace.move(kPlacedByWindowManager); });
    ASSERT_TRUE(WaitUntil([&] { return called && box.isValid(); }));
    EXPECT_TRUE(workspace.screen()->availableGeometry().contains(box));
    const QPoint off = box.center() - owner.center();
    EXPECT_LE(off.manhattanLength(), kCentreSlackPx)
        << "box at " << box.x() << "," << box.y() << ", window at " << owner.x() << "," << owner.y();
}

TEST(WhenWindowPlaced, AHiddenWindowIsNotWaitedForAndAGoneContextCallsNothing)
{
    QWidget hidden;
    QObject context;
    bool called = false;
    WhenWindowPlaced(hidden, context, [&] { called = true; });
    EXPECT_TRUE(WaitUntil([&] { return called; }));

    bool late = false;
    {
        QObject gone;
        QWidget shown;
        WhenWindowPlaced(shown, gone, [&] { late = true; });
    }
    PumpMessages(kAWhileMs);
    EXPECT_FALSE(late);
}

} // namespace
} // namespace kestrane
