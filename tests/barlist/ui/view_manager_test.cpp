/*
 * Checks that CViewManager is an empty window until SetupBarListView gives it a page, and that the
 * page then sets its mode, caption and layout and can close it.
 */
#include "barlist/ui/view_manager.h"

#include "barlist/bar_list.h"
#include "barlist/ui/rebar_detail_view.h"
#include "support/building/test_building.h"
#include "support/widgets/driver.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(ViewManager, AWindowNotSetUpShowsNoPageAndKeepsItsCaption)
{
    CViewManager view;
    test::Show(view);
    EXPECT_EQ(view.GetMode(), CViewManager::kNotSetUp);
    EXPECT_EQ(view.GetPage(), nullptr);
    EXPECT_EQ(view.windowTitle(), u" View"_s);
}

TEST(ViewManager, TheDetailPageFillsTheWindowButAStripAtItsFootAndTakesTheCaption)
{
    TestBuilding building;
    UcBarList list;
    // Declared after the list, so the view is destroyed first and the list it was set up with
    // outlives it.
    CViewManager view;
    view.SetupBarListView(list, u"B1 배근 상세"_s, true);
    EXPECT_EQ(view.GetMode(), 199);
    test::Show(view);
    ASSERT_NE(view.GetPage(), nullptr);
    EXPECT_EQ(view.windowTitle(), u"B1 배근 상세"_s);
    view.resize(700, 420);
    QApplication::processEvents();
    // The page starts at the corner and takes the full width of 700; only the height, 420, is
    // reduced by the strip at the foot.
    EXPECT_EQ(view.GetPage()->geometry(), QRect(0, 0, 700, 420 - CViewManager::kFootStrip));
    test::CheckLooks(view, u"view_manager"_s);

    test::Click(*view.GetPage(), "close");
    EXPECT_FALSE(view.isVisible()) << "the page's close button closes the window";
}

} // namespace
} // namespace kestrane
