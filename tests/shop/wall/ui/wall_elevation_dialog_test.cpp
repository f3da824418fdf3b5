// The wall elevation's dialog through the real host: a drawn wall picked by its tag, openings entered in
// the drawing and edited in the wall opening dialog, and the elevation dragged into the drawing on OK.
#include "shop/wall/ui/wall_elevation_dialog.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "members/wall/ui/wall_opening_dialog.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "shop/wall/ui/wall_tag_groups.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "support/widgets/driver.h"
#include "support/widgets/leaving_fields.h"
#include "tags/tag_xdata.h"
#include "widgets/grid/grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

using Dialog = std::unique_ptr<CShopWallElevDlg>;

/// The 4000 wall W1 on 1F, linked, vertical D16@200 and horizontal D13@250, under a storey of 3000.
class WallElevationDialogTest : public testing::Test {
protected:
    TestSite site;
    // Stands in for the host. Input given to cad.user is queued and consumed by the next command
    // or dialog action that asks for it, so each test queues its picks and typed values before the
    // call that reads them.
    TestCad cad;

    // Sets up the floor, the tag groups and the W1 type before drawing the wall. The type must be
    // in the schedule for the drawn tag to lead to a dialog; once the settings are replaced with
    // empty ones, the same tag is refused.
    WallElevationDialogTest()
    {
        site.GetBuilding().SetCurrentFloorNo(1);
        // The girders over the wall are 200 deep, as thick as the slab.
        for (FloorTableRow& row : site.GetBuilding().settings.floorTable)
            row.beamDepth = 200;
        RegisterWallShopTagGroups();
        AddW1(site.GetBuilding().settings);
        DrawW1(cad, 4000);
    }

    // Queues the click on the wall's tag and the confirming Enter, then runs the command that
    // reads them. Input a test has queued earlier is read first, which is how a wrong pick is put
    // ahead of the right one. The result is null when no dialog opens, so callers check it before
    // use.
    Dialog OpenOnTag()
    {
        cad.user.Click(WallTagPoint(cad)).Enter();
        return Dialog(cad.FromCommand([&] { return OpenWallElevation(cad.link, nullptr); }));
    }

    // Row 0 is the heading, so opening i of the elevation stands in row i + 1.
    std::vector<QString> Row(const CShopWallElevDlg& dialog, int row)
    {
        std::vector<QString> texts;
        for (int col = 0; col < 4; ++col)
            texts.push_back(dialog.Grid()->GetItemText(row, col));
        return texts;
    }

    // Leaves out the temporary layer, so highlights that come and go do not change the count and a
    // difference means the drawing itself changed.
    int CountDrawn()
    {
        return static_cast<int>(cad.Db().Entities().size()) - cad.CountOnLayer(kTemporaryLayer);
    }
};

TEST_F(WallElevationDialogTest, AHorizontalBarTagIsAskedAgainForAVerticalOne)
{
    // Draws a second wall, 3000 long and 200 thick at y 3000 to 3200, clear of the fixture's wall
    // at the origin, because a horizontal-bar tag has to exist before it can be picked wrongly.
    VyShopWallHorz horizontal;
    UcDblLine faces;
    faces.SetFromFaces(UcCurve({0, 3000}, {3000, 3000}), UcCurve({0, 3200}, {3000, 3200}));
    horizontal.Reset(u"W1"_s, 1);
    horizontal.SetFacesAndNormalize(faces, false);
    horizontal.UpdateEndDims(wall_end::kBoth);
    horizontal.UpdateCounts();
    horizontal.BuildDrawing(VyShopWallHorz::kWithRecord);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, horizontal.maker); }).has_value());
    std::optional<UcPoint> horizontalTag;
    // If several tags belong to the horizontal group, the last one found is used.
    for (const UcEnt& tag : DrawnTags(cad))
        if (GetTagGroupCode(tag) == TagGroup::WallHorizontal)
            horizontalTag = tag.points[0];
    ASSERT_TRUE(horizontalTag);

    // Queued ahead of the clicks in OpenOnTag, so the one command sees the wrong tag first,
    // refuses it and asks again.
    cad.user.Click(*horizontalTag);
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog) << "the vertical-bar tag picked after it opens the dialog";
    EXPECT_EQ(cad.printed.count(u"벽체 수직근의 태그그룹이 아닙니다. 수직근 태그그룹을 선택하십시오."_s), 1)
        << cad.printed.right(300).toStdString();
}

