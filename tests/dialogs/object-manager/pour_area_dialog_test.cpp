// The pour-area properties: the edges of an area, the turning of a joint's direction, and the area shown
// with its directions in the real host while the dialog is open.
#include "dialogs/object-manager/pour_area_dialog.h"

#include "cadlink/pick_requests.h"
#include "geometry/outlines.h"
#include "model/pour_area.h"
#include "model/pour_area_edits.h"
#include "records/link_modes.h"
#include "support/cad/test_cad.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/grid/grid.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The fixture is itself the installed ApplicationServices, so whatever the dialog asks of the host
// arrives in RequestCadContext below, where a test can run it at once or hold it back.
struct PourAreaDialog : testing::Test, ApplicationServices {
    TestCad cad;
    // Put back by the destructor, so that no later test is left with a pointer to a destroyed
    // fixture.
    ApplicationServices* before = nullptr;
    PourAreaSet areas;

    PourAreaDialog()
    {
        cad.LogIn();
        before = InstallServices(this);
        // The two halves meet at x = 3000, so each rectangle has three outer edges and one joint
        // shared with the other.
        DefineBoundary(areas, MakeRectPolygon({-400, -400}, {6400, 4400}));
        DivideByPolyline(areas, MakeRectPolygon({-400, -400}, {3000, 4400}));
        DivideByPolyline(areas, MakeRectPolygon({3000, -400}, {6400, 4400}));
    }
    ~PourAreaDialog() override { InstallServices(before); }

    /// Steps that the host takes only when `RunWaiting` says so, while `waiting` is set.
    bool waiting = false;
    std::vector<std::function<void()>> waitingSteps;

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    void RequestCadContext(std::function<void()> step) override
    {
        if (waiting)
            waitingSteps.push_back(std::move(step));
        else
            cad.InCommand(step);
    }
    void RunWaiting()
    {
        // The member is emptied before the loop, so a step that asks for another while `waiting`
        // is set adds to a fresh vector, not to the one being iterated.
        for (const auto& step : std::exchange(waitingSteps, {}))
            cad.InCommand(step);
    }

    // Outer edges have code 0, so the first other code marks the joint. The index also serves as
    // the row for ReverseRow; -1 means that the area has no joint.
    int JointEdge() const
    {
        const PourArea& first = *areas.GetArea(0);
        for (int i = 0; i < first.edgeCodes.GetCount(); ++i)
            if (first.edgeCodes[i] != 0)
                return i;
        return -1;
    }

    int TemporaryCount()
    {
        int count = 0;
        // A read that gives no list counts as zero.
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::LwPolyline, EntKind::Polyline}))
            for (const UcEnt& ent : *read)
                count += read->GetEntLayer(ent) == kTemporaryLayer;
        return count;
    }
};

TEST_F(PourAreaDialog, AJointIsTurnedWithItsTwinAndOkAnswersThatTheAreaChanged)
{
    const int joint = JointEdge();
    ASSERT_GE(joint, 0);
    CVyConstSetDlg dialog(areas, 0, true, {}, nullptr);
    int shown = 0;
    QStringList beyond;
    QStringList first;
    // The script is set up before exec(), which does not return until the dialog has closed.
    const ModalScript script({[&](QWidget& window) {
        auto& grid = *window.findChild<KtGridCtrl*>(u"edges"_s);
        // Header rows are skipped, so that entry i of both lists belongs to edge i.
        for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
            beyond << grid.GetItemText(row, 2);
            first << grid.GetItemText(row, 3);
        }
        shown = TemporaryCount();
        dialog.ReverseRow(joint);
        CheckLooks(window, u"pour_area_dialog"_s);
        Click(window, "ok");
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(beyond.count(u"외곽"_s), 3);
    EXPECT_EQ(beyond[joint], u"Poly2"_s);
    EXPECT_EQ(first[joint], u"Poly1"_s) << "Poly1 is poured first";
    EXPECT_EQ(shown, 2) << "the outline and the arrow across the joint";
    EXPECT_EQ(TemporaryCount(), 0) << "erased on closing";
    // The size of a code is the neighbour's number counted from 1, and its sign is the pouring
    // order: Poly1 starts with 2 (Poly2 beyond, Poly1 first) and its twin with -1. Turning flips
    // both, to -2 and 1.
    EXPECT_LT(areas.GetArea(0)->edgeCodes[joint], 0);
    EXPECT_EQ(std::ranges::count(areas.GetArea(1)->edgeCodes, 1), 1) << "the twin turned too";
}

TEST_F(PourAreaDialog, OkWithoutAChangeAndCancelAfterOneLeaveTheDirections)
{
    const int joint = JointEdge();
    {
        CVyConstSetDlg dialog(areas, 0, false, {}, nullptr);
        const ModalScript script({[](QWidget& window) { Click(window, "ok"); }});
        EXPECT_EQ(dialog.exec(), QDialog::Rejected) << "nothing changed";
    }
    CVyConstSetDlg dialog(areas, 0, false, {}, nullptr);
    const ModalScript script({[&](QWidget& window) {
        dialog.ReverseRow(joint);
        // The remainder wraps within the four edges: a joint at 3 gives edge 0.
        dialog.ReverseRow((joint + 1) % 4); // an outer edge does not turn
        Click(window, "cancel");
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(areas.GetArea(0)->edgeCodes[joint], 2);
    EXPECT_EQ(std::ranges::count(areas.GetArea(1)->edgeCodes, -1), 1);
}

TEST_F(PourAreaDialog, WhatTheHostTakesOnlyAfterCancelDrawsNothing)
{
    const int joint = JointEdge();
    // Set before the dialog is built, so that steps requested on opening are held back as well.
    waiting = true;
    CVyConstSetDlg dialog(areas, 0, true, {}, nullptr);
    const ModalScript script({[&](QWidget& window) {
        dialog.ReverseRow(joint);
        Click(window, "cancel");
    }});
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // Shows that steps really were requested; otherwise the zero count below would prove nothing.
    EXPECT_FALSE(waitingSteps.empty());
    RunWaiting();
    EXPECT_EQ(TemporaryCount(), 0);
}

} // namespace
} // namespace kestrane
