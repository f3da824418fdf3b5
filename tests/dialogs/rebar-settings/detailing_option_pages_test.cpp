/*
 * Runs the detailing option pages against a new building, first with checks shared by all six
 * pages and then with cases for single pages. A test edits the widgets, and Apply carries the
 * edits into the building's settings, where the stored numbers are compared. Load goes the other
 * way, from a building into the widgets. Export, import and reset work on the page's own working
 * options. Their questions and file choices are answered by prompts that must be queued before the
 * call.
 */
#include "dialogs/rebar-settings/column_options_page.h"
#include "dialogs/rebar-settings/footing_options_page.h"
#include "dialogs/rebar-settings/girder_options_page.h"
#include "dialogs/rebar-settings/other_options_page.h"
#include "dialogs/rebar-settings/slab_options_page.h"
#include "dialogs/rebar-settings/wall_options_page.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "rebar/bar_context.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_changed.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

using PageMaker = std::function<DetailingOptionPage*()>;

// One row of the shared tests. The key and the edit must belong to the same option, because a test
// types into the edit and then looks the value up by the key.
struct PageCase {
    const char* name;
    PageMaker make;
    SettingsSection section;
    int changedKey;          ///< An option of the page's group that the test changes.
    const char* changedEdit; ///< The edit that shows it.
};

// Must differ from the default of every changed option, or the check after a reset could not tell
// the two apart. Each edit in the table must also accept it.
constexpr int kChangedValue = 4321;

const PageCase kPages[] = {
    {"column_options_page", [] { return new CSetRbColumnDlg; }, SettingsSection::ColumnOptions,
     int(ColumnOption::ColumnDowelBarLength1), "dowelBarLength1"},
    {"footing_options_page", [] { return new CSetRbFootDlg; }, SettingsSection::FootingOptions,
     int(FootingOption::FootingHeight), "footingHeight"},
    {"girder_options_page", [] { return new CSetRbGirderDlg; }, SettingsSection::GirderOptions,
     int(GirderOption::GirderZShapeExtraCover), "zShapeExtraCover"},
    {"slab_options_page", [] { return new CSetRbSlabDlg; }, SettingsSection::SlabOptions,
     int(SlabOption::SlabContinuityDistance), "continuityDistance"},
    {"wall_options_page", [] { return new CSetRbWallDlg; }, SettingsSection::WallOptions,
     int(WallOption::WallDoubleAnchorJointLength), "doubleAnchorJointLength"},
    {"other_options_page", [] { return new OtherOptionsPage; }, SettingsSection::OtherOptions,
     int(OtherOption::DoubleAnchorJointInitial), "doubleAnchorJointLength"},
};

// A shown page over its own new building. The site comes before the page, so the building outlives
// the page that was loaded from it.
struct OnePage {
    TestSite site;
    std::unique_ptr<DetailingOptionPage> page;
    ScriptedPrompts prompts;

    explicit OnePage(const PageMaker& make) : page(make())
    {
        BuildingObject* building = &site.GetBuilding();
        // All members exist before this body runs, so the prompts are already in place when the
        // page loads and shows itself.
        page->Load(building, 0);
        Show(*page);
        page->Shown(0);
    }

    // Returns a reference to the building's live table. A test that wants the values from before a
    // change has to copy it.
    const OptionTable& Stored(SettingsSection section)
    {
        return *site.GetBuilding().settings.FindOptions(GetOptionGroup(section));
    }
};

/// One page of a new building, whose stored options a test reads after Apply.
template <class Page>
struct PageTest : testing::Test {
    // Built before the reference below, which binds to the page it owns. Swapping the two would
    // read the pointer before it is set.
    OnePage one{[] { return new Page; }};
    QWidget& page = *one.page;

    // Applies the page on each call, so pending edits reach the building before the value is read.
    // Every call therefore also writes the page's other options.
    int Stored(OptionKey auto key)
    {
        one.page->Apply();
        return one.site.GetBuilding().settings.Get(key);
    }
};

class EveryPage : public testing::TestWithParam<PageCase> {};

TEST_P(EveryPage, ConfirmingWithoutAnEditKeepsEveryValue)
{
    OnePage one(GetParam().make);
    // A copy and not a reference, since Apply writes into the very table this is compared with.
    const OptionTable before = one.Stored(GetParam().section);
    CheckLooks(*one.page, QString::fromLatin1(GetParam().name));
    // Clears the flag after the page has been built, so that the last check reports only what
    // Apply does.
    SetSettingsChangedFlag(0);
    EXPECT_TRUE(one.page->Apply());
    const OptionTable& after = one.Stored(GetParam().section);
    for (const OptionItem& item : before.GetItems()) {
        // The wall page keeps "upper floor considered" in one check box for two options and stores both: a new
        // building has the first on and the second off, and the check shows the second.
        const bool upperFloorOn =
            GetParam().section == SettingsSection::WallOptions && item.key == int(WallOption::WallVertBarUpperFloorOn);
        // std::get throws for a value that is not an int, so the loop also requires every item of
        // these groups to hold an int. The wall exception expects 0 and never reads its old value.
        EXPECT_EQ(after.GetInt(item.key), upperFloorOn ? 0 : std::get<int>(item.value)) << "option " << item.key;
    }
    EXPECT_FALSE(IsSettingsChanged());
}

