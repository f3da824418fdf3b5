// The pit command in the real host by a scripted user, up to its dialog.
#include "barlist/bar_list.h"
#include "cadlink/pick_requests.h"
#include "host/database/database.h"
#include "host/database/shapes.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/pit_sheet_layout.h"
#include "members/footing/rb_pit.h"
#include "members/footing/ui/pit_command.h"
#include "model/object_edit_state.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "rebar/rebar.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/option_sheet.h"

#include <QApplication>
#include <QPushButton>

#include <QDialog>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// Stands in for the application's services while a test runs, so that work asking for the CAD
// context is run as a command of the test drawing. The helpers below read the results back out of
// that drawing.
struct PitCommand : testing::Test, ApplicationServices {
    FootingSite fixture;
    ScriptedPrompts prompts;
    TestCad cad;
    ApplicationServices* before = nullptr;

    PitCommand()
    {
        // The expected line lengths depend on the paper size, so it is fixed here rather than
        // taken from whatever the shared environment holds.
        GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
        before = InstallServices(this);
    }
    // The destructor's body runs before the members are destroyed, so the previous services are
    // back in place while cad still exists.
    ~PitCommand() override { InstallServices(before); }

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    std::vector<QString> Texts()
    {
        std::vector<QString> texts;
        // FindShape gives null for an entity of another shape, so the condition filters as well as
        // converts.
        for (const drafter::ObjectId id : cad.Db().Entities())
            if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
                texts.push_back(text->text);
        return texts;
    }

    bool HasText(const QString& wanted) { return std::ranges::count(Texts(), wanted) > 0; }

    /// What the dimensions measure, to the millimetre.
    std::vector<long> DimensionLengths()
    {
        std::vector<long> lengths;
        // The length is taken between the two measured points and rounded, so a tiny
        // floating-point error does not spoil the exact comparison with whole millimetres.
        for (const drafter::ObjectId id : cad.Db().Entities())
            if (const auto* dimension = cad.Db().FindShape<drafter::Dimension>(id))
                lengths.push_back(std::lround(GetDistance(dimension->first, dimension->second)));
        return lengths;
    }

    /// The longest line drawn: the panel grid's, three panels across.
    double LongestLine()
    {
        // Stays 0 in a drawing without lines, which then fails the comparison with the grid's
        // width.
        double longest = 0;
        for (const drafter::ObjectId id : cad.Db().Entities())
            if (const auto* line = cad.Db().FindShape<drafter::Line>(id))
                longest = std::max(longest, GetDistance(line->start, line->end));
        return longest;
    }

    // One line of the schedule. The defaulted comparison goes through the fields as declared:
    // shape, then diameter, length and count. Reordering them changes the sort and the meaning of
    // the braced rows in the tests.
    struct Row {
        int shape;
        int diameter;
        int length;
        int count;
        bool operator==(const Row&) const = default;
        auto operator<=>(const Row&) const = default;
    };

    /// The bending schedule of the tags in the drawing.
    std::vector<Row> Schedule()
    {
        // The entities have to be collected inside a command. If the selection yields nothing, an
        // empty list goes on, and the tests fail on an absent row instead of on an empty optional.
        UcEntList tags = cad.FromCommand([&] {
            return GetEntDataOfKinds(cad.link, {EntKind::Insert, EntKind::LwPolyline},
                                     {.application = kTagApplication, .onlyWithXData = true})
                .value_or(UcEntList());
        });
        UcBarList list;
        list.AddTags(tags, MergeMode::Separate);
        std::vector<Row> rows;
        // The values are copied out because the bar list ends with this function.
        for (const UcRebar* bar : list.GetItems())
            rows.push_back({bar->shapeCode, bar->barSize.diameter, bar->GetLength(), bar->GetTotalCount()});
        std::ranges::sort(rows);
        return rows;
    }
};

// Lets PrintToString write the rows readably when a check fails, for example a row ending in "D13
// L2600 x2".
std::ostream& operator<<(std::ostream& out, const PitCommand::Row& row)
{
    return out << row.shape << " D" << row.diameter << " L" << row.length << " x" << row.count;
}

