// The mat and flat-slab drawing page: its lists of widths and ratios, the top-bar thickness of the
// building, and the face on its picture.
#include "shop/member/ui/shop_fslab_page.h"

#include "model/building_object.h"
#include "settings/std_settings_db.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/shop_draw_page.h"
#include "support/members/test_member.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Holds what the dialog works on. The dialog is given the page by pointer and reaches the options
// through a callback, so both have to outlive it; as fixture members they do.
struct ShopFSlabPage : testing::Test {
    TestMemberKind kind;
    TestSite site{{1}};
    RbTestObject object;
    FSlabShopOptions options;
    ShopDrawPage page;
    ScriptedPrompts prompts;

    std::unique_ptr<CVyShopFSlabDlg> Open(bool mat, int face)
    {
        // Every call adds the object once more. A test that opens a second dialog therefore
        // empties the list first, or the page would hold the same object twice.
        page.rebarObjects.Add(&object);
        page.drawingSubKind = face;
        // The callback returns the same options for whatever object it is asked about, so a test
        // can read them directly after Apply.
        auto dialog = std::make_unique<CVyShopFSlabDlg>(
            mat, [this](RbObject&) { return &options; }, FSlabDrawing{});
        dialog->Load(&page, 0);
        Show(*dialog);
        return dialog;
    }
};

TEST_F(ShopFSlabPage, AStoredWidthIsOfferedAndARatioIsKeptAsTyped)
{
    // Widths and ratios are kept as whole hundredths: 37 is offered as "0.37", and the typed
    // "1.07" is stored as 107.
    options.shopLineWidth = 37;
    ASSERT_TRUE(options.Write(site.GetBuilding().GetCfgFilePath(u"ShopFSlab"_s)));
    const auto dialog = Open(false, 2);
    EXPECT_EQ(dialog->findChild<QComboBox*>(u"lineWidth"_s)->currentText(), u"0.37"_s);
    EXPECT_FALSE(dialog->findChild<QLineEdit*>(u"topBarThickness"_s)->isEnabled()) << "a bottom drawing";
    CheckLooks(*dialog, u"shop_fslab_page"_s);

    dialog->findChild<QComboBox*>(u"minVariableRatio"_s)->setEditText(u"1.07"_s);
    ASSERT_TRUE(dialog->Apply());
    EXPECT_EQ(options.minVariableRatio, 107);
    EXPECT_EQ(options.shopLineWidth, 37);
    // The refused Apply must leave the earlier 107 both in the options in memory and in the file,
    // which is read back into a fresh object to prove it.
    dialog->findChild<QComboBox*>(u"minVariableRatio"_s)->setEditText({});
    EXPECT_FALSE(dialog->Apply()) << "an empty ratio is refused";
    EXPECT_EQ(prompts.Texts().value(0), u"최소 가변비율: 0보다 큰 수를 입력하십시오."_s);
    EXPECT_EQ(options.minVariableRatio, 107);
    FSlabShopOptions stored;
    ASSERT_TRUE(stored.Read(site.GetBuilding().GetCfgFilePath(u"ShopFSlab"_s)));
    EXPECT_EQ(stored.minVariableRatio, 107);
}

TEST_F(ShopFSlabPage, TheTopBarThicknessOfAMatGoesToTheBuildingUnlessItIsZero)
{
    StdSettingsDB& settings = site.GetBuilding().settings;
    settings.Set(FootingOption::FootingTopBarThickness, 600);
    {
        const auto dialog = Open(true, 1);
        auto* thickness = dialog->findChild<QLineEdit*>(u"topBarThickness"_s);
        EXPECT_TRUE(thickness->isEnabled());
        EXPECT_EQ(thickness->text(), u"600"_s);
        thickness->setText(u"800"_s);
        ASSERT_TRUE(dialog->Apply());
        EXPECT_EQ(settings.Get(FootingOption::FootingTopBarThickness), 800);
    }
    {
        // One rule with the slab's and the footing's option pages: 0 gives every region top bars.
        page.rebarObjects.RemoveAll();
        const auto dialog = Open(true, 1);
        auto* thickness = dialog->findChild<QLineEdit*>(u"topBarThickness"_s);
        // 200000 lies above the upper bound of 100000 and is refused with the range in its
        // message. The same dialog stays usable afterwards: "1,200" is read with its thousands
        // separator as 1200, and 0 is a valid entry.
        thickness->setText(u"200000"_s);
        EXPECT_FALSE(dialog->Apply());
        EXPECT_EQ(prompts.Texts().back(), u"상부근 적용두께: 0~100000 사이의 정수를 입력하십시오."_s);
        thickness->setText(u"1,200"_s);
        ASSERT_TRUE(dialog->Apply());
        EXPECT_EQ(settings.Get(FootingOption::FootingTopBarThickness), 1200);
        thickness->setText(u"0"_s);
        ASSERT_TRUE(dialog->Apply());
        EXPECT_EQ(settings.Get(FootingOption::FootingTopBarThickness), 0);
    }
    page.rebarObjects.RemoveAll();
    const auto dialog = Open(true, 1);
    // The building's value is 0 when this dialog opens. Apply succeeds, yet the typed 500 is
    // dropped and 0 stays, because 0 is a choice for all regions that this page does not override.
    dialog->findChild<QLineEdit*>(u"topBarThickness"_s)->setText(u"500"_s);
    ASSERT_TRUE(dialog->Apply());
    EXPECT_EQ(settings.Get(FootingOption::FootingTopBarThickness), 0) << "not taken over";
}

TEST_F(ShopFSlabPage, WithoutARebarObjectThePageRefusesToApply)
{
    // Built by hand because Open would add the object whose absence is being tested. The page's
    // list is still empty here, and Apply has to return false instead of reaching for options.
    auto dialog = std::make_unique<CVyShopFSlabDlg>(false, [](RbObject&) { return nullptr; }, FSlabDrawing{});
    dialog->Load(&page, 0);
    EXPECT_FALSE(dialog->Apply());
}

} // namespace
} // namespace kestrane
