/*
 * Runs the spot bars' dialog against a test drawing with queued picks and typed values, and checks
 * the dots, tags and previews that result. The picks are queued first, because opening the dialog
 * takes them while its command runs; the caller then owns the dialog, or gets null when nothing
 * opened. Tests change the controls, or the bar data behind them, and leave by OK or cancel,
 * destroying the window inside a host command. What was drawn is read back from the drawing. The
 * usual section runs from (0,0) to (2000,0) and gets 11 dots at a spacing of 200.
 */
#include "shop/wall/ui/spot_rebar_dialog.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "core/command_selection.h"
#include "host/editor/document.h"
#include "model/building_object.h"
#include "plugin/command_window.h"
#include "plugin/ui/palette.h"
#include "records/link_modes.h"
#include "shop/wall/spot_shape.h"
#include "shop/wall/ui/spot_group_extension.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/wall/test_walls.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/korean_desktop.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/controls/button.h"
#include "wall_left_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace kestrane {
namespace {

using namespace test;

/// The centres of the dots, the polylines drawn as two half circles, in order along x.
std::vector<UcPoint> ReadDots(TestCad& cad)
{
    // A failed read counts as an empty drawing, so the caller's check of the number of dots fails
    // and nothing is dereferenced.
    const UcEntList ents =
        cad.FromCommand([&] {
               return GetEntDataOfKinds(cad.link, {EntKind::LwPolyline, EntKind::Polyline});
           })
            .value_or(UcEntList());
    std::vector<UcPoint> dots;
    for (const UcEnt& ent : ents) {
        // Polylines without such a centre, like a drawn path, give no value and are passed over.
        if (const auto centre = ent.GetCenterSize())
            dots.push_back(*centre);
    }
    // Sorted so that tests can address dots by index whatever order they were drawn in. On an arc,
    // x is not the order along the path, so the arc test sorts again by angle.
    std::sort(dots.begin(), dots.end(), [](const UcPoint& a, const UcPoint& b) { return a.x < b.x; });
    return dots;
}

// Counts entities and not keys: one entity adds at most 1. With "SpotBar" the tests take the
// result as the number of groups in the drawing.
int CountWithKey(const UcEntList& ents, const QString& key)
{
    int count = 0;
    for (const UcEnt& ent : ents)
        count += ent.HasXData(kTagApplication, key) ? 1 : 0;
    return count;
}

/// The line section from (0,0) to (2000,0) with the bars above it.
std::unique_ptr<CShopSpotRebarDlg> OpenOnLine(TestCad& cad)
{
    // Answers three prompts in turn: the start, the end, and a point above the line that tells on
    // which side the bars lie.
    cad.user.Click({0, 0}).Click({2000, 0}).Click({1000, 500});
    CShopSpotRebarDlg* dialog = cad.FromCommand([&] {
        return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kLineItem, nullptr);
    });
    return std::unique_ptr<CShopSpotRebarDlg>(dialog);
}

/// OK in the host's command. Without the core nothing is registered, so the test closes the window that OK
/// would have closed.
void PressOk(TestCad& cad, std::unique_ptr<CShopSpotRebarDlg>& dialog)
{
    cad.InCommand([&] {
        Click(*dialog, "ok");
        dialog.reset();
    });
}

/// Draws the line section's group with its defaults; false where its dialog did not open.
bool DrawOnLine(TestCad& cad)
{
    // Opens and confirms without touching a control, so tests that need an existing group all
    // start from the same 11 dots.
    std::unique_ptr<CShopSpotRebarDlg> drawing = OpenOnLine(cad);
    if (!drawing)
        return false;
    PressOk(cad, drawing);
    return true;
}

/// The dots drawn on the line section once the spacing 250 is typed and the dialog is left by `finish`.
std::vector<UcPoint> DotsAfterTyping250(const std::function<void(CShopSpotRebarDlg&)>& finish)
{
    // Each call has a drawing of its own, so the dots of two runs can be compared without one
    // seeing the other's.
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    // No dots at all makes the caller's check for 9 fail, so a dialog that did not open is not
    // missed.
    if (!dialog)
        return {};
    Show(*dialog);
    dialog->activateWindow();
    // The list's edit must really have the focus: the Return variant sends its key to whatever
    // widget holds it.
    Find<QComboBox>(*dialog, "spacingList")->lineEdit()->setFocus();
    QCoreApplication::processEvents();
    cad.InCommand([&] {
        Type(*dialog, "spacingList", u"250"_s);
        finish(*dialog);
        // Has to be read before the reset on the next line destroys the dialog.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        dialog.reset();
    });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    return ReadDots(cad);
}

TEST(SpotRebarDialog, ReturnInATypedFieldDrawsWhatOkDrawsInKorean)
{
    // Lives to the end of the test, so both runs below happen on the same Korean desktop.
    const KoreanDesktop korean;
    const std::vector<UcPoint> clicked = DotsAfterTyping250(
        [](CShopSpotRebarDlg& dialog) { QTest::mouseClick(Find<QWidget>(dialog, "ok"), Qt::LeftButton); });
    const std::vector<UcPoint> returned = DotsAfterTyping250(
        [](CShopSpotRebarDlg& dialog) { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); });
    // Bars lie from 40 to 1960. Seven spacings of 250 reach 1790, which makes 8 dots, and the end
    // at 1960 adds the ninth. At the default spacing there would be 11.
    EXPECT_EQ(clicked.size(), 9u);
    EXPECT_EQ(returned, clicked) << "Return presses 확인 and takes the spacing typed";
}

