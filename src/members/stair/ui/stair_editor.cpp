#include "members/stair/ui/stair_editor.h"

#include "base/names.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/stair/rb_stair.h"
#include "members/stair/stair_commands.h"
#include "members/stair/stair_kind.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/stair/ui/stair_bar_section_page.h"
#include "members/stair/ui/stair_member_page.h"
#include "members/stair/ui/stair_section_page.h"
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
constexpr SheetNode kRebarFolder{2, 0};
constexpr SheetNode kSectionPage{2, 1};
constexpr SheetNode kBarSectionPage{2, 2};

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
    return stair.FindScheduleType() && ShowCommandMenu(stair, parent, nullptr);
}

bool ShowCommandMenu(QoStair& stair, QWidget* parent, RbStair* rebar)
{
    COptionMainDlg sheet(GetMemberKindName(MemberKind::Stair), parent);
    sheet.AddPage(kMemberFolder.Path(), u"구조물"_s);
    // A merge of several stairs shows none of their plans.
    const bool noGeometry = stair.landingsMixed || stair.GetFlightRun(0) == 0;
    sheet.AddPage(kMemberPage.Path(), u"부재속성"_s, new CRbStairSub0Dlg(stair, noGeometry));
    if (rebar) {
        sheet.AddPage(kRebarFolder.Path(), u"철근배근"_s);
        sheet.AddPage(kSectionPage.Path(), u"단면설계"_s, new CRbStairSub1Dlg(*rebar), {.tabCode = 1});
        sheet.AddPage(kBarSectionPage.Path(), u"상세설계"_s, new CRbStairSub2Dlg(*rebar), {.tabCode = 2});
        sheet.editableGroup = kRebarFolder.folder;
        sheet.startKey = kSectionPage.Path();
    }
    return sheet.exec() == QDialog::Accepted;
}

namespace {

/// The stair rebar objects that hold the members shown; none when the manager edits none.
RbObjectList HeldStairRebar()
{
    RbObjectList held;
    if (const RbObjectList* edited = GetEditState().editedRbObjects) {
        for (RbObject* object : *edited)
            if (dynamic_cast<RbStair*>(object))
                held.push_back(object);
    }
    return held;
}

/// The member page, and for stairs that a rebar object holds, the rebar pages on a copy of the first,
/// which the pages apply to all of them; the member page then only shows.
bool EditStairs(QWidget* parent, QoObject& buffer, bool readOnly)
{
    auto* stair = dynamic_cast<QoStair*>(&buffer);
    if (!stair)
        return false;
    const RbObjectList held = readOnly ? HeldStairRebar() : RbObjectList();
    if (held.IsEmpty())
        return ShowCommandMenu(*stair, parent, nullptr) && !readOnly;
    std::unique_ptr<RbObject> copy = held[0]->Clone();
    auto& rebar = static_cast<RbStair&>(*copy);
    const bool accepted = ShowCommandMenu(*stair, parent, &rebar);
    if (accepted) {
        if (CObjectManagerDlg* manager = CObjectManagerDlg::GetOpen()) {
            manager->Session().MarkModified();
            manager->RefreshLists();
        }
    }
    return false;
}

} // namespace

void RegisterStairEditor()
{
    RegisterStairKind();
    MemberKindEditor editor;
    editor.kind = MemberKind::Stair;
    editor.pick = PickStairs;
    editor.editMembers = EditStairs;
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