TEST_P(EveryPage, ExportThenImportGivesTheSameValues)
{
    OnePage one(GetParam().make);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"data.x"_s);
    BuildingObject* building = &one.site.GetBuilding();
    // The value goes straight into the building, and the page sees it only through the Load that
    // follows.
    building->settings.FindOptions(GetOptionGroup(GetParam().section))->SetInt(GetParam().changedKey, kChangedValue);
    one.page->Load(building, 0);
    // Prompts are answered from what is queued, so the path and the No must be there before the
    // export starts.
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::No);
    one.page->ExportGroup();
    // A copy taken right after the export. The reset and the import below change the page's own
    // table, and this one must stay as it was.
    const OptionTable exported = one.page->GetWorkingOptions();

    one.prompts.WillAnswer(Answer::Yes);
    // Puts the defaults back, so that equal tables at the end can come only from the file.
    one.page->ResetGroup();
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    EXPECT_EQ(one.page->GetWorkingOptions(), exported);
    EXPECT_EQ(one.page->GetWorkingOptions().GetInt(GetParam().changedKey), kChangedValue);
    EXPECT_TRUE(one.page->IsModified());
}

TEST_P(EveryPage, ExportWritesWhatWasJustTyped)
{
    OnePage one(GetParam().make);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"typed.x"_s);
    // The text is typed with no Apply after it, so the export has to collect the edits itself.
    Type(*one.page, GetParam().changedEdit, QString::number(kChangedValue));
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::No);
    one.page->ExportGroup();

    one.prompts.WillAnswer(Answer::Yes);
    one.page->ResetGroup();
    // Makes sure the reset really dropped the typed value. Without this the last check would pass
    // even if the import did nothing.
    ASSERT_NE(one.page->GetWorkingOptions().GetInt(GetParam().changedKey), kChangedValue);
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    EXPECT_EQ(one.page->GetWorkingOptions().GetInt(GetParam().changedKey), kChangedValue);
}

TEST_P(EveryPage, ABrokenOrForeignFileChangesNothing)
{
    OnePage one(GetParam().make);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"foreign.x"_s);
    // The tag belongs to none of the pages, and the count promises three items that do not follow.
    // The import has to report the failure and leave both the working options and the modified
    // mark alone.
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

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique, which the page names in the table satisfy. They also name the pictures of the looks
// check.
INSTANTIATE_TEST_SUITE_P(DetailingOptions, EveryPage, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

using ColumnPage = PageTest<CSetRbColumnDlg>;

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
    // The number list is usable only while a set spacing is chosen, so it starts out disabled
    // under the two-Db choice.
    EXPECT_FALSE(Find<QComboBox>(page, "clearSpacingNumber")->isEnabled());
    EXPECT_EQ(TextOf(page, "auxTieExtraLength"), u"10 mm"_s);
    EXPECT_FALSE(Find<QCheckBox>(page, "upperFloorLength")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(page, "upperFloorLengthKind")->isEnabled());
}

TEST_F(ColumnPage, ListsStoreTheValuesTheyStandFor)
{
    // The number in a label is not the number stored: "2=FULL" stores 3 and "[ NONE ]" stores 2.
    // The list must map its entries and not save their text or position.
    Choose(page, "beamCrossTieType", u"2=FULL"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnBeamCrossTieType), 3);
    Choose(page, "beamCrossTieType", u"[ NONE ]"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnBeamCrossTieType), 2);

    Click(page, "clearSpacingSet");
    Choose(page, "clearSpacingNumber", u"150"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnMaxClearSpacing), 150);
    Click(page, "clearSpacingTwoDb");
    // One option holds both kinds of limit. A positive value such as 150 is the chosen number,
    // while -2 stands for two bar diameters.
    EXPECT_EQ(Stored(ColumnOption::ColumnMaxClearSpacing), -2);
    EXPECT_FALSE(Find<QComboBox>(page, "clearSpacingNumber")->isEnabled());

    // The check box says the opposite of the option: ticking "ignored" stores 0 for considered,
    // and clearing it stores 1.
    Click(page, "upperSectionIgnored");
    EXPECT_EQ(Stored(ColumnOption::ColumnUpperSectionConsidered), 0);
    Click(page, "upperSectionIgnored");
    EXPECT_EQ(Stored(ColumnOption::ColumnUpperSectionConsidered), 1);

    Click(page, "upperFloorLength");
    EXPECT_EQ(Stored(ColumnOption::ColumnVerticalBarUpperFloor), 1);
}

// Negative values select no entry of their own, so both lists fall back to their first entry. The
// next Apply then writes 0 over the -1 and the -3.
TEST_F(ColumnPage, NegativeTieSettingsShowAndStoreTheFirstEntry)
{
    OptionTable& stored = *one.site.GetBuilding().settings.FindOptions(MemberKind::Column);
    stored.SetInt(ColumnOption::ColumnRoofTieMethod, -1);
    stored.SetInt(ColumnOption::ColumnBeamCrossTieType, -3);
    one.page->Load(&one.site.GetBuilding(), 0);
    one.page->Shown(0);
    EXPECT_EQ(TextOf(page, "roofTieMethod"), u"0=일반정착"_s);
    EXPECT_EQ(TextOf(page, "beamCrossTieType"), u"0=HOOP"_s);
    EXPECT_EQ(Stored(ColumnOption::ColumnRoofTieMethod), 0);
    EXPECT_EQ(Stored(ColumnOption::ColumnBeamCrossTieType), 0);
}