// Follows one group from preview to drawing: while the dialog is open there are entities on the
// temporary layer, and after OK that layer is empty and the drawing holds one record and one tag
// of the spot group.
TEST(SpotRebarDialog, ALineSectionPreviewsOnTheTemporaryLayerAndOkDrawsOneTaggedGroup)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->GetEditMode(), kNewDrawingMode);
    EXPECT_EQ(dialog->Spot().mark, u"W1"_s);
    EXPECT_EQ(dialog->Controls().floorList->currentText(), u"1F"_s);
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    CheckLooks(*dialog, u"spot_rebar_dialog"_s);

    PressOk(cad, dialog);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    const UcEntList marked = ReadMarked(cad);
    EXPECT_EQ(CountWithKey(marked, u"SpotBar"_s), 1);
    int spotGroups = 0;
    for (const UcEnt& ent : marked) {
        const auto code = ent.GetXDataString(kTagApplication, tag_key::kTagGroup);
        // The code is optional, so it is tested before it is parsed; entities without a tag group
        // add nothing.
        spotGroups += code && ParseTagGroupCode(*code) == TagGroup::Spot ? 1 : 0;
    }
    EXPECT_EQ(spotGroups, 1);

    // Both ends closed by the end gaps of 40: the leftover 120 of the last gap lies before the last dot.
    const std::vector<UcPoint> dots = ReadDots(cad);
    // 1920 between the end gaps holds 9 spacings of 200 with 120 left over: ten dots from 40 to
    // 1840 and the closing one at 1960.
    ASSERT_EQ(dots.size(), 11u);
    // Stops before the last dot, which stands at the end of the section and not at a full spacing.
    for (std::size_t i = 0; i + 1 < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x, 40 + 200.0 * static_cast<double>(i), 0.5) << i;
        // The dots lie off the picked line by the cover of 35, on the side of the third click.
        EXPECT_NEAR(dots[i].y, 35, 0.5) << i;
    }
    EXPECT_NEAR(dots.back().x, 1960, 0.5);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"spot_bars_on_a_line"_s));
}

TEST(SpotRebarDialog, TagMemberNameShowsTheMemberNameAndTagMarkTheBarsOwnMark)
{
    // "태그 부재명" shows or hides the member name, W1, in front of the tag's text; "태그부호" the bar's own
    // mark, "-" until a schedule numbers it. A hidden text is kept behind a "*", for a later change of mind.
    struct Case {
        // The first two members are the states wanted of the check boxes, the last two the texts
        // the tag must then store.
        bool tagMark;
        bool tagMemberName;
        QString memberName;
        QString mark;
    };
    // All four combinations, since either box must mark its own text and leave the other's alone.
    for (const Case& test : {Case{true, true, u"W1"_s, u"-"_s}, Case{false, true, u"W1"_s, u"*-"_s},
                             Case{true, false, u"*W1"_s, u"-"_s}, Case{false, false, u"*W1"_s, u"*-"_s}}) {
        // A fresh drawing per case, so the tag found at the end is the one this case drew.
        TestCad cad;
        TestSite site;
        std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
        ASSERT_NE(dialog, nullptr);
        Show(*dialog);
        Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(1);
        for (const auto& [name, wanted] : {std::pair{"tagMarkCheck", test.tagMark},
                                           std::pair{"tagNameCheck", test.tagMemberName}}) {
            // A click toggles, so it is given only where the box differs from the state wanted;
            // the test does not depend on the defaults.
            if (Find<QCheckBox>(*dialog, name)->isChecked() != wanted)
                Click(*dialog, name);
        }
        PressOk(cad, dialog);
        std::vector<std::pair<QString, QString>> tagged;
        for (const UcEnt& ent : ReadMarked(cad)) {
            UcSRebarTag tag;
            // Only block references whose record can be read as a bar tag count; other marked
            // entities are passed over.
            if (ent.kind != EntKind::Insert || !tag.ReadXData(ent))
                continue;
            tagged.emplace_back(tag.bar.memberName, tag.bar.mark);
            // Looks at the text as shown: with the stored name "*W1" it must not begin with "W1:
            // ", although the name is still in the record.
            EXPECT_EQ(tag.GetTagText().startsWith(u"W1: "), test.tagMemberName) << tag.GetTagText().toStdString();
        }
        // Comparing the whole list also requires exactly one tag, which a check of the first entry
        // would not.
        EXPECT_EQ(tagged, (std::vector{std::pair{test.memberName, test.mark}}))
            << test.tagMark << " " << test.tagMemberName;
    }
}

TEST(SpotRebarDialog, ANumberRefusedAsItsFieldIsLeftIsToldAtOnceAndStaysAsTyped)
{
    TestCad cad;
    TestSite site;
    ScriptedPrompts prompts;
    // The shared check is given a way to open the dialog, a reader for the value behind the field,
    // and the names of the controls. The reader lets it compare the stored storey height and not
    // just the text in the edit.
    ExpectWallFieldRefusedWhenLeft<CShopSpotRebarDlg>(
        cad, [&] { return OpenOnLine(cad); }, [](CShopSpotRebarDlg& dialog) { return dialog.Spot().storeyHeight; },
        {.field = "storeyEdit", .other = "gapStartEdit", .picture = "layoutPicture", .wrong = u"-1"_s});
}

