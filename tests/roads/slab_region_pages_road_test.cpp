// The region pages of the slab window, through the real host, plug-in and main program: the detailer opens
// the window from the palette, recognises the panel between the floor's girders and columns on "영역설정",
// looks at its level on "레벨설정" and confirms; the floor file then holds the region.
#include "roads/slab_panel.h"

#include "members/column/qo_column.h"
#include "members/girder/qo_girder.h"
#include "members/slab/qo_4slab.h"
#include "members/slab/ui/slab_region_grid.h"
#include "members/slab/ui/slab_window.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "schedule/slab_list.h"
#include "schedule/slab_type.h"
#include "support/harness/slowdown.h"
#include "support/host/drawing_picture.h"
#include "support/widgets/driver.h"

#include <QAbstractButton>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// What the window's first drawing may take on a loaded machine.
constexpr int kDrawMs = 8'000;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(kSlabPanelAside + x).arg(y);
}

/// Columns C1 400 x 400 at the corners of (-400,-400)-(6400,4400), girders G1 400 wide between their
/// centres, and the slab S1 (letter E, standard type 5) in the building's schedule.
void AddPanel(SampleSiteInHost& program)
{
    BuildingObject& building = *program.core.project.GetCurrentBuilding();
    FloorObject& floor = *building.GetCurrentFloor();
    floor.DeleteMemberKinds(std::vector{MemberKind::Girder, MemberKind::Column, MemberKind::FourEdgeSlab});
    AddSlabPanelColumns(floor);
    AddSlabPanelGirder(floor, {-200, -200}, {6200, -200});
    AddSlabPanelGirder(floor, {-200, 4200}, {6200, 4200});
    AddSlabPanelGirder(floor, {-200, -200}, {-200, 4200});
    AddSlabPanelGirder(floor, {6200, -200}, {6200, 4200});

    MbSlabList& slabs = GetSchedules(building.settings).slabs;
    MbSlabType* type = slabs.FindMark(u"S1"_s);
    if (!type) {
        MbSlabType made;
        made.InitNew(u"S1"_s);
        made.floors = FloorSet::All();
        type = &slabs.AddCopy(std::move(made));
    }
    type->letter = u'E';
    type->thickness = 150;
    program.cad.Db().Append(drafter::Entity{
        drafter::Text{.text = u"S1"_s, .position = {kSlabPanelAside + 3000, 2000}, .height = 300}});
}

/// The floor file as the test found it, given back at the end, since the copied site serves the tests after.
class FloorFileKept {
public:
    explicit FloorFileKept(QString path) : path_(std::move(path))
    {
        QFile file(path_);
        existed_ = file.open(QIODevice::ReadOnly);
        if (existed_)
            bytes_ = file.readAll();
    }
    ~FloorFileKept()
    {
        if (!existed_) {
            QFile::remove(path_);
            return;
        }
        QFile file(path_);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes_);
    }

private:
    QString path_;
    bool existed_ = false;
    QByteArray bytes_;
};

