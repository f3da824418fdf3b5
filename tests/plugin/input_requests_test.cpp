/*
 * Drives link requests against a test CAD with scripted user input and checks both the answer and
 * what stays in the drawing. A test queues clicks, keys or words on cad.user, sends the request
 * through Ask or AskItems, mostly from inside FromCommand, and then reads the result. Arguments
 * travel in a UcTypedBuffer under keys such as Int15 or Points11, and the same key serves
 * different purposes in different requests. Reading requests answer with the path of an entity
 * file, which is loaded again to look at its contents. Input has to be queued before the request
 * goes out, because FromCommand returns the finished answer.
 */
#include "cadlink/drag_input.h"
#include "cadlink/pick_requests.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "plugin/ui/progress_display.h"
#include "records/ent_file.h"
#include "support/cad/test_cad.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QDialog>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

/// What the user does at the prompts of one request.
using Script = std::function<void(TestCad&)>;

// Returns a script that queues the clicks in their order and, if wanted, one Enter behind them.
// The lambda owns its points, so a case table can keep it after the argument is gone. Clicks({},
// true) is a lone Enter.
Script Clicks(std::vector<UcPoint> points, bool enter = false)
{
    return [points = std::move(points), enter](TestCad& cad) {
        for (const UcPoint& point : points)
            cad.user.Click(point);
        if (enter)
            cad.user.Enter();
    };
}

// Like Clicks, but Escape closes the sequence; with an empty list Escape is the first thing the
// prompt receives.
Script ClicksThenEscape(std::vector<UcPoint> points)
{
    return [points = std::move(points)](TestCad& cad) {
        for (const UcPoint& point : points)
            cad.user.Click(point);
        cad.user.Escape();
    };
}

// For arguments that are to be refused: nothing is queued, so no click is there to answer a
// prompt.
const Script kNothing = [](TestCad&) {};

/// A boundary outlined by clicks, and how the request ends.
TEST(InputRequests, ABoundaryIsClosedOnlyWhenItIsAnAreaAndTheUserAgrees)
{
    struct Case {
        const char* name;
        // Goes out under Int15. A hundreds digit adds a question after the outline, so 1 closes
        // without asking and 101 asks first.
        int mode;
        std::vector<UcPoint> clicks;
        int result;
        // Counts the closing point as well: four clicks on an open area give 5. A request that
        // fails gives 0.
        std::size_t points;
    };
    const Case cases[] = {
        {"an open area of four points is closed", 1, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 1, 5},
        {"two points are no area", 1, {{0, 0}, {100, 0}}, 0, 0},
        {"an area that the user refuses", 101, {{0, 0}, {100, 0}, {100, 50}, {0, 50}}, 0, 0},
    };
    for (const Case& test : cases) {
        TestCad cad;
        UcTypedBuffer items;
        items.AddKeyInt(Int15, test.mode);
        items.AddKeyInt(Int7, 100);
        for (const UcPoint& click : test.clicks)
            cad.user.Click(click);
        // Ends the outline; without it the prompt would go on asking for the next point.
        cad.user.Enter();
        // Integer division picks the cases with the extra question: 101 / 100 is 1 and queues the
        // refusing D, 1 / 100 is 0 and queues nothing that would be left over.
        if (test.mode / 100 != 0)
            cad.user.Type(u"D"_s);
        const UcLinkArgs answer = cad.FromCommand([&] { return cad.Ask(LinkRequest::InputBoundary, items); });
        EXPECT_EQ(answer.result, test.result) << test.name;
        EXPECT_EQ(answer.points11.size(), test.points) << test.name;
        // Keeps the index in range: points is unsigned, so 0 - 1 would wrap round to a huge value.
        if (test.points > 0) {
            EXPECT_EQ(answer.points11[test.points - 1], answer.points11[0]) << test.name;
        }
        // Int7 went out as 100 and has to come back as 1 in the closed, the failed and the refused
        // case alike.
        EXPECT_EQ(answer.int7, 1) << test.name;
    }
}