TEST(SpotRebarDialog, CancelTakesThePreviewAwayAndDrawsNothing)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // Counted with the preview in the drawing, which is why the count after cancel must be lower
    // and not equal.
    const std::size_t before = cad.Db().Entities().size();
    // Without a preview, the empty layer checked after cancel would prove nothing.
    ASSERT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    cad.InCommand([&] {
        Click(*dialog, "cancel");
        dialog.reset();
    });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_LT(cad.Db().Entities().size(), before);
    EXPECT_EQ(CountWithKey(ReadMarked(cad), u"SpotBar"_s), 0);
}

TEST(SpotRebarDialog, EscapeAtAnyPromptOfTheMenuLeavesTheDrawingAsItWas)
{
    TestCad cad;
    TestSite site;
    // Gives the arc and polyline items something to hit. (6000,0) lies on the circle and
    // (1000,3000) on the polyline's first segment, so the scripts below get past the first prompt
    // to the one for the side.
    UcEntList paths;
    paths.AddCircle({5000, 0}, 1000);
    const PointList corner{{0, 3000}, {2000, 3000}, {2000, 5000}};
    paths.AddPolyline(corner);
    cad.InCommand([&] { DrawEntList(cad.link, paths); });
    // A script queues valid answers up to the prompt its case is named after and then Escape. It
    // is run just before its command, so no answers wait for another case.
    struct Case {
        const char* name;
        int item;
        std::function<void()> script;
    };
    const Case cases[] = {
        {"the start point", CShopSpotRebarDlg::kLineItem, [&] { cad.user.Escape(); }},
        {"the end point", CShopSpotRebarDlg::kLineItem,
         [&] {
             cad.user.Click({0, 0}).Escape();
         }},
        {"the side of a line", CShopSpotRebarDlg::kLineItem,
         [&] {
             cad.user.Click({0, 0}).Click({2000, 0}).Escape();
         }},
        {"the arc", CShopSpotRebarDlg::kArcItem, [&] { cad.user.Escape(); }},
        {"the side of an arc", CShopSpotRebarDlg::kArcItem,
         [&] {
             cad.user.Click({6000, 0}).Escape();
         }},
        {"the side of a polyline", CShopSpotRebarDlg::kPolylineItem,
         [&] {
             cad.user.Click({1000, 3000}).Escape();
         }},
        {"the groups to turn into lines", CShopSpotRebarDlg::kSpacingLinesItem, [&] { cad.user.Escape(); }},
    };
    // Taken after the sample paths are drawn, so they belong to the state each case must leave
    // behind.
    const std::size_t before = cad.Db().Entities().size();
    for (const Case& c : cases) {
        c.script();
        CShopSpotRebarDlg* dialog = cad.FromCommand(
            [&] { return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, c.item, nullptr); });
        EXPECT_EQ(dialog, nullptr) << c.name;
        // Does nothing in the expected case, null. If a dialog did open, it is removed here before
        // the next case runs.
        delete dialog;
        EXPECT_EQ(cad.Db().Entities().size(), before) << c.name;
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0) << c.name;
        // A cancelled command must give the palette back, or the user could not start the next one
        // from it.
        EXPECT_TRUE(cad.Plugin().Palette().IsEnabled()) << c.name;
    }
}

