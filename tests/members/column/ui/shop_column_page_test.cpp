// The column drawing sheet opened from the member manager: its options, its drawing order, and the column
// sheets drawn through the real host.
#include "base/number_rule.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/column/column_rebar_fixture.h"
#include "members/column/column_sheet_batch.h"
#include "members/column/ui/column_editor.h"
#include "members/column/ui/shop_column_page.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "records/ent_forms.h"
#include "settings/drawing/sheets.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/cad/user_drawing.h"
#include "support/home/shipped_files_without.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

#include <deque>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Distance between neighbouring columns in the row, far more than their width of 600, so they
// never touch.
constexpr double kSpacing = 8000;

// The window must hold a check box with this object name, since the lookup's result is used
// directly.
bool IsChecked(const QWidget& window, const char* name)
{
    return window.findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked();
}

// Extends the rebar fixture with a host, scripted prompts and three lists that run in step: the
// rebar itself, pointers to it for the draw command, and the members the manager would list.
// AddColumns fills all three, and Draw passes the last two on.
struct ShopColumnSheet : ColumnRebar {
    ScriptedPrompts prompts;
    TestCad cad;
    // A deque keeps its elements in place on push_back, so the addresses stored in `objects` stay
    // valid as more columns are added. A vector could move them.
    std::deque<RbColumn> columns;
    std::vector<RbObject*> objects;
    MemberList listed;

    ShopColumnSheet()
    {
        RegisterColumnEditor();
        fixture.GetType(u"C1"_s).floors = FloorSet::FromText(u"1,2");
        cad.LogIn();
    }

    /// A row of C1 columns from the left, each its own when `distinct`, so that none merges with another.
    void AddColumns(int count, bool distinct)
    {
        for (int i = 0; i < count; ++i) {
            const QString mark = distinct ? u"K%1"_s.arg(i) : u"C1"_s;
            // Distinct marks K0, K1 and so on need a schedule type of their own. One that exists
            // already is kept, so a mark is not entered twice.
            if (distinct && !GetSchedules(Settings()).columns.FindMark(mark))
                AddSquareType(mark, 600, u"1,2"_s);
            // Make also appends the member it builds to `members`, so members.back() two lines
            // below is the one that belongs to this rebar. Another Make in between would break the
            // pairing.
            columns.push_back(Make(mark, 1, SpliceCode::kLapped, {i * kSpacing, 0, 0}));
            objects.push_back(&columns.back());
            listed.push_back(members.back().get());
        }
    }

    // Returns what drawRebar reports, which is whether the rebar was changed, for example by
    // numbering, and not whether sheets were drawn: it can be true after a cancelled window. The
    // listed members are lent to the edit state for the length of the command only.
    bool Draw()
    {
        GetEditState().listedMembers = &listed;
        const MemberCommandContext context{.link = cad.link, .floor = 1};
        const bool changed =
            cad.FromCommand([&] { return FindMemberKindEditor(MemberKind::Column)->drawRebar(context, objects); });
        GetEditState().listedMembers = nullptr;
        return changed;
    }

    // Finds the drawn sheets by the title text each one carries and returns where the titles
    // stand. The list is empty when the host has no such text or the read fails.
    std::vector<UcPoint> TitlesAt()
    {
        std::vector<UcPoint> at;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
            for (const UcEnt& ent : *read)
                if (ent.text.contains(u"기둥철근 배근도"_s))
                    at.push_back(ent.points[0]);
        // Orders by x and, for equal x, from top to bottom, because y is negated in the key. Two
        // sheets in one page column at y 500 and y 100 come out with 500 first.
        std::ranges::sort(at, {}, [](const UcPoint& p) { return std::pair(p.x, -p.y); });
        return at;
    }
};