TEST_F(WallElevationDialogTest, OkRefusesACoverOrZoneThatIsNoSizeAndDrawsNothing)
{
    ScriptedPrompts prompts;
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    Show(*dialog);
    // The baseline is taken with the dialog already shown, so only what OK adds could alter it.
    const int drawn = CountDrawn();
    for (const char* field : {"faceCover1", "faceCover2", "endCover", "topCover", "bottomCover", "topZone"}) {
        // The valid text is kept and typed back after the three wrong ones. Otherwise the field
        // would still be refused when the next one is tried, and the focus check would find the
        // wrong field.
        const QString shown = TextOf(*dialog, field);
        for (const QString& wrong : {u"abc"_s, u"-1"_s, QString()}) {
            SCOPED_TRACE((field + u" \""_s + wrong + u'"').toStdString());
            Type(*dialog, field, wrong);
            // Comparing with the count before the click proves that each OK gives exactly one
            // message, not one for every field.
            const qsizetype told = prompts.Texts().size();
            cad.InCommand([&] { Click(*dialog, "ok"); });
            ASSERT_EQ(prompts.Texts().size(), told + 1);
            EXPECT_TRUE(prompts.Texts().back().endsWith(u"0~100000 사이의 정수를 입력하십시오."_s))
                << prompts.Texts().back().toStdString();
            EXPECT_TRUE(dialog->isVisible());
            // The refused field gets the keyboard, so the user can correct it straight away.
            EXPECT_EQ(dialog->focusWidget(), Find<QLineEdit>(*dialog, field));
            EXPECT_EQ(CountDrawn(), drawn);
        }
        Type(*dialog, field, shown);
    }
}

TEST_F(WallElevationDialogTest, ANumberRefusedAsItsFieldIsLeftIsToldAtOnceAndStaysAsTyped)
{
    ScriptedPrompts prompts;
    // Both variables are declared outside the callbacks because these capture them by reference:
    // open fills them, and unchanged and close use them later. The elevation must keep its zone of
    // 200 while -200 is typed in the field.
    Dialog dialog;
    int drawn = 0;
    ExpectRefusedWhenLeft({
        .open = [&]() -> QWidget* {
            dialog = OpenOnTag();
            if (dialog)
                Show(*dialog);
            drawn = CountDrawn();
            return dialog.get();
        },
        .close = [&] { cad.InCommand([&] { dialog.reset(); }); },
        .inCommand = [&](const std::function<void()>& step) { cad.InCommand(step); },
        .field = "topZone",
        .other = "bottomCover",
        .picture = "planPicture",
        .wrong = u"-200"_s,
        .unchanged = [&] { return dialog->Elevation().wall->topZone == 200 && CountDrawn() == drawn; },
    });
}

TEST_F(WallElevationDialogTest, ClosingItWhileAZoneIsTypedReadsNothingMore)
{
    // Closing hides the window, which ends the typing in the field that has the keyboard; by then the
    // dialog's elevation is gone, so nothing may read or preview it.
    for (int round = 0; round < 5; ++round) {
        Dialog dialog = OpenOnTag();
        ASSERT_TRUE(dialog);
        Show(*dialog);
        auto* zone = Find<QLineEdit>(*dialog, "topZone");
        zone->setFocus(Qt::OtherFocusReason);
        // Without the keyboard in the field, hiding the window would end no typing and the test
        // would pass without reaching the case it is for.
        ASSERT_TRUE(WaitUntil([&] { return QApplication::focusWidget() == zone; }));
        Type(*dialog, "topZone", u"300"_s);
        dialog.reset();
        // Delivers events still queued after the dialog is destroyed, so a late read of it would
        // happen inside this round.
        QCoreApplication::processEvents();
    }
}