TEST(SpotRebarDialog, ACirclePickedForTheArcSectionGivesAClosedPathAndTheSideReversed)
{
    TestCad cad;
    TestSite site;
    UcEntList circle;
    circle.AddCircle({0, 0}, 1000);
    cad.InCommand([&] { DrawEntList(cad.link, circle); });
    // The circle, then the side outside it, above its top where the side line runs.
    cad.user.Click({1000, 0}).Click({0, 1500});
    std::unique_ptr<CShopSpotRebarDlg> dialog(cad.FromCommand([&] {
        return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kArcItem, nullptr);
    }));
    ASSERT_NE(dialog, nullptr);
    // Refers into the dialog, so it may not be used after the reset near the end.
    const UcCurve& path = dialog->Spot().face1;
    const UcCurve expected = MakeCircleCurve({0, 0}, 1000);
    ASSERT_EQ(path.vertices.GetCount(), expected.vertices.GetCount());
    // Start and end both lie at the point of angle 0, (1000, 0), which is what makes the path
    // closed.
    EXPECT_NEAR(path.start.x, 1000, 1e-6);
    EXPECT_NEAR(path.end.x, 1000, 1e-6);
    // The path runs counter-clockwise, so the bars lie outside, where the user clicked, on its right.
    EXPECT_EQ(dialog->Spot().side, 1);
    // Destroying the dialog without OK or cancel must take its preview away too, as the next check
    // shows.
    cad.InCommand([&] { dialog.reset(); });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST(SpotRebarDialog, AnArcOfTheDrawingTakesItsDotsAtTheSpacingAlongTheBarLineOnThePickedSide)
{
    // A quarter circle of 3000 about (1000, 500), picked at its middle, and a side. The path runs from the
    // arc's end to its start; the end gaps of 40 take 40 / 3000 rad off either end, and the bar line lies
    // the cover of 35 to the side picked. Dots stand at 200 along the bar line from the path's start, and
    // the last at its end: a leftover of any length earns a bar, the building's least remainder being 0.
    constexpr double kRadius = 3000;
    constexpr double kQuarter = std::numbers::pi / 2;
    const UcPoint centre(1000, 500);
    // Both cases use the same quarter circle, turned differently and picked from opposite sides.
    struct Case {
        const char* name;
        double startAngle;
        // Distance from the centre to the second click: 500 beyond the arc of 3000 or 500 short of
        // it.
        double sideRadius;
        // The arc's radius with the cover added or taken off: 3000 + 35 outside, 3000 - 35 inside.
        double barRadius;
        /// The bar line is barRadius x (pi / 2 - 80 / 3000) long.
        std::size_t dots;
    };
    // Full spacings give one dot more than their number and the leftover adds the closing one: 23
    // + 2 = 25 outside, 22 + 2 = 24 inside.
    const Case cases[] = {
        // 4686.4: 23 spacings and 86.4.
        {"outside", 0, 3500, 3035, 25},
        // 4578.3: 22 spacings and 178.3, on an arc that crosses the x axis.
        {"inside", -kQuarter / 2, 2500, 2965, 24},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure inside the loop, including those raised in helpers.
        SCOPED_TRACE(c.name);
        TestCad cad;
        TestSite site;
        cad.Add(drafter::Arc{centre, kRadius, c.startAngle, c.startAngle + kQuarter});
        // Both clicks lie on the ray through the middle of the arc, so they differ in nothing but
        // the distance from the centre.
        const double middle = c.startAngle + kQuarter / 2;
        cad.user.Click(GetPolarPoint(centre, middle, kRadius))
            .Click(GetPolarPoint(centre, middle, c.sideRadius));
        std::unique_ptr<CShopSpotRebarDlg> dialog(cad.FromCommand([&] {
            return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kArcItem, nullptr);
        }));
        ASSERT_NE(dialog, nullptr);
        Show(*dialog);
        EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
        PressOk(cad, dialog);
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

        // Angles between -45 and 90 degrees are all that occur, far from the jump of atan2 at 180,
        // so they can be sorted and subtracted directly.
        std::vector<double> angles;
        for (const UcPoint& dot : ReadDots(cad)) {
            EXPECT_NEAR(GetDistance(dot, centre), c.barRadius, 0.1);
            angles.push_back(std::atan2(dot.y - centre.y, dot.x - centre.x));
        }
        ASSERT_EQ(angles.size(), c.dots);
        // From large to small, because the path runs from the arc's end back to its start and the
        // first dot has the largest angle.
        std::ranges::sort(angles, std::greater());
        // The end gap is measured on the picked arc, so it is divided by 3000.
        const double first = c.startAngle + kQuarter - 40 / kRadius;
        // The spacing is measured on the bar line and is divided by that radius: 200 / 3035
        // outside, 200 / 2965 inside. Using 3000 for both would drift away from the dots along the
        // arc.
        const double step = 200 / c.barRadius;
        // The last dot is left out here, since it closes the leftover and does not stand a full
        // step after its neighbour.
        for (std::size_t i = 0; i + 1 < angles.size(); ++i)
            EXPECT_NEAR(angles[i], first - static_cast<double>(i) * step, 1e-4) << i;
        EXPECT_NEAR(angles.back(), c.startAngle + 40 / kRadius, 1e-4);

        std::vector<int> tagged;
        for (const UcEnt& ent : ReadMarked(cad)) {
            UcSRebarTag tag;
            if (ent.kind == EntKind::Insert && tag.ReadXData(ent))
                tagged.push_back(tag.bar.count);
        }
        // One tag in all, and the count it stores must agree with the dots really drawn.
        EXPECT_EQ(tagged, std::vector{static_cast<int>(c.dots)});
    }
}

TEST(SpotRebarDialog, ThePolylineItemPicksAtOnceWithoutThePointPrompt)
{
    TestCad cad;
    TestSite site;
    UcEntList polyline;
    const PointList points{{0, 0}, {2000, 0}, {2000, 2000}};
    polyline.AddPolyline(points);
    cad.InCommand([&] { DrawEntList(cad.link, polyline); });
    // The first click already lies on the polyline, the second inside its corner for the side. A
    // point prompt before them would use up the first click, and the dialog would not open as
    // expected.
    cad.user.Click({1000, 0}).Click({1000, 500});
    std::unique_ptr<CShopSpotRebarDlg> dialog(cad.FromCommand([&] {
        return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kPolylineItem, nullptr);
    }));
    ASSERT_NE(dialog, nullptr);
    // The whole polyline becomes the path, with its corner, and not just the segment clicked.
    EXPECT_EQ(dialog->Spot().face1.vertices.GetCount(), 3);
    cad.InCommand([&] { dialog.reset(); });
}