TEST(InputRequests, EscapeAndEnterEndEachQuestionAsTheProgramExpects)
{
    struct Case {
        const char* name;
        LinkRequest request;
        Script script;
        int result;
        // Compared with int15 except for WaitForEnter, where the result alone, 1 or 0, tells Enter
        // from Escape.
        LinkInputStatus status;
    };
    const Case cases[] = {
        {"wait, Enter", LinkRequest::WaitForEnter, Clicks({}, true), 1, LinkInputStatus::EnterAlone},
        {"wait, Escape", LinkRequest::WaitForEnter, ClicksThenEscape({}), 0, LinkInputStatus::Cancelled},
        {"three points, Escape at the third", LinkRequest::InputThreePoints,
         ClicksThenEscape({{0, 0}, {10, 0}}), 0, LinkInputStatus::Cancelled},
        {"slanted rectangle, Escape at once", LinkRequest::InputSlantedRectangle, ClicksThenEscape({}), 0,
         LinkInputStatus::Cancelled},
        {"polyline, Escape at once", LinkRequest::InputPolyline, ClicksThenEscape({}), 0,
         LinkInputStatus::Cancelled},
        {"text, Escape", LinkRequest::InputValue, ClicksThenEscape({}), 0, LinkInputStatus::Cancelled},
    };
    for (const Case& test : cases) {
        TestCad cad;
        UcTypedBuffer items;
        // InputValue has to be told which kind of value to ask for; the other requests go out with
        // an empty buffer.
        if (test.request == LinkRequest::InputValue)
            items.AddKeyInt(Int15, static_cast<int>(ValueKind::Text));
        test.script(cad);
        const UcLinkArgs answer = cad.FromCommand([&] { return cad.Ask(test.request, items); });
        EXPECT_EQ(answer.result, test.result) << test.name;
        if (test.request != LinkRequest::WaitForEnter) {
            EXPECT_EQ(answer.int15, static_cast<int>(test.status)) << test.name;
        }
        // Shows that the request took the whole script. Had the three-point request ended after
        // its first click, the second click and the Escape would still be queued.
        EXPECT_TRUE(cad.user.IsSpent()) << test.name;
        EXPECT_EQ(cad.Db().EntityCount(), 0u) << test.name << ": a guide was left behind";
    }
}

// The first two clicks fix the base edge from (0, 0) to (100, 0). The third, (50, -30), gives only
// the side and the depth: the far edge lies at y = -30, and its corner stands at x = 100 under the
// end of the base, not at the clicked 50.
TEST(InputRequests, ASlantedRectangleStandsOnTheSideOfTheThirdPoint)
{
    TestCad cad;
    cad.user.Click({0, 0}).Click({100, 0}).Click({50, -30}).Enter();
    const UcLinkArgs answer =
        cad.FromCommand([&] { return cad.Ask(LinkRequest::InputSlantedRectangle, {}); });
    ASSERT_EQ(answer.result, 1);
    ASSERT_EQ(answer.points11.size(), 5u);
    EXPECT_NEAR(answer.points11[2].x, 100, 1e-9);
    EXPECT_NEAR(answer.points11[2].y, -30, 1e-9);
    EXPECT_NEAR(answer.points11[3].y, -30, 1e-9);
}

/// A frame of four lines with a circle in it.
void DrawFrameWithIsland(TestCad& cad)
{
    // Each line overruns the corners by 10 at both ends, so no two lines share an end point. The
    // square from (0, 0) to (100, 100) exists only through their crossings, which the tracing has
    // to find.
    for (const double at : {0.0, 100.0}) {
        cad.Add(drafter::Line{{at, -10}, {at, 110}});
        cad.Add(drafter::Line{{-10, at}, {110, at}});
    }
    cad.Add(drafter::Circle{{50, 50}, 10});
}