TEST(SlabRegionPagesRoad, TheScannedPanelIsListedStoredAndReadBackByTheProgramStartedAgain)
{
    auto first = std::make_unique<SampleSiteInHost>();
    SampleSiteInHost& program = *first;
    ASSERT_TRUE(program.LogIn());
    const FloorFileKept kept(program.core.project.GetCurrentBuilding()->GetCurrentFloor()->GetDbfPath());
    AddPanel(program);

    QStringList rows;
    bool lookedAtLevels = false;
    QString met;
    {
        CommandRun run(program);
        // The scan, the window round the panel and Enter, then OK, which stores the floor as Apply does.
        run.user.answers = {u"autoScan"_s, At(-1000, -1000), At(7400, 5400), u""_s, u"ok"_s};
        run.user.onDialog = [&](QWidget* window) {
            auto* slabWindow = qobject_cast<CRb4SlabDlg*>(window);
            if (!slabWindow || run.user.answers.isEmpty())
                return;
            const QString next = run.user.answers.first();
            if (next == u"autoScan"_s) {
                // The window draws the floor's supports once the host calls it back; the user waits for them.
                (void)QTest::qWaitFor([&] { return CountHatchesOn(program, kTemporaryLayer) >= 8; },
                                      Stretched(kDrawMs));
                slabWindow->ShowPage(SlabPage::Regions);
                CheckLooks(*slabWindow, u"slab_window_road_scan_mode"_s);
                return;
            }
            if (next.isEmpty() || !slabWindow->findChild<QAbstractButton*>(next)) {
                // Met again between the host's prompts: the user only looks.
                if (!slabWindow->findChild<QPushButton*>(u"look"_s)) {
                    auto* look = new QPushButton(slabWindow);
                    look->setObjectName(u"look"_s);
                    look->hide();
                }
                run.user.answers.prepend(u"look"_s);
                return;
            }
            auto* grid = slabWindow->findChild<SlabRegionGrid*>(u"regionGrid"_s);
            if (next != u"ok"_s || lookedAtLevels || !grid)
                return;
            // The window shows while its scan still lists what it found, which a wait here would hold up:
            // the user waits until the scan's button takes clicks again, and meets the window then.
            if (auto* scan = slabWindow->findChild<QAbstractButton*>(u"autoScan"_s);
                scan && !scan->isEnabled()) {
                run.user.HoldWhile(*slabWindow,
                                   [scan = QPointer(scan)] { return scan && !scan->isEnabled(); });
                return;
            }
            (void)QTest::qWaitFor([&] { return grid->GetRegionCount() == 1; }, Stretched(kDrawMs));
            rows = {grid->GetItemText(1, 0), grid->GetItemText(1, 1), grid->GetItemText(1, 2)};
            CheckLooks(*slabWindow, u"slab_window_road_list_mode"_s);
            drafter::test::SaveDrawingPicture(program.cad.Db(), u"slab_window_road_scanned"_s);
            slabWindow->ShowPage(SlabPage::Levels);
            CheckLooks(*slabWindow, u"slab_window_road_levels"_s);
            lookedAtLevels = true;
        };
        ASSERT_TRUE(run.Choose(kSlabWindowCommand));
        EXPECT_EQ(run.user.answers, QStringList()) << run.user.met.join(u", "_s).toStdString();
        EXPECT_EQ(rows, (QStringList{u"1"_s, u"S1"_s, u"E"_s}));
        EXPECT_TRUE(lookedAtLevels);
        EXPECT_FALSE(CRb4SlabDlg::GetOpen());

        met = run.user.met.join(u", "_s);
    }
    first.reset();

    // The program started again reads the floor from its file.
    SampleSiteInHost again;
    ASSERT_TRUE(again.LogIn());
    FloorObject& floor = *again.core.project.GetCurrentBuilding()->GetCurrentFloor();
    if (floor.GetMemberCount() == 0) {
        const FileResult read = floor.Load();
        ASSERT_TRUE(read.IsOk()) << met.toStdString();
    }
    MemberList slabs;
    floor.GetMembersOfKind(slabs, MemberKind::FourEdgeSlab);
    ASSERT_EQ(slabs.GetCount(), 1);
    const Qo4Slab& slab = *static_cast<const Qo4Slab*>(slabs[0]);
    ASSERT_EQ(slab.GetCount(), 1);
    const CSlabRegion& region = *slab[0];
    EXPECT_EQ(region.typeMark, u"S1");
    EXPECT_EQ(region.standardType, 5);
    EXPECT_TRUE(region.IsRectangle());
    EXPECT_NEAR(region.mainAngle, 0, 1e-9);
    const Extents box = GetExtents(region.GetOutlinePoints());
    EXPECT_NEAR(box.min.x, kSlabPanelAside, 1e-6);
    EXPECT_NEAR(box.max.x, kSlabPanelAside + 6000, 1e-6);
    EXPECT_NEAR(box.max.y, 4000, 1e-6);
    for (const UcEntId handle : region.entHandles)
        EXPECT_TRUE(handle.IsNone()) << "handles are not stored";
}

} // namespace
} // namespace kestrane::test
