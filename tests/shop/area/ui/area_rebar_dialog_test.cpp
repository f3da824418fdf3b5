/*
 * Opens the rebar dialog in its area, polygon and mat variants, drives its widgets by object name
 * and checks the area object the dialog edits, the entities in the drawing and the settings files.
 * Tests about values alone fill a dialog without a drawing link. Those that draw set up a site, a
 * test drawing and a host context first, run previews inside a host command and let the host
 * settle before reading the result. A dialog is set to its kind, given its geometry and has its
 * controls filled before it is shown. Preview entities stand on the temporary layer, and OK or
 * Cancel must leave that layer empty.
 */
#include "shop/area/ui/area_rebar_dialog.h"

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "host/database/database.h"
#include "model/building_object.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/area_records.h"
#include "shop/area/drawn_area_groups.h"
#include "shop/area/ui/area_host_context.h"
#include "shop/area/ui/coupler_dialog.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/korean_desktop.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/application_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QPushButton>

#include <map>

#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// The first rectangle of the area commands: 5160 by 2160, bars along x.
void SetFirstRectangle(VyShopRect& area)
{
    // The axis runs along x at half the width, 2160 / 2 = 1080. Seen from its start the right side
    // is y = 0 and the left side y = 2160, so the corner points must change together with the
    // axis.
    area.axisStart = {0, 1080};
    area.axisEnd = {5160, 1080};
    area.startRight = {0, 0};
    area.endRight = {5160, 0};
    area.startLeft = {0, 2160};
    area.endLeft = {5160, 2160};
}

// Counts the small circles in the whole database, whatever their layer. In these tests a preview
// adds none and a group drawn for good adds two, so the count tells how many finished groups the
// drawing holds and whether an old one was left behind.
int CountMarkerCircles(TestCad& cad)
{
    int count = 0;
    for (const auto id : cad.Db().Entities()) {
        const auto* entity = cad.Db().Find(id);
        // get_if gives null for an entity of another shape, so the radius is read for circles
        // alone.
        if (const auto* circle = std::get_if<drafter::Circle>(&entity->shape);
            circle && circle->radius <= 0.051)
            ++count;
    }
    return count;
}

QCheckBox* Check(const QWidget& dialog, const char* name)
{
    return Find<QCheckBox>(dialog, name);
}

/// Fills the dialog of a new rectangle as the command fills it, linked to the drawing where given.
void FillFirstRectangle(CShopRectRebarDlg& dialog, UcCadLink* link = nullptr, int kind = area_kind::kRect)
{
    // A reference into the dialog, so what is written here is what the dialog shows and lays out.
    // Without a link the dialog has no drawing from this helper, which is enough for tests that
    // look at values and widgets.
    VyShopRect& area = dialog.GetArea();
    if (link)
        area.link = link;
    dialog.SetupKind(kind);
    SetFirstRectangle(area);
    // Comes after the corners and the axis are set, and before the controls are filled, so that
    // the controls show the lengths belonging to this rectangle.
    area.UpdateEndLengths(true);
    dialog.InitControls();
    dialog.UpdateTypePicture();
    dialog.RefreshControls();
}

/// A dialog of a new rectangle, its controls filled as the command fills them.
struct OpenDialog {
    // The members are complete before this body runs, so the site already exists while the dialog
    // is filled.
    explicit OpenDialog(int kind = area_kind::kRect) { FillFirstRectangle(dialog, nullptr, kind); }

    // Declared before the dialog, so it is constructed first and destroyed last. Swapping the two
    // members would build the dialog without its site.
    TestSite site;
    CShopRectRebarDlg dialog;
};

// Neither SetupKind nor InitControls is called here, so the values are those of the constructor.
// The ready state is still Filling because nothing has completed the set-up.
TEST(AreaRebarDialog, ANewDialogHoldsASlabsBottomBarsWithTheStandardCover)
{
    TestSite site;
    CShopRectRebarDlg dialog;
    const VyShopRect& area = dialog.GetArea();
    EXPECT_EQ(area.name, u"MF1"_s);
    EXPECT_EQ(area.GetMemberKindCode(), 3);
    EXPECT_EQ(area.GetFace(), 2);
    EXPECT_EQ(area.coverStart, 80);
    EXPECT_EQ(area.coverSideFirst, 80);
    EXPECT_EQ(area.barSize.diameter, 16);
    EXPECT_EQ(dialog.windowTitle(), u"영역배근"_s);
    EXPECT_EQ(dialog.GetReadyState(), AreaDialogReady::Filling);
}

TEST(AreaRebarDialog, ItsMemberKindsReadKoreanOnAKoreanDesktopAndStandForTheirKinds)
{
    // Must stand before the dialog, so that the dialog is built while the Korean desktop is in
    // force.
    const KoreanDesktop korean;
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    Show(dialog);
    const auto* kinds = Find<QComboBox>(dialog, "memberList");
    QStringList names;
    for (int entry = 0; entry < kinds->count(); ++entry)
        names << kinds->itemText(entry);
    EXPECT_EQ(names, (QStringList{u"매트"_s, u"벽체(H)"_s, u"벽체(V)"_s, u"벽체(H2)"_s, u"벽체(V2)"_s, u"기둥"_s,
                                  u"거더"_s, u"슬라브"_s}));
    EXPECT_EQ(Find<QPushButton>(dialog, "couplerButton")->text(), u"설정 .."_s);
    CheckLooks(dialog, u"area_rebar_korean"_s);
    // The entry is the sixth of the list and gives kind code 6; a new dialog starts with code 3,
    // so the choice must really have reached the area.
    Choose(dialog, "memberList", u"기둥"_s);
    EXPECT_EQ(dialog.GetArea().GetMemberKindCode(), 6);
}

TEST(AreaRebarDialog, SpacingNoneSwitchesToTheCountOfTheLastLayout)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    // Nothing is laid out without a drawing, so the count a layout would have left is planted by
    // hand.
    area.bars.bar.count = 11;
    Show(dialog);
    Choose(dialog, "spacingList", u"NONE"_s);
    // The old spacing is kept with its sign turned, 200 becoming -200, which marks it as switched
    // off without losing it. Clicking the count check off again turns -200 back into 200 and
    // clears the count from 11 to 0.
    EXPECT_EQ(area.spacing, -200);
    EXPECT_EQ(area.barCount, 11);
    EXPECT_TRUE(Check(dialog, "countCheck")->isChecked());

    Click(dialog, "countCheck");
    EXPECT_EQ(area.barCount, 0);
    EXPECT_EQ(area.spacing, 200);
}

