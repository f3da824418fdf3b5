/*
 * Drives the coupler and draw type dialogs through their named widgets and checks the fields a
 * caller reads afterwards. The caller's values are set before the dialog is shown, since showing
 * fills the controls from them, and the answer is read once a click has accepted it. Some tests
 * also compare the dialog's looks under a given name.
 */
#include "shop/area/ui/coupler_dialog.h"
#include "shop/area/ui/draw_type_dialog.h"
#include "support/widgets/driver.h"
#include "widgets/controls/coupler_combo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

bool IsChecked(const QWidget& dialog, const char* name)
{
    return Find<QAbstractButton>(dialog, name)->isChecked();
}

TEST(CouplerDialog, TheCodeShowsItsKindsAndTheRadioButtonsSetTheUsualCodes)
{
    CShopCouplerDlg dialog;
    // The tens digit is the kind at the start and the units digit the kind at the end: 23 selects
    // index 2 and index 3. It is neither of the usual codes, so both radio buttons stay off.
    dialog.code = 23;
    dialog.leftLap = 1;
    Show(dialog);
    CheckLooks(dialog, u"coupler_dialog"_s);
    EXPECT_EQ(Find<QComboBox>(dialog, "start")->currentIndex(), 2);
    EXPECT_EQ(Find<QComboBox>(dialog, "end")->currentIndex(), 3);
    EXPECT_FALSE(IsChecked(dialog, "one"));
    EXPECT_FALSE(IsChecked(dialog, "two"));
    Click(dialog, "one");
    EXPECT_TRUE(IsChecked(dialog, "one"));
    EXPECT_EQ(Find<QComboBox>(dialog, "start")->currentIndex(), 3);
    // Only the right lap is switched on here; the left one keeps the 1 it was given, and the end
    // length its default of 300.
    Click(dialog, "right");
    Click(dialog, "ok");
    EXPECT_EQ(dialog.code, kOneCouplerCode);
    EXPECT_EQ(dialog.leftLap, 1);
    EXPECT_EQ(dialog.rightLap, 1);
    EXPECT_EQ(dialog.minEnd, 300);
}

TEST(CouplerDialog, LapsNotOfferedOrMixedStayAsTheyWere)
{
    CShopCouplerDlg dialog;
    dialog.code = kTwoCouplersCode;
    // These two values are states rather than on or off: one disables its box, the other shows it
    // half checked. OK has to hand both back instead of turning them into 0 or 1.
    dialog.leftLap = kLapNotOffered;
    dialog.rightLap = kLapMixed;
    dialog.minEnd = 450;
    Show(dialog);
    EXPECT_TRUE(IsChecked(dialog, "two"));
    EXPECT_FALSE(Find<QCheckBox>(dialog, "left")->isEnabled());
    EXPECT_EQ(Find<QCheckBox>(dialog, "right")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(TextOf(dialog, "minEnd"), u"450"_s);
    Click(dialog, "ok");
    EXPECT_EQ(dialog.leftLap, kLapNotOffered);
    EXPECT_EQ(dialog.rightLap, kLapMixed);
    EXPECT_EQ(dialog.minEnd, 450);
}

TEST(CouplerDialog, TheCompactFormLeavesTheEndLengthOutAndStandsOnItsPoint)
{
    CShopCouplerDlg dialog;
    dialog.code = kOneCouplerCode;
    dialog.rightLap = 0;
    // An end length of -1 selects the compact form, and it must come back as -1 because the user
    // had no field to change it in.
    dialog.minEnd = -1;
    dialog.position = {400, 500};
    Show(dialog);
    CheckLooks(dialog, u"coupler_dialog_compact"_s);
    EXPECT_TRUE(Find<QWidget>(dialog, "minEnd")->isHidden());
    EXPECT_FALSE(Find<QWidget>(dialog, "minEnd")->isEnabled());
    EXPECT_TRUE(Find<QWidget>(dialog, "minEndLabel")->isHidden());
    EXPECT_EQ(Find<QComboBox>(dialog, "start")->count(), 1) << "only the code's own kind";
    // QRect's bottom row is still inside the rectangle, hence the added 1: for a position of y =
    // 500 the frame's last row is 499.
    EXPECT_EQ(dialog.frameGeometry().bottomLeft() + QPoint(0, 1), dialog.position);
    Click(dialog, "two");
    Click(dialog, "ok");
    EXPECT_EQ(dialog.code, kTwoCouplersCode);
    EXPECT_EQ(dialog.minEnd, -1);
}

TEST(CouplerDialog, OkIsRefusedWithoutAnyCouplerKind)
{
    CShopCouplerDlg dialog;
    Show(dialog);
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
    // With the start kind left at index 0, end index 1 gives 0 * 10 + 1 = 1, the first code OK
    // accepts here.
    Find<QComboBox>(dialog, "end")->setCurrentIndex(1);
    Click(dialog, "ok");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.code, 1);
}