TEST(QueryRequests, TheBoundaryRoundAPointIsTracedAndRead)
{
    for (const int islands : {0, 1}) {
        TestCad cad;
        DrawFrameWithIsland(cad);
        // Five entities, four lines and a circle. The traced boundaries are added to the drawing,
        // so the count afterwards is 6 without islands and 7 with them.
        const std::size_t drawn = cad.Db().EntityCount();
        UcTypedBuffer items;
        items.AddKeyInt(Int15, static_cast<int>(ReadMode::BoundaryAround));
        // 0 reads the outline alone, 1 also the circle inside it, which makes 1 + islands entities
        // in the file.
        items.AddKeyInt(Int7, islands);
        items.AddKeyPointList(Points11, std::array{UcPoint{10, 10}});
        const UcTypedBuffer answer =
            cad.FromCommand([&] { return cad.AskItems(LinkRequest::ReadEntities, items); });
        // Item 0 of the answer is the result and item 2 the path of the file that holds the
        // entities.
        ASSERT_EQ(answer.GetInt(0), 1) << islands;
        UcEntList read;
        ASSERT_TRUE(LoadEntListFile(read, answer.GetString(2).value_or(QString())));
        ASSERT_EQ(read.GetCount(), 1 + islands);
        // One polyline comes back although the frame was drawn as four separate lines.
        EXPECT_EQ(read[0].kind, EntKind::LwPolyline);
        EXPECT_EQ(cad.Db().EntityCount(), drawn + 1 + islands);
    }

    TestCad cad;
    DrawFrameWithIsland(cad);
    // The point (500, 500) lies outside the frame, so no boundary closes round it and the result
    // is 0.
    UcTypedBuffer outside;
    outside.AddKeyInt(Int15, static_cast<int>(ReadMode::BoundaryAround));
    outside.AddKeyPointList(Points11, std::array{UcPoint{500, 500}});
    EXPECT_EQ(cad.FromCommand([&] { return cad.AskItems(LinkRequest::ReadEntities, outside); }).GetInt(0), 0);
}

TEST(QueryRequests, AReadingOfMoreThanAHundredEntitiesShowsItsProgressAStepForEveryTenRead)
{
    // The threshold lies between 100 and 101 entities. Steps fall on the indices 0, 10, 20 and so
    // on: 101 lines reach index 100 and give 11 steps, 250 lines end at index 249 and give 25.
    for (const auto& [lines, windows, steps] : {std::tuple{100, 0, 0}, {101, 1, 11}, {250, 1, 25}}) {
        ScriptedPrompts prompts;
        TestCad cad;
        for (int i = 0; i < lines; ++i)
            cad.Add(drafter::Line{{0, 10.0 * i}, {100, 10.0 * i}});
        UcTypedBuffer items;
        items.AddKeyInt(Int15, static_cast<int>(ReadMode::AllOfKinds));
        items.AddKeyInt(Int5, static_cast<int>(EntKind::Line));
        const UcTypedBuffer answer =
            cad.FromCommand([&] { return cad.AskItems(LinkRequest::ReadEntities, items); });
        ASSERT_EQ(answer.GetInt(0), 1) << lines;
        UcEntList read;
        ASSERT_TRUE(LoadEntListFile(read, answer.GetString(2).value_or(QString())));
        EXPECT_EQ(read.GetCount(), lines);
        EXPECT_EQ(prompts.ProgressWindows(), windows) << lines;
        EXPECT_EQ(prompts.ProgressSteps(), steps) << lines;
    }
}

TEST(QueryRequests, ReadingsOneAfterAnotherShareOneProgressWindowUntilItIsLeftClosed)
{
    ScriptedPrompts prompts;
    TestCad cad;
    for (int i = 0; i < 150; ++i)
        cad.Add(drafter::Line{{0, 10.0 * i}, {100, 10.0 * i}});
    UcTypedBuffer items;
    items.AddKeyInt(Int15, static_cast<int>(ReadMode::AllOfKinds));
    items.AddKeyInt(Int5, static_cast<int>(EntKind::Line));
    const auto read = [&] {
        EXPECT_EQ(cad.FromCommand([&] { return cad.AskItems(LinkRequest::ReadEntities, items); }).GetInt(0), 1);
        cad.Settle();
    };
    // No pause lies between the readings, so each begins while the window of the one before is
    // still held open.
    for (int i = 0; i < 3; ++i)
        read();
    EXPECT_EQ(prompts.ProgressWindows(), 1);
    // A step for each of the ids 0, 10, ..., 140 of every reading.
    EXPECT_EQ(prompts.ProgressSteps(), 3 * 15);
    // Twice the holding time, stretched for slow machines, so that the held window has closed and
    // the fourth reading must open a second one.
    QTest::qWait(test::Stretched(static_cast<int>(2 * ProgressDisplay::kHeldForTheNext.count())));
    read();
    EXPECT_EQ(prompts.ProgressWindows(), 2);
}