// One check sets both ends, each with its own code: 2 at the start and 3 at the end. The coupler
// list is then shown and the bend edit hidden; a second click takes both codes back to 0.
TEST(AreaRebarDialog, CouplerEndsGoOnTheStraightEnds)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    Click(dialog, "couplerEndsCheck");
    EXPECT_EQ(area.couplerStart, 2);
    EXPECT_EQ(area.couplerEnd, 3);
    EXPECT_TRUE(Find<QWidget>(dialog, "startCouplerList")->isVisible());
    EXPECT_FALSE(Find<QWidget>(dialog, "bendStartEdit")->isVisible());
    Click(dialog, "couplerEndsCheck");
    EXPECT_EQ(area.couplerStart, 0);
    EXPECT_EQ(area.couplerEnd, 0);
}

TEST(AreaRebarDialog, ASplitSwitchedOnWhereNoneWasIsTheCentreLap)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    // Set past the controls, so RefreshControls must follow for the check to show the split as off
    // before it is clicked.
    area.lapSplitMode = shop_lap_split::kNone;
    dialog.RefreshControls();
    Show(dialog);
    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    Click(dialog, "lapSplitCheck");
    EXPECT_EQ(area.lapSplitMode, shop_lap_split::kCentreLap);
    EXPECT_TRUE(Check(dialog, "centreLapCheck")->isChecked());
    CheckLooks(dialog, u"area_rebar_dialog_options"_s);
    Click(dialog, "lapSplitCheck");
    EXPECT_EQ(area.lapSplitMode, shop_lap_split::kNone);
    // Switched off, the split value is negative rather than zero, so code that reads it has to
    // look at the mode or the sign first.
    EXPECT_LT(area.lapSplitValue, 0);
}

TEST(AreaRebarDialog, LineWidthsAreHundredthsOfAMillimetre)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    Choose(dialog, "lineWidthList", u"0.05"_s);
    EXPECT_EQ(area.lineWidth, 5);
    Click(dialog, "lineWidthCheck");
    EXPECT_EQ(area.lineWidth, 0);
    Click(dialog, "lineWidthCheck");
    // Switching the width off stores 0 and forgets the choice: switched on again it is 15, that is
    // 0.15 mm, and not the 5 chosen before.
    EXPECT_EQ(area.lineWidth, 15);
}

TEST(AreaRebarDialog, TheBentLengthIsRoundedToTensEitherWay)
{
    struct Case {
        int choice;
        int proposed;
        int stored;
    };
    // The numbers follow a 45 degree slope. A height of 200 gives a length of 200 x 1.4142 =
    // 282.8, which rounds up to 290 or down to 280. The stored height is worked back from that:
    // 290 / 1.4142 = 205.06 gives 205, and 280 / 1.4142 = 197.99 gives 198, so the height is
    // rounded and not cut off.
    for (const Case c : {Case{0, 290, 205}, Case{1, 280, 198}}) {
        OpenDialog open;
        CShopRectRebarDlg& dialog = open.dialog;
        VyShopRect& area = dialog.GetArea();
        area.bentHeight = 200;
        area.bendPositions.Add(2000);
        dialog.RefreshControls();
        Show(dialog);
        Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
        ScriptedPrompts prompts;
        prompts.WillAnswer(Answer::Yes);
        // The script has to be in place before the click below, because the click does not return
        // while the menu is open. The same holds for the answer to the question that follows the
        // menu.
        ModalScript script({[&](QWidget& menu) {
            auto& popup = static_cast<QMenu&>(menu);
            // Under the title and its separator.
            QAction* entry = popup.actions().at(2 + c.choice);
            // The entry is clicked at its place in the popup, so the choice takes the path a
            // user's click takes.
            QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(entry).center());
        }});
        Click(dialog, "bentLengthButton");
        EXPECT_EQ(prompts.Texts(), QStringList{u"벤트 길이를 <%1>으로 조정합니다."_s.arg(c.proposed)});
        EXPECT_EQ(area.bentHeight, c.stored);
    }
}

// With main bars of 16 the alternate bars start at 13 and with a lap of their own. The second row
// is hidden until then, and the dialog grows to make room for it.
TEST(AreaRebarDialog, TheAlternateRowOffersTheNextSmallerBar)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    EXPECT_FALSE(Find<QWidget>(dialog, "secondRow")->isVisible());
    const int before = dialog.height();
    Click(dialog, "alternateCheck");
    EXPECT_EQ(area.alternate, shop_alternate::kOn);
    EXPECT_EQ(area.secondSize.diameter, 13);
    EXPECT_GT(area.secondLap, 0);
    EXPECT_TRUE(Find<QWidget>(dialog, "secondRow")->isVisible());
    EXPECT_GT(dialog.height(), before);
    CheckLooks(dialog, u"area_rebar_dialog_alternate"_s);
}

TEST(AreaRebarDialog, OptionsThatDifferAcrossGroupsShowMixedAndStayAsTheyWere)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    // The marker stands for a value that is not the same in the groups being edited. A text field
    // shows it empty, a list shows no entry and a check box shows the partial state.
    area.spacing = kShopValueDiffers;
    area.coverStart = kShopValueDiffers;
    area.showLapDim = kShopValueDiffers;
    area.fck = kShopValueDiffers;
    dialog.RefreshControls();
    Show(dialog);
    EXPECT_TRUE(Find<QLineEdit>(dialog, "coverStartEdit")->text().isEmpty());
    EXPECT_EQ(Find<QComboBox>(dialog, "fckList")->currentIndex(), -1);
    EXPECT_EQ(Check(dialog, "lapDimCheck")->checkState(), Qt::PartiallyChecked);
    // Changing one option must not read the others back from their controls as real values: an
    // empty cover field taken as a number would overwrite the covers of the groups. The marker
    // therefore has to survive the click in the fields checked below.
    Click(dialog, "reverseCheck");
    EXPECT_EQ(area.reverseDir, 1);
    EXPECT_EQ(area.coverStart, kShopValueDiffers);
    EXPECT_EQ(area.showLapDim, kShopValueDiffers);
    EXPECT_EQ(area.fck, kShopValueDiffers);
    CheckLooks(dialog, u"area_rebar_dialog_mixed"_s);
}

