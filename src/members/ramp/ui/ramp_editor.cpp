/*
 * Connects ramps to the member manager through a set of callbacks that RegisterRampEditor fills in
 * and hands over. Ramps come from the drawing as new members, get rebar objects made for them, and
 * are edited or drawn from there. Editing goes through EditRamps, which finds the rebar object in
 * the shared edit state and opens the sheet on a copy of it, or on the ramp alone if there is
 * none.
 */
#include "members/ramp/ui/ramp_editor.h"

#include "base/names.h"
#include "cadlink/cad_link.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_sheet_place.h"
#include "members/ramp/ramp_commands.h"
#include "members/ramp/ramp_kind.h"
#include "members/ramp/rb_ramp.h"
#include "members/ramp/ui/ramp_direction_page.h"
#include "members/ramp/ui/ramp_member_page.h"
#include "members/ramp/ui/ramp_settings_page.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "platform/prompts.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The first number is the folder and the second the page in it, with 0 for the folder itself: {2,
// 1} is the first page below folder {2, 0}.
constexpr SheetNode kMemberFolder{1, 0};
constexpr SheetNode kMemberPage{1, 1};
constexpr SheetNode kRebarFolder{2, 0};
constexpr SheetNode kSettingsPage{2, 1};
constexpr SheetNode kDetailPage{2, 2};

// Asks for one ramp after another until CreateRampFromDrawing gives back null. The ramps made
// before that are kept and handed to the caller.
NewMembers PickRamps(const MemberCommandContext& context)
{
    NewMembers made;
    while (std::unique_ptr<QoRamp> ramp = CreateRampFromDrawing(context.link, context.floor))
        made.push_back(std::move(ramp));
    return made;
}

/// Names the first ramp whose mark has no ramp type on its floor.
void NoteMissingType(MemberSpan members)
{
    for (const QoObject* member : members) {
        const auto* ramp = dynamic_cast<const QoRamp*>(member);
        if (ramp && !ramp->FindSlabType()) {
            CurrentPrompts().ShowMessage({.text = FormatMissingTypeNotice(ramp->GetFloor(), ramp->GetName()),
                                          .icon = MessageIcon::Warning});
            // Stops at the first hit, so a large selection brings up one message and not one for
            // each ramp.
            return;
        }
    }
}

NewRbObjects MakeRebar(const MemberCommandContext&, MemberSpan members)
{
    std::vector<std::unique_ptr<RbRamp>> objects = MakeRampRebar(members);
    // The notice appears only when no ramp at all gave rebar; a selection that worked in part
    // stays silent.
    if (objects.empty())
        NoteMissingType(members);
    NewRbObjects made;
    for (std::unique_ptr<RbRamp>& object : objects)
        made.push_back(std::move(object));
    return made;
}

/// The first ramp rebar object being edited.
RbRamp* EditedRebar()
{
    const RbObjectList* edited = GetEditState().editedRbObjects;
    if (!edited)
        return nullptr;
    for (RbObject* object : *edited) {
        if (auto* ramp = dynamic_cast<RbRamp*>(object))
            return ramp;
    }
    return nullptr;
}

// The ramp in the buffer is edited in place, but the rebar object is not. A buffer that holds
// another kind of member gives false and opens nothing.
bool EditRamps(QWidget* parent, QoObject& buffer, bool)
{
    auto* ramp = dynamic_cast<QoRamp*>(&buffer);
    if (!ramp)
        return false;
    RbRamp* held = EditedRebar();
    if (!held)
        return ShowCommandMenu(*ramp, nullptr, parent);
    // The pages edit a copy, which their Apply hands to the objects being edited.
    std::unique_ptr<RbObject> copy = held->Clone();
    // The cast relies on Clone giving an RbRamp for an RbRamp. The copy lives until this function
    // returns, so it must outlast the sheet, whose pages hold references to it.
    return ShowCommandMenu(*ramp, static_cast<RbRamp*>(copy.get()), parent);
}

/// Each selected ramp's drawing in turn, until the user cancels one.
bool DrawRampDrawings(const MemberCommandContext& context, RbObjectSpan objects)
{
    // Objects of other kinds are passed over; only a ramp whose DrawToCad gives false ends the
    // run.
    for (RbObject* object : objects) {
        auto* ramp = dynamic_cast<RbRamp*>(object);
        if (ramp && !ramp->DrawToCad(context.link))
            break;
    }
    return false;
}

} // namespace

bool ShowCommandMenu(QoRamp& ramp, RbRamp* rebar, QWidget* parent)
{
    COptionMainDlg sheet(u"경사로"_s, parent);
    sheet.AddPage(kMemberFolder.Path(), u"구조물"_s);
    sheet.AddPage(kMemberPage.Path(), u"부재속성"_s, new CRbRampSub0Dlg(ramp));
    if (rebar) {
        sheet.AddPage(kRebarFolder.Path(), u"철근배근"_s);
        sheet.AddPage(kSettingsPage.Path(), u"배근설정"_s, new CRbRampSub1Dlg(*rebar));
        sheet.AddPage(kDetailPage.Path(), u"상세설계"_s, new CRbRampSub2Dlg(*rebar));
        sheet.startKey = kSettingsPage.Path();
        // The sheet is given the folder number 2 here, not a page path, so it covers both rebar
        // pages.
        sheet.editableGroup = kRebarFolder.folder;
    }
    PlaceSheetBesideCaller(sheet, parent);
    return sheet.exec() == QDialog::Accepted;
}

void RegisterRampEditor()
{
    RegisterRampKind();
    MemberKindEditor editor;
    editor.kind = MemberKind::Ramp;
    editor.pick = PickRamps;
    editor.editMembers = EditRamps;
    editor.makeRebar = MakeRebar;
    editor.drawRebar = DrawRampDrawings;
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
