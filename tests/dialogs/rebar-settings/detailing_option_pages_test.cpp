#include "dialogs/rebar-settings/column_options_page.h"
#include "dialogs/rebar-settings/footing_options_page.h"
#include "dialogs/rebar-settings/other_options_page.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_changed.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

using PageMaker = std::function<DetailingOptionPage*()>;

struct PageCase {
    const char* name;
    PageMaker make;
    SettingsSection section;
    int changedKey; ///< An option of the page's group that the test changes.
};

constexpr int kChangedValue = 4321;

const PageCase kPages[] = {
    {"column_options_page", [] { return new ColumnOptionsPage; }, SettingsSection::ColumnOptions,
     int(ColumnOption::ColumnDowelBarLength1)},
    {"footing_options_page", [] { return new FootingOptionsPage; }, SettingsSection::FootingOptions,
     int(FootingOption::FootingHeight)},
    {"other_options_page", [] { return new OtherOptionsPage; }, SettingsSection::OtherOptions,
     int(OtherOption::DoubleAnchorJointInitial)},
};

struct OnePage {
    TestSite site;
    std::unique_ptr<DetailingOptionPage> page;
    ScriptedPrompts prompts;

    explicit OnePage(const PageMaker& make) : page(make())
    {
        BuildingObject* building = &site.GetBuilding();
        page->Load(building, 0);
        Show(*page);
        page->Shown(0);
    }

    const OptionTable& Stored(SettingsSection section)
    {
        return *site.GetBuilding().settings.FindOptions(GetOptionGroup(section));
    }
};

class EveryPage : public testing::TestWithParam<PageCase> {};

TEST_P(EveryPage, ConfirmingWithoutAnEditKeepsEveryValue)
{
    OnePage one(GetParam().make);
    const OptionTable before = one.Stored(GetParam().section);
    CheckLooks(*one.page, QString::fromLatin1(GetParam().name));
    SetSettingsChangedFlag(0);
    EXPECT_TRUE(one.page->Apply());
    EXPECT_EQ(one.Stored(GetParam().section), before);
    EXPECT_FALSE(IsSettingsChanged());
}

TEST_P(EveryPage, ExportThenImportGivesTheSameValues)
{
    OnePage one(GetParam().make);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"data.x"_s);
    BuildingObject* building = &one.site.GetBuilding();
    building->settings.FindOptions(GetOptionGroup(GetParam().section))->SetInt(GetParam().changedKey, kChangedValue);
    one.page->Load(building, 0);
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::No);
    one.page->ExportGroup();
    const OptionTable exported = one.page->GetWorkingOptions();

    one.prompts.WillAnswer(Answer::Yes);
    one.page->ResetGroup();
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    EXPECT_EQ(one.page->GetWorkingOptions(), exported);
    EXPECT_EQ(one.page->GetWorkingOptions().GetInt(GetParam().changedKey), kChangedValue);
    EXPECT_TRUE(one.page->IsModified());
}

TEST_P(EveryPage, ABrokenOrForeignFileChangesNothing)
{
    OnePage one(GetParam().make);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"foreign.x"_s);
    UcTypedBuffer foreign;
    foreign.WriteString(u"SHPXXX_V1"_s);
    foreign.WriteInt(3); // a count whose items are missing
    ASSERT_TRUE(foreign.SaveToFile(path));
    const OptionTable before = one.page->GetWorkingOptions();
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    EXPECT_EQ(one.page->GetWorkingOptions(), before);
    EXPECT_FALSE(one.page->IsModified());
    EXPECT_TRUE(one.prompts.Texts().join(u'\n').contains(u"File Read에 실패했습니다."_s));
}