TEST(AreaRebarDialog, OtherOrderLengthsMustLieBetweenTwoAndSixteenMetres)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    // The inner function copies the text, because it runs when the box opens, after this call has
    // returned.
    const auto enter = [](const QString& text) {
        return [text](QWidget& box) {
            Find<QLineEdit>(box, "value")->setText(text);
            Find<QPushButton>(box, "ok")->click();
        };
    };
    ScriptedPrompts prompts;
    // One entry is used for each box that opens. 16001 and 1999 lie one outside the limits, and
    // each brings a message and the box again; 16000 is the limit itself and is accepted. Hence
    // two messages for three entries.
    ModalScript script({enter(u"16001"_s), enter(u"1999"_s), enter(u"16000"_s)});
    Choose(dialog, "orderList", u"Other"_s);
    EXPECT_EQ(area.orderLength, 16000);
    EXPECT_EQ(area.startLength, 16000);
    EXPECT_EQ(prompts.Texts(), QStringList(2, u"Be valid input range! (2M~16M)"_s));
}

TEST(AreaRebarDialog, PreviewStandsOnTheTemporaryLayerAndOkDrawsTheBarsForGood)
{
    TestSite site;
    TestCad cad;
    HostContext context(cad);
    CShopRectRebarDlg dialog;
    FillFirstRectangle(dialog, &cad.link);
    // Preview draws, so it is run inside a host command here and not called directly from the
    // test.
    cad.InCommand([&] { dialog.Preview(false); });
    Show(dialog);
    CheckLooks(dialog, u"area_rebar_dialog"_s);

    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    // The width less a cover of 80 on both sides is 2160 - 160 = 2000, and 2000 / 200 + 1 = 11
    // bars.
    EXPECT_EQ(dialog.GetArea().bars.bar.count, 11);
    EXPECT_EQ(CountMarkerCircles(cad), 0);

    Click(dialog, "ok");
    // The click hands the drawing over to the host, so the layers, circles and settings files are
    // looked at after the host has settled.
    cad.Settle();
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(CountMarkerCircles(cad), 2);
    const BuildingObject& building = site.GetBuilding();
    EXPECT_TRUE(QFile::exists(building.GetCfgFilePath(area_settings::kRect)));
    EXPECT_TRUE(QFile::exists(building.GetCfgFilePath(area_settings::kRectTwin)));

    // The next dialog of the kind starts from what was confirmed.
    CShopRectRebarDlg next;
    EXPECT_TRUE(next.SetupKind(area_kind::kRect));
}

TEST(AreaRebarDialog, AValueChosenWhileThePreviewIsDrawnIsNotPutBack)
{
    TestSite site;
    TestCad cad;
    HostContext context(cad);
    CShopRectRebarDlg dialog;
    FillFirstRectangle(dialog, &cad.link);
    VyShopRect& area = dialog.GetArea();
    Show(dialog);

    // The user reaches for the spacing list while the host is drawing the preview: the list waits,
    // greyed, with OK, and takes the choice once the preview stands.
    bool arrived = false;
    bool greyed = false;
    cad.InCommand([&] {
        // A timer of zero delay runs when events are next processed. Started just before Preview
        // in the same command, it therefore gets its turn during the drawing if the host processes
        // events there, which is the moment the test is after.
        QTimer::singleShot(0, &dialog, [&] {
            arrived = !Find(dialog, "ok")->isEnabled();
            greyed = !Find(dialog, "spacingList")->isEnabled();
            CheckLooks(dialog, u"area_rebar_dialog_previewing"_s);
            // A disabled list cannot be operated, so the choice is made here only if the list was
            // left enabled. In that case 100 has to stay in the area after the preview ends.
            if (!greyed)
                Choose(dialog, "spacingList", u"100"_s);
        });
        dialog.Preview(false);
    });
    // OK is disabled while the preview is being drawn, which is how the callback knows its moment.
    // If it ran later the remaining checks would say nothing about a choice made during a preview,
    // so the test stops here.
    ASSERT_TRUE(arrived) << "the choice came after the preview";
    EXPECT_TRUE(greyed) << "a list that looked usable while the preview was drawn";
    EXPECT_EQ(area.spacing, greyed ? 200 : 100) << "the choice was put back to the old value";
    if (!greyed)
        return;
    Choose(dialog, "spacingList", u"100"_s);
    cad.Settle();
    EXPECT_EQ(area.spacing, 100);
    EXPECT_EQ(TextOf(dialog, "spacingList"), u"100"_s);
    // 2 x (1080 - 80) / 100 + 1 bars.
    EXPECT_EQ(area.bars.bar.count, 21);
}

TEST(AreaRebarDialog, TheRegistryDestroysTheDialogOnceOkHasDrawnTheBars)
{
    TestSite site;
    TestCad cad;
    HostContext context(cad);
    // Allocated with new because the registry of the host context takes it over: it is deleted
    // when closed or, if still open, when the context ends. A dialog on the stack would be
    // destroyed twice.
    auto* dialog = new CShopRectRebarDlg;
    FillFirstRectangle(*dialog, &cad.link);
    cad.InCommand([&] { dialog->Preview(false); });
    const int id = GetAreaDialogTraits(AreaDialogVariant::Area).dialogId;
    // Records the window under the id of its variant and does not show it. The id has to be the
    // one the dialog closes itself with, or the registry would not find it.
    Services().OpenModeless(dialog, id);
    Show(*dialog);
    // Turns null when the widget is destroyed, so it can be asked after the dialog is gone, when
    // the plain pointer must no longer be used.
    const QPointer<QWidget> alive = dialog;
    Click(*dialog, "ok");
    cad.Settle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(CountMarkerCircles(cad), 2);
}

TEST(AreaRebarDialog, CancelTakesThePreviewAway)
{
    TestSite site;
    TestCad cad;
    HostContext context(cad);
    // Held by pointer so that the test can choose when the dialog is destroyed.
    auto dialog = std::make_unique<CShopRectRebarDlg>();
    FillFirstRectangle(*dialog, &cad.link);
    cad.InCommand([&] { dialog->Preview(false); });
    Show(*dialog);
    // Makes sure there is a preview to take away; otherwise the empty layer below would prove
    // nothing.
    ASSERT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    Click(*dialog, "cancel");
    // The dialog is destroyed inside a host command, so that whatever it still has to remove from
    // the drawing can be removed. The counts are read only after that.
    cad.InCommand([&] { dialog.reset(); });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(CountMarkerCircles(cad), 0);
}