TEST_F(ColumnPage, OtherAsksForAClearanceAndCancelKeepsTheValue)
{
    {
        // Choosing S/2 opens no box, so this step stays waiting until Other is chosen. The braces
        // end this script before the next one is set up.
        ModalScript script({[](QWidget& box) { Click(box, "cancel"); }});
        Choose(page, "hoopTopClearance", u"S/2"_s);
        Choose(page, "hoopTopClearance", u"Other"_s);
    }
    EXPECT_EQ(TextOf(page, "hoopTopClearance"), u"S/2"_s);
    // Cancel returns to S/2, the choice made just before Other, and not to the default 35.
    EXPECT_EQ(Stored(ColumnOption::ColumnHoopTopClearance), kHalfSpacing);
    {
        // Two steps because two boxes appear: 250 is refused and the question comes again, then
        // 120 is taken and stored.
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
    // Reads the working options without an Apply, which shows that the export itself took the 555
    // over from the edit.
    EXPECT_EQ(one.page->GetWorkingOptions().GetInt(ColumnOption::ColumnCouplerWorkHeight), 555);
}

using FootingPage = PageTest<CSetRbFootDlg>;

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
        // The tens digit is for the top and the ones digit for the bottom, where 0 means
        // multiplier 2 and 1 means 3. Top 2 with bottom 3 gives 01 = 1, and top 3 with bottom 2
        // gives 10.
        int packed;
    } cases[] = {{u"2", u"3", 1}, {u"3", u"2", 10}, {u"2", u"2", 0}, {u"3", u"3", 11}};
    for (const auto& row : cases) {
        Choose(page, "chairTopMultiplier", QString::fromUtf16(row.top));
        Choose(page, "chairBottomMultiplier", QString::fromUtf16(row.bottom));
        EXPECT_EQ(Stored(FootingOption::ChairBarMultipliers), row.packed);
    }
    // The way back: a stored 1 has to unpack to top 2 and bottom 3, so swapped digits would be
    // noticed here.
    one.site.GetBuilding().settings.Set(FootingOption::ChairBarMultipliers, 1);
    one.page->Load(&one.site.GetBuilding(), 0);
    EXPECT_EQ(TextOf(page, "chairTopMultiplier"), u"2"_s);
    EXPECT_EQ(TextOf(page, "chairBottomMultiplier"), u"3"_s);
}

TEST_F(FootingPage, StraightBottomBarsShowAtOnceAndAreStored)
{
    const auto* picture = Find<QLabel>(page, "bottomBarPicture");
    // Kept as an image from before the click, because the label shows another picture afterwards.
    // The change is checked before Stored calls Apply, so it cannot depend on that.
    const QImage bent = picture->pixmap().toImage();
    Click(page, "bottomBarStraight");
    EXPECT_NE(picture->pixmap().toImage(), bent);
    EXPECT_EQ(Stored(FootingOption::FootingBottomBarStraight), 1);
}

TEST_F(FootingPage, AFileWithOneOptionKeepsTheOthers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"data.spf"_s);
    UcTypedBuffer file;
    file.WriteString(u"SHPMFT_V7"_s);
    // The count must match the number of items written after it. With one item the import may
    // change the footing height only, and the length above keeps its default 150.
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