INSTANTIATE_TEST_SUITE_P(DetailingOptions, EveryPage, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

struct ColumnPage : testing::Test {
    OnePage one{[] { return new ColumnOptionsPage; }};
    QWidget& page = *one.page;

    int Stored(ColumnOption key)
    {
        one.page->Apply();
        return one.site.GetBuilding().settings.Get(key);
    }
};

TEST_F(ColumnPage, ANewBuildingShowsTheDefaults)
{
    EXPECT_EQ(TextOf(page, "roofTieMethod"), u"0=일반정착"_s);
    EXPECT_EQ(TextOf(page, "roofTopClearance"), u"40"_s);
    EXPECT_EQ(TextOf(page, "footingHoopSpacing"), u"@300"_s);
    EXPECT_EQ(TextOf(page, "footingHoopTopCount"), u"2"_s);
    EXPECT_EQ(TextOf(page, "beamCrossTieType"), u"1=UBAR"_s);
    EXPECT_EQ(TextOf(page, "hoopFirstClearance"), u"S"_s);
    EXPECT_EQ(TextOf(page, "hoopTopClearance"), u"35"_s);
    EXPECT_TRUE(Find<QRadioButton>(page, "clearSpacingTwoDb")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(page, "clearSpacingNumber")->isEnabled());
    EXPECT_EQ(TextOf(page, "auxTieExtraLength"), u"10 mm"_s);
    EXPECT_FALSE(Find<QCheckBox>(page, "upperFloorLength")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(page, "upperFloorLengthKind")->isEnabled());
}

TEST_F(ColumnPage, ListsStoreTheValuesTheyStandFor)
{
    Choose(page, "beamCrossTieType", u"2=FULL"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnBeamCrossTieType), 3);
    Choose(page, "beamCrossTieType", u"[ NONE ]"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnBeamCrossTieType), 2);

    Click(page, "clearSpacingSet");
    Choose(page, "clearSpacingNumber", u"150"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnMaxClearSpacing), 150);
    Click(page, "clearSpacingTwoDb");
    EXPECT_EQ(Stored(ColumnOption::ColumnMaxClearSpacing), -2);
    EXPECT_FALSE(Find<QComboBox>(page, "clearSpacingNumber")->isEnabled());

    Click(page, "upperSectionIgnored");
    EXPECT_EQ(Stored(ColumnOption::ColumnUpperSectionConsidered), 0);
    Click(page, "upperSectionIgnored");
    EXPECT_EQ(Stored(ColumnOption::ColumnUpperSectionConsidered), 1);

    Click(page, "upperFloorLength");
    EXPECT_EQ(Stored(ColumnOption::ColumnVerticalBarUpperFloor), 1);
}

TEST_F(ColumnPage, OtherAsksForAClearanceAndCancelKeepsTheValue)
{
    {
        ModalScript script({[](QWidget& box) { Click(box, "cancel"); }});
        Choose(page, "hoopTopClearance", u"S/2"_s);
        Choose(page, "hoopTopClearance", u"Other"_s);
    }
    EXPECT_EQ(TextOf(page, "hoopTopClearance"), u"S/2"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnHoopTopClearance), kHalfSpacing);
    {
        ModalScript script({[](QWidget& box) {
                                Type(box, "value", u"250"_s);
                                Click(box, "ok");
                            },
                            [](QWidget& box) {
                                Type(box, "value", u"120"_s);
                                Click(box, "ok");
                            }});
        Choose(page, "hoopFirstClearance", u"Other"_s);
    }
    EXPECT_EQ(Stored(ColumnOption::ColumnHoopFirstClearance), 120);
}

TEST_F(ColumnPage, ExportTakesWhatWasJustTyped)
{
    Type(page, "couplerWorkHeight", u"555"_s);
    QTemporaryDir folder;
    one.prompts.WillChoose(folder.filePath(u"data.spc"_s));
    one.prompts.WillAnswer(Answer::No);
    one.page->ExportGroup();
    EXPECT_EQ(one.page->GetWorkingOptions().GetInt(ColumnOption::ColumnCouplerWorkHeight), 555);
}

struct FootingPage : testing::Test {
    OnePage one{[] { return new FootingOptionsPage; }};
    QWidget& page = *one.page;

    int Stored(FootingOption key)
    {
        one.page->Apply();
        return one.site.GetBuilding().settings.Get(key);
    }
};

TEST_F(FootingPage, ANewBuildingShowsTheDefaults)
{
    EXPECT_EQ(TextOf(page, "footingHeight"), u"800"_s);
    EXPECT_EQ(TextOf(page, "topBarThickness"), u"300"_s);
    EXPECT_EQ(TextOf(page, "arcStraightLength"), u"1000"_s);
    EXPECT_EQ(TextOf(page, "arcCorrectionAngle"), u"5"_s);
    EXPECT_FALSE(Find<QCheckBox>(page, "bottomBarStraight")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>(page, "boundaryMethod2")->isChecked());
    EXPECT_EQ(TextOf(page, "chairTopMultiplier"), u"3"_s);
    EXPECT_EQ(TextOf(page, "chairBottomMultiplier"), u"3"_s);
    EXPECT_EQ(TextOf(page, "chairL3Diameter"), u"19"_s);
    EXPECT_EQ(TextOf(page, "chairL3Above"), u"150"_s);
    EXPECT_EQ(TextOf(page, "chairL3Below"), u"200"_s);
}