TEST_F(WallElevationDialogTest, AnOpeningStoppedAtTheSillShowsAndSetEditsIt)
{
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(TextOf(*dialog, "storey"), u"3000"_s);
    EXPECT_EQ(TextOf(*dialog, "memberName"), u"W1"_s);
    EXPECT_EQ(TextOf(*dialog, "topZone"), u"200"_s);
    EXPECT_EQ(dialog->Grid()->GetRowCount(), 1) << "only the heading";

    // Stopped at the sill, the opening keeps the proposed sill and height, and shows.
    cad.user.Click({1000, 0}).Click({2000, 0}).Escape();
    // The clicks at 1000 and 2000 give the width of 1000. Escape then answers the sill question,
    // so sill and height both stay at the proposed 1000.
    Click(*dialog, "add");
    cad.Settle();
    ASSERT_EQ(dialog->Grid()->GetRowCount(), 2);
    EXPECT_EQ(Row(*dialog, 1), (std::vector<QString>{u"1"_s, u"1000"_s, u"1000"_s, u"1000 x 1000"_s}));
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0) << "its outline is highlighted";

    // Picked backwards on the second face, away from the bars' dots that the host snaps to.
    cad.user.Click({3400, 200}).Click({2600, 200}).Type(u"800"_s).Type(u"1200"_s);
    Click(*dialog, "add");
    cad.Settle();
    ASSERT_EQ(dialog->Elevation().openings.GetCount(), 2);
    // The values are left, right, bottom and top. The points picked from right to left are put in
    // order, and the top is the sill plus the height: 800 + 1200 = 2000.
    EXPECT_EQ(dialog->Elevation().openings[1], (WallOpening{2600, 3400, 800, 2000}));
    CheckLooks(*dialog, u"wall_elevation_dialog"_s);

    ClickGridCell(*dialog->Grid(), 1, 0);
    WallOpeningInput shown;
    {
        // The script has to be in place before the click on "set", because the modal dialog holds
        // that call until it closes. The values are copied before the width is typed, so they show
        // what the dialog opened with. The cast to a reference throws if another window appears.
        ModalScript script({[&](QWidget& window) {
            auto& opening = dynamic_cast<CRbWallOpenDlg&>(window);
            shown = opening.values;
            Type(window, "width", u"1500"_s);
            Click(window, "ok");
        }});
        Click(*dialog, "set");
    }
    EXPECT_EQ(shown.pointDistance, 1000);
    EXPECT_EQ(shown.width, 1000);
    EXPECT_EQ(shown.sillHeight, 1000);
    EXPECT_EQ(shown.openingHeight, 1000);
    // A new width moves the right edge only: 1000 + 1500 = 2500, while left, bottom and top stay.
    EXPECT_EQ(dialog->Elevation().openings[0], (WallOpening{1000, 2500, 1000, 2000}));
    EXPECT_EQ(Row(*dialog, 1)[3], u"1500 x 1000"_s);

    // OK drags the elevation into place; the highlights go.
    const int before = CountDrawn();
    // This click is the point where the dragged elevation is dropped, so it is queued before OK
    // starts the drag.
    cad.user.Click({0, -6000});
    cad.InCommand([&] {
        Click(*dialog, "ok");
        dialog.reset();
    });
    EXPECT_GT(CountDrawn(), before);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr);
    EXPECT_TRUE(
        drafter::test::SaveDrawingPicture(cad.Db(), u"wall_elevation_drawn"_s, {1800, 1400}, 0.03, true));
}

