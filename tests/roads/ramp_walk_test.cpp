// The ramp manager walked from the palette as a detailer does, through the real host and plug-in: the ramp
// drawn as lines is picked side by side and by its start line, reinforced, edited on its rebar pages and
// drawn from them, and the bending schedule of the drawn tags counts its bars; a girder along its side,
// linked to it through the girder manager, takes its levels. Each window is kept as a picture.
#include "roads/sample_site_in_host.h"

#include "barlist/bar_list.h"
#include "barlist/ui/bar_list_dialog.h"
#include "cadlink/draw_requests.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/girder/qo_girder.h"
#include "members/ramp/qo_ramp.h"
#include "members/ramp/rb_ramp.h"
#include "members/ramp/ui/ramp_direction_page.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "records/ent_list.h"
#include "schedule/member_schedules.h"
#include "schedule/slab_list.h"
#include "support/host/drawing_picture.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kGirderManager = 155;
constexpr int kRampManager = 165;
constexpr int kBendingSchedule = 400;
/// Beside the sample plan, so that nothing of it lies under the ramp.
constexpr double kAside = -30000;
constexpr double kHalfWidth = 2500;
constexpr double kRun = 4000;
constexpr int kScanColor = 2;
/// Where the user puts the drawing: below the plan and the ramp.
const QString kSheetPlace = u"-30000,-20000"_s;
/// A window's or prompt's answer that names nothing: Enter.
const QString kEnter;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(x).arg(y);
}

/// Ramp type R1 on every floor: D13@200 in both groups and positions.
void AddRampType(SampleSiteInHost& program)
{
    MbSlabType type;
    type.InitNew(u"R1"_s);
    type.letter = kRampLetter;
    type.floors = FloorSet::All();
    for (auto* layers : {&type.top, &type.bottom})
        for (SlabLayer& layer : *layers)
            layer = {{kGradeSD400, 13}, 0, 200};
    GetSchedules(program.core.project.GetCurrentBuilding()->settings).slabs.AddCopy(type);
}

/// The ramp's two sides and its start line, as a detailer draws them.
bool DrawRampLines(SampleSiteInHost& program)
{
    UcEntList drawing;
    drawing.AddLine({kAside, kHalfWidth, 0}, {kAside + kRun, kHalfWidth, 0}, kScanColor);
    drawing.AddLine({kAside, -kHalfWidth, 0}, {kAside + kRun, -kHalfWidth, 0}, kScanColor);
    drawing.AddLine({kAside, kHalfWidth, 0}, {kAside, -kHalfWidth, 0}, kScanColor);
    bool drawn = false;
    program.cad.InCommand([&] { drawn = DrawEntList(program.cad.link, drawing).has_value(); });
    return drawn;
}

FloorObject& CurrentFloor(SampleSiteInHost& program)
{
    return *program.core.project.GetCurrentBuilding()->GetCurrentFloor();
}

std::vector<const QoRamp*> RampsOnFloor(SampleSiteInHost& program)
{
    MemberList members;
    CurrentFloor(program).GetMembersOfKind(members, MemberKind::Ramp);
    std::vector<const QoRamp*> ramps;
    for (const QoObject* member : members)
        if (const auto* ramp = dynamic_cast<const QoRamp*>(member))
            ramps.push_back(ramp);
    return ramps;
}

/// Selects in the manager the members of the floor of this kind, as the user clicks their rows.
void SelectAllOf(CObjectManagerDlg& manager, MemberKind kind)
{
    MemberList chosen;
    for (QoObject* member : manager.Session().GetMembers())
        if (member->GetKind() == kind)
            chosen.Add(member);
    manager.SelectMembers(chosen);
}

OptionPageEntry* FindPage(COptionMainDlg& sheet, const QString& caption)
{
    for (const OptionPageEntry& entry : sheet.Pages())
        if (entry.caption == caption && entry.page)
            return const_cast<OptionPageEntry*>(&entry);
    return nullptr;
}

/// The row of the direction page's settings that this caption heads.
int SettingRow(KtGridCtrl& grid, const QString& caption)
{
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row)
        if (grid.GetItemText(row, 1) == caption)
            return row;
    return -1;
}

/// On the ramp's sheet: the member page and "배근설정" looked at, on "상세설계" the long bars' end
/// projection set to a development length and applied, which leaves the sheet its exit button and
/// "배근도 (&D)".
void WorkOnRampSheet(COptionMainDlg& sheet, QStringList& seen, QString& setEnd)
{
    for (const QString& caption : {u"부재속성"_s, u"배근설정"_s, u"상세설계"_s}) {
        OptionPageEntry* entry = FindPage(sheet, caption);
        if (!entry)
            continue;
        sheet.SelectPage(entry->treeItem);
        seen << caption;
        Keep(sheet, u"ramp_walk_%1"_s.arg(seen.size()));
    }
    auto* detail = sheet.findChild<CRbRampSub2Dlg*>();
    if (!detail)
        return;
    detail->Tabs().setCurrentIndex(1);
    KtGridCtrl& grid = detail->SettingGrid();
    const int row = SettingRow(grid, u"끝점 내민길이"_s);
    if (row >= 0 && EditGridCell(grid, row, 2, u"일반정착"_s))
        setEnd = grid.GetItemText(row, 2);
    // The drawing waits for the change to be applied.
    Click(sheet, "apply");
}

