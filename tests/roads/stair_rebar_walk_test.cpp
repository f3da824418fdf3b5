// A return stair walked from the palette as a detailer does, through the real host and plug-in: the stair's
// lines drawn beside the plan, "계단 배근도" picks its two flights and landings and takes the proposed mark,
// the manager that follows lists it with its rebar object, the stair's sheet edits a rebar setting that the
// manager's OK keeps, the structural sheet is dragged into place, and the bending schedule read from its tags
// counts the bars of every family; and the palette's stair manager picks a stair of the type its first pick
// offers, reinforces it and shows its sheet with the rebar pages. Each window is kept as a picture.
#include "roads/sample_site_in_host.h"

#include "app/command_palette.h"
#include "app/palette_window.h"
#include "barlist/bar_list.h"
#include "barlist/ui/bar_list_dialog.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/object-manager/object_manager_session.h"
#include "members/stair/qo_stair.h"
#include "members/stair/rb_stair.h"
#include "members/stair/ui/stair_bar_section_page.h"
#include "members/stair/ui/stair_drawing_command.h"
#include "members/stair/ui/stair_section_page.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "records/ent_list.h"
#include "schedule/member_schedules.h"
#include "schedule/stair_type.h"
#include "support/host/drawing_picture.h"
#include "support/widgets/driver.h"
#include "tags/tag_xdata.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/property_grid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QPointer>

#include <gtest/gtest.h>

#include <map>



namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kStairManager = 158;
constexpr int kBendingSchedule = 400;
/// A window's answer that names no button of it: Enter, its default button.
const QString kEnter;
constexpr int kScanColor = 2;
constexpr int kSlab = 150;
constexpr int kDiameter = 13;
constexpr int kSpacing = 200;
constexpr int kCountBars = 2;
/// The pieces of the reinforcing bars along the landings' sides, and the landing bars.
constexpr int kReinforcingLength = 2010;
constexpr int kLandingBarLength = 2510;
/// The bottom clearance that the user types on the section page, in place of the stair's 200, and applies
/// before drawing from the page.
constexpr int kEditedClearance = 250;
const QString kEditedClearanceText = u"250"_s;
/// The third lap typed once the drawing is placed, in place of 700, left for the sheet's OK to apply.
constexpr int kEditedLap = 1000;
const QString kEditedLapText = u"1000"_s;

/// Beside the sample plan and the other walks' members, which the saved floor keeps.
struct Aside {
    double x;

    QString At(double px, double py) const { return u"%1,%2"_s.arg(x + px).arg(py); }
    /// Where the user drags the sheet's upper left corner: below the stair.
    QString SheetPlace() const { return At(0, -5000); }
};

void AddStairType(SampleSiteInHost& program)
{
    BuildingObject& building = *program.core.project.GetCurrentBuilding();
    MbStairType type;
    type.mark = u"ST1"_s;
    type.floors = FloorSet::All();
    type.slabThickness = kSlab;
    type.diaA.fill(kDiameter);
    type.diaB.fill(kDiameter);
    type.spacingA.fill(kSpacing);
    type.spacingB.fill(kSpacing);
    type.endDia = {kDiameter, kDiameter};
    type.endCount = {kCountBars, kCountBars};
    GetSchedules(building.settings).stairs.AddCopy(type);
}

/// The stairwell x 0..5000, y 0..2800 and its two flights between x 1200 and 3600, as lines.
bool DrawStairLines(SampleSiteInHost& program, const Aside& aside)
{
    UcEntList drawing;
    const auto line = [&](double x0, double y0, double x1, double y1) {
        drawing.AddLine({aside.x + x0, y0, 0}, {aside.x + x1, y1, 0}, kScanColor);
    };
    line(0, 0, 5000, 0);
    line(5000, 0, 5000, 2800);
    line(5000, 2800, 0, 2800);
    line(0, 2800, 0, 0);
    for (const double x : {1200.0, 3600.0}) {
        line(x, 0, x, 1300);
        line(x, 1500, x, 2800);
    }
    line(1200, 1300, 3600, 1300);
    line(1200, 1500, 3600, 1500);
    bool drawn = false;
    program.cad.InCommand([&] { drawn = DrawEntList(program.cad.link, drawing).has_value(); });
    return drawn;
}

