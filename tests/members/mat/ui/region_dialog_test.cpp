// The region dialog: the labels of mats and flat slabs, the Fck shown, the step form of a region being
// added with its width buttons, and a merged buffer whose differing values stay unset.
#include "members/mat/ui/region_dialog.h"

#include "base/mixed_value.h"
#include "members/footing/footing_fixture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;

// A region with a step form gets a template width of one and a half times its thickness in whole
// numbers, so 800 gives 1200. Without a form the width is 0.
XREGION MakeRegion(int thickness, StepForm form = StepForm::None)
{
    XREGION region;
    region.name = u"MAT2"_s;
    region.thickness = thickness;
    region.stepTemplate.angle = form;
    region.stepTemplate.width = form == StepForm::None ? 0 : thickness * 3 / 2;
    return region;
}

// QLineEdit::setText does not emit textEdited, which Qt keeps for edits by the user, so the signal
// is sent by hand once the text is in place. A handler connected to textEdited would otherwise
// miss the change.
void Type(CRbFlatRegionDlg& page, const char* name, const QString& text)
{
    QLineEdit* edit = Find<QLineEdit>(page, name);
    edit->setText(text);
    emit edit->textEdited(text);
}

TEST(RegionDialog, AMatShowsItsFoundationAndAFlatSlabItsSlabThickness)
{
    FootingSite site;
    for (const auto& [kind, label, foundation] : {std::tuple{MemberKind::Mat, u"기초두께 :"_s, true},
                                                  {MemberKind::FlatSlab, u"슬라브 두께 :"_s, false}}) {
        XREGION region = MakeRegion(800);
        CRbFlatRegionDlg page(region, kind);
        EXPECT_EQ(Find<QLabel>(page, "thicknessLabel")->text(), label);
        EXPECT_EQ(!Find<QComboBox>(page, "foundation")->isHidden(), foundation);
        // isHidden tells whether a widget was hidden explicitly, so it can be asked although the
        // page itself is not shown here. isVisible would be false for the whole page.
        EXPECT_TRUE(Find<QGroupBox>(page, "boundary")->isHidden()) << "no step form for a region edited";
    }
}

TEST(RegionDialog, AnFckOfZeroIsAutoAndOneOutsideTheListIsAddedAndShown)
{
    FootingSite site;
    // Apply must give back the number the page was built with: "Auto" returns to 0, and 33 stays
    // 33 instead of becoming another entry of the list.
    for (const auto& [fck, shown] : {std::pair{0, u"Auto"_s}, {33, u"33"_s}}) {
        XREGION region = MakeRegion(800);
        region.fck = fck;
        CRbFlatRegionDlg page(region, MemberKind::Mat);
        EXPECT_EQ(Find<QComboBox>(page, "fck")->currentText(), shown);
        ASSERT_TRUE(page.Apply());
        EXPECT_EQ(region.fck, fck);
    }
}

TEST(RegionDialog, TheWidthButtonsTakeTheThicknessAsTyped)
{
    FootingSite site;
    XREGION region = MakeRegion(800, StepForm::Vertical);
    CRbFlatRegionDlg page(region, MemberKind::Mat);
    ASSERT_FALSE(Find<QGroupBox>(page, "boundary")->isHidden());
    EXPECT_FALSE(Find<QCheckBox>(page, "haunch")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(page, "width")->text(), u"1200"_s);

    // The results show that the buttons read the field: one and a half times 1200 is 1800 and
    // twice 1200 is 2400, where the 800 the region was made with would give 1200 and 1600.
    Type(page, "thickness", u"1200"_s);
    test::Click(page, "widthHaunch");
    EXPECT_EQ(Find<QLineEdit>(page, "width")->text(), u"1800"_s);
    test::Click(page, "widthGirder");
    EXPECT_EQ(Find<QLineEdit>(page, "width")->text(), u"2400"_s);
    // Checking the haunch after the width was chosen changes the form alone; the stored width
    // stays at the 2400 of the last button.
    Find<QCheckBox>(page, "haunch")->click();
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(region.thickness, 1200);
    EXPECT_EQ(region.stepTemplate.angle, StepForm::Haunch);
    EXPECT_EQ(region.stepTemplate.width, 2400);
}