TEST(SpotRebarDialog, SpacingLinesReplaceTheDotsOfAPickedGroupAndKeepItsTag)
{
    TestCad cad;
    TestSite site;
    ASSERT_TRUE(DrawOnLine(cad));
    // Makes sure there are dots to replace; otherwise the empty list checked after the command
    // would say nothing.
    ASSERT_EQ(ReadDots(cad).size(), 11u);

    // A window round the whole drawing picks the group's tag; then the length.
    cad.user.Click({-5000, -5000}).Click({8000, 8000}).Enter().Type(u"300"_s).Enter();
    // This item does its work inside the command and opens no window, so null is the successful
    // result here.
    CShopSpotRebarDlg* none = cad.FromCommand([&] {
        return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kSpacingLinesItem,
                                                       nullptr);
    });
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(ReadDots(cad).empty());
    // Returns every line of the drawing, whatever it belongs to, which is why the loop below tells
    // spacing lines by their heights.
    const UcEntList lines =
        cad.FromCommand([&] { return GetEntDataOfKinds(cad.link, {EntKind::Line}); }).value_or(UcEntList());
    int spacingLines = 0;
    for (const UcEnt& line : lines) {
        // From a dot 35 above the face, 300 further up.
        if (std::abs(line.points[0].y - 35) < 0.5 && std::abs(line.points[1].y - 335) < 0.5)
            ++spacingLines;
    }
    // One line for each of the 11 dots: 35 is the cover and 335 is the cover plus the typed 300.
    EXPECT_EQ(spacingLines, 11);
    int tags = 0;
    for (const UcEnt& ent : ReadMarked(cad))
        tags += ent.kind == EntKind::Insert ? 1 : 0;
    EXPECT_GE(tags, 1);
}

/// Types into a list's edit and then moves the focus to `next`, as the user's click on it does.
void TypeAndLeave(TestCad& cad, CShopSpotRebarDlg& dialog, const char* list, const QString& text,
                  const char* next)
{
    QWidget* edit = Find<QComboBox>(dialog, list)->lineEdit();
    dialog.activateWindow();
    edit->setFocus();
    // Lets the focus arrive before the typing, so that there is a focus to lose afterwards.
    QCoreApplication::processEvents();
    Type(dialog, list, text);
    // The events between the focus change and the click let the edit react to losing the focus
    // first. That order decides whether the typed value is in force when the button acts.
    cad.InCommand([&] {
        Find<QWidget>(dialog, next)->setFocus();
        QCoreApplication::processEvents();
        Click(dialog, next);
    });
}

/// The tag references of the drawing's groups.
UcEntList ReadGroupTags(TestCad& cad)
{
    UcEntList tags;
    for (const UcEnt& ent : ReadMarked(cad)) {
        if (ent.HasXData(kTagApplication, tag_key::kTagGroup))
            tags.Add(ent);
    }
    return tags;
}

/// Draws the line section with its defaults and opens the edit of its group, picked by its tag.
std::unique_ptr<CShopSpotRebarDlg> DrawAndEdit(TestCad& cad)
{
    // Null tells the caller that the group to edit is missing, and the caller's assertion stops
    // there.
    if (!DrawOnLine(cad))
        return nullptr;
    // The selection must be set before the command starts, since no click is queued for picking
    // the group.
    SetCommandSelection(ReadGroupTags(cad));
    return std::unique_ptr<CShopSpotRebarDlg>(cad.FromCommand([&] {
        return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kEditSelected, nullptr);
    }));
}

TEST(SpotRebarDialog, AnEditedGroupIsDrawnAgainWithTheNewSpacingAndTheOldOneGoes)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = DrawAndEdit(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->GetEditMode(), 1);
    EXPECT_EQ(TextOf(*dialog, "spacingList"), u"200"_s);
    EXPECT_EQ(TextOf(*dialog, "markEdit"), u"W1"_s);
    // The choice, OK and the destruction share one command, so the old group is replaced within
    // it.
    cad.InCommand([&] {
        Choose(*dialog, "spacingList", u"250"_s);
        Click(*dialog, "ok");
        dialog.reset();
    });
    // One record means that the new group took the place of the old; a second one would mean it
    // was drawn beside it.
    EXPECT_EQ(CountWithKey(ReadMarked(cad), u"SpotBar"_s), 1);
    const std::vector<UcPoint> dots = ReadDots(cad);
    // The same 9 dots that a new group with a spacing of 250 gets: 40 to 1790 and the closing
    // 1960.
    ASSERT_EQ(dots.size(), 9u);
    for (std::size_t i = 0; i + 1 < dots.size(); ++i)
        EXPECT_NEAR(dots[i].x, 40 + 250.0 * static_cast<double>(i), 0.5) << i;
    EXPECT_NEAR(dots.back().x, 1960, 0.5);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST(SpotRebarDialog, CancelOfAnEditLeavesTheGroupAsItWas)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = DrawAndEdit(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // The spacing is changed before cancelling, so the 11 dots found afterwards show that the
    // change was dropped and not just never made.
    cad.InCommand([&] {
        Choose(*dialog, "spacingList", u"250"_s);
        Click(*dialog, "cancel");
        dialog.reset();
    });
    EXPECT_EQ(CountWithKey(ReadMarked(cad), u"SpotBar"_s), 1);
    EXPECT_EQ(ReadDots(cad).size(), 11u);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST(SpotRebarDialog, AGroupExtendedToAReferencePointIsDrawnAgainThereAndTheOldOneGoes)
{
    TestCad cad;
    TestSite site;
    ASSERT_TRUE(DrawOnLine(cad));
    UcEntList tags = ReadGroupTags(cad);
    // The reference point, beyond the end near which the group was picked.
    cad.user.Click({3000, 0});
    // The point (1900, 0) lies near the end at 2000, so that end moves to the reference point
    // while the start stays.
    EXPECT_TRUE(cad.FromCommand([&] { return ExtendSpotGroupToPoint(cad.link, tags, {1900, 0}, false); }));
    EXPECT_EQ(CountWithKey(ReadMarked(cad), u"SpotBar"_s), 1);
    const std::vector<UcPoint> dots = ReadDots(cad);
    ASSERT_FALSE(dots.empty());
    EXPECT_NEAR(dots.front().x, 40, 0.5);
    // The end gap of 40 moves along: the last dot stands at 3000 - 40.
    EXPECT_NEAR(dots.back().x, 2960, 0.5);

    // Escape at the reference point leaves the drawing as it was.
    UcEntList again = ReadGroupTags(cad);
    const std::size_t before = cad.Db().Entities().size();
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return ExtendSpotGroupToPoint(cad.link, again, {2900, 0}, false); }));
    EXPECT_EQ(cad.Db().Entities().size(), before);
}