/// The picks of both flights, as the detailer clicks them on the lines: each flight's start line, a point
/// on its end line and one on its landing's far side.
QStringList FlightPicks(const Aside& aside)
{
    return {aside.At(1200, 0),    aside.At(1200, 1300), aside.At(3600, 650), aside.At(5000, 650),
            aside.At(3600, 1500), aside.At(3600, 2800), aside.At(1200, 2000), aside.At(0, 2000)};
}

std::vector<const QoStair*> StairsAside(SampleSiteInHost& program, const Aside& aside)
{
    MemberList members;
    program.core.project.GetCurrentBuilding()->GetCurrentFloor()->GetMembersOfKind(members, MemberKind::Stair);
    std::vector<const QoStair*> stairs;
    for (const QoObject* member : members) {
        const auto* stair = dynamic_cast<const QoStair*>(member);
        if (stair && stair->GetExtents().min.x > aside.x - 1000 && stair->GetExtents().max.x < aside.x + 6000)
            stairs.push_back(stair);
    }
    return stairs;
}

/// Selects the manager's stairs that stand aside on its member tab, as the user clicks the tab and their
/// rows.
void SelectStairsAside(CObjectManagerDlg& manager, const Aside& aside)
{
    auto* tabs = manager.findChild<QTabWidget*>(u"tabs"_s);
    if (tabs && tabs->currentIndex() != 0)
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    MemberList chosen;
    for (QoObject* member : manager.Session().GetMembers())
        if (auto* stair = dynamic_cast<QoStair*>(member);
            stair && stair->GetExtents().min.x > aside.x - 1000 && stair->GetExtents().max.x < aside.x + 6000)
            chosen.Add(member);
    manager.SelectMembers(chosen);
}

/// The manager waits behind the stair's sheet until the sheet has gone: the user meets it again then.
bool HeldBehindSheet(QWidget& manager, ScriptedUser& user)
{
    const auto sheetOpen = [&manager] { return manager.findChild<COptionMainDlg*>() != nullptr; };
    user.HoldWhile(manager, sheetOpen);
    return sheetOpen();
}

/// The last answer is the manager's OK, clicked at once: a click left for later could come after the run has
/// closed what it left open. It counts once the manager has taken it.
void ConfirmAtOnce(CObjectManagerDlg& manager, ScriptedUser& user)
{
    auto* ok = manager.findChild<QAbstractButton*>(u"ok"_s);
    if (user.answers != QStringList{u"ok"_s} || !ok || !ok->isEnabled() || !manager.isVisible())
        return;
    QTest::mouseClick(ok, Qt::LeftButton);
    if (manager.result() == QDialog::Accepted)
        user.answers.clear();
}

void PumpFor(SampleSiteInHost& program, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        program.cad.editor.RunQueued();
    }
}

/// Waits, as the user does, until the programs have come to `done`; false when they did not.
bool AwaitState(SampleSiteInHost& program, const std::function<bool()>& done)
{
    constexpr int kPollMs = 50;
    constexpr int kLimitMs = 20'000;
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < kLimitMs)
        PumpFor(program, kPollMs);
    return done();
}

/// The run ends once the host and the palette rest, which they may do for a moment while the manager steps
/// aside for the host: the user goes on until every answer is given and the manager has closed.
bool FinishWithManager(ScriptedUser& user, SampleSiteInHost& program)
{
    return AwaitState(program, [&] {
        return user.answers.isEmpty() && !program.core.FindModelessDialog(CObjectManagerDlg::kDialogId);
    });
}

/// What the stair's sheet showed of its pages.
struct SheetSeen {
    QStringList pages;
    bool sectionPage = false;
    bool barSectionPage = false;
    bool edited = false;
    /// The sheet came back for the user once its drawing was placed.
    bool metAfterDrawing = false;
};

