#include "members/stair/ui/stair_editor.h"

#include "base/names.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_commands.h"
#include "members/stair/stair_kind.h"
#include "members/stair/ui/stair_member_page.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "settings/std_settings_db.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Each pick chooses its type at its first point, until the user gives up.
NewMembers PickStairs(const MemberCommandContext& context)
{
    NewMembers made;
    while (std::unique_ptr<QoStair> stair =
               CreateStairFromDrawing(context.link, MakeStairScratch(context.floor), context.floor))
        made.push_back(std::move(stair));
    return made;
}

/// Names the first stair whose mark has no type on its floor.
void NoteMissingType(MemberSpan members)
{
    for (const QoObject* member : members) {
        const auto* stair = dynamic_cast<const QoStair*>(member);
        if (stair && !stair->FindScheduleType()) {
            CurrentPrompts().ShowMessage(
                {.text = FormatMissingTypeNotice(stair->GetFloor(), stair->GetName()),
                 .icon = MessageIcon::Warning});
            return;
        }
    }
}

NewRbObjects MakeStairRebar(const MemberCommandContext&, MemberSpan members)
{
    std::vector<std::unique_ptr<RbStair>> objects = CreateStairRebar(members);
    if (objects.empty())
        NoteMissingType(members);
    NewRbObjects made;
    for (std::unique_ptr<RbStair>& object : objects)
        made.push_back(std::move(object));
    return made;
}

constexpr SheetNode kMemberFolder{1, 0};
constexpr SheetNode kMemberPage{1, 1};

/// The mark the schedule's stair takes: that of the last stair listed, else the user's choice among the
/// floor's; empty when there is none.
QString ChooseScheduleMark(QWidget* parent, int floor)
{
    if (const MemberList* listed = GetEditState().listedMembers; listed && !listed->IsEmpty())
        return (*listed)[listed->GetCount() - 1]->GetName();
    const BuildingObject* building = GetCurrentBuilding();
    const QStringList marks =
        building
            ? building->settings.GetTypeMarkList(MemberKind::Stair, floor).split(u',', Qt::SkipEmptyParts)
            : QStringList();
    if (marks.isEmpty())
        return {};
    CSetDlg box(InputMode::Choose, u"DB 부재"_s, {}, parent);
    box.choices = marks;
    return box.exec() == QDialog::Accepted ? box.value : QString();
}

/// Each selected stair's structural drawing in turn, until the user cancels one.
bool DrawStairDrawings(const MemberCommandContext& context, RbObjectSpan objects)
{
    for (RbObject* object : objects) {
        auto* stair = dynamic_cast<RbStair*>(object);
        if (stair && stair->DrawStructuralDrawing(context.link) == 0)
            break;
    }
    return false;
}

} // namespace

bool SetupStairFromSchedule(QoStair& stair, const QString& mark, int floor, QWidget* parent)
{
    stair.SetFloor(floor);
    stair.SetName(mark);
    return stair.FindScheduleType() && ShowStairSheet(stair, parent);
}

bool ShowStairSheet(QoStair& stair, QWidget* parent)
{
    COptionMainDlg sheet(GetMemberKindName(MemberKind::Stair), parent);
    sheet.AddPage(kMemberFolder.Path(), u"구조물"_s);
    // A merge of several stairs shows none of their plans.
    const bool noGeometry = stair.landingsMixed || stair.GetFlightRun(0) == 0;
    sheet.AddPage(kMemberPage.Path(), u"부재속성"_s, new CRbStairSub0Dlg(stair, noGeometry));
    return sheet.exec() == QDialog::Accepted;
}

void RegisterStairEditor()
{
    RegisterStairKind();
    MemberKindEditor editor;
    editor.kind = MemberKind::Stair;
    editor.pick = PickStairs;
    editor.editMembers = [](QWidget* parent, QoObject& buffer, bool) {
        auto* stair = dynamic_cast<QoStair*>(&buffer);
        return stair && ShowStairSheet(*stair, parent);
    };
    editor.showSchedule = [](QWidget* parent, int floor) {
        const QString mark = ChooseScheduleMark(parent, floor);
        QoStair stair;
        return !mark.isEmpty() && SetupStairFromSchedule(stair, mark, floor, parent);
    };
    editor.makeRebar = MakeStairRebar;
    editor.drawRebar = DrawStairDrawings;
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