TEST_F(PitCommand, APitGivenInTheHostOpensItsDialogWithItsDepthAndThickness)
{
    // A depth beyond any building is asked again, with its range.
    cad.user.Click({0, 0}).Click({2000, 1500}).Enter().Type(u"99,999,999"_s).Enter().Type(u"400"_s);
    // The user's answers are queued before the command starts. The refused depth is followed by
    // Enter, which takes the offered 1500, and 400 answers the thickness. The 0 is a dummy, since
    // FromCommand passes on its callable's result.
    cad.FromCommand([&] {
        RunPitCommand(cad.link, nullptr);
        return 0;
    });
    EXPECT_EQ(cad.printed.count(u"피트 깊이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s), 1)
        << cad.printed.toStdString();
    std::vector<QString> seen;
    EditContext mode = EditContext::Normal;
    {
        // The dialog opens after the command has returned, so the script can still be set up here.
        // The edit mode is noted inside the step because it is back to Normal once the sheet has
        // closed.
        ModalScript script({[&](QWidget& sheet) {
            mode = GetEditState().mode;
            for (const OptionPageEntry& entry : static_cast<COptionMainDlg&>(sheet).Pages())
                seen.push_back(entry.caption);
            seen.push_back(TextOf(sheet, "depth"));
            seen.push_back(TextOf(sheet, "footingThickness"));
            ShowSheetPage(sheet, u"21"_s);
            seen.push_back(TextOf(sheet, "chairHeight"));
            ShowSheetPage(sheet, u"23"_s);
            seen.push_back(TextOf(sheet, "matTopBar"));
            seen.push_back(TextOf(sheet, "wallBarHeight"));
            static_cast<QDialog&>(sheet).reject();
        }});
        // A filled list alone shows that the sheet was opened; the mode returning to Normal shows
        // that its rejection has been dealt with too. The script must live until then.
        WaitUntil([&seen] { return !seen.empty() && GetEditState().mode == EditContext::Normal; });
    }
    EXPECT_EQ(mode, EditContext::Creating);
    EXPECT_EQ(GetEditState().mode, EditContext::Normal);
    // In the order collected: seven page captions, then depth, footing thickness, chair height,
    // mat top bar and wall bar height.
    const std::vector<QString> expected = {u"구조물"_s,     u"부재속성"_s,   u"철근배근"_s, u"슬라브배근"_s,
                                           u"벽체수평근"_s, u"벽체수직근"_s, u"시공철근"_s, u"1500"_s,
                                           u"400"_s,        u"160"_s,        u"*19"_s,      u"1570"_s};
    EXPECT_EQ(seen, expected);
    // Nothing went to the floor.
    EXPECT_TRUE(fixture.GetFloor().GetMemberCount() == 0);
}

TEST_F(PitCommand, ItsCommandBarGoesWhenTheCommandEnds)
{
    // Two ways out: Escape at the first prompt, and Escape after both corners are given, when the
    // command is already further on.
    for (const bool escaped : {true, false}) {
        SCOPED_TRACE(escaped);
        if (escaped)
            cad.user.Escape();
        else
            cad.user.Click({0, 0}).Click({2000, 1500}).Escape();
        cad.FromCommand([&] {
            RunPitCommand(cad.link, nullptr);
            return 0;
        });
        // Lets pending work finish, so that the bar is looked for after the command has fully
        // ended.
        cad.Settle();
        EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr);
    }
}

TEST_F(PitCommand, TheDrawingButtonDrawsTheNinePanelSheetWhereTheUserDragsItAndEndsTheDialog)
{
    // The first Enter passes the prompt before the depth, the second takes the offered depth of
    // 1500, and 400 is the thickness.
    cad.user.Click({0, 0}).Click({2000, 1500}).Enter().Enter().Type(u"400"_s);
    cad.FromCommand([&] {
        RunPitCommand(cad.link, nullptr);
        return 0;
    });
    bool closed = false;
    bool drawEnabled = false;
    {
        ModalScript script({[&](QWidget& window) {
            auto& sheet = static_cast<COptionMainDlg&>(window);
            // The button itself has to end the dialog, so closing is observed through the signal
            // and not assumed after the click.
            QObject::connect(&sheet, &QDialog::finished, [&] { closed = true; });
            ShowSheetPage(sheet, u"22"_s);
            Click(sheet, "shearOn");
            ShowSheetPage(sheet, u"24"_s);
            Click(sheet, "anchorOn");
            Click(sheet, "widthOn");
            // A change waits for Apply before the sheet draws again.
            if (Find<QPushButton>(sheet, "apply")->isEnabled())
                Click(sheet, "apply");
            drawEnabled = Find<QPushButton>(sheet, "drawRebar")->isEnabled();
            // Where the sheet's upper left corner goes.
            cad.user.Click({10000, 0});
            if (drawEnabled)
                Click(sheet, "drawRebar");
            else
                static_cast<QDialog&>(sheet).reject();
            // If the button stayed disabled, the sheet is rejected above so that the wait below
            // ends and the failure is reported by the check on drawEnabled.
            QApplication::processEvents();
        }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 30000));
    }
    EXPECT_TRUE(drawEnabled);
    for (const char16_t* title :
         {u"[구조평면]", u"[기초 상부근]", u"[기초 하부근]", u"[SECTION]", u"[벽체 내측수평근]",
          u"[벽체 외측수평근]", u"[벽체 수직근]", u"[우마근]", u"[시공철근]"})
        EXPECT_TRUE(HasText(QString::fromUtf16(title))) << QString::fromUtf16(title).toStdString();
    // The seven plans: the outer outline 2800 x 2300 round the walls of 400.
    for (const long length : {2800L, 2300L, 2000L, 1500L, 400L})
        EXPECT_GE(std::ranges::count(DimensionLengths(), length), 7) << length;
    // The sum comes to 166, and the drawing states it as 160, so the chair height is cut down to a
    // multiple of ten.
    EXPECT_TRUE(HasText(u"160 = 400-50-80-22*3-19*2"_s));
    EXPECT_TRUE(HasText(u"270 = 400-50-80"_s));
    // At 1:50 on A1 the grid spans three panels of 233.67 mm.
    EXPECT_NEAR(LongestLine(), 3 * kPitPanelWidth * 50, 1);

    const std::vector<Row> rows = Schedule();
    const auto has = [&](const Row& row) { return std::ranges::count(rows, row) > 0; };
    // The anchor bars along the 2800 x 2300 outer outline less 100 at both ends.
    // The schedule lists the fixing bars' shapes 2101, 2318 and 2306 as its catalogue's.
    constexpr int kAnchorShape = u"G1001"_shape;
    constexpr int kWidthShape = u"G2018"_shape;
    constexpr int kShearShape = u"G2006"_shape;
    // Outside, the walls measure 2000 + 2*400 = 2800 by 1500 + 2*400 = 2300. Less 100 at both
    // ends, that leaves 2600 and 2100, with two bars in each direction.
    EXPECT_TRUE(has({kAnchorShape, 13, 2600, 2})) << ::testing::PrintToString(rows);
    EXPECT_TRUE(has({kAnchorShape, 13, 2100, 2})) << ::testing::PrintToString(rows);
    EXPECT_TRUE(std::ranges::any_of(rows, [](const Row& row) {
        return row.shape == kWidthShape && row.count == 8;
    })) << ::testing::PrintToString(rows);
    // The wall shear bars on a grid of 600 over the 7000 of the walls and the whole depth.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const Row& row) {
        return row.shape == kShearShape && row.count == 36;
    })) << ::testing::PrintToString(rows);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"pit_sheet_a1"_s, {2000, 1420}, 0.02));
    EXPECT_EQ(fixture.GetFloor().GetMemberCount(), 0) << "the pit stays off the floor";
}

