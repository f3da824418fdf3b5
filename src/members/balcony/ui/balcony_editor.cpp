#include "members/balcony/ui/balcony_editor.h"

#include "base/names.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_sheet_place.h"
#include "dialogs/rebar-settings/rebar_sheet_options.h"
#include "members/balcony/balcony_creation.h"
#include "members/balcony/balcony_drawing.h"
#include "members/balcony/balcony_rebar.h"
#include "members/balcony/ui/balcony_make_page.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/ui/wall_member_input.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"
#include "shop/wall/ui/balcony_drawing_sheet.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Parapets with a mark of the balcony schedule, taken whole; an empty mark ends the pick. The last
/// parapet listed proposes its name even when it has none. A parapet over any member listed asks first.
constexpr WallMemberMaker kBalconyMaker{
    .kind = MemberKind::Balcony,
    .hasType = IsBalconyTypeOnFloor,
    .fromFaces = [](const UcDblLine& faces, int floor, const QString& mark) -> std::unique_ptr<QoWall> {
        return CreateBalcony(faces, floor, mark);
    },
    .fromOutline = [](PointSpan outline, int floor, const QString& mark) -> std::unique_ptr<QoWall> {
        return CreateBalconyFromList(outline, floor, mark);
    },
    .emptyMarkEnds = true,
    .unnamedLastProposesSchedule = false,
    .overlapKind = std::nullopt};

NewMembers PickBalconies(const MemberCommandContext& context)
{
    return PickWallMembers(context, kBalconyMaker);
}

NewMembers BalconiesFromOutlines(const MemberCommandContext& context)
{
    return WallMembersFromOutlines(context, kBalconyMaker);
}

/// The page "배근옵션" over a template of the first parapet's floor, then one rebar object for each
/// parapet, or none when one has no type of the schedule.
NewRbObjects MakeBalconyRebar(const MemberCommandContext& context, MemberSpan members)
{
    if (members.empty() || members.front()->GetKind() != MemberKind::Balcony)
        return {};
    BalconyRebarTemplate tpl;
    tpl.ResetToFloor(members.front()->GetFloor());
    COptionMainDlg sheet(u"철근배근"_s, context.parent);
    PlaceSheetBesideCaller(sheet, context.parent);
    sheet.AddPage(u"1"_s, GetMemberKindName(MemberKind::Balcony));
    sheet.AddPage(u"11"_s, u"배근옵션"_s, new CRbBalconyMakeDlg(tpl));
    sheet.AddPage(u"2"_s, u"DB설정"_s);
    if (!ExecSavingBuildingOptions(sheet, GetCurrentBuilding()))
        return {};

    const QoObject* failed = nullptr;
    std::vector<std::unique_ptr<RbBalcony>> objects = MakeBalconyRebarObjects(members, tpl, &failed);
    if (objects.empty() && failed)
        ShowWarning(context.parent, std::nullopt,
                    FormatMissingTypeNotice(failed->GetFloor(), failed->GetName()));
    NewRbObjects made;
    for (std::unique_ptr<RbBalcony>& object : objects)
        made.push_back(std::move(object));
    return made;
}

} // namespace

void RegisterBalconyEditor()
{
    MemberKindEditor editor;
    editor.kind = MemberKind::Balcony;
    editor.supports = SupportRule::OwnColumns;
    editor.pick = PickBalconies;
    editor.fromOutlines = BalconiesFromOutlines;
    editor.editMembers = EditWalls;
    editor.makeRebar = MakeBalconyRebar;
    editor.drawRebar = ShowBalconyDrawingOptions;
    RegisterBalconyDrawingPages(
        [](UcCadLink& link, ShopDrawPage& page) { return DrawBalconyRebar(link, page, GetEditorBasePoint()); });
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