TEST(SpotRebarDialog, CountModeTakesTheLaidCountAndLocksTheSpacingAndTheAlternateBars)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // Even before the mode is switched, the field shows the number that follows from the spacing;
    // switching takes over exactly this 11.
    EXPECT_EQ(TextOf(*dialog, "countEdit"), u"11"_s);
    cad.InCommand([&] { Click(*dialog, "countCheck"); });
    const WallBarControls& c = dialog->Controls();
    EXPECT_EQ(dialog->Spot().byCount, 1);
    EXPECT_EQ(dialog->Spot().barCount, 11);
    EXPECT_FALSE(c.spacingList->isEnabled());
    // The spacing is cleared as well as locked, so no value is shown that the layout no longer
    // follows.
    EXPECT_TRUE(c.spacingList->currentText().isEmpty());
    EXPECT_FALSE(c.countEdit->isReadOnly());
    EXPECT_FALSE(dialog->findChild<QCheckBox*>(u"altCheck"_s)->isEnabled());
    EXPECT_TRUE(c.countCheck->isEnabled()); // enabled again by its refresh
    cad.InCommand([&] { dialog.reset(); });
}

TEST(SpotRebarDialog, AlternateBarsOfTheMainDiameterTakeTheNextLargerOne)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    const WallBarControls& c = dialog->Controls();
    EXPECT_FALSE(c.altSizeList->isEnabled());
    EXPECT_FALSE(dialog->findChild<QRadioButton*>(u"altLayer"_s)->isEnabled());
    // Prepares the special case directly in the data: the alternate diameter has the size of the
    // main one but is negative, and the bars are off. Turning them on with equal sizes would make
    // the two kinds indistinguishable.
    dialog->Spot().altBar.diameter = -dialog->Spot().bar.diameter;
    // This one click turns the bars on, picks their size, copies the main bar's shape and unlocks
    // the controls that were disabled above.
    cad.InCommand([&] { Click(*dialog, "altCheck"); });
    EXPECT_TRUE(dialog->Spot().IsAltBarOn());
    EXPECT_EQ(dialog->Spot().altBar.diameter, 19); // after 16
    EXPECT_EQ(dialog->Spot().altShape.type, dialog->Spot().shape.type);
    EXPECT_TRUE(c.altSizeList->isEnabled());
    EXPECT_TRUE(dialog->findChild<QRadioButton*>(u"altLayer"_s)->isEnabled());
    // Both tabs, with the alternate bars on.
    CheckLooks(*dialog, u"spot_rebar_dialog_alternate"_s);
    c.tabs->setCurrentIndex(1);
    CheckLooks(*dialog, u"spot_rebar_dialog_options"_s);
    PressOk(cad, dialog);
    // The alternate dots stand in the gaps of the main ones: 140, 340, ..., 1740 and 1900 before the last.
    std::vector<UcPoint> alternate;
    for (const UcPoint& dot : ReadDots(cad)) {
        // Main dots leave no remainder at 200 from 40 on. The closing dot does, 1920 being 9 x 200
        // + 120, so it needs a test of its own.
        if (std::abs(std::fmod(dot.x - 40, 200)) > 0.5 && std::abs(dot.x - 1960) > 0.5)
            alternate.push_back(dot);
    }
    // One for each gap between the 11 main dots. The last gap is 120 wide, so its dot stands at
    // 1840 + 60 = 1900.
    ASSERT_EQ(alternate.size(), 10u);
    EXPECT_NEAR(alternate.front().x, 140, 0.5);
    EXPECT_NEAR(alternate[8].x, 1740, 0.5);
    EXPECT_NEAR(alternate.back().x, 1900, 0.5);
}

