// The balcony manager walked from the palette as a detailer does, through the real host and plug-in: the
// parapets drawn as closed outlines are selected, given their mark, reinforced through the rebar page with a
// storey height of its own, and kept by the manager's OK. Each window is kept as a picture.
#include "roads/sample_site_in_host.h"

#include "cadlink/draw_requests.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/wall/qo_balcony.h"
#include "members/wall/rb_wall.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "records/ent_list.h"
#include "schedule/balcony_type.h"
#include "schedule/member_schedules.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kBalconyManager = 164;
/// Beside the sample plan, so that nothing of it lies under the parapets.
constexpr double kAside = -60000;
constexpr int kOutlineColor = 3;
/// A window's or prompt's answer that names nothing: Enter.
const QString kEnter;

QString At(double x, double y)
{
    return u"%1,%2"_s.arg(x).arg(y);
}

/// Two parapets 200 thick and 4000 long, one above the other, and a line that is no outline.
bool DrawParapets(SampleSiteInHost& program)
{
    UcEntList drawing;
    for (const double y : {0.0, 3000.0}) {
        const PointList outline{{kAside, y}, {kAside + 4000, y}, {kAside + 4000, y + 200}, {kAside, y + 200},
                                {kAside, y}};
        drawing.AddPolyline(outline, true, kOutlineColor);
    }
    drawing.AddPolyline(PointList{{kAside, 6000}, {kAside + 4000, 6000}}, false, kOutlineColor);
    bool drawn = false;
    program.cad.InCommand([&] { drawn = DrawEntList(program.cad.link, drawing).has_value(); });
    return drawn;
}

std::vector<const QoBalcony*> ParapetsOnFloor(SampleSiteInHost& program)
{
    MemberList members;
    program.core.project.GetCurrentBuilding()->GetCurrentFloor()->GetMembersOfKind(members, MemberKind::Balcony);
    std::vector<const QoBalcony*> parapets;
    for (const QoObject* member : members)
        if (const auto* parapet = dynamic_cast<const QoBalcony*>(member))
            parapets.push_back(parapet);
    return parapets;
}

TEST(BalconyWalk, ThePalettesBalconyManagerTakesTheOutlinesReinforcesThemAndKeepsTheHeightTyped)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    MbBalconyType type;
    type.InitDefaults(u"WB1"_s);
    type.floors = FloorSet::All();
    GetSchedules(program.core.project.GetCurrentBuilding()->settings).balconies.AddCopy(type);
    ASSERT_TRUE(DrawParapets(program));

    QStringList titles;
    QString met;
    {
        CommandRun run(program);
        // The outlines and the line selected in a window around them, the mark offered, then "배근 .." with
        // its page, and OK.
        run.user.answers = {u"fromOutlines"_s, u"W"_s, At(kAside - 100, -100), At(kAside + 4100, 6100), kEnter,
                            kEnter,            u"rebar"_s, u"ok"_s,       u"ok"_s};
        run.user.onDialog = [&](QWidget* window) {
            titles << window->windowTitle().section(u" ["_s, 0, 0);
            if (auto* sheet = qobject_cast<COptionMainDlg*>(window)) {
                Type(*sheet, "storeyHeight", u"3300"_s);
                Keep(*window, u"balcony_walk_rebar_page"_s);
            } else if (qobject_cast<CObjectManagerDlg*>(window)) {
                Keep(*window, u"balcony_walk_manager_%1"_s.arg(titles.size()));
            }
        };
        ASSERT_TRUE(run.Choose(kBalconyManager));
        met = run.user.met.join(u", "_s);
    }
    const std::vector<const QoBalcony*> parapets = ParapetsOnFloor(program);
    ASSERT_EQ(parapets.size(), 2u) << "the two closed outlines, not the open line; met: "
                                   << met.toStdString();
    for (const QoBalcony* parapet : parapets) {
        EXPECT_EQ(parapet->GetName(), u"WB1"_s);
        const auto* rebar = dynamic_cast<const RbBalcony*>(parapet->FindRbObject());
        ASSERT_TRUE(rebar) << "the manager's OK saved the floor with the parapet's rebar object";
        EXPECT_EQ(rebar->storeyHeight, 3300) << "typed on the rebar page";
    }
}

TEST(BalconyWalk, ThePalettesBalconyManagerPicksAParapetByTheCornersOfItsRectangle)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    MbBalconyType type;
    type.InitDefaults(u"WB1"_s);
    type.floors = FloorSet::All();
    GetSchedules(program.core.project.GetCurrentBuilding()->settings).balconies.AddCopy(type);
    ASSERT_TRUE(DrawParapets(program));
    QString met;
    {
        CommandRun run(program);
        // The corners of the lower parapet, the mark offered, Enter at the next pick, and OK.
        run.user.answers = {u"pick"_s, At(kAside, 0), At(kAside + 4000, 200), kEnter, kEnter, u"ok"_s};
        ASSERT_TRUE(run.Choose(kBalconyManager));
        met = run.user.met.join(u", "_s);
    }
    const std::vector<const QoBalcony*> parapets = ParapetsOnFloor(program);
    ASSERT_EQ(parapets.size(), 1u) << met.toStdString();
    EXPECT_EQ(parapets[0]->GetName(), u"WB1"_s);
    EXPECT_FALSE(parapets[0]->FindRbObject()) << "picked, not reinforced";
}

} // namespace
} // namespace kestrane::test