TEST_F(FootingPage, TheTwoMultipliersArePackedIntoOneOption)
{
    const struct {
        const char16_t* top;
        const char16_t* bottom;
        int packed;
    } cases[] = {{u"2", u"3", 1}, {u"3", u"2", 10}, {u"2", u"2", 0}, {u"3", u"3", 11}};
    for (const auto& row : cases) {
        Choose(page, "chairTopMultiplier", QString::fromUtf16(row.top));
        Choose(page, "chairBottomMultiplier", QString::fromUtf16(row.bottom));
        EXPECT_EQ(Stored(FootingOption::ChairBarMultipliers), row.packed);
    }
    one.site.GetBuilding().settings.Set(FootingOption::ChairBarMultipliers, 1);
    one.page->Load(&one.site.GetBuilding(), 0);
    EXPECT_EQ(TextOf(page, "chairTopMultiplier"), u"2"_s);
    EXPECT_EQ(TextOf(page, "chairBottomMultiplier"), u"3"_s);
}

TEST_F(FootingPage, AFileWithOneOptionKeepsTheOthers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"data.spf"_s);
    UcTypedBuffer file;
    file.WriteString(u"SHPMFT_V7"_s);
    file.WriteInt(1);
    OptionItem{int(FootingOption::FootingHeight), 950}.Write(file);
    ASSERT_TRUE(file.SaveToFile(path));
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    EXPECT_EQ(TextOf(page, "footingHeight"), u"950"_s);
    EXPECT_EQ(Stored(FootingOption::FootingHeight), 950);
    EXPECT_EQ(Stored(FootingOption::ChairL3LengthAbove), 150);
}

struct OtherPage : testing::Test {
    DrawingEnvironment environment;
    OnePage one{[this] {
        environment.SetDefaultOptions(true);
        environment.SetInt(DrawingOption::MinCountSpacing, 25);
        environment.SetInt(DrawingOption::TagTextWidth, 70);
        return new OtherOptionsPage(environment);
    }};
    QWidget& page = *one.page;

    int Stored(OtherOption key)
    {
        one.page->Apply();
        return one.site.GetBuilding().settings.Get(key);
    }
};

TEST_F(OtherPage, TheLeastSpacingIsAPartOfTheSpacingOrFollowsTheEnvironment)
{
    Choose(page, "barCountMinSpacing", u"S/4"_s);
    EXPECT_EQ(Stored(OtherOption::BarCountMinSpacing), -4);
    Choose(page, "barCountMinSpacing", u"25"_s);
    EXPECT_EQ(Stored(OtherOption::BarCountMinSpacing), -999);
    one.page->Load(&one.site.GetBuilding(), 0);
    EXPECT_EQ(TextOf(page, "barCountMinSpacing"), u"25"_s);
}

TEST_F(OtherPage, AnEmptiedJointLengthKeepsTheLength)
{
    const int before = one.site.GetBuilding().settings.Get(OtherOption::DoubleAnchorJointInitial);
    Type(page, "doubleAnchorJointLength", {});
    EXPECT_EQ(Stored(OtherOption::DoubleAnchorJointInitial), before);
    Type(page, "doubleAnchorJointLength", u"700"_s);
    EXPECT_EQ(Stored(OtherOption::DoubleAnchorJointInitial), 700);
}

TEST_F(OtherPage, LeavingTheSystemValuesStartsFromThemAndStoresScaledValues)
{
    EXPECT_FALSE(Find<QComboBox>(page, "tagTextWidth")->isEnabled());
    Click(page, "useSystemTagSettings");
    EXPECT_TRUE(Find<QComboBox>(page, "tagTextWidth")->isEnabled());
    EXPECT_EQ(TextOf(page, "tagTextWidth"), u"0.70"_s);
    EXPECT_EQ(Stored(OtherOption::SystemTagSettings), 100);
    EXPECT_EQ(Stored(OtherOption::TagTextWidthRatio), 70);

    Choose(page, "tagTextWidth", u"0.85"_s);
    EXPECT_EQ(Stored(OtherOption::TagTextWidthRatio), 85);
    Choose(page, "tagTextSize", u"2.7"_s);
    EXPECT_EQ(Stored(OtherOption::TagTextSize), 27);

    Click(page, "useSystemTagSettings");
    EXPECT_EQ(Stored(OtherOption::SystemTagSettings), 0);
    EXPECT_EQ(TextOf(page, "tagTextWidth"), QString());
}

} // namespace
} // namespace kestrane
