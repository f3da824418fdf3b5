// A column's elevation drawn into the host, its tags read back into a bending schedule.
#include "barlist/bar_list.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "members/column/column_rebar_fixture.h"
#include "members/column/column_sheet.h"
#include "support/host/drawing_picture.h"
#include "records/ent_forms.h"
#include "schedule/column_ties.h"
#include "base/exception.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"
#include "members/column/ui/column_property_page.h"
#include "model/object_edit_state.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

constexpr double kScale = 30;

/// Steps that need the host's command context take the real round trip, as in the program.
struct HostContextServices : ApplicationServices {
    // A reference, so inCadCommand is read afresh at each question and follows the host as
    // commands begin and end.
    UcCadLink& link;

    explicit HostContextServices(UcCadLink& cadLink) : link(cadLink) {}
    bool IsInCadContext() override { return link.inCadCommand; }
    // Inside a command the step runs before this returns. Outside, it is handed to the host to be
    // run as a command, so a caller must not count on it being done on return.
    void RequestCadContext(std::function<void()> step) override
    {
        if (link.inCadCommand)
            step();
        else
            link.RunCommandInCad(nullptr, std::move(step));
    }
};

// Gives each test a logged-in host with an empty drawing, and a column type that covers floors 1
// and 2, so a column on floor 1 continues above with the same type.
struct ColumnDrawingRoad : ColumnRebar {
    ScriptedPrompts prompts;
    TestCad cad;

    ColumnDrawingRoad()
    {
        MbColumnType& type = fixture.GetType(u"C1"_s);
        type.floors = FloorSet::FromText(u"1,2");
        // The bar items are built again because the floors of the type have just changed.
        BuildBarItems(type, Settings(), true);
        cad.LogIn();
    }

    // Reads back from the drawing, not from the entity list that was drawn. The host is asked for
    // inserts carrying the tag application's data, and of these only the tags of single bars are
    // kept. If the host returns nothing, the list is empty.
    UcEntList ReadTags()
    {
        UcEntList tags;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
            for (const UcEnt& ent : *read)
                if (GetRebarTagKind(ent) == TagKind::Single)
                    tags.Add(ent);
        }
        return tags;
    }
};

TEST_F(ColumnDrawingRoad, TheDrawnElevationGivesTheScheduleItsStraightBarsAndHoops)
{
    RbColumn column = Make(u"C1"_s, 1);
    ASSERT_EQ(column.GetPropertyText(0), u"일반층"_s);
    QoEntMake maker;
    maker.SetScale(kScale);
    // This and the title only fill maker. Nothing reaches the drawing before DrawEntList, which
    // needs the host's command context.
    column.DrawElevationWithList(maker, {0, 0, 0}, nullptr);
    column.DrawTitle(maker, {0, -1500, 0}, 1, 1, false);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, maker)); });

    UcBarList list;
    list.selection = ReadTags();
    ASSERT_FALSE(list.selection.IsEmpty());
    // The schedule is built from the tags alone, so a wrong or missing tag in the drawing shows up
    // in the counts below.
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    // Keyed by diameter and length. Several list items can share a key, hence the sum rather than
    // an assignment.
    std::map<std::pair<int, int>, int> counts;
    for (const UcRebar* bar : list.GetItems())
        counts[{bar->barSize.diameter, bar->GetLength()}] += bar->count;
    EXPECT_EQ((counts[{22, 4401}]), 12) << "12 straight bars of storey and lap";
    int hoops = 0;
    // Diameter 10 marks the hoops here, as the main bars are 22. If all hoops have one length, the
    // single entry of 2280 = 4 x 520 + 2 x 100 holds the whole number.
    for (const auto& [key, count] : counts)
        hoops += key.first == 10 ? count : 0;
    EXPECT_EQ(hoops, column.CountHoops(nullptr, false));
    // A closed hoop of 520 by 520 inside the cover of 40, with its two hooks of 100.
    EXPECT_EQ((counts[{10, 2280}]), hoops) << "hoops are listed by their length";

    // The title is looked up in maker, which still holds its entities after drawing. ReadText
    // yields a value for text only, so other entities drop out.
    QStringList shown;
    for (const UcEnt& text : maker)
        if (const std::optional<TextInfo> info = ReadText(text))
            shown << info->text;
    EXPECT_TRUE(shown.contains(u"C1 기둥철근 배근도 (1개소)"_s)) << shown.join(u'|').toStdString();
}

