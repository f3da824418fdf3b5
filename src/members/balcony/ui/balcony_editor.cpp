#include "members/balcony/ui/balcony_editor.h"

#include "base/messages.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/region_input.h"
#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_sheet_place.h"
#include "dialogs/rebar-settings/rebar_sheet_options.h"
#include "members/balcony/balcony_creation.h"
#include "members/balcony/balcony_drawing.h"
#include "members/balcony/balcony_rebar.h"
#include "members/balcony/ui/balcony_make_page.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/wall_scanner.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"
#include "shop/wall/ui/balcony_drawing_sheet.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The outline of a picked parapet is previewed with a point every this many millimetres.
constexpr double kPreviewSpacing = -200;

UcPoint EditorBasePoint()
{
    return theCore ? theCore->GetEditorBasePoint() : UcPoint{};
}

QString DefaultMark(const MemberCommandContext& context, MemberSpan listed)
{
    if (!listed.empty() && !listed.back()->GetName().isEmpty())
        return listed.back()->GetName();
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.GetTypeMarkList(MemberKind::Balcony, context.floor) : QString();
}

/// The two faces and a mark of the floor's balcony schedule, asked again after a mark without a type; null
/// when the user ends the pick or the mark input, or will not overlap the members listed.
std::unique_ptr<QoBalcony> CreateBalconyFromDrawing(const MemberCommandContext& context, MemberSpan listed,
                                                    RegionMethod method)
{
    const std::optional<UcDblLine> faces = PickRegion(context.link, method);
    if (!faces)
        return nullptr;
    OutlinePreview preview(context.link);
    preview.DrawPreview(faces->GetDividedOutline(kPreviewSpacing));
    QString mark = DefaultMark(context, listed);
    for (;;) {
        const std::optional<QString> typed = InputText(context.link, mark);
        if (!typed || typed->trimmed().isEmpty())
            return nullptr;
        mark = typed->trimmed();
        if (IsBalconyTypeOnFloor(mark, context.floor)) {
            UcDblLine local = *faces;
            local.Move(-EditorBasePoint());
            if (!listed.empty() && WallOverlapsExisting(local, listed, true) &&
                !AskYesNo(context.link, GetMessageText(Message::AskOverlapsMember)))
                return nullptr;
            return CreateBalcony(local, context.floor, mark);
        }
        MessageBox(context.link, FormatMissingTypeNotice(context.floor, mark));
    }
}

/// Parapets picked one by one until the user stops.
NewMembers PickBalconies(const MemberCommandContext& context)
{
    NewMembers made;
    for (;;) {
        MemberList listed(context.listed.begin(), context.listed.end());
        for (const auto& earlier : made)
            listed.Add(earlier.get());
        std::unique_ptr<QoBalcony> balcony =
            CreateBalconyFromDrawing(context, listed, RegionMethod::Rectangle);
        if (!balcony)
            break;
        made.push_back(std::move(balcony));
    }
    return made;
}

/// Closed polylines that the user selects, all of one mark asked once.
NewMembers BalconiesFromOutlines(const MemberCommandContext& context)
{
    const UserSelection picked =
        SelectEnts(context.link, GetMessageText(Message::SelectObjects), {EntKind::LwPolyline});
    if (!picked)
        return {};
    const std::optional<QString> typed = InputText(context.link, DefaultMark(context, context.listed));
    if (!typed)
        return {};
    const QString mark = typed->trimmed();
    if (!IsBalconyTypeOnFloor(mark, context.floor)) {
        MessageBox(context.link, FormatMissingTypeNotice(context.floor, mark));
        return {};
    }
    const UcPoint base = EditorBasePoint();
    NewMembers made;
    for (const UcEnt& entity : picked.ents) {
        if (!IsClosedPolyline(entity.points))
            continue;
        PointList outline = entity.points;
        if (entity.numbers.GetCount() == outline.GetCount())
            SetBulgesAsZ(outline, entity.numbers);
        if (std::unique_ptr<QoBalcony> balcony = CreateBalconyFromList(outline, context.floor, mark)) {
            balcony->Translate(-base);
            made.push_back(std::move(balcony));
        }
    }
    return made;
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
        [](UcCadLink& link, ShopDrawPage& page) { return DrawBalconyRebar(link, page, EditorBasePoint()); });
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