/// Looks at every page of the stair's sheet, and on the section page types the new bottom clearance.
void WorkOnSheet(COptionMainDlg& sheet, SheetSeen& seen, const QString& pictures)
{
    // The sheet's OK waits until the user has gone through the pages.
    auto* ok = sheet.findChild<QAbstractButton*>(u"ok"_s);
    if (ok)
        ok->setEnabled(false);
    int n = 0;
    for (const OptionPageEntry& entry : sheet.Pages()) {
        if (!entry.page)
            continue;
        sheet.SelectPage(entry.treeItem);
        seen.pages << entry.caption;
        Keep(sheet, u"%1_%2"_s.arg(pictures).arg(++n));
        if (auto* section = qobject_cast<CRbStairSub1Dlg*>(entry.page)) {
            seen.sectionPage = true;
            KtPropertyGridCtrl& grid = section->Grid();
            seen.edited = EditGridCell(grid, grid.RowOfKey(stair_setting::kBottomClearance),
                                       KtPropertyGridCtrl::kValueColumn, kEditedClearanceText);
        }
        if (qobject_cast<CRbStairSub2Dlg*>(entry.page))
            seen.barSectionPage = true;
    }
    if (ok)
        ok->setEnabled(true);
}

/// Shows the sheet's section page, as the user clicks it in the tree; null when it has none.
CRbStairSub1Dlg* ShowSectionPage(COptionMainDlg& sheet)
{
    for (const OptionPageEntry& entry : sheet.Pages())
        if (auto* section = qobject_cast<CRbStairSub1Dlg*>(entry.page)) {
            sheet.SelectPage(entry.treeItem);
            return section;
        }
    return nullptr;
}

/// "배근도 (&D)" of the section page, once its edit is applied: the sheet steps aside while the user
/// places the drawing and confirms it, and the user leaves the sheet alone until it is back.
SheetDrawing* DrawFromSectionPage(COptionMainDlg& sheet, ScriptedUser& user, const Aside& aside)
{
    if (!ShowSectionPage(sheet))
        return nullptr;
    Click(sheet, "apply");
    auto* drawing = new SheetDrawing(sheet, user, {aside.SheetPlace(), kEnter});
    Click(sheet, "drawRebar");
    user.HoldWhile(sheet, [drawing = QPointer(drawing)] { return drawing && !drawing->IsBack(); });
    return drawing;
}

/// Back from the drawing, the third lap typed on the section page and left for the sheet's OK; the
/// cell's text then, empty when the page was not there.
QString EditAfterDrawing(COptionMainDlg& sheet)
{
    CRbStairSub1Dlg* section = ShowSectionPage(sheet);
    if (!section)
        return {};
    KtPropertyGridCtrl& grid = section->Grid();
    const int row = grid.RowOfKey(stair_setting::kLapLength3);
    if (!EditGridCell(grid, row, KtPropertyGridCtrl::kValueColumn, kEditedLapText))
        return {};
    Keep(sheet, u"stair_walk_sheet_after_drawing"_s);
    return grid.GetItemText(row, KtPropertyGridCtrl::kValueColumn);
}

/// The items of the bending schedule that command 400 reads from every tag of the drawing.
std::vector<UcRebar> ReadSchedule(SampleSiteInHost& program, QStringList& met)
{
    std::vector<UcRebar> items;
    CommandRun run(program);
    run.user.answers = {u"ALL"_s, kEnter};
    run.user.onDialog = [&](QWidget* window) {
        if (auto* schedule = qobject_cast<CShopBarListDlg*>(window)) {
            for (const UcRebar* bar : schedule->List().GetItems())
                items.push_back(*bar);
            Keep(*window, u"stair_walk_schedule"_s);
        }
    };
    EXPECT_TRUE(run.Choose(kBendingSchedule));
    met << run.user.met;
    return items;
}