/// Back from the drawing, the long bars' start projection set to a development length as well, left for
/// the sheet's OK to apply; its text, or empty when the page was not there.
QString EditAfterDrawing(COptionMainDlg& sheet)
{
    auto* detail = sheet.findChild<CRbRampSub2Dlg*>();
    if (!detail || !detail->isVisible())
        return {};
    detail->Tabs().setCurrentIndex(1);
    KtGridCtrl& grid = detail->SettingGrid();
    const int row = SettingRow(grid, u"시점 내민길이"_s);
    if (row < 0 || !EditGridCell(grid, row, 2, u"일반정착"_s))
        return {};
    Keep(sheet, u"ramp_walk_after_drawing"_s);
    return grid.GetItemText(row, 2);
}

/// A girder of 300 along the ramp's first side, from its start line to its end, as the plan gives it.
const QoGirder& AddGirderAlongRamp(SampleSiteInHost& program)
{
    constexpr double kHalfGirder = 150;
    auto girder = std::make_unique<QoGirder>();
    girder->SetName(u"G1"_s);
    girder->SetFloor(CurrentFloor(program).GetNumber());
    girder->SetFaces(UcCurve({kAside, kHalfWidth - kHalfGirder}, {kAside + kRun, kHalfWidth - kHalfGirder}),
                     UcCurve({kAside, kHalfWidth + kHalfGirder}, {kAside + kRun, kHalfWidth + kHalfGirder}));
    return static_cast<const QoGirder&>(*CurrentFloor(program).AddMember(std::move(girder)));
}

const QoGirder* FindGirder(SampleSiteInHost& program, MemberId id)
{
    return dynamic_cast<const QoGirder*>(CurrentFloor(program).FindMember(id));
}

struct ScheduleLine {
    int length;
    int count;
    int multiplier;
    auto operator<=>(const ScheduleLine&) const = default;
};

void PrintTo(const ScheduleLine& line, std::ostream* out)
{
    *out << line.length << " x " << line.count << " x " << line.multiplier;
}