TEST_F(ShopColumnSheet, NineColumnsFillTwoRowsOfAPageAndStartTheNext)
{
    AddColumns(9, true);
    ModalScript script({[&](QWidget& window) {
        CheckLooks(window, u"shop_column_page"_s);
        Click(window, "ok");
    }});
    cad.user.Click({0, 0});
    EXPECT_TRUE(Draw()) << "numbered";
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"shop_column_sheets"_s, {2000, 900}, 0.004, true));

    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(columns[static_cast<std::size_t>(i)].order, i + 1) << "left to right";
    const std::vector<UcPoint> titles = TitlesAt();
    // A page takes eight sheets, four across and two down. After sorting, titles 0 and 1 are the
    // first page column, 2 and 3 the second, and title 8 stands alone on the next page.
    ASSERT_EQ(titles.size(), 9u);
    // Sorted by x: per column of the page the upper row comes first.
    std::vector<double> rows;
    // Collects each different y once. The comparison is exact, so sheets of one row must share the
    // very same y even across pages.
    for (const UcPoint& p : titles)
        if (std::ranges::find(rows, p.y) == rows.end())
            rows.push_back(p.y);
    EXPECT_EQ(rows.size(), 2u) << "two rows of sheets";
    EXPECT_GT(titles[0].y, titles[1].y);
    // The sheets stand a cell of an A1 page of four by two apart, at the paper's share of the scale 100.
    QoEntMake maker;
    maker.SetScale(100);
    // The scale 100 is corrected by the width of the maker's paper against A1. With A1 itself the
    // factor stays 100, a cell is (841 - 80 - 60) / 4 = 175.25 wide and 277 high on paper, and so
    // 17525 by 27700 in the drawing.
    const double paperScale = 100 * GetPaperDimensions(maker.paper).width / GetPaperDimensions(PaperSize::A1).width;
    const double cellWidth = (841.0 - 80 - 60) / 4 * paperScale;
    const double cellHeight = (594.0 - 40) / 2 * paperScale;
    EXPECT_NEAR(titles[2].x - titles[0].x, cellWidth, 1);
    EXPECT_NEAR(titles[0].y - titles[1].y, cellHeight, 1);
    EXPECT_EQ(titles[0].y, titles[8].y) << "the ninth starts the first row of the next page";
    // Slots count from zero and fill a row before the next one. Slot 3 is the last column of the
    // upper row, slot 4 begins the lower row, and slot 8 opens page 1, which is the second page.
    const SheetSlot last = GetSheetSlot(8);
    EXPECT_EQ(last.page, 1);
    EXPECT_EQ(last.column, 0);
    EXPECT_EQ(last.row, 0);
    EXPECT_EQ(GetSheetSlot(4).row, 1);
    EXPECT_EQ(GetSheetSlot(3).column, 3);
}

TEST_F(ShopColumnSheet, CancellingTheProgressStopsBeforeTheNextSheetAndKeepsThoseDrawn)
{
    AddColumns(4, true);
    ModalScript script({[&](QWidget& window) { Click(window, "ok"); }});
    // The key plan and the first sheet step on; Cancel comes with the step of the second.
    prompts.WillCancelProgressAfter(2, u"기둥 배근도"_s);
    cad.user.Click({0, 0});
    Draw();
    // The second sheet, during which Cancel arrives, is still completed. The third and fourth are
    // not started.
    EXPECT_EQ(TitlesAt().size(), 2u);
}

// Without the title sheet's template no page can be framed: told once for the two pages, nothing drawn, the
// user's entities as they were; with it back the next command draws every sheet.
TEST_F(ShopColumnSheet, WithoutTheTitleSheetTemplateNoPageIsDrawnTheUserIsToldOnceAndTheUsersDrawingStays)
{
    AddColumns(9, true);
    const UserDrawing user(cad);
    // Counted after UserDrawing has put its entities in, so the number includes them and any
    // leftover of a failed page would raise it.
    const std::size_t drawn = cad.Db().Entities().size();
    const auto ok = [](QWidget& window) { Click(window, "ok"); };
    cad.user.Click({0, 0});
    {
        // The templates are missing for as long as `lost` lives. The block ends it together with
        // the first script, so the second command finds the files again and has its own step to
        // answer the window.
        const ShippedFilesWithout lost({u"LKSHEET1"_s, u"LKSHEET2"_s});
        ModalScript script({ok});
        Draw();
    }
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
    EXPECT_EQ(cad.Db().Entities().size(), drawn);
    EXPECT_EQ(
        std::ranges::count(prompts.Messages(), u"File not found - LKSHEET2.dxf"_s, &MessagePrompt::text), 1);

    ModalScript script({ok});
    Draw();
    EXPECT_EQ(TitlesAt().size(), 9u);
    EXPECT_EQ(user.Changes(), std::vector<std::string>{});
}