// A fixture of its own, because this page is built from a drawing environment. The environment is
// declared first: the maker runs while the next member is being built and already uses it.
struct OtherPage : testing::Test {
    DrawingEnvironment environment;
    OnePage one{[this] {
        // The defaults are set first, so that they cannot overwrite the two values below. Tests
        // meet these again as the "25" entry of the spacing list and as the text width 0.70.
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
    // A part of the spacing is stored as its negative divisor, so S/4 becomes -4.
    Choose(page, "barCountMinSpacing", u"S/4"_s);
    EXPECT_EQ(Stored(OtherOption::BarCountMinSpacing), -4);
    Choose(page, "barCountMinSpacing", u"25"_s);
    // The entry 25 is the environment's own value, so -999 is stored in place of the number.
    // Loading turns it back into whatever the environment holds, here 25.
    EXPECT_EQ(Stored(OtherOption::BarCountMinSpacing), -999);
    one.page->Load(&one.site.GetBuilding(), 0);
    EXPECT_EQ(TextOf(page, "barCountMinSpacing"), u"25"_s);
}

TEST_F(OtherPage, AnEmptiedJointLengthKeepsTheLength)
{
    const int before = one.site.GetBuilding().settings.Get(OtherOption::DoubleAnchorJointInitial);
    // An emptied edit counts as no change, unlike wrong text, which Apply refuses.
    Type(page, "doubleAnchorJointLength", {});
    EXPECT_EQ(Stored(OtherOption::DoubleAnchorJointInitial), before);
    Type(page, "doubleAnchorJointLength", u"700"_s);
    EXPECT_EQ(Stored(OtherOption::DoubleAnchorJointInitial), 700);
}

TEST_F(OtherPage, AWrongJointLengthStaysAsTypedUntilApplyRefusesIt)
{
    const int before = one.site.GetBuilding().settings.Get(OtherOption::DoubleAnchorJointInitial);
    for (const QString& wrong : {u"-1"_s, u"abc"_s}) {
        SCOPED_TRACE(wrong.toStdString());
        Type(page, "doubleAnchorJointLength", wrong);
        // The edit must keep the wrong text, so the user can see and correct it. Only Apply judges
        // it, and a refusal leaves the stored length alone.
        EXPECT_EQ(TextOf(page, "doubleAnchorJointLength"), wrong);
        EXPECT_FALSE(one.page->Apply());
        EXPECT_EQ(one.site.GetBuilding().settings.Get(OtherOption::DoubleAnchorJointInitial), before);
    }
    // One message for each of the two wrong texts, so neither typing nor reading the edit may
    // prompt as well.
    EXPECT_EQ(one.prompts.Texts().size(), 2);
}

TEST_F(OtherPage, LeavingTheSystemValuesStartsFromThemAndStoresScaledValues)
{
    // The tag lists are locked while the system values are in use. Unticking the box frees them
    // and fills them from the environment, whose width of 70 reads 0.70.
    EXPECT_FALSE(Find<QComboBox>(page, "tagTextWidth")->isEnabled());
    Click(page, "useSystemTagSettings");
    EXPECT_TRUE(Find<QComboBox>(page, "tagTextWidth")->isEnabled());
    EXPECT_EQ(TextOf(page, "tagTextWidth"), u"0.70"_s);
    // The switch is stored as 100 when the page's own values apply and as 0 when the system's do.
    EXPECT_EQ(Stored(OtherOption::SystemTagSettings), 100);
    EXPECT_EQ(Stored(OtherOption::TagTextWidthRatio), 70);

    Choose(page, "tagTextWidth", u"0.85"_s);
    EXPECT_EQ(Stored(OtherOption::TagTextWidthRatio), 85);
    Choose(page, "tagTextSize", u"2.7"_s);
    // Sizes are stored in tenths and width ratios in hundredths: 2.7 becomes 27, while 0.85 became
    // 85.
    EXPECT_EQ(Stored(OtherOption::TagTextSize), 27);

    Click(page, "useSystemTagSettings");
    EXPECT_EQ(Stored(OtherOption::SystemTagSettings), 0);
    EXPECT_EQ(TextOf(page, "tagTextWidth"), QString());
}

TEST_F(OtherPage, AFileThatBreaksOffAfterItsFirstOptionChangesNothing)
{
    const OptionTable before = one.page->GetWorkingOptions();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"data.spx"_s);
    UcTypedBuffer broken;
    broken.WriteString(u"SHPETC_V1"_s);
    broken.WriteInt(3); // three options promised, one given
    // This one item is complete, so an import that stored options while still reading would leave
    // 4321 behind. The table must come out exactly as it was before.
    OptionItem{int(OtherOption::DoubleAnchorJointInitial), kChangedValue}.Write(broken);
    ASSERT_TRUE(broken.SaveToFile(path));
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    EXPECT_EQ(one.page->GetWorkingOptions(), before);
    EXPECT_FALSE(one.page->IsModified());
    EXPECT_EQ(Stored(OtherOption::DoubleAnchorJointInitial),
              before.GetInt(int(OtherOption::DoubleAnchorJointInitial)));
    EXPECT_TRUE(one.prompts.Texts().contains(u"File Read에 실패했습니다."_s));
}

// Adds a way to bring the second tab forward; tabs count from zero, so that is index 1.
struct GirderPage : PageTest<CSetRbGirderDlg> {
    void ShowSecondTab() { Find<QTabWidget>(page, "optionTabs")->setCurrentIndex(1); }
};

TEST_F(GirderPage, ANewBuildingShowsTheDefaults)
{
    EXPECT_TRUE(Find<QCheckBox>(page, "sameEnds")->isChecked());
    // With the same ends for all bars there is nothing to choose between top and bottom, so that
    // choice is disabled.
    EXPECT_FALSE(Find<QRadioButton>(page, "endsTop")->isEnabled());
    EXPECT_EQ(TextOf(page, "mainEndMode"), u"Hook 이격"_s);
    EXPECT_EQ(TextOf(page, "mainEndValue"), u"150"_s);
    EXPECT_EQ(TextOf(page, "sideEndMode"), u"Hook 이격"_s);
    EXPECT_EQ(TextOf(page, "sideEndValue"), u"150"_s);
    EXPECT_TRUE(Find<QCheckBox>(page, "bottomJointSplit")->isChecked());
    const auto* conditions = Find<QComboBox>(page, "bottomJointCondition");
    // Entries 1 to 6 stand for 3M to 8M, so the length in metres is the position plus 2. Entry 0
    // comes before them, which makes 7.
    ASSERT_EQ(conditions->count(), 7);
    EXPECT_EQ(conditions->itemText(1), u"3M 이하일때 양앙카 처리"_s);
    EXPECT_EQ(conditions->itemText(6), u"8M 이하일때 양앙카 처리"_s);
    EXPECT_EQ(TextOf(page, "jointMode"), u"전수 (all joint)"_s);
    EXPECT_EQ(TextOf(page, "couplerEndMinLength"), u"300"_s);
    EXPECT_TRUE(Find<QRadioButton>(page, "widthBarsBySpacing")->isChecked());
    EXPECT_EQ(TextOf(page, "widthBarSpacing"), u"1500"_s);
    EXPECT_EQ(TextOf(page, "firstStirrupDistance"), u"50"_s);
    EXPECT_EQ(TextOf(page, "stirrupEndRatio"), u"0.25"_s);
}

TEST_F(GirderPage, OneEndSettingServesTopAndBottomBars)
{
    Type(page, "mainEndValue", u"180"_s);
    // A single edit feeds two options, and both must receive 180, or top and bottom bars would end
    // differently under one setting.
    EXPECT_EQ(Stored(GirderOption::GirderTopBarHookClearance), 180);
    EXPECT_EQ(Stored(GirderOption::GirderBottomBarHookClearance), 180);

    // Both anchor lengths are set before the Load, as the one field serves both. With 1000 stored,
    // the straight mode shows Auto and not the number.
    one.site.GetBuilding().settings.Set(GirderOption::GirderTopBarAnchorLength, 1000);
    one.site.GetBuilding().settings.Set(GirderOption::GirderBottomBarAnchorLength, 1000);
    one.page->Load(&one.site.GetBuilding(), 0);
    Choose(page, "mainEndMode", u"직선정착"_s);
    EXPECT_EQ(TextOf(page, "mainEndValue"), u"Auto"_s);
    EXPECT_EQ(Stored(GirderOption::GirderBottomBarEndMode), 0);
}

TEST_F(GirderPage, SplittingJointsRebuildsItsConditions)
{
    Choose(page, "topJointCondition", u"5M 이상일때 조인트 분리"_s);
    EXPECT_EQ(Stored(GirderOption::GirderTopJointCondition), 5);
    // The split box decides which conditions the list offers, so the click fills it anew. The
    // earlier choice of 5 has no place in the new list, and 0 is stored.
    Click(page, "topJointSplit");
    EXPECT_EQ(Find<QComboBox>(page, "topJointCondition")->itemText(1), u"3M 이하일때 양앙카 처리"_s);
    EXPECT_EQ(Stored(GirderOption::GirderTopJointCondition), 0);
}

TEST_F(GirderPage, CouplersRefuseStaggeredLapsAndAskBeforeOneSided)
{
    Choose(page, "jointMode", u"반수=300 mm"_s);
    EXPECT_EQ(Stored(GirderOption::GirderJointMode), 300);

    // The one-sided coupler asks first. After No the list has to return to lapped joints, in the
    // text shown as well as in the stored 0.
    one.prompts.WillAnswer(Answer::No);
    Choose(page, "lapMethod", u"커플러 - 1x"_s);
    EXPECT_EQ(Stored(GirderOption::GirderLapMethod), 0);
    EXPECT_EQ(TextOf(page, "lapMethod"), u"겹이음 시공"_s);

    Choose(page, "lapMethod", u"커플러 - 2x"_s);
    Choose(page, "jointMode", u"반수=Lap"_s);
    EXPECT_TRUE(one.prompts.Texts().join(u'\n').contains(u"Can not be set this mode at coupler mode !"_s));
    // The result is 0 and not the 300 from the start: couplers go with all joints, and the
    // staggered choice made after them is refused with a message.
    EXPECT_EQ(Stored(GirderOption::GirderJointMode), 0);
}

TEST_F(GirderPage, WidthBarsAndCapBarsSwitchTheirWayOfLaying)
{
    ShowSecondTab();
    CheckLooks(page, u"girder_options_page2"_s);
    Click(page, "widthBarsByCount");
    // The sign tells which way is active. Laying by count stores 2 and 4, and laying by spacing
    // keeps the same counts as -2 and -4, so they are not lost.
    EXPECT_EQ(Stored(GirderOption::GirderWidthBarEndCount), 2);
    EXPECT_EQ(Stored(GirderOption::GirderWidthBarMiddleCount), 4);
    Click(page, "widthBarsBySpacing");
    EXPECT_EQ(Stored(GirderOption::GirderWidthBarEndCount), -2);
    EXPECT_EQ(Stored(GirderOption::GirderWidthBarMiddleCount), -4);

    Click(page, "capBySpacing");
    // The mode option holds the spacing itself, so switching to spacing stores 200 at once, the
    // same number the freed edit shows.
    EXPECT_EQ(Stored(GirderOption::GirderCapBarMode), 200);
    EXPECT_TRUE(Find<QLineEdit>(page, "capSpacing")->isEnabled());
    EXPECT_EQ(TextOf(page, "capSpacing"), u"200"_s);
}

TEST_F(GirderPage, OtherStirrupEndRatioTakesOnlyRatiosBelowOne)
{
    ModalScript script({[](QWidget& box) {
                            // 1.5 is out of range and brings a message, after which a second box
                            // takes 0.3. The script needs a step for each box.
                            Type(box, "value", u"1.5"_s);
                            Click(box, "ok");
                        },
                        [](QWidget& box) {
                            Type(box, "value", u"0.3"_s);
                            Click(box, "ok");
                        }});
    ShowSecondTab();
    Choose(page, "stirrupEndRatio", u"Other"_s);
    // The ratio is stored in thousandths, so 0.3 becomes 300.
    EXPECT_EQ(Stored(GirderOption::GirderStirrupEndRatio), 300);
    EXPECT_TRUE(one.prompts.Texts().join(u'\n').contains(u"Be valid input range! (0 ~ 1)"_s));
}

TEST_F(GirderPage, OtherCoverOffsetProposesAHundredUntilAnOffsetIsSet)
{
    // Makes a step that checks the proposed value and then answers, or cancels when the answer is
    // empty. The step captures by copy, because it runs only after this call has returned and its
    // arguments are gone.
    const auto proposes = [](const QString& proposal, const QString& answer) {
        return [=](QWidget& box) {
            EXPECT_EQ(box.windowTitle(), u"Other"_s);
            EXPECT_EQ(TextOf(box, "value"), proposal);
            if (answer.isEmpty())
                return Click(box, "cancel");
            Type(box, "value", answer);
            Click(box, "ok");
        };
    };
    {
        ModalScript script({proposes(u"100"_s, {})});
        Choose(page, "doubleAnchorCoverOffset", u"Other"_s);
    }
    // Cancelling must not store the proposed 100; the offset stays at 0.
    EXPECT_EQ(Stored(GirderOption::GirderDoubleAnchorCoverOffset), 0);
    EXPECT_EQ(TextOf(page, "doubleAnchorCoverOffset"), u"0"_s);
    {
        // The first box still proposes 100 and takes 35. The second must propose the 35 now set,
        // and cancelling it keeps that value.
        ModalScript script({proposes(u"100"_s, u"35"_s), proposes(u"35"_s, {})});
        Choose(page, "doubleAnchorCoverOffset", u"Other"_s);
        EXPECT_EQ(Stored(GirderOption::GirderDoubleAnchorCoverOffset), 35);
        Choose(page, "doubleAnchorCoverOffset", u"Other"_s);
    }
    EXPECT_EQ(Stored(GirderOption::GirderDoubleAnchorCoverOffset), 35);
    EXPECT_TRUE(Find<QCheckBox>(page, "coverOffsetStepwise")->isEnabled());
}

TEST_F(GirderPage, ApplyLeavesTheWidthFixingBarOfTheStandardBarPage)
{
    one.site.GetBuilding().settings.Set(GirderOption::GirderWidthBarHeight, 95);
    // A copy of the settings, so giving it another height leaves the site's building at 95.
    StdSettingsDB other = one.site.GetBuilding().settings;
    other.Set(GirderOption::GirderWidthBarHeight, 12);
    BuildingObject imported;
    imported.settings = other;
    // The page now shows a building whose height is 12. After Apply the site's building must still
    // hold 95, because this option is not one that the girder page may write.
    one.page->Load(&imported, 0);
    EXPECT_EQ(Stored(GirderOption::GirderWidthBarHeight), 95);
}

struct SlabPage : PageTest<CSetRbSlabDlg> {
    // Returns the listed type names from top to bottom, so a comparison checks their order as well
    // as their texts.
    QStringList Types() const
    {
        QStringList names;
        const auto* list = Find<QListWidget>(page, "slabTypes");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }
};

TEST_F(SlabPage, ANewBuildingShowsTheDefaults)
{
    EXPECT_EQ(Types(), (QStringList{u"A-Type"_s, u"B-Type"_s, u"C-Type"_s, u"D-Type"_s, u"E-Type"_s}));
    EXPECT_EQ(TextOf(page, "cutBarProjections"), u"150/ 150/ 150"_s);
    EXPECT_EQ(TextOf(page, "firstBarDistance"), u"50"_s);
    EXPECT_TRUE(Find<QCheckBox>(page, "singleSpan")->isChecked());
    EXPECT_EQ(TextOf(page, "singleSpanBarSizes"), u"전체규격"_s);
    EXPECT_FALSE(Find<QCheckBox>(page, "straightBars")->isChecked());
    EXPECT_FALSE(Find<QComboBox>(page, "straightBarSizes")->isEnabled());
    // With straight bars off, the size list is disabled and also blank, so no size looks chosen.
    EXPECT_EQ(TextOf(page, "straightBarSizes"), QString());
    // The X and Y directions share the first three defaults and differ only in the fourth: 0.75Lx
    // against Ly-0.25Lx.
    const QStringList deck{u"인장이음"_s, u"압축이음"_s, u"0.35Lx"_s, u"0.75Lx"_s,
                           u"인장이음"_s, u"압축이음"_s, u"0.35Lx"_s, u"Ly-0.25Lx"_s};
    const char* names[] = {"deckX1", "deckX2", "deckX3", "deckX4", "deckY1", "deckY2", "deckY3", "deckY4"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(TextOf(page, names[i]), deck[i]) << names[i];
        // The temporary string lives until the end of the whole statement, so the pointer from
        // c_str() stays valid during the call.
        EXPECT_EQ(TextOf(page, (std::string(names[i]) + "Extra").c_str()), QString());
    }
}

TEST_F(SlabPage, TheEdgeLineRangeAndTopBarThicknessTakeNoneButNothingBeyondAnyBuilding)
{
    for (const char* field : {"edgeLineRange", "topBarThickness"}) {
        // The number is far above the limit of 100000 and also too large for a 32-bit int, so it
        // must be refused and not wrapped round into the range.
        Type(page, field, u"99,999,999,999"_s);
        EXPECT_FALSE(one.page->Apply()) << field;
        // Only the end of the message is compared, as the part before the colon depends on the
        // field.
        EXPECT_TRUE(one.prompts.Texts().back().endsWith(u": 0~100000 사이의 정수를 입력하십시오."_s))
            << one.prompts.Texts().back().toStdString();
        // Zero is a valid value here. Setting it also clears the wrong text, so the next field's
        // refusal cannot come from this one.
        Type(page, field, u"0"_s);
    }
    EXPECT_EQ(Stored(SlabOption::SlabEdgeLineRange), 0);
    EXPECT_EQ(Stored(SlabOption::SlabTopBarThickness), 0);
}

TEST_F(SlabPage, ACutBarProjectionThatIsNoLengthKeepsItsBoxOpen)
{
    int refusals = 0;
    // The first step picks the menu's first entry, which opens the value box for the second step.
    // Both run inside the one click below.
    const ModalScript script({[](QWidget& menu) {
                                  auto& items = static_cast<QMenu&>(menu);
                                  QAction* first = items.actions().front();
                                  QTest::mouseClick(&items, Qt::LeftButton, {}, items.actionGeometry(first).center());
                              },
                              [&](QWidget& box) {
                                  for (const QString& wrong : {u"abc"_s, u"0"_s, u"-1"_s}) {
                                      Type(box, "value", wrong);
                                      Click(box, "ok");
                                      // A refused value leaves the box on the screen, so the count
                                      // reaches 3 only if OK kept it open for the text, the zero
                                      // and the negative number.
                                      refusals += box.isVisible() ? 1 : 0;
                                  }
                                  Type(box, "value", u"200"_s);
                                  Click(box, "ok");
                              }});
    Click(page, "cutBarProjectionMenu");
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(TextOf(page, "cutBarProjections"), u"200/ 200/ 200"_s) << "the larger sizes follow the first";
}

TEST_F(SlabPage, OtherDeckValuesAreCheckedAndCoded)
{
    {
        ModalScript script({[](QWidget& box) {
            Type(box, "value", u"0.4"_s);
            Click(box, "ok");
        }});
        Choose(page, "deckX3", u"Other"_s);
    }
    EXPECT_EQ(TextOf(page, "deckX3"), u"0.4Lx"_s);
    // Lengths are stored in hundredths of the span, so 0.4 becomes 40 while the list shows 0.4Lx.
    EXPECT_EQ(Stored(SlabOption::DeckLengthX3), 40);
    {
        // After 1.5 is refused a second box appears, and cancelling it must bring back the entry
        // the list had before Other.
        ModalScript script({[](QWidget& box) {
                                Type(box, "value", u"1.5"_s);
                                Click(box, "ok");
                            },
                            [](QWidget& box) { Click(box, "cancel"); }});
        Choose(page, "deckY1", u"Other"_s);
    }
    EXPECT_TRUE(one.prompts.Texts().join(u'\n').contains(u"Be valid input range! (0~1.0)"_s));
    EXPECT_EQ(TextOf(page, "deckY1"), u"인장이음"_s);
    {
        ModalScript script({[](QWidget& box) {
            Type(box, "value", u"20db"_s);
            Click(box, "ok");
        }});
        Choose(page, "deckX1Extra", u"Other"_s);
    }
    EXPECT_EQ(TextOf(page, "deckX1Extra"), u"20db"_s);
    // A multiple of the bar diameter is stored as a negative number, so 20db becomes -20.
    EXPECT_EQ(Stored(SlabOption::DeckExtraX1), -20);
}

TEST_F(SlabPage, AFileBringsItsLettersAndABareTagIsRefused)
{
    QTemporaryDir folder;
    const QString bare = folder.filePath(u"bare.sps"_s);
    UcTypedBuffer tagOnly;
    // The tag alone, with no options after it. The import must refuse it and leave the five types
    // listed.
    tagOnly.WriteString(u"SHPSLB_V1"_s);
    ASSERT_TRUE(tagOnly.SaveToFile(bare));
    one.prompts.WillChoose(bare);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    EXPECT_FALSE(one.page->IsModified());
    EXPECT_EQ(Types().size(), 5);

    const QString path = folder.filePath(u"letters.sps"_s);
    UcTypedBuffer file;
    file.WriteString(u"SHPSLB_V1"_s);
    // The page's own options are written back, so the letters are the only thing this import can
    // change. The order of the writes is the file's layout and has to stay: tag, options, the
    // zero, letters.
    one.page->GetWorkingOptions().Write(file);
    file.WriteInt(0);
    SlabLetterTable letters;
    letters.AddLetter(u'A', 1);
    letters.AddLetter(u'C', 3);
    letters.Write(file);
    ASSERT_TRUE(file.SaveToFile(path));
    one.prompts.WillChoose(path);
    one.prompts.WillAnswer(Answer::Yes);
    one.page->ImportGroup();
    // The letters from the file replace the five defaults and are not added to them. The first row
    // is selected again, so the list has a current type.
    EXPECT_EQ(Types(), (QStringList{u"A-Type"_s, u"C-Type"_s}));
    EXPECT_EQ(Find<QListWidget>(page, "slabTypes")->currentRow(), 0);
    one.page->Apply();
    // Apply also has to carry the letter table to the building, which is kept apart from the
    // numbered options.
    EXPECT_EQ(one.site.GetBuilding().settings.slabLetters.GetCount(), 2);
}

using WallPage = PageTest<CSetRbWallDlg>;

TEST_F(WallPage, ANewBuildingShowsTheDefaults)
{
    // Expected sizes come from the bar table, so the check follows whatever diameter the table has
    // nearest to 10 or 13.
    const QString d10 = QString::number(GetBarTable().GetNearestDiameter(10));
    const QString d13 = QString::number(GetBarTable().GetNearestDiameter(13));
    EXPECT_FALSE(Find<QCheckBox>(page, "widthBars")->isChecked());
    EXPECT_EQ(TextOf(page, "widthBarSize"), d10);
    EXPECT_FALSE(Find<QComboBox>(page, "widthBarSize")->isEnabled());
    EXPECT_EQ(TextOf(page, "dowelBarSize"), d10);
    EXPECT_EQ(TextOf(page, "widthBarSpacing"), u"1200"_s);
    EXPECT_EQ(TextOf(page, "shearBarExtraLength"), u"10 mm"_s);
    EXPECT_TRUE(Find<QRadioButton>(page, "crossBarsLargest")->isChecked());
    EXPECT_EQ(TextOf(page, "crossBarsSmallest"), d13);
    EXPECT_TRUE(Find<QRadioButton>(page, "endBarsSame")->isChecked());
    EXPECT_EQ(TextOf(page, "endBarsSmallest"), d13);
    EXPECT_EQ(TextOf(page, "arcStraight"), u"Yes"_s);
    EXPECT_EQ(TextOf(page, "maxContinuousAngle"), u"15"_s);
    EXPECT_EQ(TextOf(page, "singleLayerThickness"), u"120"_s);
    EXPECT_FALSE(Find<QCheckBox>(page, "upperFloorLength")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(page, "changeMark")->isChecked());
}

TEST_F(WallPage, SwitchedBarsKeepTheirSizeNegatedWhileOff)
{
    const int d10 = GetBarTable().GetNearestDiameter(10);
    Click(page, "widthBars");
    EXPECT_EQ(Stored(WallOption::WallWidthBarDiameter), d10);
    Click(page, "widthBars");
    // Switching off stores the size negated, so the sign holds the on or off state and the size is
    // there again when the bars are switched back on.
    EXPECT_EQ(Stored(WallOption::WallWidthBarDiameter), -d10);
}

TEST_F(WallPage, FixedSizesAndMarkingsTakeTheirFirstValues)
{
    Click(page, "crossBarsFixed");
    const auto* fixed = Find<QComboBox>(page, "crossBarsFixedSize");
    // The fixed choice starts at the third entry of its list, so the expected value is read from
    // that entry's data and not written as a number.
    EXPECT_EQ(Stored(WallOption::WallCrossBarSize), fixed->itemData(2).toInt());
    Choose(page, "crossBarsFixedSize", u"#"_s);
    // The "#" entry has no diameter of its own and is stored as the plain value 2.
    EXPECT_EQ(Stored(WallOption::WallCrossBarSize), 2);

    Click(page, "changeMark");
    // Ticking a marking gives it a colour at once: 8 for the change mark and 6 for the larger
    // upper size.
    EXPECT_EQ(Stored(WallOption::WallChangeMarkColor), 8);
    Click(page, "upperSizeLarger");
    EXPECT_EQ(Stored(WallOption::WallUpperSizeLargerColor), 6);

    Click(page, "upperFloorLength");
    // One check box drives two options, and both must change together in each direction.
    EXPECT_EQ(Stored(WallOption::WallVertBarUpperFloorOn), 1);
    EXPECT_EQ(Stored(WallOption::WallVertBarUpperFloor), 1);
    Click(page, "upperFloorLength");
    EXPECT_EQ(Stored(WallOption::WallVertBarUpperFloorOn), 0);
    EXPECT_EQ(Stored(WallOption::WallVertBarUpperFloor), 0);
}

TEST_F(WallPage, EndBarsShowTheirCountAndGreyWhileOff)
{
    const auto* picture = Find<QLabel>(page, "endBarPicture");
    // The picture with no end bars, kept to compare with the one shown after they are switched off
    // again.
    const QImage none = picture->pixmap().toImage();
    Click(page, "endBars");
    EXPECT_EQ(Stored(WallOption::WallEndBarCount), 1);
    // This image hides the fixture's member of the same name for the rest of the test. Stored is a
    // member function and still reaches the page.
    const QImage one = picture->pixmap().toImage();
    EXPECT_NE(one, none);
    Choose(page, "endBarKind", u"2"_s);
    EXPECT_EQ(Stored(WallOption::WallEndBarCount), 2);
    EXPECT_NE(picture->pixmap().toImage(), one);
    Click(page, "endBars");
    EXPECT_EQ(Stored(WallOption::WallEndBarCount), 0);
    // Pixels are compared, so switching off has to bring back exactly the first picture, not just
    // a different one.
    EXPECT_EQ(picture->pixmap().toImage(), none);
}

} // namespace
} // namespace kestrane