TEST(SpotRebarDialog, ATypedValueIsAppliedWhenTheFocusLeavesForOkButNotForCancel)
{
    TestCad cad;
    TestSite site;
    {
        std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
        ASSERT_NE(dialog, nullptr);
        Show(*dialog);
        // Cancel receives the focus just as OK would, so the button left for, and not the loss of
        // focus, must decide.
        TypeAndLeave(cad, *dialog, "spacingList", u"300"_s, "cancel");
        EXPECT_EQ(dialog->Spot().spacing, 200);
        // The first dialog goes before the second opens, so the dots counted later come from the
        // second alone.
        cad.InCommand([&] { dialog.reset(); });
    }
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    TypeAndLeave(cad, *dialog, "spacingList", u"300"_s, "ok");
    cad.InCommand([&] { dialog.reset(); });
    // 40, 340, ..., 1840 and the closing 1960.
    const std::vector<UcPoint> dots = ReadDots(cad);
    // Six spacings of 300 reach 1840, seven dots in all, and the end at 1960 makes eight.
    ASSERT_EQ(dots.size(), 8u);
    EXPECT_NEAR(dots[1].x, 340, 0.5);

    // A spacing of 0 is taken as 200.
    std::unique_ptr<CShopSpotRebarDlg> zero = OpenOnLine(cad);
    ASSERT_NE(zero, nullptr);
    Show(*zero);
    TypeAndLeave(cad, *zero, "spacingList", u"0"_s, "ok");
    // Readable after OK because nothing here closes and deletes the window by itself; the reset
    // below does.
    EXPECT_EQ(zero->Spot().spacing, 200);
    cad.InCommand([&] { zero.reset(); });
}

TEST(SpotRebarDialog, ADamagedSettingsFileOpensTheDefaultsAndIsWrittenAgainOnOk)
{
    TestCad cad;
    TestSite site;
    // The building's own path for this name, so the damaged bytes lie where the dialog looks for
    // its settings.
    const QString path = site.GetBuilding().GetCfgFilePath(kSpotBarSettingsName);
    {
        // The enclosing block closes the file before the dialog opens, so the bytes are on disk by
        // then.
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("SPOTBAR_3\x01\x02 not an archive");
    }
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Spot().mark, u"W1"_s);
    EXPECT_EQ(dialog->Spot().spacing, 200);
    // Differs from the default of 200, so the value read back below must have been written by OK.
    dialog->Spot().spacing = 250;
    PressOk(cad, dialog);
    // Loaded into a new object, so nothing of the dialog's own state can stand in for what the
    // file holds.
    VyShopSpot stored;
    ASSERT_TRUE(stored.LoadSettings(path, kSpotBarSettingsTag));
    EXPECT_EQ(stored.spacing, 250);
    EXPECT_EQ(stored.mark, u"W1"_s);
}

TEST(SpotRebarDialog, SpliceAndShapeOptionsFollowTheirRules)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    const WallBarControls& c = dialog->Controls();
    // Refers to the live data of the dialog, so every check below sees the effect of the click
    // before it.
    VyShopSpot& spot = dialog->Spot();
    // The steps on the girder depth expect to start from a straight bar and to come back to one.
    ASSERT_EQ(spot.shape.type, static_cast<int>(SpotShapeType::Straight));

    // A coupler clears the end bend; a weld clicked after it wins.
    cad.InCommand([&] { Click(*dialog, "couplerCheck"); });
    EXPECT_GT(spot.shape.jointCode, 0);
    EXPECT_EQ(spot.endBend, 0);
    EXPECT_FALSE(c.endBendCheck->isEnabled());
    cad.InCommand([&] { Click(*dialog, "weldCheck"); });
    // Coupler and weld share one joint code, so choosing the second replaces the first and its box
    // must go off too.
    EXPECT_EQ(spot.shape.jointCode, kPressureWeldJoint);
    EXPECT_FALSE(c.couplerCheck->isChecked());
    cad.InCommand([&] { Click(*dialog, "weldCheck"); });
    // Clicking the active joint again leaves none, and only then may the end bend be chosen again.
    EXPECT_EQ(spot.shape.jointCode, 0);
    EXPECT_TRUE(c.endBendCheck->isEnabled());

    // "보춤" turns a straight bar into one anchored in the girder above, and back.
    cad.InCommand([&] { Click(*dialog, "beamDepthCheck"); });
    EXPECT_EQ(spot.shape.type, static_cast<int>(SpotShapeType::GirderAnchored));
    // The depth comes from floor 2, the floor above the section's 1F, because the bar is anchored
    // in the girder over it.
    EXPECT_EQ(spot.shape.td, site.GetBuilding().settings.GetBeamDepth(2));
    cad.InCommand([&] { Click(*dialog, "beamDepthCheck"); });
    EXPECT_EQ(spot.shape.type, static_cast<int>(SpotShapeType::Straight));

    // The second wall list only for walls.
    cad.InCommand([&] { Choose(*dialog, "wallKindList", u"합벽외측"_s); });
    // The second list changes the member kind itself, not a separate setting, so both lists write
    // the same field.
    EXPECT_EQ(spot.memberKind, kSecondWallKind);
    cad.InCommand([&] { Choose(*dialog, "memberList", u"COLUMN"_s); });
    // Choosing a column overrides the wall kind set just before and locks the list that no longer
    // applies.
    EXPECT_EQ(spot.memberKind, static_cast<int>(MemberKind::Column));
    EXPECT_FALSE(dialog->findChild<QComboBox*>(u"wallKindList"_s)->isEnabled());
    cad.InCommand([&] { dialog.reset(); });
}