// Only one of two grouped lines is named, and no key gives a layer. The erase must stay with that
// handle: grouped goes and partner survives, although both belong to one group.
TEST(EditRequests, WholeLayersWithoutLayersEraseTheSetAsItIs)
{
    TestCad cad;
    const ObjectId grouped = cad.Add(drafter::Line{{0, 0}, {1, 0}});
    const ObjectId partner = cad.Add(drafter::Line{{0, 0}, {0, 1}});
    cad.Db().AddAnonymousGroup(std::array{grouped, partner});
    UcTypedBuffer items;
    items.AddKeyHandleList(Handles4, std::array{ToEntId(grouped)});
    items.AddKeyInt(Int14, 999);
    items.AddKeyInt(Int5, 2);
    EXPECT_EQ(cad.Ask(LinkRequest::Erase, items).result, 1);
    EXPECT_EQ(cad.Db().Entities(), ObjectIds{partner});
}

TEST(DrawingRequests, AnEmptyTextRenamesNothing)
{
    TestCad cad;
    const ObjectId text = cad.Add(drafter::Text{.text = u"B1"_s, .position = {0, 0}, .height = 10});
    UcTypedBuffer items;
    items.AddKeyHandleList(Handles4, std::array{ToEntId(text)});
    EXPECT_EQ(cad.Ask(LinkRequest::SetTexts, items).result, 0);
    EXPECT_EQ(cad.Db().FindShape<drafter::Text>(text)->text, u"B1");
    // Added to the buffer that already carries the handle, so the second request differs from the
    // refused one by the text alone.
    items.AddKeyString(Text1, u"B2"_s);
    EXPECT_EQ(cad.Ask(LinkRequest::SetTexts, items).result, 1);
    EXPECT_EQ(cad.Db().FindShape<drafter::Text>(text)->text, u"B2");
}

TEST(ViewRequests, OnlyEntitiesThatExistGoToTheClipboard)
{
    TestCad cad;
    UcTypedBuffer items;
    // An id that no entity of this new drawing has; with nothing left to copy the request answers
    // 0.
    items.AddKeyHandleList(Handles4, std::array{UcEntId{123456789}});
    EXPECT_EQ(cad.Ask(LinkRequest::CopyToClipboard, items).result, 0);
}

TEST(DragRequests, ShapesArePlacedScaledOrSidedAndLeaveNothingBehind)
{
    // A row's box goes out under Reals12 and its segment under Points11. An empty list means that
    // the key is left out altogether.
    struct Case {
        const char* name;
        LinkRequest request;
        std::vector<double> box;
        std::vector<UcPoint> segment;
        Script script;
        int result;
        UcPoint point;
        // 0 marks the rows whose point and scale are not compared.
        double scale;
    };
    // Width, height, and the number of the point by which the box is held: 5 for the centre here,
    // 1 for the lower left below.
    const std::vector<double> centred{100, 50, 5};
    const std::vector<double> lowerLeft{100, 50, 1};
    const std::vector<UcPoint> line{{0, 0}, {100, 0}};
    // The second click sets the scale from the first. (200, 100) against a box of 100 by 50 gives
    // 2. A flat box has no height to divide by, so 200 / 100 gives 2 and the y of 50 plays no
    // part. Enter instead of a second click keeps 1. For the side of a line, above gives -1 and
    // below gives 1.
    const Case cases[] = {
        {"a box about its centre",
         LinkRequest::DragBox,
         centred,
         {},
         Clicks({{500, 300}}),
         -1,
         {500, 300},
         1},
        {"a box scaled twice",
         LinkRequest::DragBoxAndScale,
         lowerLeft,
         {},
         Clicks({{0, 0}, {200, 100}}),
         1,
         {0, 0},
         2},
        {"a flat box scales by its width",
         LinkRequest::DragBoxAndScale,
         {100, 0, 1},
         {},
         Clicks({{0, 0}, {200, 50}}),
         1,
         {0, 0},
         2},
        {"a box kept at its size",
         LinkRequest::DragBoxAndScale,
         lowerLeft,
         {},
         Clicks({{10, 20}}, true),
         1,
         {10, 20},
         1},
        {"a box given up", LinkRequest::DragBox, centred, {}, ClicksThenEscape({}), 0, {}, 0},
        {"a box of two values", LinkRequest::DragBox, {100, 50}, {}, kNothing, 0, {}, 0},
        {"above the line", LinkRequest::DragLineSide, {}, line, Clicks({{50, 10}}), -1, {}, 0},
        {"below the line", LinkRequest::DragLineSide, {}, line, Clicks({{50, -10}}), 1, {}, 0},
        {"an offset of three points",
         LinkRequest::DragOffsetLine,
         {},
         {{0, 0}, {1, 0}, {2, 0}},
         kNothing,
         0,
         {},
         0},
    };
    for (const Case& test : cases) {
        TestCad cad;
        UcTypedBuffer items;
        if (!test.box.empty())
            items.AddKeyDoubleList(Reals12, test.box);
        if (!test.segment.empty())
            items.AddKeyPointList(Points11, test.segment);
        test.script(cad);
        const UcLinkArgs answer = cad.FromCommand([&] { return cad.Ask(test.request, items); });
        EXPECT_EQ(answer.result, test.result) << test.name;
        EXPECT_TRUE(cad.user.IsSpent()) << test.name;
        EXPECT_EQ(cad.Db().EntityCount(), 0u) << test.name;
        // Int15 is looked at for complete boxes only: 1 after Escape, 0 once the box is placed.
        if (test.box.size() == 3) {
            EXPECT_EQ(answer.int15, test.result == 0 ? 1 : 0) << test.name;
        }
        if (test.scale != 0) {
            EXPECT_EQ(answer.point10, test.point) << test.name;
            EXPECT_DOUBLE_EQ(answer.real9, test.scale) << test.name;
        }
    }
}

