#include "members/wall/ui/wall_editor.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/region_input.h"
#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_scan_forms.h"
#include "members/wall/ui/count_bar_commands.h"
#include "members/wall/ui/wall_scan_picture.h"
#include "members/wall/wall_creation.h"
#include "members/wall/wall_kind.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The outline of a picked wall is previewed with a point every this many millimetres.
constexpr double kPreviewSpacing = -200;

QString DefaultMark(const MemberCommandContext& context)
{
    if (!context.listed.empty() && !context.listed.back()->GetName().isEmpty())
        return context.listed.back()->GetName();
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.GetTypeMarkList(MemberKind::Wall, context.floor) : QString();
}

/// The two faces and a mark of the floor's schedule; null when the user ends the pick or the mark input.
std::unique_ptr<QoWall> CreateWallFromDrawing(const MemberCommandContext& context, MemberSpan listed,
                                              RegionMethod method)
{
    const std::optional<UcDblLine> faces = PickRegion(context.link, method);
    if (!faces)
        return nullptr;
    OutlinePreview preview(context.link);
    preview.DrawPreview(faces->GetDividedOutline(kPreviewSpacing));
    QString mark = DefaultMark(context);
    for (;;) {
        const std::optional<QString> typed = InputText(context.link, mark);
        if (!typed)
            return nullptr;
        mark = typed->trimmed();
        if (IsWallTypeOnFloor(mark, context.floor)) {
            UcDblLine local = *faces;
            local.Move(-(theCore ? theCore->GetEditorBasePoint() : UcPoint{}));
            if (!listed.empty() && WallOverlapsExisting(local, listed, true) &&
                !AskYesNo(context.link, GetMessageText(Message::AskOverlapsMember)))
                return nullptr;
            return CreateWallMember(local, context.floor, mark);
        }
        MessageBox(context.link, FormatMissingTypeNotice(context.floor, mark));
    }
}

/// Walls picked one by one, each fitted to the columns and split at its corners, until the user stops.
NewMembers PickWalls(const MemberCommandContext& context)
{
    NewMembers made;
    for (;;) {
        MemberList listed(context.listed.begin(), context.listed.end());
        for (const auto& earlier : made)
            listed.Add(earlier.get());
        std::unique_ptr<QoWall> wall = CreateWallFromDrawing(context, listed, RegionMethod::Rectangle);
        if (!wall)
            break;
        NewWalls pieces;
        SplitPickedWall(std::move(wall), pieces, listed, context.supports);
        for (auto& piece : pieces)
            made.push_back(std::move(piece));
    }
    return made;
}

/// Closed polylines that the user selects, all of one mark asked once.
NewMembers WallsFromOutlines(const MemberCommandContext& context)
{
    const UserSelection picked =
        SelectEnts(context.link, GetMessageText(Message::SelectObjects), {EntKind::LwPolyline});
    if (!picked)
        return {};
    const std::optional<QString> typed = InputText(context.link, DefaultMark(context));
    if (!typed)
        return {};
    const QString mark = typed->trimmed();
    if (!IsWallTypeOnFloor(mark, context.floor)) {
        MessageBox(context.link, FormatMissingTypeNotice(context.floor, mark));
        return {};
    }
    const UcPoint base = theCore ? theCore->GetEditorBasePoint() : UcPoint{};
    NewMembers made;
    for (const UcEnt& entity : picked.ents) {
        if (!IsClosedPolyline(entity.points))
            continue;
        PointList outline = entity.points;
        if (entity.numbers.GetCount() == outline.GetCount())
            SetBulgesAsZ(outline, entity.numbers);
        if (std::unique_ptr<QoWall> wall = CreateWallFromOutline(outline, context.floor, mark)) {
            wall->Translate(-base);
            made.push_back(std::move(wall));
        }
    }
    return made;
}

} // namespace

void RegisterWallEditor()
{
    RegisterWallKind();
    RegisterMemberScanForm({.kind = MemberKind::Wall,
                            .options = &StdSettingsDB::wallScan,
                            .defaults = MemberScanOptions::ForWalls,
                            .title = u"벽체 인식 옵션"_s,
                            .keywords = u"벽체 부재명 문자 : "_s,
                            .range = u"벽체 인식범위 (a) : "_s,
                            .minimum = u"벽체 최소 폭 (Min) : "_s,
                            .maximum = u"벽체 최대 폭 (Max) : "_s,
                            .drawPicture = DrawWallRecognitionPicture});
    MemberKindEditor editor;
    editor.kind = MemberKind::Wall;
    editor.supports = SupportRule::OwnColumns;
    editor.pick = PickWalls;
    editor.fromOutlines = WallsFromOutlines;
    editor.commands = GetCountBarCommands();
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
