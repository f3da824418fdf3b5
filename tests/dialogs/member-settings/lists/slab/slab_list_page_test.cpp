/*
 * Operates the slab list page by clicks, typed text and scripted answers, and follows the data
 * from the page's own list and letters through Apply into the building and through Save into its
 * file. Letters set in the type editor are the exception: the building has them before any Apply.
 * A second fixture installs callbacks for scanning and drawing, so those buttons can be tested
 * without a drawing. Round trips are compared as serialized bytes of list and letters together.
 */
#include "base/messages.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "dialogs/member-settings/lists/schedule_commands.h"
#include "dialogs/member-settings/lists/slab/slab_list_page.h"
#include "dialogs/member-settings/lists/slab/slab_list_pages.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/grid/grid.h"

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

class SlabListPageTest : public ::testing::Test {
protected:
    SlabListPageTest() : site({1, 2, 3, 4, 5, 6, 7}) {}

    BuildingObject& Building() { return site.GetBuilding(); }

    // Loads the page from the building as it is now, so a test that needs other letters or types
    // must set them before this call.
    void Open()
    {
        page.Load(&Building(), 0);
        page.resize(900, 700);
        Show(page);
    }

    // Accepts the proposed values untouched. On an empty list the first call gives S1, after which
    // S2 is proposed.
    void AddNew()
    {
        Click(page, "newButton");
        Click(page, "acceptButton");
    }

    // Declared before the page, so it is destroyed after it; the page was loaded with a pointer to
    // this site's building.
    TestSite site;
    ScriptedPrompts prompts;
    CSetMbSlabDlg page;
};

TEST_F(SlabListPageTest, ReadsKoreanOnAKoreanDesktopWithEveryLabelWhole)
{
    // Must exist before the page is built for the labels to come out in Korean. The fixture's own
    // page is already constructed by now, hence the local one.
    const KoreanDesktop korean;
    CSetMbSlabDlg shown;
    shown.Load(&Building(), 0);
    shown.resize(900, 700);
    Show(shown);
    const struct {
        const char* button;
        QString text;
    } labels[] = {{"newButton", u"새로 만들기(&N)"_s},
                  {"addButton", u"추가(&A)"_s},
                  {"editButton", u"편집(&E)"_s},
                  {"deleteButton", u"삭제(&D)"_s},
                  {"clearButton", u"전체삭제(&C)"_s},
                  {"findButton", u"찾기(&F)"_s},
                  {"copyFromButton", u"복사해오기(&F) .."_s}};
    for (const auto& [button, text] : labels)
        EXPECT_EQ(Find<QPushButton>(shown, button)->text(), text) << button;
    EXPECT_EQ(Find<QComboBox>(shown, "typeBox")->itemText(0), u"설정 ..."_s);
    CheckLooks(shown, u"slab_list_page_korean"_s);
}

TEST_F(SlabListPageTest, NewWithoutLettersAsksForThemAndTheBuildingTakesThemAtOnce)
{
    Building().settings.slabLetters.DeleteAll();
    Open();
    // No answer is queued yet, so the question is not accepted and the page has to stay in Browse
    // mode.
    Click(page, "newButton");
    EXPECT_EQ(prompts.Texts().value(0), GetMessageText(Message::AskSetSlabType));
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Browse);

    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::Yes);
    {
        ModalScript script({[](QWidget& editor) {
            Click(editor, "reset");
            Click(editor, "ok");
        }});
        Click(page, "newButton");
    }
    // Apply has not been called and the new type is still being edited, yet the building already
    // holds the five letters.
    EXPECT_EQ(Building().settings.slabLetters.GetCount(), 5);
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Adding);
    EXPECT_EQ(TextOf(page, "markEdit"), u"S1"_s);
    EXPECT_EQ(TextOf(page, "thicknessEdit"), u"200"_s);
    EXPECT_EQ(Find<QComboBox>(page, "typeBox")->currentText(), u"A-Type"_s);
    CheckLooks(page, u"slab_list_page_new"_s);
    Click(page, "acceptButton");
    ASSERT_EQ(page.GetList().GetCount(), 1);
    // The floors were never typed: a new type covers all of them.
    EXPECT_TRUE(page.GetList()[0].floors.IsAll());
}