TEST(StairRebarWalk, TheStairCommandPicksTheStairTheManagerKeepsItsRebarAndTheSheetsTagsCountItsBars)
{
    const Aside aside{-140000};
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    AddStairType(program);
    ASSERT_TRUE(DrawStairLines(program, aside));

    SheetSeen seen;
    QStringList titles;
    QStringList met;
    int listedRebar = -1;
    QString lapAfterDrawing;
    {
        CommandRun run(program);
        run.user.answers = FlightPicks(aside);
        // The mark proposed; the step counts shared out, the storey height and the landing level kept.
        run.user.answers << kEnter << kEnter << kEnter << kEnter << kEnter;
        // The stair's sheet, drawn from and confirmed, and the manager's OK.
        run.user.answers << u"edit"_s << u"ok"_s << u"ok"_s;
        run.user.waitsOutPauses = true;
        SheetDrawing* drawing = nullptr;
        run.user.onDialog = [&](QWidget* window) {
            if (const QString title = window->windowTitle().section(u" ["_s, 0, 0); !titles.contains(title))
                titles << title;
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                if (listedRebar < 0) {
                    listedRebar = manager->Session().GetRbObjects().GetCount();
                    Keep(*window, u"stair_walk_manager"_s);
                }
                if (HeldBehindSheet(*window, run.user))
                    return;
                SelectStairsAside(*manager, aside);
                ConfirmAtOnce(*manager, run.user);
                return;
            }
            auto* sheet = qobject_cast<COptionMainDlg*>(window);
            if (!sheet)
                return;
            if (drawing && drawing->IsBack() && !seen.metAfterDrawing) {
                seen.metAfterDrawing = true;
                lapAfterDrawing = EditAfterDrawing(*sheet);
            }
            if (!seen.pages.isEmpty())
                return;
            WorkOnSheet(*sheet, seen, u"stair_walk_sheet"_s);
            drawing = DrawFromSectionPage(*sheet, run.user, aside);
        };
        ASSERT_TRUE(run.Choose(kStairDrawingCommand));
        EXPECT_TRUE(FinishWithManager(run.user, program)) << run.user.answers.join(u", "_s).toStdString();
        met = run.user.met;
        EXPECT_TRUE(titles.contains(u"부재관리 - 계단"_s)) << run.user.met.join(u", "_s).toStdString();
    }
    EXPECT_EQ(listedRebar, 1) << "the manager opened with the new stair's rebar object";
    EXPECT_TRUE(seen.sectionPage) << seen.pages.join(u", "_s).toStdString();
    EXPECT_TRUE(seen.barSectionPage) << seen.pages.join(u", "_s).toStdString();
    EXPECT_TRUE(seen.edited);
    EXPECT_TRUE(seen.metAfterDrawing) << met.join(u", "_s).toStdString();
    EXPECT_EQ(lapAfterDrawing, kEditedLapText) << "the sheet's pages took an edit after the drawing";

    const std::vector<const QoStair*> stairs = StairsAside(program, aside);
    ASSERT_EQ(stairs.size(), 1u) << met.join(u", "_s).toStdString();
    const QoStair& stair = *stairs[0];
    EXPECT_EQ(stair.GetName(), u"ST1"_s);
    EXPECT_EQ(stair.GetStairType(), StairType::A);
    EXPECT_EQ(stair.stepCount, (std::array{9, 9}));
    EXPECT_EQ(stair.landingLevel, 1500);
    const auto* rebar = dynamic_cast<const RbStair*>(stair.FindRbObject());
    ASSERT_TRUE(rebar) << "the manager's OK saved the floor with the stair's rebar object";
    EXPECT_EQ(rebar->bottomClearance, kEditedClearance) << "the edit applied before the drawing was kept";
    EXPECT_EQ(rebar->lapLength3, kEditedLap) << "the sheet's OK applied the edit made after the drawing";
    drafter::test::SaveDrawingPicture(program.cad.Db(), u"stair_walk_drawing"_s, {1600, 1200}, 0.03, true);

    // Every family of ST1 has the same bars on top and below: one item each, without a suffix, for both.
    // The palette takes commands again once the manager has closed.
    ASSERT_TRUE(AwaitState(program, [&] { return program.shell.Palette()->Palette().AreCommandsEnabled(); }));
    const std::vector<UcRebar> items = ReadSchedule(program, met);
    ASSERT_FALSE(items.empty()) << met.join(u", "_s).toStdString();
    int flightItems = 0;
    std::map<int, int> countsByLength;
    const int straightWithHook = items.front().shapeCode;
    for (const UcRebar& bar : items) {
        EXPECT_EQ(bar.GetMultiplier(), 2) << bar.GetLength();
        EXPECT_EQ(bar.memberName.trimmed(), QString()) << bar.GetLength();
        EXPECT_EQ(bar.barSize.diameter, kDiameter);
        countsByLength[bar.GetLength()] += bar.count;
        if (bar.shapeCode != straightWithHook) {
            ++flightItems;
            EXPECT_EQ(bar.count, 7) << "the bars of a flight's cut";
        }
    }
    EXPECT_EQ(flightItems, 4) << "the lower and the upper bar of each flight";
    EXPECT_EQ(countsByLength[kReinforcingLength], 8) << "two of 2-D13 on each landing side, each in two pieces";
    // The landing bars lie beyond the flights' cross bars, from where a waist's underside meets the landing's
    // to its far edge. Each flight rises 1,500 in 9 risers over 8 treads of 300: the risers' line climbs 5/9,
    // and the waist's underside lies 150 x sqrt(1 + 25/81) = 171.6 below it along the plumb, so it meets the
    // landing's underside at 1,350 where (1,350 + 171.6) x 9 / 5 = 2,738.9 from the first riser, 338.9 past
    // the end line at 2,400. The first landing, 1,400 deep, keeps 1,061 less the covers, 961: 4 spaces of 200
    // and 161 over, 6 bars; the second, 1,200 deep, keeps 861 less the covers, 761: 3 spaces and 161 over, 5.
    EXPECT_EQ(countsByLength[kLandingBarLength], 11) << "6 and 5 landing bars beyond the flights' soffits";
}

