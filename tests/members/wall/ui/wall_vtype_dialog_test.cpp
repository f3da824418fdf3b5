/*
 * Checks the picker of vertical bar types through its widgets: the mode decides which types the
 * panel's buttons offer, and a click or a preset type then acts on that list. Tests that open a
 * picker call SetMode first, because a button's index is a position in the mode's list.
 */
#include "members/wall/ui/wall_vtype_dialog.h"

#include "members/wall/ui/wall_vtype_pictures.h"
#include "support/widgets/driver.h"
#include "widgets/controls/button.h"

#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

TEST(WallVTypePicker, EachModeOffersItsTypesInButtonOrder)
{
    CRbWallVTypeDlg picker;
    picker.SetMode(8);
    Show(picker);
    const CRbWallVTypeSubDlg& panel = picker.Panel();
    EXPECT_EQ(panel.GetOfferedTypes(), (std::vector<int>{15, 12, 20, kOtherVBarTypes}));
    EXPECT_TRUE(panel.Button(3)->isVisible());
    EXPECT_FALSE(panel.Button(4)->isVisible());
    EXPECT_EQ(GetVBarTypesOfMode(0).size(), 12u);
    EXPECT_EQ(GetVBarTypesOfMode(7), (std::vector<int>{1, 2, 3, 4, 5}));
    CheckLooks(picker, QStringLiteral("wall_vtype_picker"));
}

TEST(WallVTypePicker, AClickChoosesThatButtonsType)
{
    CRbWallVTypeDlg picker;
    picker.SetMode(0);
    // Queued before exec because exec blocks; the click then fires in the dialog's own event loop
    // and closes it.
    QTimer::singleShot(0, &picker, [&] { picker.Panel().Button(5)->click(); });
    EXPECT_EQ(picker.exec(), QDialog::Accepted);
    EXPECT_EQ(picker.GetType(), 10);
}

TEST(WallVTypePicker, TheCurrentTypeIsScrolledIntoTheSecondRowOnlyBelowIt)
{
    CRbWallVTypeDlg late;
    late.SetMode(0);
    // Index 11 at three buttons a row is row 3 counted from 0, so bringing it to row 1 scrolls by
    // two rows.
    late.SetType(14); // the twelfth entry, in the fourth row
    Show(late);
    CheckLooks(late, QStringLiteral("wall_vtype_picker_mode_0"));
    // Two rows down: two button heights and their two gaps.
    EXPECT_EQ(late.Panel().verticalScrollBar()->value(), 2 * late.Panel().Button(0)->height() + 4);

    CRbWallVTypeDlg early;
    early.SetMode(0);
    early.SetType(4); // in the second row already
    Show(early);
    EXPECT_EQ(early.Panel().verticalScrollBar()->value(), 0);
}

TEST(WallVTypePicker, EveryTypeHasAPictureAndUnknownCodesAFrame)
{
    for (int code = 1; code <= 21; ++code)
        EXPECT_FALSE(LoadVBarTypePicture(code).isNull()) << code;
    EXPECT_FALSE(LoadVBarTypePicture(kOtherVBarTypes).isNull());
    EXPECT_FALSE(LoadVBarTypePicture(42).isNull());
}

} // namespace
} // namespace kestrane