TEST_F(PitCommand, OnA3TheSheetIsHalfAsLargeAndPlacingOnlyDrawsNothing)
{
    // Overrides the A1 set by the fixture. The environment is shared beyond this test, so the last
    // line sets A1 again; the checks in between are EXPECTs, which do not leave the test early.
    GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A3));
    QoPIT pit;
    // The same pit as the command tests enter by hand, built directly so that the sheet can be
    // drawn without the dialog.
    pit.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), true);
    pit.SetTopLevel(0);
    pit.SetBottomLevel(-1500);
    pit.SetThickness(400, 400);
    RbPIT rebar;
    rebar.AddMember(&pit);
    UcPoint point;
    const std::size_t before = cad.Db().Entities().size();
    // Answers the PlaceOnly call. The AtPoint call needs no click, since it starts from the point
    // which the first call filled in.
    cad.user.Click({5000, 5000});
    EXPECT_TRUE(cad.FromCommand(
        [&] { return rebar.DrawPitSheet(cad.link, nullptr, point, PitSheetMode::PlaceOnly); }));
    EXPECT_EQ(point, UcPoint(5000, 5000));
    EXPECT_EQ(cad.Db().Entities().size(), before);

    // The point goes in as the sheet's corner and comes back moved to the right by one sheet
    // width, ready for another sheet.
    EXPECT_TRUE(
        cad.FromCommand([&] { return rebar.DrawPitSheet(cad.link, nullptr, point, PitSheetMode::AtPoint); }));
    // The plan of 2800 x 2300 with its dimensions fits a panel of A3 at 1:50 too.
    EXPECT_NEAR(point.x, 5000 + kPitSheetWidth * 0.5 * 50, 1e-6) << "the next sheet goes to the right";
    // Half of the A1 grid: 3 * 233.67 * 0.5 * 50 is about 17525. A sheet left behind by the
    // PlaceOnly call at full size would show up here as a longer line.
    EXPECT_NEAR(LongestLine(), 3 * kPitPanelWidth * 0.5 * 50, 1);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"pit_sheet_a3"_s, {2000, 1420}, 0.02));
    GetDrawingEnvironment().SetInt(DrawingOption::TitleSheet, static_cast<int>(PaperSize::A1));
}

TEST_F(PitCommand, EscapeAtTheDepthLeavesNoPitAndNoDialog)
{
    cad.user.Click({0, 0}).Click({2000, 1500}).Enter().Escape();
    cad.FromCommand([&] {
        RunPitCommand(cad.link, nullptr);
        return 0;
    });
    {
        // The dialog would open only after the command has returned, so the test waits a moment
        // before concluding that none comes. The script has no steps, as no window is expected.
        ModalScript script;
        QTest::qWait(300);
    }
    EXPECT_TRUE(fixture.GetFloor().GetMemberCount() == 0);
    EXPECT_TRUE(Texts().empty()) << "nothing drawn";
}

} // namespace
} // namespace kestrane
