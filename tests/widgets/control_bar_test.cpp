/*
 * Docks one bar in a shown main window and checks the size it takes at each edge, afloat, after a
 * resize and after a trip through the settings file. The fixture gives the bar three sizes, one
 * for each kind of docking, and each test starts with it docked on the left. Docking settles
 * through the event loop, so checks that follow a move first wait for the expected state.
 */
#include "support/harness/slowdown.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/bars/control_bar.h"

#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

using namespace Qt::StringLiterals;

constexpr int kBarId = 59422;

class ControlBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setCentralWidget(new QLabel(u"도면"_s));
        window.resize(900, 700);
        bar = new KtControlBar(u"작업공간"_s, kBarId, &window);
        bar->setWidget(new QLabel(u"모델"_s));
        bar->SetSize(BarDocking::Horizontal, {300, 150});
        bar->SetSize(BarDocking::Vertical, {260, 300});
        bar->SetSize(BarDocking::Floating, {320, 240});
        window.addDockWidget(Qt::LeftDockWidgetArea, bar);
        window.show();
        // A fatal failure in SetUp keeps the test body from running on a window that was never
        // exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::Stretched(kWindowMs)));
    }

    QMainWindow window;
    // Belongs to `window` as its child and goes with it, so no test deletes it.
    KtControlBar* bar = nullptr;
};

TEST_F(ControlBarTest, EachWayOfDockingHasItsOwnSize)
{
    // The result of the wait is not used: on a timeout the checks below report the actual value.
    test::WaitUntil([this] { return bar->Docking() == BarDocking::Vertical && bar->width() == 260; });
    EXPECT_EQ(bar->Docking(), BarDocking::Vertical);
    EXPECT_EQ(bar->width(), 260);

    window.addDockWidget(Qt::TopDockWidgetArea, bar);
    test::WaitUntil([this] { return bar->Docking() == BarDocking::Horizontal && bar->height() == 150; });
    EXPECT_EQ(bar->Docking(), BarDocking::Horizontal);
    EXPECT_EQ(bar->height(), 150);

    test::CheckLooks(window, u"control_bar_top"_s);

    bar->setFloating(true);
    test::WaitUntil(
        [this] { return bar->Docking() == BarDocking::Floating && bar->size() == QSize(320, 240); });
    EXPECT_EQ(bar->Docking(), BarDocking::Floating);
    EXPECT_EQ(bar->size(), QSize(320, 240));

    // Docked on the right again, it takes the left-or-right size, whatever it had at the top.
    bar->setFloating(false);
    window.addDockWidget(Qt::RightDockWidgetArea, bar);
    test::WaitUntil([this] { return bar->width() == 260; });
    EXPECT_EQ(bar->width(), 260);
}

TEST_F(ControlBarTest, TheUsersSizeIsKeptForTheWayItWasDocked)
{
    test::WaitUntil([this] { return bar->Docking() == BarDocking::Vertical && bar->width() == 260; });
    window.resizeDocks({bar}, {340}, Qt::Horizontal);
    test::WaitUntil([this] { return bar->GetSize(BarDocking::Vertical).width() == 340; });
    EXPECT_EQ(bar->GetSize(BarDocking::Vertical).width(), 340);
    EXPECT_EQ(bar->GetSize(BarDocking::Horizontal), QSize(300, 150));
}

TEST_F(ControlBarTest, StoredSizesComeBackAndSmallOnesBecomeTheMinimum)
{
    bar->SaveState(u"Kestrane"_s);
    {
        // The braces end the life of `settings` before anything is loaded, which writes the two
        // changed values to the file.
        QSettings settings(Services().CfgFilePath(u"bars"_s), QSettings::IniFormat);
        settings.beginGroup(bar->SectionName(u"Kestrane"_s));
        EXPECT_EQ(settings.value("sizeVertCX").toInt(), 260);
        // One dimension of each pair is made too small: the width 10 loads as 33 beside an
        // untouched 150, the height 5 as 32 beside an untouched 320.
        settings.setValue("sizeHorzCX", 10);
        settings.setValue("sizeFloatCY", 5);
    }
    EXPECT_EQ(bar->SectionName(u"Kestrane"_s), u"Kestrane-SCBar-59422"_s);

    KtControlBar fresh(u"작업공간"_s, kBarId);
    fresh.LoadState(u"Kestrane"_s);
    EXPECT_EQ(fresh.GetSize(BarDocking::Horizontal), QSize(33, 150));
    EXPECT_EQ(fresh.GetSize(BarDocking::Vertical), QSize(260, 300));
    EXPECT_EQ(fresh.GetSize(BarDocking::Floating), QSize(320, 32));

    // The section name carries the number of the bar, so 59423 finds nothing of what 59422 stored.
    KtControlBar unknown(u"기타"_s, kBarId + 1);
    unknown.LoadState(u"Kestrane"_s);
    EXPECT_EQ(unknown.GetSize(BarDocking::Vertical), QSize(200, 200)) << "a missing section keeps the defaults";
}

} // namespace
} // namespace kestrane