TEST_F(ColumnDrawingRoad, ASheetShowsTheTypesOfItsFloorsAndTheElevationInTheFirstCell)
{
    RbColumn column = Make(u"C1"_s, 1);
    ColumnSheetFrameArray frames;
    QoEntMake maker;
    maker.SetPaperScale(PaperSize::A1, 100);
    // The steps build on one another: the frames are read first, the filled sheet is drawn next,
    // and the elevation is then placed by the frames.
    cad.InCommand([&] {
        ASSERT_TRUE(ReadColumnSheetFrames(cad.link, 100, &frames));
        ASSERT_TRUE(column.FillColumnSheet(cad.link, maker, {0, 0, 0}, 100));
        ASSERT_TRUE(DrawEntList(cad.link, maker));
        ASSERT_TRUE(column.PlaceElevationOnSheet(cad.link, maker, {0, 0, 0}, frames, 100, nullptr, 1, 1));
    });
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"column-sheet"_s, {1000, 1500}, 0.03, true));
    // One frame around the sheet and four cells. Index 0 is the frame, so index 1 is the first
    // cell, the one for the elevation.
    ASSERT_EQ(frames.GetCount(), 5);
    EXPECT_EQ(frames[1].left, frames[0].left) << "the elevation's cell starts at the sheet's corner";

    // A ground floor column: no type below, so its own type fills the first slot and the one above the
    // second; both are the same type here, so only the first remains.
    const std::array<const MbColumnType*, 3> types = column.GetSheetTypes();
    EXPECT_EQ(types[0], column.ownType);
    EXPECT_EQ(types[1], nullptr);
    EXPECT_EQ(types[2], nullptr);
}

TEST_F(ColumnDrawingRoad, OnAnA3SheetTheElevationStaysInsideTheSheet)
{
    RbColumn column = Make(u"C1"_s, 1);
    ColumnSheetFrameArray frames;
    QoEntMake maker;
    maker.SetPaperScale(PaperSize::A3, 100);
    // The sides of A3 are half as long as those of A1, so the sheet is read and filled at 50 while
    // the paper scale and the elevation stay at 100.
    const double sheetScale = 50;
    cad.InCommand([&] {
        ASSERT_TRUE(ReadColumnSheetFrames(cad.link, sheetScale, &frames));
        ASSERT_TRUE(column.FillColumnSheet(cad.link, maker, {0, 0, 0}, sheetScale));
        ASSERT_TRUE(DrawEntList(cad.link, maker));
        ASSERT_TRUE(column.PlaceElevationOnSheet(cad.link, maker, {0, 0, 0}, frames, 100, nullptr, 1, 1));
    });
    // The extents cover everything drawn, sheet and elevation together. frames[0] is the outer
    // frame, and a difference of 1 is allowed on each side.
    const auto drawn = cad.Db().DrawingExtents();
    const double tolerance = 1;
    EXPECT_GE(drawn.min.x, frames[0].left - tolerance);
    EXPECT_LE(drawn.max.x, frames[0].right + tolerance);
    EXPECT_GE(drawn.min.y, frames[0].bottom - tolerance);
    EXPECT_LE(drawn.max.y, frames[0].top + tolerance);
}

TEST_F(ColumnDrawingRoad, TheDrawingCommandAsksAgainAtAKeywordAndStopsAtEscape)
{
    RbColumn column = Make(u"C1"_s, 1);
    QoEntMake maker;
    // The scripted input is used up in order: the keyword is taken first, and the point answers
    // the question when it is asked again.
    cad.user.Type(u"1."_s).Click({0, 30000, 0});
    EXPECT_TRUE(cad.FromCommand([&] { return column.DrawRebarDrawing(cad.link, maker, 0); }));
    EXPECT_EQ(column.upperDowelsOnly, 0);
    EXPECT_GT(cad.Db().EntityCount(), 30u);

    // The entities of the first run stay in the drawing, so the two refusals are judged by the
    // return value alone.
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return column.DrawRebarDrawing(cad.link, maker, 0); }));
    EXPECT_FALSE(cad.FromCommand([&] { return column.DrawRebarDrawing(cad.link, maker, 1); }))
        << "the same column above leaves no dowels to draw";
}

