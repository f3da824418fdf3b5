// The members in the drawing, through the real host and plug-in: the girders that the manager recognised on
// the sample plan stand there once committed, each as a hatch that leads back to it; a double click on one
// opens the manager on that girder, and a second commit replaces what the first drew.
#include "roads/sample_site_in_host.h"

#include "dialogs/object-manager/object_manager_dialog.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "plugin/cad/ids.h"
#include "roads/linked_members.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int kGirderManager = 155;
/// A window's answer that names no button of it: Enter, its default button.
const QString kEnter;

MemberList FloorGirders(SampleSiteInHost& program)
{
    MemberList girders;
    if (const FloorObject* floor = program.core.project.GetCurrentBuilding()->GetCurrentFloor())
        floor->GetMembersOfKind(girders, MemberKind::Girder);
    return girders;
}

TEST(MemberLinks, CommittedGirdersStandOnceInTheDrawingAndADoubleClickOpensTheManagerOnOne)
{
    SampleSiteInHost program;
    ASSERT_TRUE(program.LogIn());
    {
        CommandRun run(program);
        run.user.answers = {u"scan"_s, u"ok"_s, u"ALL"_s, kEnter, u"rebar"_s, u"ok"_s, u"ok"_s};
        ASSERT_TRUE(run.Choose(kGirderManager));
    }
    const MemberList girders = FloorGirders(program);
    ASSERT_FALSE(girders.IsEmpty());
    EXPECT_EQ(CountLinkedHatches(program, MemberKind::Girder), OncePerMember(girders));
    for (const QoObject* girder : girders) {
        const RbObject* rebar = girder->FindRbObject();
        ASSERT_TRUE(rebar) << girder->GetName().toStdString();
        EXPECT_TRUE(program.cad.Db().FindGroup(ToObjectId(rebar->GetEntityHandle())))
            << "the plan of " << girder->GetName().toStdString();
    }

    // A double click on a girder's hatch opens the manager with that girder chosen.
    const QoObject& clicked = *girders[girders.GetCount() / 2];
    QStringList chosen;
    QStringList met;
    {
        CommandRun run(program);
        run.user.onDialog = [&](QWidget* window) {
            if (auto* manager = qobject_cast<CObjectManagerDlg*>(window)) {
                for (const QoObject* member : manager->GetSelectedMembers())
                    chosen << member->GetName() + u"@"_s + QString::number(member->GetId().low);
            }
        };
        run.DoubleClick(ToObjectId(clicked.GetEntityHandle()));
        met = run.user.met;
    }
    EXPECT_EQ(chosen, QStringList{clicked.GetName() + u"@"_s + QString::number(clicked.GetId().low)})
        << met.join(u", "_s).toStdString();

    // OK again: the drawing holds each girder once, not twice.
    {
        CommandRun run(program);
        run.user.answers = {u"ok"_s};
        ASSERT_TRUE(run.Choose(kGirderManager));
    }
    const MemberList again = FloorGirders(program);
    EXPECT_EQ(again.GetCount(), girders.GetCount());
    EXPECT_EQ(CountLinkedHatches(program, MemberKind::Girder), OncePerMember(again));
}

} // namespace
} // namespace kestrane::test