TEST(DrawTypeDialog, PictureCodesFollowTheFaceAndTheHooks)
{
    struct Case {
        int number;
        int flags;
        QString name;
    };
    // The letter follows the face, T or B, but half-turn hooks give TR without the top face flag,
    // and numbers 5 and 6 become Z1 and Z2 whatever the face.
    const Case cases[] = {{0, shop_type::kTopFace, u"ShopTypeT0.bmp"_s},
                          {2, 0, u"ShopTypeB2.bmp"_s},
                          {3, shop_type::kTopFace, u"ShopTypeT3.bmp"_s},
                          {1, shop_type::kHalfTurnHooks, u"ShopTypeTR1.bmp"_s},
                          {5, 0, u"ShopTypeZ1.bmp"_s},
                          {6, shop_type::kTopFace, u"ShopTypeZ2.bmp"_s}};
    for (const Case& c : cases)
        EXPECT_EQ(GetShopTypePictureName(c.number, c.flags), c.name);
    EXPECT_NE(DrawShopTypePicture(1, 0, {80, 30}).toImage(),
              DrawShopTypePicture(1, shop_type::kTopFace, {80, 30}).toImage());
}

TEST(DrawTypeDialog, SixEndTypesScrollThroughFourButtonsAndAClickAnswersItsNumber)
{
    CShopDrawTypeDlg dialog(shop_type::kHalfTurnHooks, 90, 90);
    dialog.extraTypes = true;
    Show(dialog);
    CheckLooks(dialog, u"draw_type_dialog"_s);
    auto* scroll = Find<QScrollBar>(dialog, "scroll");
    EXPECT_EQ(dialog.GetItemCount(), 6);
    // The bar counts from 1 while GetFirstShown counts from 0. Six items on four buttons leave
    // three positions, 1 to 3.
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), 3);
    // A delta of -120 is one wheel notch towards the user. Three are sent, and the list must stop
    // at 2, its last full view.
    QWheelEvent towardsUser({10, 10}, dialog.mapToGlobal(QPoint(10, 10)), {}, {0, -120}, Qt::NoButton, {},
                            Qt::NoScrollPhase, false);
    QApplication::sendEvent(&dialog, &towardsUser);
    QApplication::sendEvent(&dialog, &towardsUser);
    QApplication::sendEvent(&dialog, &towardsUser);
    EXPECT_EQ(dialog.GetFirstShown(), 2);
    // Buttons count from 0 as well: first shown 2 plus button 3 is item 5, the last of the six.
    Click(dialog, "picture3");
    EXPECT_EQ(dialog.chosen, end_type::kSecondZ);
}

TEST(DrawTypeDialog, TheHighlightedNumberIsScrolledIntoViewAndShortListsDoNotScroll)
{
    CShopDrawTypeDlg modes;
    for (int i = 0; i < 8; ++i)
        modes.AddItem(10 + i, DrawShopTypePicture(i % 4, 0, {60, 24}));
    // Number 15 is item 5 of 0 to 7. Eight items on four buttons can start no later than 4, so the
    // bar stands at 5.
    modes.chosen = 15;
    Show(modes);
    EXPECT_EQ(modes.GetFirstShown(), 4);
    EXPECT_EQ(Find<QScrollBar>(modes, "scroll")->value(), 5);

    CShopDrawTypeDlg few;
    // An item added with -1 answers with its own place in the list, which is why the second one
    // yields 1 below.
    few.AddItem(-1, {});
    few.AddItem(-1, {});
    Show(few);
    Find<QScrollBar>(few, "scroll")->setValue(5);
    EXPECT_EQ(few.GetFirstShown(), 0);
    Click(few, "picture3"); // past the list
    EXPECT_TRUE(few.isVisible());
    Click(few, "picture1");
    EXPECT_EQ(few.chosen, 1);
}

} // namespace
} // namespace kestrane