TEST_F(SlabListPageTest, AddKeepsMarkAndFloorsSoTheCopyIsRefused)
{
    Open();
    AddNew();
    Click(page, "newButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"S2"_s);
    Click(page, "cancelButton");
    // Add works from the selected row, unlike New, which has just proposed S2. It keeps S1 and its
    // floors, so accepting without a change is a duplicate.
    ClickGridCell(page.Grid(), 1, 1);
    Click(page, "addButton");
    EXPECT_EQ(TextOf(page, "markEdit"), u"S1"_s);
    Click(page, "acceptButton");
    EXPECT_EQ(prompts.Texts().value(0), GetMessageText(Message::DuplicateItem));
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Adding);
}

TEST_F(SlabListPageTest, AnotherPatternClearsTheAlternatingBarsButADeckKeepsThem)
{
    Open();
    AddNew();
    Click(page, "editButton");
    auto& grid = *Find<KtGridCtrl>(page, "shortBars");
    // Row 1, column 2 is the second diameter of the first top layer, the bar that alternates with
    // the first one.
    ASSERT_TRUE(EditGridCell(grid, 1, 2, u"13"_s));
    Choose(page, "typeBox", u"DECK"_s);
    Click(page, "acceptButton");
    EXPECT_EQ(page.GetList()[0].letter, kDeckLetter);
    EXPECT_EQ(page.GetList()[0].top[0].secondDiameter, 13);

    // The type enters this edit as a deck with a second diameter of 13. Choosing B-Type has to
    // bring it to 0 by the time the edit is accepted.
    Click(page, "editButton");
    Choose(page, "typeBox", u"B-Type"_s);
    Click(page, "acceptButton");
    EXPECT_EQ(page.GetList()[0].letter, u'B');
    EXPECT_EQ(page.GetList()[0].top[0].secondDiameter, 0);
}

TEST_F(SlabListPageTest, IncompleteBarsKeepTheEditOpen)
{
    Open();
    Click(page, "newButton");
    // A first diameter of 0 means no bar, which leaves the type incomplete. Accept must then
    // refuse it and keep the page in Adding mode, so that the entry can be corrected.
    ASSERT_TRUE(EditGridCell(*Find<KtGridCtrl>(page, "longBars"), 1, 1, u"0"_s));
    Click(page, "acceptButton");
    EXPECT_EQ(prompts.Texts().value(0), GetMessageText(Message::DataInsufficient));
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Adding);
}

TEST_F(SlabListPageTest, ApplyWritesTypesAndLettersThatTheBuildingFileKeeps)
{
    Building().settings.slabLetters.RemoveLetter(u'B');
    Open();
    AddNew();
    ASSERT_TRUE(page.Apply());
    ASSERT_TRUE(Building().Save());
    BuildingObject reread(Building().GetFolder());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.settings.slabLetters.GetCount(), 4);
    // A letter that is not in the table looks up as 0, which shows that B is still gone after the
    // reread.
    EXPECT_EQ(reread.settings.slabLetters.GetStandardType(u'B'), 0);
    const MbSlabList& slabs = GetSchedules(reread.settings).slabs;
    ASSERT_EQ(slabs.GetCount(), 1);
    EXPECT_EQ(slabs[0].mark, u"S1"_s);
    EXPECT_EQ(slabs[0].thickness, 200);
}