TEST(StairRebarWalk, TheManagersPickMakesAStairWhoseSheetShowsItsRebarPages)
{
    const Aside aside{-200000};
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    AddStairType(program);
    ASSERT_TRUE(DrawStairLines(program, aside));

    QStringList pages;
    QStringList met;
    {
        CommandRun run(program);
        // The first stair's type taken as offered at its first point, and Enter at the next stair's.
        run.user.answers = QStringList{u"pick"_s} + FlightPicks(aside);
        run.user.answers << kEnter << kEnter << kEnter << kEnter << kEnter << kEnter;
        // The rebar made, the stair's sheet looked at, and both confirmed.
        run.user.answers << u"rebar"_s << u"edit"_s << u"ok"_s << u"ok"_s;
        run.user.waitsOutPauses = true;
        run.user.onDialog = [&](QWidget* window) {
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                // The rebar command opens no window: the manager stays in front, and the user goes on in it
                // at once.
                if (run.user.answers.value(0) == u"rebar"_s) {
                    run.user.answers.removeFirst();
                    QTest::mouseClick(window->findChild<QAbstractButton*>(u"rebar"_s), Qt::LeftButton);
                }
                if (HeldBehindSheet(*window, run.user))
                    return;
                SelectStairsAside(*manager, aside);
                ConfirmAtOnce(*manager, run.user);
            } else if (auto* sheet = qobject_cast<COptionMainDlg*>(window); sheet && pages.isEmpty()) {

                for (const OptionPageEntry& entry : sheet->Pages())
                    if (entry.page)
                        pages << entry.caption;
                Keep(*window, u"stair_walk_pick_sheet"_s);
            }
        };
        ASSERT_TRUE(run.Choose(kStairManager));
        EXPECT_TRUE(FinishWithManager(run.user, program))
            << run.user.met.join(u", "_s).toStdString() << "; left: " << run.user.answers.join(u", "_s).toStdString();
        met = run.user.met;
    }
    EXPECT_EQ(pages, (QStringList{u"부재속성"_s, u"단면설계"_s, u"상세설계"_s}));
    const std::vector<const QoStair*> stairs = StairsAside(program, aside);
    ASSERT_EQ(stairs.size(), 1u) << met.join(u", "_s).toStdString();
    EXPECT_EQ(stairs[0]->GetStairType(), StairType::A) << "the first type offered";
    EXPECT_EQ(stairs[0]->stepCount, (std::array{9, 9}));
    EXPECT_TRUE(stairs[0]->FindRbObject());
}

} // namespace
} // namespace kestrane::test