TEST_F(WallElevationDialogTest, DeletingTheSelectedRowsKeepsTheOthersInOrder)
{
    Dialog dialog = OpenOnTag();
    ASSERT_TRUE(dialog);
    for (const int left : {500, 1500, 2500})
        dialog->Elevation().AddOpening(left, 500, 1000, 1000);
    // The openings were added to the elevation directly, so the grid has to be filled again before
    // its rows can be clicked.
    dialog->FillOpeningGrid(false);
    ClickGridCell(*dialog->Grid(), 1, 0);
    // Control adds row 3 to the selection instead of replacing row 1.
    ClickGridCell(*dialog->Grid(), 3, 0, Qt::ControlModifier);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    Click(*dialog, "delete");
    cad.Settle();
    ASSERT_EQ(dialog->Elevation().openings.GetCount(), 1);
    // Rows 1 and 3 are openings 0 and 2. Removing opening 0 moves the others down by one, so
    // finding 1500 left shows that the right two went. Its row number changes from 2 to 1.
    EXPECT_EQ(dialog->Elevation().openings[0].left, 1500);
    EXPECT_EQ(Row(*dialog, 1)[0], u"1"_s);

    cad.InCommand([&] {
        Click(*dialog, "cancel");
        dialog.reset();
    });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(WallElevationDialogTest, AVerticalBarTagOfNoScheduledWallIsToldAndAskedAgain)
{
    // The wall's type is gone from the member schedule, as a plan sheet's tags read none.
    site.GetBuilding().settings = StdSettingsDB{};
    // The click is refused and the pick asked again; Escape answers that second question and ends
    // the command without a dialog.
    cad.user.Click(WallTagPoint(cad)).Escape();
    Dialog dialog(cad.FromCommand([&] { return OpenWallElevation(cad.link, nullptr); }));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(cad.printed.count(u"부재일람표의 벽체로 그린 벽체 수직근의 태그그룹이 아닙니다."_s), 1)
        << cad.printed.right(300).toStdString();
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(WallElevationDialogTest, APointThatHitsNothingIsAskedAgainAndEnterAloneEnds)
{
    const QString prompt = GetMessageText(Message::SelectTagGroup).trimmed();
    // Typed far from every entity, as a detailer types a point by its coordinates.
    cad.user.Type(u"88000,38000"_s);
    Dialog dialog = OpenOnTag();
    EXPECT_TRUE(dialog) << "the tag picked after the point opens the dialog";
    // One prompt for the point that hit nothing and one for the pick that followed.
    EXPECT_EQ(cad.printed.count(prompt), 2) << cad.printed.right(300).toStdString();
    dialog.reset();

    // Cleared so that the count below covers the second command alone.
    cad.printed.clear();
    cad.user.Type(u"88000,38000"_s).Enter();
    dialog.reset(cad.FromCommand([&] { return OpenWallElevation(cad.link, nullptr); }));
    EXPECT_FALSE(dialog);
    EXPECT_EQ(cad.printed.count(prompt), 2) << cad.printed.right(300).toStdString();
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(WallElevationDialogTest, EscapeAtTheWallOpensNothing)
{
    const UcPoint tag = WallTagPoint(cad);
    // Counts the temporary layer too, as no dialog is open to hold a highlight, so anything left
    // behind would show.
    const std::size_t drawn = cad.Db().Entities().size();
    // Escape at the pick, and at the Enter that confirms the highlighted wall.
    for (const bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "confirm" : "pick");
        // In the second round the wall is picked first, so Escape comes where OpenOnTag would give
        // Enter.
        if (picked)
            cad.user.Click(tag);
        cad.user.Escape();
        Dialog dialog(cad.FromCommand([&] { return OpenWallElevation(cad.link, nullptr); }));
        EXPECT_FALSE(dialog);
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
        EXPECT_EQ(cad.Db().Entities().size(), drawn);
        EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr) << "the command bar stays up";
    }
}

} // namespace
} // namespace kestrane