// The first point is repeated at the end to close the outline, so five points make four edges.
const PointList kFirstOutline{{0, 0}, {5160, 0}, {5160, 2160}, {0, 2160}, {0, 0}};

/// Fills a variant of the dialog over the first rectangle's outline, bars along x, linked where given.
void FillFirstOutline(CShopRectRebarDlg& dialog, UcCadLink* link = nullptr)
{
    // Unlike the first rectangle, which is given by corner points, the area here is given by a
    // boundary polyline. The axis is the same, halfway up the width.
    VyShopRect& area = dialog.GetArea();
    if (link)
        area.link = link;
    dialog.SetupKind(area_kind::kRect);
    area.boundary.AddPolyline(kFirstOutline);
    area.axisStart = {0, 1080};
    area.axisEnd = {5160, 1080};
    // A mat keeps the end lengths of its faces.
    if (!dialog.GetMat())
        area.UpdateEndLengths(true);
    dialog.InitControls();
    dialog.UpdateTypePicture();
    dialog.RefreshControls();
}

/// A variant of the dialog over the first rectangle's outline.
struct OpenOnOutline {
    explicit OpenOnOutline(AreaDialogVariant variant) : dialog(variant) { FillFirstOutline(dialog); }

    TestSite site;
    CShopRectRebarDlg dialog;
};

// Fixes the variant so that a test can open a filled polygon dialog with one declaration.
struct OpenPolygon : OpenOnOutline {
    OpenPolygon() : OpenOnOutline(AreaDialogVariant::Polygon) {}
};

TEST(PolygonRebarDialog, OffersTheOpeningsAndRowsAndLacksTheRectanglesEndControls)
{
    OpenPolygon open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    EXPECT_EQ(dialog.windowTitle(), u"POLY 배근"_s);
    EXPECT_EQ(dialog.GetSettingsPath(), open.site.GetBuilding().GetCfgFilePath(area_settings::kArea));
    EXPECT_TRUE(dialog.IsPolygonSpacingLayout());
    EXPECT_EQ(area.showLapDim, 0);
    Show(dialog);
    EXPECT_FALSE(Find<QWidget>(dialog, "angleStartCheck")->isVisible());
    EXPECT_FALSE(Find<QWidget>(dialog, "coverStartEdit")->isVisible());
    EXPECT_TRUE(Find<QWidget>(dialog, "coverEdit")->isVisible());
    CheckLooks(dialog, u"polygon_rebar_dialog"_s);

    Type(dialog, "coverEdit", u"60"_s);
    // Leaving the field is what takes the typed text over. The polygon has a single cover, so 60
    // goes into the start cover and the side cover alike.
    Find<QLineEdit>(dialog, "coverEdit")->clearFocus();
    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    EXPECT_EQ(area.coverStart, 60);
    EXPECT_EQ(area.coverSideFirst, 60);
    // Without openings their ends cannot be chosen.
    EXPECT_FALSE(Check(dialog, "openingProjectCheck")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(dialog, "openingsButton")->isEnabled());
    Click(dialog, "openingsCheck");
    EXPECT_EQ(area.openingsOn, 1);
    Click(dialog, "openingHookCheck");
    EXPECT_EQ(area.openingEndMode, shop_opening_end::kHook);
    Click(dialog, "openingProjectCheck");
    EXPECT_EQ(area.openingEndMode, shop_opening_end::kProject);
    Click(dialog, "secondRowOption");
    EXPECT_EQ(area.rowOption, 0);
    Click(dialog, "firstRowOption");
    EXPECT_EQ(area.rowOption, 1);
    Click(dialog, "mergeCheck");
    // The merge count is negative while merging is off, so the sign carries the switch.
    EXPECT_LT(area.mergeN, 0);
    EXPECT_EQ(area.fullDrawing, 1);
    CheckLooks(dialog, u"polygon_rebar_dialog_options"_s);
}

TEST(PolygonRebarDialog, ARefusedCoverStaysAsTypedWhenAnOptionShowsTheValuesAgain)
{
    OpenPolygon open;
    CShopRectRebarDlg& dialog = open.dialog;
    const int cover = dialog.GetArea().coverStart;
    Show(dialog);
    ScriptedPrompts prompts;
    auto* edit = Find<QLineEdit>(dialog, "coverEdit");
    // The field needs an active window to take the focus, and Return must reach it there for the
    // text to be submitted.
    QApplication::setActiveWindow(&dialog);
    edit->setFocus();
    Type(dialog, "coverEdit", u"-60"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(prompts.Texts().size(), 1);
    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    // This click makes the dialog show its values again. The refused text has to stay in the
    // field, while the area still holds the last good cover; putting the old value back would hide
    // from the user what was refused.
    Click(dialog, "openingsCheck");
    EXPECT_EQ(dialog.GetArea().openingsOn, 1);
    EXPECT_EQ(edit->text(), u"-60"_s);
    EXPECT_EQ(dialog.GetArea().coverStart, cover);

    // OK checks the pending text once more, so the same message comes a second time and the dialog
    // stays open without taking -60 over.
    Click(dialog, "ok");
    ASSERT_EQ(prompts.Texts().size(), 2);
    EXPECT_EQ(prompts.Texts().back(), prompts.Texts().front());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.GetArea().coverStart, cover);
    // The refusal brings the page of the field forward, with the text as typed.
    EXPECT_EQ(Find<QTabBar>(dialog, "tabs")->currentIndex(), 0);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), u"-60"_s);
}

TEST(PolygonRebarDialog, TheMergeDeltaTakesOtherValuesFromOneHundredToFourThousand)
{
    OpenPolygon open;
    CShopRectRebarDlg& dialog = open.dialog;
    Show(dialog);
    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    const auto enter = [](const QString& text) {
        return [text](QWidget& box) {
            Find<QLineEdit>(box, "value")->setText(text);
            Find<QPushButton>(box, "ok")->click();
        };
    };
    ScriptedPrompts prompts;
    // 4001 and 99 lie one outside the limits and are refused, 4000 is the upper limit itself and
    // is taken.
    ModalScript script({enter(u"4001"_s), enter(u"99"_s), enter(u"4000"_s)});
    Choose(dialog, "mergeDeltaList", u"Other"_s);
    EXPECT_EQ(dialog.GetArea().mergeDelta, 4000);
    EXPECT_EQ(prompts.Texts(), QStringList(2, u"Be valid input range! (100~4000)"_s));
}

