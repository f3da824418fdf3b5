// The member manager's pour-area choice through the real host and plug-in: on a floor poured in two parts,
// the girder manager offers "전체", "Poly1" and "Poly2", and the chosen part stands outlined on the
// temporary layer for as long as the manager is open.
#include "roads/sample_site_in_host.h"

#include "cadlink/view_requests.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "geometry/outlines.h"
#include "host/window/main_window.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/pour_area.h"
#include "records/link_modes.h"
#include "support/widgets/driver.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kGirderManager = 155;
/// A window's answer that names no button of it: Enter, its default button.
const QString kEnter;
constexpr double kMargin = 1000;
constexpr int kOutlineWait = 5000;
constexpr int kPumpStep = 20;

/// The girders' plan, split at its middle into a left and a right pour.
Extents SplitIntoTwoPours(FloorObject& floor)
{
    MemberList girders;
    floor.GetMembersOfKind(girders, MemberKind::Girder);
    Extents plan;
    for (const QoObject* girder : girders)
        UpdateExtents(plan, girder->GetOutlinePoints());
    const double middle = plan.Center().x;
    floor.pourAreas.AddArea(MakeRectPolygon(plan.min, {middle, plan.max.y}));
    floor.pourAreas.AddArea(MakeRectPolygon({middle, plan.min.y}, plan.max));
    return plan;
}

/// Scans the sample site's girders and splits their floor into two pours, shown whole in the host.
void ScanIntoTwoPours(SampleSiteInHost& program)
{
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        run.user.answers = {u"scan"_s, u"ok"_s, u"ALL"_s, kEnter, u"ok"_s};
        ASSERT_TRUE(run.Choose(kGirderManager));
    }
    FloorObject& floor = *program.core.project.GetCurrentBuilding()->GetCurrentFloor();
    const Extents plan = SplitIntoTwoPours(floor);
    ASSERT_FALSE(plan.IsEmpty()) << "the scan made girders";
    program.cad.InCommand([&] {
        ZoomWindow(program.cad.link, plan.min - UcPoint(kMargin, kMargin),
                   plan.max + UcPoint(kMargin, kMargin));
    });
}

TEST(PourAreaChoice, TheGirderManagerOutlinesTheChosenPourWhileItIsOpen)
{
    SampleSiteInHost program;
    ASSERT_NO_FATAL_FAILURE(ScanIntoTwoPours(program));

    QStringList entries;
    bool labelShown = false;
    bool outlined = false;
    int onTemporaryLayer = 0;
    {
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* window) {
            auto* manager = qobject_cast<CObjectManagerDlg*>(window);
            if (!manager || outlined)
                return;
            auto* choice = Find<QComboBox>(*manager, "pourArea");
            for (int i = 0; i < choice->count(); ++i)
                entries << choice->itemText(i);
            for (const QLabel* label : manager->findChildren<QLabel*>())
                labelShown |= label->text() == u"타설영역 :"_s && label->isVisible();
            choice->setCurrentIndex(1);
            emit choice->activated(1);
            // The host draws it once it takes the request, as the user waits to see it.
            QDeadlineTimer waited(kOutlineWait);
            while (!manager->GetPourAreaOutline().IsShown() && !waited.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, kPumpStep);
            outlined = manager->GetChosenPourArea() == 0 && manager->GetPourAreaOutline().IsShown();
            onTemporaryLayer = program.cad.CountOnLayer(kTemporaryLayer);
            Keep(*manager, u"road_member_manager_pour_area"_s);
            KeepHost(u"road_member_manager_pour_area_outline"_s);
        };
        run.user.answers = {u"cancel"_s};
        ASSERT_TRUE(run.Choose(kGirderManager));
    }
    EXPECT_EQ(entries, (QStringList{u"전체"_s, u"Poly1"_s, u"Poly2"_s}));
    EXPECT_TRUE(labelShown);
    EXPECT_TRUE(outlined);
    EXPECT_EQ(onTemporaryLayer, 1);
    EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0) << "the outline goes with the manager";
}

TEST(PourAreaChoice, AManagerCancelledBeforeTheHostDrawsItsChoiceLeavesNoOutline)
{
    SampleSiteInHost program;
    ASSERT_NO_FATAL_FAILURE(ScanIntoTwoPours(program));

    bool chosen = false;
    bool drawnBeforeCancel = false;
    {
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* window) {
            auto* manager = qobject_cast<CObjectManagerDlg*>(window);
            if (!manager || chosen)
                return;
            chosen = true;
            auto* choice = Find<QComboBox>(*manager, "pourArea");
            choice->setCurrentIndex(1);
            emit choice->activated(1);
            // 취소 follows at once, before the host has taken the request to draw the outline.
            drawnBeforeCancel = manager->GetPourAreaOutline().IsShown();
        };
        run.user.answers = {u"cancel"_s};
        ASSERT_TRUE(run.Choose(kGirderManager));
    }
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(drawnBeforeCancel) << "the outline waits for the host";
    EXPECT_EQ(program.cad.CountOnLayer(kTemporaryLayer), 0) << "the outline of a closed manager is never drawn";
}

} // namespace
} // namespace kestrane::test