TEST(RampWalk, TheRampManagerPicksReinforcesEditsAndDrawsARampWhoseTagsTheScheduleCounts)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    AddRampType(program);
    ASSERT_TRUE(DrawRampLines(program));

    // Picked: side 1, Enter, side 2, Enter, the start line, Enter for the mark offered; Enter at the next
    // ramp's side ends.
    QStringList titles;
    {
        CommandRun run(program);
        run.user.answers = {u"pick"_s, At(kAside + kRun / 2, kHalfWidth),  kEnter, At(kAside + kRun / 2, -kHalfWidth),
                            kEnter,    At(kAside, 1000),                   kEnter, kEnter,
                            u"ok"_s};
        run.user.onDialog = [&](QWidget* window) {
            titles << window->windowTitle().section(u" ["_s, 0, 0);
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                // Back from the picks: the user selects the new ramp and clicks "배근 ..", which lists its
                // rebar object without a window of its own, and then OK.
                SelectAllOf(*manager, MemberKind::Ramp);
                if (!manager->Session().GetMembers().IsEmpty() && manager->Session().GetRbObjects().IsEmpty())
                    Click(*manager, "rebar");
                Keep(*window, u"ramp_walk_manager_%1"_s.arg(titles.size()));
            }
        };
        ASSERT_TRUE(run.Choose(kRampManager));
        QStringList said;
        for (const MessagePrompt& message : program.prompts.Messages())
            said << message.text;
        ASSERT_EQ(RampsOnFloor(program).size(), 1u) << run.user.met.join(u", "_s).toStdString() << said.join(u"|"_s).toStdString();
    }
    const QoRamp& ramp = *RampsOnFloor(program)[0];
    EXPECT_EQ(ramp.GetName(), u"R1"_s);
    EXPECT_DOUBLE_EQ(ramp.GetLevelAt(kRun / 2), 1500);
    const auto* rebar = dynamic_cast<const RbRamp*>(ramp.FindRbObject());
    ASSERT_TRUE(rebar) << "the manager's OK saved the floor with the ramp's rebar object";
    ASSERT_FALSE(rebar->barGroups[0][0].IsEmpty());
    EXPECT_EQ(rebar->barGroups[0][0][0].barCount, 26);

    // Edited on its sheet and drawn from it; the manager's OK keeps the edit.
    QStringList seen;
    QString setEnd;
    QString setStart;
    {
        CommandRun run(program);
        // The sheet's OK, which waits for the edit made after the drawing, and the manager's.
        run.user.answers = {u"edit"_s, u"ok"_s, u"ok"_s};
        run.user.waitsOutPauses = true;
        SheetDrawing* drawing = nullptr;
        bool metAfterDrawing = false;
        run.user.onDialog = [&](QWidget* window) {
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window))
                SelectAllOf(*manager, MemberKind::Ramp);
            auto* sheet = qobject_cast<COptionMainDlg*>(window);
            if (!sheet || sheet->windowTitle() != u"경사로"_s)
                return;
            if (drawing && drawing->IsBack() && !metAfterDrawing) {
                metAfterDrawing = true;
                // Its picture once the drawing is back: a picture taken while the applied edit settles keeps
                // the drawing from starting.
                Keep(*sheet, u"ramp_walk_detail"_s);
                setStart = EditAfterDrawing(*sheet);
            }
            if (!seen.isEmpty())
                return;
            WorkOnRampSheet(*sheet, seen, setEnd);
            // "배근도 (&D)": the sheet waits for the host, and its exit button, all that Apply left it, for
            // the drawing.
            drawing = new SheetDrawing(*sheet, run.user, {kSheetPlace, kEnter});
            Click(*sheet, "drawRebar");
            run.user.HoldWhile(*sheet, [&drawing] { return drawing && !drawing->IsBack(); });
        };
        ASSERT_TRUE(run.Choose(kRampManager));
        EXPECT_TRUE(seen.contains(u"상세설계"_s)) << run.user.met.join(u", "_s).toStdString();
        EXPECT_TRUE(metAfterDrawing) << "the sheet came back for the user once the drawing was placed";
    }
    EXPECT_EQ(setEnd, u"일반정착"_s);
    const auto* kept = dynamic_cast<const RbRamp*>(RampsOnFloor(program)[0]->FindRbObject());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetSettingText(ramp_setting::kProjectLength1 + 1), u"일반정착"_s);
    EXPECT_EQ(setStart, u"일반정착"_s) << "the sheet's pages took an edit after the drawing";
    EXPECT_EQ(kept->GetSettingText(ramp_setting::kProjectLength1), u"일반정착"_s)
        << "the sheet's OK after the drawing applied the edit that it found";
    drafter::test::SaveDrawingPicture(program.cad.Db(), u"ramp_walk_drawing"_s);

    // The bars of the drawn drawing, gathered from all tags of the drawing.
    std::vector<ScheduleLine> lines;
    {
        CommandRun run(program);
        run.user.answers = {u"ALL"_s, kEnter};
        run.user.onDialog = [&](QWidget* window) {
            if (auto* schedule = qobject_cast<CShopBarListDlg*>(window)) {
                for (const UcRebar* bar : schedule->List().GetItems())
                    if (bar->memberName.trimmed().endsWith(u"(T&B)"_s))
                        lines.push_back({bar->GetLength(), bar->count, bar->GetMultiplier()});
                Keep(*window, u"ramp_walk_schedule"_s);
            }
        };
        ASSERT_TRUE(run.Choose(kBendingSchedule));
    }
    std::ranges::sort(lines);
    // The short bars' hooked pieces of 2000 and 4122 + 160; the long bar of 5000 with a lap of 662 at its
    // start and a development of 509 at its end, 6171 on the schedule's module of 100: each 26 bars for
    // both layers.
    EXPECT_EQ(lines, (std::vector<ScheduleLine>{{2000, 26, 2}, {4282, 26, 2}, {6200, 26, 2}}));

    // A girder along the ramp's side, linked to it on its member page ("램프보 :") through the girder
    // manager's "속성수정 ..": the sheet's OK and the manager's OK save it with the ramp's levels.
    const MemberId girderId = AddGirderAlongRamp(program).GetId();
    const MemberId rampId = RampsOnFloor(program)[0]->GetId();
    bool linked = false;
    {
        CommandRun run(program);
        run.user.answers = {u"edit"_s, u"ok"_s, u"ok"_s};
        run.user.onDialog = [&](QWidget* window) {
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                SelectAllOf(*manager, MemberKind::Girder);
                return;
            }
            auto* link = window->findChild<QCheckBox*>(u"rampLink"_s);
            if (!linked && link && link->isVisible()) {
                Click(*window, "rampLink");
                linked = link->isChecked();
                Keep(*window, u"ramp_walk_girder_page"_s);
            }
        };
        ASSERT_TRUE(run.Choose(kGirderManager));
        EXPECT_TRUE(linked) << run.user.met.join(u", "_s).toStdString();
    }
    const QoGirder* girder = FindGirder(program, girderId);
    ASSERT_TRUE(girder);
    EXPECT_EQ(girder->rampId, rampId);
    EXPECT_EQ(girder->GetTopLevel(), 0);
    EXPECT_EQ(girder->GetBottomLevel(), 3000) << "the girder rises with the ramp along its side";
}

} // namespace
} // namespace kestrane::test