// Three equal columns merge into one list entry, and the others must survive Apply as twins.
// Switching the merging off afterwards has to bring back three entries, which fails if Apply keeps
// only the merged one.
TEST_F(ShopColumnSheet, IdenticalColumnsDrawOneSheetWithTheirPlacesAndKeepTheirTwinsAfterApply)
{
    AddColumns(3, false);
    std::vector<int> listedBeforeApply;
    std::vector<int> listedAfterApply;
    ModalScript script({[&](QWidget& window) {
        auto& page = *window.findChild<CVyShopColumnDlg*>();
        listedBeforeApply.push_back(page.DrawingList().GetCount());
        // The start number lies above 255, so a number squeezed into a byte would come back as 44.
        // All three columns share 300 because they share one sheet.
        Type(window, "startNumber", u"300"_s);
        Click(window, "apply");
        Click(window, "mergeSameMembers"); // off: each column its own
        listedAfterApply.push_back(page.DrawingList().GetCount());
        Click(window, "mergeSameMembers"); // on again
        listedAfterApply.push_back(page.DrawingList().GetCount());
        Click(window, "ok");
    }});
    cad.user.Click({0, 0});
    EXPECT_TRUE(Draw());
    EXPECT_EQ(listedBeforeApply, std::vector<int>{1});
    EXPECT_EQ(listedAfterApply, (std::vector<int>{3, 1})) << "rebuilt from the whole selection";
    EXPECT_EQ(columns[0].count, 3);
    for (const RbColumn& column : columns)
        EXPECT_EQ(column.order, 300) << "numbers are not bytes";
    const std::vector<UcPoint> titles = TitlesAt();
    ASSERT_EQ(titles.size(), 1u);
    bool places = false;
    // The title has to name the number of places, here 3, which shows that the merged sheet stands
    // for all three columns.
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& ent : *read)
            places = places || ent.text == u"C1 기둥철근 배근도 (3개소)"_s;
    EXPECT_TRUE(places);
}

TEST_F(ShopColumnSheet, FittingAndAFixedBasePointExcludeEachOtherAndTheKeyPlanCopyStartsAt1000)
{
    AddColumns(1, false);
    RebarDrawOptions stored;
    // The second step runs inside the first: the click on setBasePoint opens the dialog and
    // returns only after the dialog's own step has closed it.
    ModalScript script({[&](QWidget& window) {
                            Click(window, "fixedBasePoint");
                            EXPECT_TRUE(IsChecked(window, "fixedBasePoint"));
                            Click(window, "fitOption");
                            EXPECT_FALSE(IsChecked(window, "fixedBasePoint")) << "fitting frees the base point";
                            Click(window, "fixedBasePoint");
                            EXPECT_FALSE(IsChecked(window, "fitOption")) << "a fixed base point ends the fitting";
                            Click(window, "keyPlanCopy");
                            Click(window, "setBasePoint");
                            auto& page = *window.findChild<CVyShopColumnDlg*>();
                            Click(window, "apply");
                            // Copied by value while the window is open, since the page is gone by
                            // the time the checks run.
                            stored = *page.Page();
                            Click(window, "cancel");
                        },
                        [&](QWidget& dialog) {
                            CheckLooks(dialog, u"column_base_point"_s);
                            EXPECT_EQ(TextOf(dialog, "dowelElevation"), u"30"_s);
                            EXPECT_EQ(TextOf(dialog, "hoopList"), u"5"_s);
                            Type(dialog, "elevation", u""_s);
                            Click(dialog, "ok");
                            EXPECT_TRUE(dialog.isVisible()) << "an empty value keeps the dialog open";
                            Type(dialog, "elevation", u"40"_s);
                            Click(dialog, "ok");
                        }});
    // The window ends with Cancel, but Apply came before it and its numbering stays, so the
    // command still reports a change.
    EXPECT_TRUE(Draw()) << "applying numbered the column";
    EXPECT_EQ(stored.fitOption, 0);
    // 30 and 5 are the values the dialog showed at the start, 40 is the elevation typed in it, and
    // the script leaves the 2 untouched.
    EXPECT_EQ(stored.basePoint, (std::array<int, 4>{30, 40, 2, 5}));
    EXPECT_EQ(stored.keyPlanOffset, 1000);
    ShopDrawPage reread;
    // Loads the options from the building's settings file into a fresh page, which shows that
    // Apply wrote them to disk and Cancel did not take them back.
    reread.settingsPath = fixture.site.GetBuilding().GetCfgFilePath(kShopColumnSettings.toString());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.basePoint, stored.basePoint);
}