TEST(PolygonRebarDialog, ANewSecondSizeGetsItsOwnLap)
{
    OpenPolygon open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    Click(dialog, "alternateCheck");
    ASSERT_EQ(area.secondSize.diameter, 13);
    // Kept for comparison: the lap for 22 must be larger than this one for 13, which shows that it
    // was worked out anew and not carried over.
    const int lapOfD13 = area.secondLap;
    Choose(dialog, "secondDiameterList", u"22"_s);
    EXPECT_EQ(area.secondSize.diameter, 22);
    // A lap of the smaller bar would leave the second layer short.
    EXPECT_GT(area.secondLap, lapOfD13);
}

TEST(PolygonRebarDialog, PreviewAndOkLayTheRowsAndKeepThePolygonsSettings)
{
    TestSite site;
    TestCad cad;
    HostContext context(cad);
    CShopRectRebarDlg dialog(AreaDialogVariant::Polygon);
    FillFirstOutline(dialog, &cad.link);
    cad.InCommand([&] { dialog.Preview(false); });
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    Show(dialog);
    Click(dialog, "ok");
    cad.Settle();
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_GT(cad.Db().Entities().size(), 0u);
    const BuildingObject& building = site.GetBuilding();
    EXPECT_TRUE(QFile::exists(building.GetCfgFilePath(area_settings::kArea)));
    EXPECT_TRUE(QFile::exists(building.GetCfgFilePath(area_settings::kPolyTwin)));
    // The polygon keeps its settings in files of its own, so confirming one must not change what
    // the next rectangle starts from.
    EXPECT_FALSE(QFile::exists(building.GetCfgFilePath(area_settings::kRect)));
}

struct OpenMat : OpenOnOutline {
    OpenMat() : OpenOnOutline(AreaDialogVariant::Mat) {}
};

TEST(MatRebarDialog, StartsWithEveryFaceAnEndLineAndTheNeckLegsOnlyForNeckAnchors)
{
    OpenMat open;
    CShopRectRebarDlg& dialog = open.dialog;
    // The mat is there in the mat variant; the filling helper treats a null result as the sign of
    // another variant.
    VyShopMatRect& mat = *dialog.GetMat();
    EXPECT_EQ(dialog.windowTitle(), u"MAT 배근"_s);
    EXPECT_EQ(mat.GetMemberKindCode(), 1);
    // The closed outline has four edges, and at the start they all belong to one face of the end
    // line kind. The assertion also guards the indexing below.
    ASSERT_EQ(mat.faces.size(), 1u);
    EXPECT_EQ(mat.faces[0].kind, MatFaceKind::EndLine);
    EXPECT_EQ(mat.faces[0].segments.size(), 4u);
    EXPECT_EQ(mat.faceLengths.endLineCover, mat.coverStart);
    Show(dialog);
    EXPECT_FALSE(Find<QWidget>(dialog, "alternateCheck")->isVisible());
    EXPECT_FALSE(Find<QWidget>(dialog, "neckL1Edit")->isEnabled());
    Click(dialog, "neckFaceRadio");
    EXPECT_EQ(mat.currentKind, MatFaceKind::NeckAnchor);
    EXPECT_TRUE(Find<QWidget>(dialog, "neckL1Edit")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(dialog, "neckL1Edit")->text().toInt(), mat.faceLengths.neckL1);
    CheckLooks(dialog, u"mat_rebar_dialog"_s);
    // The neck lengths are shown for neck anchors and cleared again for an end line face. The area
    // keeps them; the empty field does not mean zero.
    Click(dialog, "endLineFaceRadio");
    EXPECT_TRUE(Find<QLineEdit>(dialog, "neckL1Edit")->text().isEmpty());

    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    CheckLooks(dialog, u"mat_rebar_dialog_options"_s);
    Click(dialog, "openingsCheck");
    // Inner areas treated as a pit use the same length field for a depth, so both the label and
    // the value shown change with the mode.
    Click(dialog, "innerPitRadio");
    EXPECT_EQ(mat.openingEndMode, shop_opening_end::kSumpPit);
    EXPECT_EQ(Find<QLabel>(dialog, "innerLengthLabel")->text(), u"깊이 :"_s);
    EXPECT_GE(Find<QComboBox>(dialog, "mergeDeltaList")->findText(u"Other"_s), 0);
    EXPECT_EQ(Find<QLineEdit>(dialog, "innerLengthEdit")->text().toInt(), mat.sumpLength);
}

TEST(MatRebarDialog, OkRefusesASumpPitModeWithTwoInnerAreas)
{
    OpenMat open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    area.openingsOn = 1;
    area.openingEndMode = shop_opening_end::kSumpPit;
    // Together with the outline the boundary now holds two inner areas, one more than the pit mode
    // accepts. OK has to refuse before drawing, and the dialog stays open for a correction.
    area.boundary.AddPolyline(PointList{{1000, 500}, {1500, 500}, {1500, 1000}, {1000, 500}});
    area.boundary.AddPolyline(PointList{{3000, 500}, {3500, 500}, {3500, 1000}, {3000, 500}});
    dialog.RefreshControls();
    Show(dialog);
    ScriptedPrompts prompts;
    Click(dialog, "ok");
    EXPECT_EQ(prompts.Texts(), QStringList{u"집수정 2개 이상 배근은 지원하지 않습니다."_s});
    EXPECT_TRUE(dialog.isVisible());
}

TEST(MatRebarDialog, ShowsItsFacesAndKeepsItsSettingsOnOk)
{
    TestSite site;
    TestCad cad;
    HostContext context(cad);
    CShopRectRebarDlg dialog(AreaDialogVariant::Mat);
    FillFirstOutline(dialog, &cad.link);
    VyShopMatRect& mat = *dialog.GetMat();
    // One edge is moved to another kind, so the mat has more than its starting face when it is
    // drawn.
    mat.AssignSegment(1, MatFaceKind::Development);
    cad.InCommand([&] { dialog.Preview(false); });
    const int preview = cad.CountOnLayer(kTemporaryLayer);
    EXPECT_GT(preview, 0);
    cad.InCommand([&] { dialog.ShowFaces(-1); });
    // The faces are added to the preview and do not replace it: four more entities on the same
    // temporary layer, which OK has to clear as well.
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), preview + 4);
    Show(dialog);
    Click(dialog, "ok");
    cad.Settle();
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_TRUE(QFile::exists(site.GetBuilding().GetCfgFilePath(area_settings::kMat)));

    CShopRectRebarDlg next(AreaDialogVariant::Mat);
    EXPECT_TRUE(next.SetupKind(area_kind::kRect));
    // The new dialog has had no geometry or controls filled, so equal lengths can only have come
    // from the settings that OK wrote and SetupKind read.
    EXPECT_EQ(next.GetMat()->faceLengths, mat.faceLengths);
}