TEST_F(ColumnDrawingRoad, TheContinuousDrawingAsksTheUpperStoreyAndStacksBothElevations)
{
    RbColumn column = Make(u"C1"_s, 1);
    QoEntMake maker;
    // Escape at the first question has to leave the drawing empty, which is checked before any
    // input that succeeds.
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return column.DrawRebarDrawing(cad.link, maker, 100); }));
    EXPECT_EQ(cad.Db().EntityCount(), 0u);

    // Two numbers for the storey above and then the insertion point, in the order in which the
    // command asks.
    cad.user.Type(u"3300"_s).Type(u"700"_s).Click({0, 0, 0});
    ASSERT_TRUE(cad.FromCommand([&] { return column.DrawRebarDrawing(cad.link, maker, 100); }));
    // The column's role must be back at 0 after both elevations are drawn, so that a later drawing
    // of it is an ordinary one.
    EXPECT_EQ(column.drawingRole, 0);
    EXPECT_GT(cad.Db().EntityCount(), 30u);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"column-continuous"_s, {800, 1400}, 0.03));
}

TEST_F(ColumnDrawingRoad, WhileMembersAreMadeTheSheetDrawsTheColumnContinuedIntoTheFloorAbove)
{
    RbColumn column = Make(u"C1"_s, 1);
    QoColumn& member = *members.back();
    GetEditState().Reset();
    // Set after the reset, which would otherwise clear it. The sheet is meant to offer the upper
    // floor while members are being created.
    GetEditState().mode = EditContext::Creating;
    HostContextServices services(cad.link);
    // The former services are kept and put back after exec, because the installed pointer refers
    // to a local object that ends with this test.
    ApplicationServices* before = InstallServices(&services);
    bool offered = false;
    // Input and script are both prepared before exec, which does not return until the sheet has
    // closed.
    cad.user.Type(u"3300"_s).Type(u"700"_s).Click({0, 0, 0});
    ModalScript script({[&](QWidget& window) {
        auto* upper = window.findChild<QCheckBox*>(u"withUpperFloor"_s);
        offered = upper->isVisible();
        upper->setChecked(true);
        Click(window, "drawRebar");
        // The drawing step may run through the host after the click has returned, so the window is
        // waited for instead of being checked at once.
        EXPECT_TRUE(WaitUntil([&] { return !window.isVisible(); })) << "drawn, the sheet closes";
    }});
    COptionMainDlg sheet(u"부재정보 .."_s);
    sheet.AddPage(u"2"_s, u"철근배근"_s);
    sheet.AddPage(u"21"_s, u"단면설계"_s, new CRbColumnSub1Dlg(member, column));
    sheet.startKey = u"21"_s;
    sheet.editableGroup = 2;
    sheet.exec();
    InstallServices(before);
    GetEditState().Reset();
    EXPECT_TRUE(offered);
    EXPECT_GT(cad.Db().EntityCount(), 30u);
    EXPECT_EQ(column.drawingRole, 0);
}

TEST_F(ColumnDrawingRoad, TheTemplateHasOneFrameAndFourCellsByLeftEdge)
{
    ColumnSheetFrameArray cells;
    // Cells are kept sorted by left edge. The cell at 100 goes in front of the first one at 300,
    // and the second at 300 goes behind its equal: lefts 100, 300, 300 with tops 10, 10, 20.
    cells.InsertCell({300, 10, 400, 0});
    cells.InsertCell({100, 10, 200, 0});
    cells.InsertCell({300, 20, 400, 10});
    EXPECT_EQ(cells[0].left, 100);
    EXPECT_EQ(cells[1].top, 10) << "equal left edges keep their order";
    EXPECT_EQ(cells[2].top, 20);
    // With three cells, index 5 lies beyond the end and is refused by an exception instead of
    // leaving a gap.
    EXPECT_THROW(cells.InsertAt(5, {}), UcException);
    // The template is drawn into a plain list and its frames are collected from there, so this
    // part needs no host.
    UcEntList drawn;
    DrawColumnSheetTemplate(drawn);
    const ColumnSheetFrameArray frames = CollectColumnSheetFrames(drawn);
    ASSERT_TRUE(frames.IsUsable());
    EXPECT_EQ(frames[0].left, 0);
    EXPECT_EQ(frames[0].bottom, 0);
}

} // namespace
} // namespace kestrane