TEST_F(ShopColumnSheet, AScaleChangeGivesTheTagsTheSizeOfTheNewScale)
{
    AddColumns(1, false);
    int tagSize = 0;
    ModalScript script({[&](QWidget& window) {
        auto& page = *window.findChild<CVyShopColumnDlg*>();
        Choose(window, "tagTextSize", u"450"_s);
        auto* scales = window.findChild<QComboBox*>(u"scale"_s);
        // Picks an entry that is not the current one, so the choice is a real change. The list
        // needs at least two scales for this.
        const int other = scales->currentIndex() == 0 ? 1 : 0;
        Choose(window, "scale", scales->itemText(other));
        tagSize = page.Page()->tagTextSize;
        // The answer is queued before the click, because the question comes up while Cancel is
        // being handled.
        prompts.WillAnswer(Answer::No);
        Click(window, "cancel");
    }});
    Draw();
    // The 450 chosen by hand must not survive the change of scale; a positive size belonging to
    // the new scale takes its place.
    EXPECT_NE(tagSize, 450);
    EXPECT_GT(tagSize, 0);
}

TEST_F(ShopColumnSheet, AScaleThatIsNoScaleAsAWholeIsRefusedByNameAndTheScaleKept)
{
    AddColumns(1, false);
    ModalScript script({[&](QWidget& window) {
        auto& page = *window.findChild<CVyShopColumnDlg*>();
        auto* scales = window.findChild<QComboBox*>(u"scale"_s);
        const int before = page.Page()->scale;
        // Built from the same rule and field name the page is expected to use, so the test follows
        // a change of the rule's limits or wording.
        const QString refusal = NumberRefusal(u"배근도 축척"_s, Whole(number_rules::kScale));
        for (const QString& wrong : {u"A1  (1/100abc)"_s, u"1/100abc"_s, u"abc 1/100"_s, u"1/0"_s, u"1/-50"_s,
                                     u"1/2.5"_s, u"-100"_s, u"A1  (1/)"_s}) {
            SCOPED_TRACE(wrong.toStdString());
            // A list entry shows the page's own scale again once chosen; the text stands as the list
            // holds it when another change is applied.
            Click(window, "mergeSameMembers");
            scales->addItem(wrong);
            scales->setCurrentIndex(scales->count() - 1);
            // Remembers how many texts were shown so far, so that mid() below returns only those
            // of this Apply. Exactly one refusal may appear for each wrong text.
            const qsizetype told = prompts.Texts().size();
            Click(window, "apply");
            EXPECT_EQ(prompts.Texts().mid(told), QStringList{refusal});
            EXPECT_EQ(page.Page()->scale, before);
            // The focus must land on the scale box, so that the user stands at the refused value.
            EXPECT_EQ(window.focusWidget(), scales);
        }
        const struct {
            QString text;
            int scale;
        } good[] = {{u"A3  (1/250)"_s, 250}, {u" 1/300 "_s, 300}, {u"350"_s, 350}};
        // The three accepted forms are a paper name with the ratio in brackets, a bare ratio with
        // blanks around it, and the plain number. They give 250, 300 and 350, each different from
        // the one before, so a scale left unchanged would be noticed.
        for (const auto& [text, scale] : good) {
            SCOPED_TRACE(text.toStdString());
            Click(window, "mergeSameMembers");
            scales->addItem(text);
            scales->setCurrentIndex(scales->count() - 1);
            Click(window, "apply");
            EXPECT_EQ(page.Page()->scale, scale);
        }
        prompts.WillAnswer(Answer::No);
        Click(window, "cancel");
    }});
    Draw();
}

} // namespace
} // namespace kestrane