TEST_F(SlabListPageTest, TheGradeChoiceMakesEveryBarAuto)
{
    Open();
    AddNew();
    Click(page, "newButton");
    Click(page, "acceptButton");
    // The list is handed out read-only, so the cast is what lets the test put grade 4 into the
    // page's types. Without a grade set first, the bars could be auto already and the checks below
    // would prove nothing.
    for (int i = 0; i < 2; ++i)
        const_cast<MbSlabType&>(page.GetList()[i]).SetGrade(4);
    ModalScript script({[](QWidget& box) {
        Click(box, "second");
        Click(box, "ok");
    }});
    page.PressExtraButton(ExtraButton::First);
    for (const MbSlabType& type : page.GetList()) {
        for (const SlabLayer& layer : type.top)
            EXPECT_EQ(layer.bar.grade, kGradeAuto);
        for (const SlabLayer& layer : type.bottom)
            EXPECT_EQ(layer.bar.grade, kGradeAuto);
    }
    EXPECT_EQ(page.GetState(), 1);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

using namespace test;

class SlabListScheduleTest : public SlabListPageTest {
protected:
    SlabListScheduleTest()
    {
        // The scan callback counts its calls and reports success, as the count is above 0 from the
        // first call on. The draw callback only reports success, so a test reads the chosen table
        // from the page.
        InstallScheduleServices(
            {.startScan = [this](const ScheduleScanRequest&) { return ++scans > 0; },
             .drawTable = [](UcCadLink&, MemberKind, const ScheduleListPage&) { return true; }});
    }
    // The scan callback captures this fixture, so it has to be replaced before the fixture is
    // gone.
    ~SlabListScheduleTest() override { InstallScheduleServices({}); }

    void AddDeck()
    {
        Click(page, "newButton");
        Choose(page, "typeBox", u"DECK"_s);
        Click(page, "acceptButton");
    }

    int scans = 0;
};

TEST_F(SlabListScheduleTest, OnlyAMixedListAsksWhichTableToDraw)
{
    Open();
    // With nothing but decks in the list the deck table is taken at once, with no script needed
    // for a menu. The slab added afterwards makes the list mixed, and the menu opens.
    AddDeck();
    Click(page, "outputButton");
    EXPECT_EQ(page.GetTableKind(), CSetMbSlabDlg::TableKind::Deck);
    AddNew();
    ModalScript script({[](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        // The open window is the menu itself, so the click goes to the middle of its second entry,
        // which chooses the RC table.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[1]).center());
    }});
    Click(page, "outputButton");
    EXPECT_EQ(page.GetTableKind(), CSetMbSlabDlg::TableKind::RC);
}

TEST_F(SlabListScheduleTest, AScanWithoutLettersAsksForThemAndScansOnlyWithTheLettersGiven)
{
    const QString ask = GetMessageText(Message::AskSetSlabType);
    Building().settings.slabLetters.DeleteAll();
    Open();
    Click(page, "scanButton");
    EXPECT_EQ(prompts.Texts(), QStringList{ask});
    EXPECT_EQ(scans, 0);

    const auto galleryOk = [](QWidget& sheet) { Click(sheet, "ok"); };
    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::Yes);
    {
        // One step for each window, in the order they open: first the letter editor, where reset
        // brings the letters back, then the format gallery.
        ModalScript script({[](QWidget& editor) {
                                Click(editor, "reset");
                                Click(editor, "ok");
                            },
                            galleryOk});
        Click(page, "scanButton");
    }
    EXPECT_EQ(scans, 1);

    // The editor that the scan opened left without letters: asked again on OK, and nothing scanned.
    Building().settings.slabLetters.DeleteAll();
    // The letters were deleted in the building, while the first page may still hold those it
    // received from the editor, so a newly loaded page is used.
    CSetMbSlabDlg emptied;
    emptied.Load(&Building(), 0);
    Show(emptied);
    prompts.WillAnswer(Answer::Yes);
    prompts.WillAnswer(Answer::Yes);
    {
        ModalScript script({[](QWidget& editor) { Click(editor, "ok"); }, galleryOk});
        Click(emptied, "scanButton");
    }
    EXPECT_EQ(scans, 1);
    // One question from the first scan, one from the second, and two from the emptied page, before
    // its editor opened and again on OK.
    EXPECT_EQ(prompts.Texts().count(ask), 4);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

// Comparing bytes covers every field that is written, including those a test does not name. List
// and letters go into one buffer in a fixed order, so two results can be compared directly.
QByteArray Written(const MbSlabList& list, const SlabLetterTable& letters)
{
    UcTypedBuffer out;
    list.Write(out);
    letters.Write(out);
    return out.Serialize();
}

TEST_F(SlabListPageTest, ConfirmingWithoutAnEditKeepsEveryValue)
{
    MbSlabList& slabs = GetSchedules(Building().settings).slabs;
    MbSlabType& deck = slabs.AddNewType(Building().settings.slabLetters, kDeckLetter);
    deck.InitNew(u"D1"_s);
    // Set after InitNew, so the deck letter holds whatever InitNew puts there.
    deck.letter = kDeckLetter;
    // Diameter 13, second diameter 10 and spacing 150. Like the one-way zones and the thickness of
    // 250 below, these differ from what a new type gets, so a default slipped in by the page would
    // change the bytes.
    deck.top[1] = {{0, 13}, 10, 150};
    MbSlabType& oneWay = slabs.AddNewType(Building().settings.slabLetters, u'C');
    oneWay.InitNew(u"S3"_s);
    oneWay.letter = u'C';
    oneWay.zones = {0.3, 0.5, SlabZoneRatios::kOneWay};
    oneWay.thickness = 250;
    const QByteArray before = Written(slabs, Building().settings.slabLetters);
    // Accept refuses incomplete types, so both must be complete before the edits can show anything
    // about kept values.
    ASSERT_TRUE(deck.IsComplete(Building().settings.slabLetters));
    ASSERT_TRUE(oneWay.IsComplete(Building().settings.slabLetters));
    Open();
    // Row 0 is the header, so the deck is row 1 and the one-way slab row 2.
    for (const int row : {1, 2}) {
        ClickGridCell(page.Grid(), row, 1);
        Click(page, "editButton");
        Click(page, "acceptButton");
        ASSERT_EQ(page.GetEditMode(), MemberListPage::EditMode::Browse)
            << row << prompts.Texts().join(u"|"_s).toStdString();
    }
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(Written(slabs, Building().settings.slabLetters), before);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(SlabListPageTest, CopyFromOnlyReplacesTheListWithTheOtherBuildingsTypesAndLetters)
{
    auto other = std::make_unique<BuildingObject>(site.GetFolder() + u"/102동"_s, &site.project);
    other->settings.ResetSection();
    SetFloors(other->settings, std::vector{1, 2});
    other->settings.slabLetters.DeleteAll();
    // K with type 12 is the other building's only letter, so finding it on the page proves that
    // the letters came along with the types.
    other->settings.slabLetters.AddLetter(u'K', 12);
    MbSlabType& copied = GetSchedules(other->settings).slabs.AddNewType(other->settings.slabLetters);
    copied.InitNew(u"S9"_s);
    copied.letter = u'K';
    ASSERT_TRUE(other->Save());
    // The building is saved first because the move hands it to the project and leaves `other`
    // null.
    site.project.AddBuilding(std::move(other));

    Open();
    // This S1 must be gone afterwards; a list of one type, S9, shows that the copy replaces and
    // does not merge.
    AddNew();
    prompts.WillAnswer(Answer::Yes);
    ModalScript script({[](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions()[1]).center());
    }});
    Click(page, "copyFromButton");
    EXPECT_EQ(prompts.Texts().value(0), FormatMessageText(Message::ReplaceAllDataFrom, u"102동"_s));
    ASSERT_EQ(page.GetList().GetCount(), 1);
    EXPECT_EQ(page.GetList()[0].mark, u"S9"_s);
    EXPECT_EQ(page.Letters().GetStandardType(u'K'), 12);
    EXPECT_EQ(page.GetState(), 1);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(SlabListPageTest, AFilteredPageListsOnlyTheTypesFloorsAndStillWritesTheWholeList)
{
    MbSlabList& slabs = GetSchedules(Building().settings).slabs;
    // S1 appears twice, on floor 1 and on 2~3, so the mark alone cannot pick out one row; S2 is on
    // floor 4.
    for (const QString& floors : {u"1"_s, u"2~3"_s, u"4"_s}) {
        MbSlabType& type = slabs.AddNewType(Building().settings.slabLetters);
        type.InitNew(floors == u"4"_s ? u"S2"_s : u"S1"_s);
        ASSERT_TRUE(type.floors.Parse(floors));
    }
    // A copy, so the filter does not depend on the list that Apply writes to.
    const MbSlabType shown = slabs[1];
    page.Load(MemberListLoad{&Building(), &shown}, 0);
    Show(page);
    // The header and the one S1 on 2~3. Only the grid is filtered: the page's list still has all
    // three types, so Apply does not drop the two that are out of sight.
    ASSERT_EQ(page.Grid().GetRowCount(), 2);
    EXPECT_EQ(page.Grid().GetItemText(1, 1), u"S1"_s);
    EXPECT_EQ(page.GetList().GetCount(), 3);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(slabs.GetCount(), 3);
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

TEST_F(SlabListPageTest, ExportThenImportOnThisPageGivesTheSameTypesAndLetters)
{
    MbSlabList& slabs = GetSchedules(Building().settings).slabs;
    MbSlabType& deck = slabs.AddNewType(Building().settings.slabLetters, kDeckLetter);
    deck.InitNew(u"D1"_s);
    deck.letter = kDeckLetter;
    MbSlabType& other = slabs.AddNewType(Building().settings.slabLetters, u'B');
    other.InitNew(u"S2"_s);
    other.letter = u'B';
    other.thickness = 180;
    const QByteArray before = Written(slabs, Building().settings.slabLetters);
    Open();
    const QString file = site.GetFolder() + u"/lists.lkm"_s;
    prompts.WillChoose(file);
    prompts.WillAnswer(Answer::No);
    page.Export();
    ASSERT_TRUE(QFile::exists(file));
    // The page is emptied between export and import, so whatever it holds at the end can only have
    // come from the file.
    prompts.WillAnswer(Answer::Yes);
    Click(page, "clearButton");
    ASSERT_TRUE(page.GetList().IsEmpty());

    prompts.WillChoose(file);
    ModalScript script({[](QWidget& box) {
        box.findChildren<QRadioButton*>().at(1)->click();
        static_cast<QDialog&>(box).accept();
    }});
    page.Import(false);
    // The page's own list and letters are compared, as the import has not been applied to the
    // building.
    EXPECT_EQ(Written(page.GetList(), page.Letters()), before);
    EXPECT_EQ(page.GetState(), 1);
}

TEST_F(SlabListPageTest, MemberInformationOfAFourEdgeSlabShowsItsSlabTypeReadOnly)
{
    // The fixture registers no pages, and a kind without one leaves GetPage() null. A four-edge
    // slab is shown by the page registered here for slabs.
    RegisterSlabListPages();
    MbSlabList& slabs = GetSchedules(Building().settings).slabs;
    slabs.AddNewType(Building().settings.slabLetters).mark = u"S7"_s;
    CSetMbDataDlg dialog(MemberKind::FourEdgeSlab, &slabs[slabs.GetCount() - 1]);
    Show(dialog);
    ASSERT_NE(dialog.GetPage(), nullptr);
    EXPECT_FALSE(Find(dialog, "newButton")->isEnabled());
}

} // namespace
} // namespace kestrane