TEST(ViewRequests, TheColourDialogAndTheMenuAnswerTheChoiceOrItsAbsence)
{
    TestCad cad(test::HostWindows::Shown);
    // Builds the driver for one popup menu: an index activates that action and presses Return, a
    // negative number presses Escape. The cast relies on the window being a QMenu.
    const auto menu = [](int item) {
        return [item](QWidget& window) {
            auto& shown = static_cast<QMenu&>(window);
            if (item < 0) {
                QTest::keyClick(&shown, Qt::Key_Escape);
                return;
            }
            shown.setActiveAction(shown.actions()[item]);
            QTest::keyClick(&shown, Qt::Key_Return);
        };
    };
    // The handlers serve the windows in the order in which they open, so they must stay in step
    // with the four requests below.
    const test::ModalScript script({[](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); },
                                    [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); }, menu(2),
                                    menu(-1)});
    UcTypedBuffer colour;
    colour.AddKeyInt(Int7, 3);
    // An accepted dialog answers the colour that was sent, 3; a rejected one answers it negated,
    // -3.
    EXPECT_EQ(cad.Ask(LinkRequest::ChooseColor, colour).int15, 3);
    EXPECT_EQ(cad.Ask(LinkRequest::ChooseColor, colour).int15, -3);
    UcTypedBuffer items;
    items.AddKeyString(Text1, u"Alpha\nBeta\nGamma"_s);
    // Index 2 is the third line, Gamma, and answers 1003; Escape answers -1.
    EXPECT_EQ(cad.Ask(LinkRequest::PopupMenu, items).result, 1003);
    EXPECT_EQ(cad.Ask(LinkRequest::PopupMenu, items).result, -1);
}

TEST(DragRequests, DrawnEntitiesDragFromTheBasePointAndKeepStraightUnderOrtho)
{
    TestCad cad;
    cad.Add(drafter::Line{{0, 0}, {100, 0}});
    cad.Add(drafter::Circle{{50, 50}, 20});
    const std::optional<UcEntList> list =
        GetEntDataOfKinds(cad.link, {EntKind::Line, EntKind::Circle}, {}, {});
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->GetCount(), 2);
    // Ortho keeps the larger of the two distances from the base: (300, 20) seen from (0, 0) is 300
    // across and 20 up, so the point becomes (300, 0).
    cad.editor.Variables().Set(u"ORTHOMODE"_s, 1);
    cad.user.Click({300, 20});
    const PointReply placed =
        cad.FromCommand([&] { return DragEntList(cad.link, *list, {.base = UcPoint()}); });
    ASSERT_TRUE(placed.point.has_value());
    EXPECT_EQ(*placed.point, UcPoint(300, 0));
    // Still the line and the circle alone: the dragged copies are not left in the drawing.
    EXPECT_EQ(cad.Db().EntityCount(), 2u);

    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return DragEntList(cad.link, *list); }).point.has_value());
    EXPECT_EQ(cad.Db().EntityCount(), 2u);
}

} // namespace
} // namespace kestrane