/// Area groups drawn into the real host, to be edited in the dialog.
class DrawnGroups : public testing::Test {
protected:
    // The order of these members matters: the context keeps a reference to the drawing, so it is
    // declared after it and destroyed before it. Dialogs made in a test body are gone before any
    // of them.
    TestSite site;
    TestCad cad;
    HostContext context{cad};

    /// The rectangle from `x` along x, 2160 wide.
    void DrawRectangle(double x, int spacing) { ASSERT_TRUE(test::DrawRectangle(cad, x, spacing)); }

    UcEntList ReadAreaTags() { return test::ReadAreaTags(cad); }

    /// The bar counts of the tags, in the order of their x.
    std::vector<int> ReadCounts()
    {
        std::vector<std::pair<double, int>> found;
        for (const UcEnt& ent : ReadAreaTags()) {
            UcMRebarTag tag;
            // Tags that cannot be read or hold no bars are passed over, so the result may be
            // shorter than the list of tags. The count is the first bar's count times the number
            // of sets, with a set count below one taken as one.
            if (tag.ReadFromEntity(ent) && !tag.bars.bars.IsEmpty())
                found.emplace_back(ent.points[0].x, tag.bars.bars[0].count * std::max(tag.GetSetCount(), 1));
        }
        // Sorting by x makes the result independent of the order in which the drawing returns its
        // tags, so tests can name the groups from left to right.
        std::ranges::sort(found);
        std::vector<int> counts;
        for (const auto& [x, count] : found)
            counts.push_back(count);
        return counts;
    }

    /// A dialog editing the area groups of the drawing.
    std::unique_ptr<CShopRectRebarDlg> EditAll()
    {
        auto dialog = std::make_unique<CShopRectRebarDlg>();
        dialog->GetArea().link = &cad.link;
        dialog->SetupKind(area_kind::kEditSelected);
        UcEntList tags = ReadAreaTags();
        // Taking the groups over works on the drawing and is therefore run from a command, whose
        // result is passed back here. It comes before the controls are filled, since they show the
        // values of the groups taken.
        EXPECT_TRUE(cad.FromCommand([&] { return dialog->GetArea().TakeSelection(tags, true); }));
        dialog->InitControls();
        dialog->UpdateTypePicture();
        dialog->RefreshControls();
        return dialog;
    }
};