TEST(SpotRebarDialog, GroupsReachBoundariesOnlyOfTheChosenDiameterAndLoseTheGapOfTheMovedEnd)
{
    TestCad cad;
    TestSite site;
    ASSERT_TRUE(DrawOnLine(cad));
    // An upright line at x = 2500 across the direction of the section, 500 beyond its end.
    const UcPolySet boundary(std::vector<PointList>{{{2500, -500}, {2500, 500}}});
    // A point near the end at 2000, so that this end is the one to be extended.
    const std::vector<UcPoint> nearEnd{{1900, 0}};
    UcEntList picked = ReadGroupTags(cad);
    VyShopSpot other;
    // The bars are D16, so the filter of 13 matches nothing: the result is false and the last dot
    // stays at 1960.
    EXPECT_FALSE(cad.FromCommand([&] {
        return ExtendGroupsToBoundaries(other, cad.link, picked, boundary, nearEnd, {.diameter = 13});
    }));
    EXPECT_EQ(ReadDots(cad).back().x, 1960);

    // The tags are read once more, so the second call starts from the drawing as it is now.
    picked = ReadGroupTags(cad);
    VyShopSpot all;
    EXPECT_TRUE(cad.FromCommand([&] {
        // With the gaps given up, the last dot stands on the boundary itself, at 2500 and not
        // 2460. The start did not move and keeps its gap of 40.
        return ExtendGroupsToBoundaries(all, cad.link, picked, boundary, nearEnd, {.keepGaps = false});
    }));
    EXPECT_EQ(CountWithKey(ReadMarked(cad), u"SpotBar"_s), 1);
    EXPECT_NEAR(ReadDots(cad).back().x, 2500, 0.5);
    EXPECT_NEAR(ReadDots(cad).front().x, 40, 0.5);
}

TEST(SpotRebarDialog, AShapePickedFromThePickerGoesToBothLayersAndItsOtherEntryOpensTheRest)
{
    TestCad cad;
    TestSite site;
    std::unique_ptr<CShopSpotRebarDlg> dialog = OpenOnLine(cad);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    {
        // The main bar's page: I, T, L, E, S; the second button is the top-floor bar.
        ModalScript script({[](QWidget& picker) { Click(picker, "typeButton1"); }});
        cad.InCommand([&] { Click(*dialog, "shapeButton"); });
    }
    EXPECT_EQ(dialog->Spot().shape.type, static_cast<int>(SpotShapeType::TopHook));
    // Although the picker was opened for the main bar, the alternate layer must follow, even while
    // its bars are off.
    EXPECT_EQ(dialog->Spot().altShape.type, static_cast<int>(SpotShapeType::TopHook));
    EXPECT_TRUE(dialog->Controls().tdEdit->isEnabled());
    {
        // Cancelled, nothing changes.
        ModalScript script({[](QWidget& picker) { static_cast<QDialog&>(picker).reject(); }});
        cad.InCommand([&] { Click(*dialog, "shapeButton"); });
    }
    EXPECT_EQ(dialog->Spot().shape.type, static_cast<int>(SpotShapeType::TopHook));
    cad.InCommand([&] { dialog.reset(); });
}

/// A spot dialog whose main bar is cranked with a bent dimension that is no multiple of 10.
void MakeOddCrank(CShopSpotRebarDlg& dialog)
{
    VyShopSpot& spot = dialog.Spot();
    // Sets the shape of the main bar, layer 0, to one that has an offset to step.
    spot.SetShape(0, static_cast<int>(SpotShapeType::Cranked), spot.memberKind);
    // Moves the offset away from 0 in steps of 3, keeping its sign, until the bent length is no
    // multiple of 10. Ten tries bound the loop.
    for (int step = 0; step < 10 && dialog.GetOddBentLength() == 0; ++step)
        spot.shape.sd += spot.shape.sd >= 0 ? 3 : -3;
    // An ASSERT needs a function returning void, and a failure here leaves only this helper, not
    // the test that called it.
    ASSERT_GT(dialog.GetOddBentLength(), 0);
}

TEST(SpotRebarDialog, TheBentLengthStepsToTheNextTenAndGivesUpOnATargetItCannotReach)
{
    TestCad cad;
    TestSite site;
    // Built directly, without picks: the steps below work on the shape data alone and need no
    // section.
    CShopSpotRebarDlg dialog(cad.link, nullptr);
    MakeOddCrank(dialog);
    const int odd = dialog.GetOddBentLength();
    // The next multiple of 10 above the odd length: 123, for example, gives (12 + 1) x 10 = 130.
    const int up = (odd / 10 + 1) * 10;
    ASSERT_TRUE(dialog.StepBentLength(up));
    EXPECT_EQ(dialog.GetOddBentLength(), 0); // now a multiple of 10

    // Stepping the offset never reaches such a length: the steps end and the offset is as it was.
    MakeOddCrank(dialog);
    // Kept after the new crank is made, as MakeOddCrank itself changes the offset.
    const int sd = dialog.Spot().shape.sd;
    EXPECT_FALSE(dialog.StepBentLength(1000000));
    EXPECT_EQ(dialog.Spot().shape.sd, sd);
}

} // namespace
} // namespace kestrane