TEST(RegionDialog, AnEmptyWidthStoresZeroAndMixedValuesStayUnset)
{
    FootingSite site;
    XREGION region = MakeRegion(800, StepForm::Vertical);
    // Top, thickness and foundation start unset while the width starts at a known 1200. This
    // separates a field that is emptied, which stores 0, from one that was empty from the start,
    // which leaves the region's value alone.
    region.top = kMixedValue;
    region.thickness = kMixedValue;
    region.foundation = static_cast<MatFoundation>(kMixedValue);
    CRbFlatRegionDlg page(region, MemberKind::Mat);
    EXPECT_TRUE(Find<QLineEdit>(page, "thickness")->text().isEmpty());
    // An index of -1 is a combo box without a current entry.
    EXPECT_EQ(Find<QComboBox>(page, "foundation")->currentIndex(), -1);
    Type(page, "width", {});
    // A value typed into an unset field replaces kMixedValue, here with a negative level, while
    // the untouched thickness and foundation keep it.
    Type(page, "top", u"-300"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(region.stepTemplate.width, 0);
    EXPECT_EQ(region.top, -300);
    EXPECT_EQ(region.thickness, kMixedValue);
    EXPECT_EQ(static_cast<int>(region.foundation), kMixedValue);
}

TEST(RegionDialog, AnEmptiedMarkKeepsTheRegionsMark)
{
    FootingSite site;
    XREGION region = MakeRegion(800);
    CRbFlatRegionDlg page(region, MemberKind::Mat);
    Type(page, "name", {});
    // The second change shows that an empty name does not stop Apply from storing the page's other
    // values.
    Type(page, "thickness", u"900"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(region.name, u"MAT2"_s);
    EXPECT_EQ(region.thickness, 900);
}

TEST(RegionDialog, TheSheetHoldsThePageUnderTheStructureGroupAndOkGivesTheRegionItsValues)
{
    FootingSite site;
    XREGION region = MakeRegion(800, StepForm::None);
    QStringList entries;
    // The script must exist before ShowRegionDialog is called, since its steps run while that call
    // is waiting for the dialog to close.
    test::ModalScript script({[&](QWidget& sheet) {
        for (QTreeWidgetItemIterator it(Find<QTreeWidget>(sheet, "pageTree")); *it; ++it)
            entries << (*it)->text(0);
        // Unlike Type above, this sends no textEdited, so OK has to take the thickness from the
        // field's text alone.
        Find<QLineEdit>(sheet, "thickness")->setText(u"1200"_s);
        test::Click(sheet, "ok");
    }});
    ASSERT_TRUE(ShowRegionDialog(region, MemberKind::Mat, nullptr));
    EXPECT_EQ(entries, (QStringList{u"구조물"_s, u"부재속성"_s}));
    EXPECT_EQ(region.thickness, 1200);
}

TEST(RegionDialog, AThicknessOrLevelBeyondAnyBuildingIsRefusedWithItsRange)
{
    FootingSite site;
    XREGION region = MakeRegion(800, StepForm::None);
    CRbFlatRegionDlg page(region, MemberKind::Mat);
    test::Show(page);
    ScriptedPrompts prompts;
    const struct {
        const char* field;
        QString told;
    } cases[] = {{"thickness", u"기초두께: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
                 {"top", u"레벨: -100000~100000 사이의 수를 입력하십시오."_s}};
    for (const auto& each : cases) {
        // The text is put back after the refusal, so that the next case fails by its own field and
        // the last Apply finds nothing to refuse.
        const QString kept = Find<QLineEdit>(page, each.field)->text();
        // Read without its separators this is 99999999, far above the upper limit of 100000 that
        // both messages name.
        Type(page, each.field, u"99,999,999"_s);
        EXPECT_FALSE(page.Apply()) << each.field;
        // Ends the test here if no prompt came, because back() must not be called on an empty
        // list.
        ASSERT_FALSE(prompts.Texts().isEmpty());
        EXPECT_EQ(prompts.Texts().back(), each.told);
        Type(page, each.field, kept);
    }
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(region.thickness, 800);
}

TEST(RegionDialog, LooksWhole)
{
    FootingSite site;
    // A step form is given so that the picture includes the step group, which stays hidden for
    // StepForm::None.
    XREGION region = MakeRegion(800, StepForm::Vertical);
    CRbFlatRegionDlg page(region, MemberKind::Mat);
    page.show();
    test::CheckLooks(page, u"region-dialog"_s);
}

} // namespace
} // namespace kestrane