TEST_F(DrawnGroups, SeveralGroupsShowTheirDifferingSpacingEmptyAndOkKeepsEachOne)
{
    DrawRectangle(0, 200);
    DrawRectangle(10000, 100);
    // Both rectangles have 2000 between their covers: 2000 / 200 + 1 = 11 and 2000 / 100 + 1 = 21.
    ASSERT_EQ(ReadCounts(), (std::vector<int>{11, 21}));
    std::unique_ptr<CShopRectRebarDlg> dialog = EditAll();
    ASSERT_TRUE(dialog->IsMultipleEdit());
    Show(*dialog);
    EXPECT_TRUE(Find<QComboBox>(*dialog, "spacingList")->currentText().isEmpty());
    EXPECT_FALSE(Find<QWidget>(*dialog, "alternateCheck")->isVisible());
    EXPECT_FALSE(Find<QWidget>(*dialog, "splitCheck")->isVisible());
    CheckLooks(*dialog, u"area_rebar_dialog_several_groups"_s);

    // Another order length for both, each its own spacing.
    Choose(*dialog, "orderList", u"10000"_s);
    Click(*dialog, "ok");
    cad.Settle();
    EXPECT_EQ(ReadCounts(), (std::vector<int>{11, 21}));
    // Two circles for each of the two groups. A larger number would mean that the old groups had
    // stayed beside the new ones.
    EXPECT_EQ(CountMarkerCircles(cad), 4);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(DrawnGroups, ABandBetweenTwoArcsIsLaidOnTheOuterArcAndSpacingZeroLaysNothing)
{
    // Quarter circles about the origin, each one arc segment.
    const double bulge = std::tan(std::numbers::pi / 8);
    CShopRectRebarDlg dialog;
    VyShopRect& area = dialog.GetArea();
    area.link = &cad.link;
    dialog.SetupKind(area_kind::kArcPair);
    // A bulge is the tangent of a quarter of the arc's angle: 90 / 4 = 22.5 degrees gives 0.414.
    // It belongs to the segment that starts at its point, so the last point of an open polyline
    // has 0.
    const double inner[] = {bulge, 0};
    const double outer[] = {bulge, 0};
    area.boundary.AddPolyline(PointList{{5000, 0}, {0, 5000}}, inner);
    area.boundary.AddPolyline(PointList{{6160, 0}, {0, 6160}}, outer);
    area.UpdateEndLengths(true);
    dialog.InitControls();
    dialog.RefreshControls();
    ASSERT_TRUE(dialog.IsArcRegion());
    // The dialog is not shown yet, and until then isVisible is false for any of its children.
    // isHidden tells whether the widget itself was hidden.
    EXPECT_FALSE(Find<QWidget>(dialog, "mergeGroup")->isHidden());
    EXPECT_TRUE(Find<QWidget>(dialog, "bentGroup")->isHidden());
    cad.InCommand([&] { dialog.Preview(false); });
    EXPECT_EQ(area.regionMode, area_kind::kArcPair);
    EXPECT_EQ(area.boundary.GetCount(), 2);
    const int drawn = cad.CountOnLayer(kTemporaryLayer);
    EXPECT_GT(drawn, 0);
    Show(dialog);
    Type(dialog, "spacingList", u"0"_s);
    // The signal is emitted by hand, as if the user had left the field after typing, because typed
    // text is not a choice from the list.
    Find<QComboBox>(dialog, "spacingList")->lineEdit()->editingFinished();
    cad.Settle();
    EXPECT_EQ(area.spacing, 0);
    EXPECT_TRUE(dialog.isEnabled());

    // A real spacing is needed again before OK, since zero lays nothing. The count read afterwards
    // tells the arcs apart: a chord of 200 turns 0.0325 radians at radius 6160, about 48.4 steps
    // in a quarter turn, but 0.0400 at radius 5000, about 39.3 steps.
    Choose(dialog, "spacingList", u"200"_s);
    cad.Settle();
    Click(dialog, "ok");
    cad.Settle();
    // 49 steps of 2 asin(100 / 6160) within a quarter turn, and the bar at its end.
    EXPECT_EQ(ReadCounts(), std::vector<int>{50});
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(DrawnGroups, BentBarsBendWhereCentreLinesCrossTheAxisSteeply)
{
    // The centre lines are drawn on the layer the drawing environment names, with a fixed name
    // where it names none.
    QString layer = GetDrawingEnvironment().GetLayerNameByIndex(1);
    if (layer.isEmpty())
        layer = u"LK_CEN"_s;
    const auto draw = [&](const UcPoint& a, const UcPoint& b) {
        cad.InCommand([&] { ASSERT_TRUE(DrawLine(cad.link, a, b, 1, layer)); });
    };
    // Half a line of length 1000 at 40 degrees, about 383 along x and 321 along y, so each slanted
    // line crosses the axis exactly at its middle point.
    const double c = 500 * std::cos(40 * std::numbers::pi / 180);
    const double s = 500 * std::sin(40 * std::numbers::pi / 180);
    draw({2000, 0}, {2000, 2160});
    // 40 degrees off the axis: no bend; the same line the other way round reads 220 degrees.
    draw({3000 - c, 1080 - s}, {3000 + c, 1080 + s});
    draw({4000 + c, 1080 + s}, {4000 - c, 1080 - s});
    // Too near the axis's start.
    draw({50, 0}, {50, 2160});

    CShopRectRebarDlg dialog;
    FillFirstRectangle(dialog, &cad.link);
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    Click(dialog, "bentCheck");
    cad.Settle();
    // Four lines cross the axis and two bends remain. The one at 3000 is too flat and the one at
    // 50 too near the start; the one at 4000 has the same slope as that at 3000 but counts because
    // of its direction.
    ASSERT_EQ(area.bendPositions.GetCount(), 2);
    EXPECT_NEAR(area.bendPositions[0], 2000, 0.1);
    EXPECT_NEAR(area.bendPositions[1], 4000, 0.1);
    EXPECT_EQ(area.bentOn, 1);
    EXPECT_TRUE(Find<QWidget>(dialog, "bentHeightEdit")->isEnabled());
}

TEST_F(DrawnGroups, PickedBendLinesBendTheBarsWhereTheyCrossTheAxis)
{
    cad.InCommand([&] { ASSERT_TRUE(DrawLine(cad.link, {2500, -200}, {2500, 2400}, 1)); });
    // Along the axis: no bend there.
    cad.InCommand([&] { ASSERT_TRUE(DrawLine(cad.link, {1000, 1080}, {1500, 1080}, 1)); });
    CShopRectRebarDlg dialog;
    FillFirstRectangle(dialog, &cad.link);
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    Find<QTabBar>(dialog, "tabs")->setCurrentIndex(1);
    // The picks are queued before the button is clicked, because the dialog asks for them while
    // the click is being worked off. The first point lies on the line along the axis, the second
    // on the upright line, and Enter ends the selection.
    cad.user.Click({1200, 1080}).Click({2500, 500}).Enter();
    Click(dialog, "bendLinesButton");
    cad.Settle();
    ASSERT_EQ(area.bendPositions.GetCount(), 1);
    EXPECT_NEAR(area.bendPositions[0], 2500, 0.1);
    EXPECT_EQ(area.bentOn, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(Check(dialog, "bentCheck")->isChecked());
}

TEST_F(DrawnGroups, OpeningsMarkedInThePolygonCutItsBars)
{
    CShopRectRebarDlg dialog(AreaDialogVariant::Polygon);
    VyShopRect& area = dialog.GetArea();
    area.link = &cad.link;
    dialog.SetupKind(area_kind::kRect);
    area.boundary.AddPolyline(kFirstOutline);
    area.axisStart = {0, 1080};
    area.axisEnd = {5160, 1080};
    area.openingsOn = 1;
    area.UpdateEndLengths(true);
    UcEntList opening;
    opening.AddPolyline(PointList{{2000, 500}, {3000, 500}, {3000, 1500}, {2000, 1500}, {2000, 500}});
    // The opening has to be an entity of the drawing, not just part of the area, because the user
    // picks it there.
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, opening)); });
    dialog.InitControls();
    dialog.RefreshControls();
    Show(dialog);
    // The point lies on the left edge of the opening, x = 2000 between y = 500 and 1500, so the
    // pick hits the polyline.
    cad.user.Click({2000, 1000}).Enter();
    Click(dialog, "openingsButton");
    cad.Settle();
    // The outline and the picked opening.
    EXPECT_EQ(area.boundary.GetCount(), 2);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(DrawnGroups, CancelShowsTheGroupAgainUnchanged)
{
    DrawRectangle(0, 200);
    std::unique_ptr<CShopRectRebarDlg> dialog = EditAll();
    Show(*dialog);
    // The new spacing reaches the dialog's area, but the drawn group must come back as it was: 11
    // bars and not the 21 that a spacing of 100 would give.
    Choose(*dialog, "spacingList", u"100"_s);
    Click(*dialog, "cancel");
    cad.Settle();
    cad.InCommand([&] { dialog.reset(); });
    EXPECT_EQ(ReadCounts(), std::vector<int>{11});
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(CountMarkerCircles(cad), 2);
}

TEST_F(DrawnGroups, OneGroupEditedIsDrawnAgainWithTheNewSpacing)
{
    DrawRectangle(0, 200);
    std::unique_ptr<CShopRectRebarDlg> dialog = EditAll();
    Show(*dialog);
    Choose(*dialog, "spacingList", u"100"_s);
    cad.Settle();
    Click(*dialog, "ok");
    cad.Settle();
    EXPECT_EQ(ReadCounts(), std::vector<int>{21});
    // Still two circles, so the edited group took the place of the old one and was not drawn
    // beside it.
    EXPECT_EQ(CountMarkerCircles(cad), 2);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST(AreaRebarDialog, TheEndTypeDialogBendsTheEndsByTheMainBarsHook)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    // Cleared first, so that the lengths checked below can only come from the choice of the end
    // type.
    area.bendLenStart = area.bendLenEnd = 0;
    Show(dialog);
    ModalScript script({[](QWidget& window) {
        CheckLooks(window, u"area_rebar_dialog_type"_s);
        // The fourth picture: both ends bent.
        Find<QPushButton>(window, "picture3")->click();
    }});
    Click(dialog, "typeButton");
    EXPECT_EQ(area.endType, shop_end::kU);
    EXPECT_EQ(area.bendLenStart, 260);
    EXPECT_EQ(area.bendLenEnd, 260);
    EXPECT_TRUE(Find<QWidget>(dialog, "bendStartEdit")->isEnabled());
}

TEST(AreaRebarDialog, TheCouplerDialogKeepsItsValuesInTheArea)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    Show(dialog);
    Click(dialog, "couplerCheck");
    // The coupler dialog is opened from a button that belongs to this option, so the test goes on
    // only once it is on.
    ASSERT_EQ(area.couplerOn, 1);
    ModalScript script({[](QWidget& window) {
        CheckLooks(window, u"area_rebar_dialog_coupler"_s);
        Find<QAbstractButton>(window, "two")->click();
        Find<QAbstractButton>(window, "right")->click();
        Find<QPushButton>(window, "ok")->click();
    }});
    Click(dialog, "couplerButton");
    EXPECT_EQ(area.couplerType, kTwoCouplersCode);
    EXPECT_EQ(area.couplerLapRight, 1);
    EXPECT_EQ(area.tagLayoutOption, 0);
}

TEST(AreaRebarDialog, TheFloorsFckIsTakenOnlyWhenTheUserAgrees)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    // Changed after the dialog was filled, so the area still has its earlier strength and the
    // floor's value differs from it.
    open.site.GetBuilding().settings.fckTable.defaultFck = 30;
    const int fckBefore = area.fck;
    const int lapAt24 = area.lapLength;
    Show(dialog);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    Click(dialog, "fckButton");
    EXPECT_EQ(area.fck, fckBefore);
    prompts.WillAnswer(Answer::Yes);
    Click(dialog, "fckButton");
    // One question for each click: the first was answered No and left the strength alone, the
    // second Yes and took 30.
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_EQ(prompts.Messages().front().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(prompts.Texts().front().startsWith(u"현재층("_s)) << prompts.Texts().front().toStdString();
    EXPECT_EQ(area.fck, 30);
    // A stronger concrete anchors the bar sooner.
    EXPECT_LT(area.lapLength, lapAt24);
}

TEST(AreaRebarDialog, AChosenPresetGivesItsBarsAndName)
{
    OpenDialog open;
    CShopRectRebarDlg& dialog = open.dialog;
    VyShopRect& area = dialog.GetArea();
    VyShopData preset = MakeDefaultPreset();
    preset.name = u"A"_s;
    preset.barSize.diameter = 13;
    dialog.GetPresets().presets.push_back(preset);
    // The list was filled before the preset was added, so the controls are filled again to offer
    // it.
    dialog.InitControls();
    dialog.RefreshControls();
    Show(dialog);
    Choose(dialog, "presetList", u"A"_s);
    EXPECT_EQ(area.presetIndex, 0);
    EXPECT_EQ(area.name, u"A"_s);
    EXPECT_EQ(area.barSize.diameter, 13);
    EXPECT_EQ(area.topFaceTopBar, 1);
    EXPECT_TRUE(Check(dialog, "usePreset")->isChecked());
}

TEST(AreaRebarDialog, ThePresetListChosenFromGivesItsPreset)
{
    TestSite site;
    ShopPresetList stored;
    stored.SetBuilding(site.GetBuilding());
    VyShopData preset = MakeDefaultPreset();
    preset.name = u"B"_s;
    preset.barSize.diameter = 19;
    stored.presets.push_back(preset);
    // Saved before the dialog exists, so the dialog can only know the preset by reading the
    // building's stored list.
    ASSERT_TRUE(stored.Save());

    CShopRectRebarDlg dialog;
    dialog.SetupKind(area_kind::kRect);
    SetFirstRectangle(dialog.GetArea());
    dialog.InitControls();
    dialog.RefreshControls();
    Show(dialog);
    ASSERT_EQ(Find<QComboBox>(dialog, "presetList")->count(), 1);
    ModalScript script({[](QWidget& window) {
        auto* rows = Find<QTreeWidget>(window, "presetRows");
        // The row is made current first, because OK takes the preset of the current row.
        rows->setCurrentItem(rows->topLevelItem(0));
        Find<QPushButton>(window, "ok")->click();
    }});
    Click(dialog, "presetButton");
    EXPECT_EQ(dialog.GetArea().presetIndex, 0);
    EXPECT_EQ(dialog.GetArea().name, u"B"_s);
    EXPECT_EQ(dialog.GetArea().barSize.diameter, 19);
}

TEST(AreaRebarDialog, BarsAlongPolylinesByCountTakeThePolylineTitle)
{
    TestSite site;
    CShopRectRebarDlg dialog;
    dialog.SetupKind(area_kind::kPolyline);
    VyShopRect& area = dialog.GetArea();
    area.boundary.AddPolyline(PointList{{0, 0}, {3000, 0}, {3000, 2000}});
    // The count is set before the controls are filled, so the dialog opens in its layout by count
    // and not by spacing.
    area.barCount = 5;
    area.UpdateEndLengths(true);
    dialog.InitControls();
    dialog.UpdateTypePicture();
    dialog.RefreshControls();
    ASSERT_TRUE(dialog.IsPolylineCountLayout());
    EXPECT_EQ(dialog.windowTitle(), u"폴리라인 배근"_s);
    // A polyline's bars start without covers.
    EXPECT_EQ(area.coverAtStart, 0);
    Show(dialog);
    EXPECT_FALSE(Check(dialog, "projectCheck")->isEnabled());
    EXPECT_FALSE(Check(dialog, "fullCheck")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(dialog, "countEdit")->text(), u"5"_s);
    CheckLooks(dialog, u"area_rebar_dialog_polyline_count"_s);
}

} // namespace
} // namespace kestrane
