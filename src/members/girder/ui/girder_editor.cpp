#include "members/girder/ui/girder_editor.h"

#include "base/mixed_value.h"
#include "shop/member/ui/rebar_drawing_sheet.h"

#include "base/messages.h"
#include "base/names.h"
#include "base/state_check.h"
#include "cadlink/cad_link.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/region_input.h"
#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "dialogs/object-manager/member_scan_sheet.h"
#include "dialogs/object-manager/member_sheet_place.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/rebar-settings/girder_options_page.h"
#include "dialogs/rebar-settings/rebar_sheet_options.h"
#include "members/girder/chain_builder.h"
#include "members/girder/end_support.h"
#include "members/girder/girder_chain.h"
#include "members/girder/girder_rebar_drawing.h"
#include "members/girder/girder_scan.h"
#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_drawing_sheet.h"
#include "members/girder/ui/girder_group_page.h"
#include "members/girder/ui/girder_joint_dialog.h"
#include "members/girder/ui/girder_member_page.h"
#include "members/girder/ui/girder_tab_pages.h"
#include "members/girder/ui/scan_option_pictures.h"
#include "members/ramp/ramp_girder_levels.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "model/scheduled_mark.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

#include <QScreen>

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The nodes of the girder sheets: the member's with its rebar, and the making of rebar.
enum class GirderSheetPage { Members, Member, Rebar, RebarDetail, MakeOptions };

constexpr SheetNode kGirderSheetNodes[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 1}};

QString PathOf(GirderSheetPage page)
{
    return kGirderSheetNodes[static_cast<int>(page)].Path();
}

/// The folder of the rebar pages, which alone are edited and drawn when a rebar object holds the girder.
constexpr int kRebarGroup = kGirderSheetNodes[static_cast<int>(GirderSheetPage::Rebar)].folder;
/// With rebar pages the sheet opens where the user left it the same day, recorded by member kind.
constexpr int kSheetPositionKey = static_cast<int>(MemberKind::Girder);

/// The rebar page shown last, so that the sheet opens on it again.
int lastDetailPage = kGirderSheetNodes[static_cast<int>(GirderSheetPage::RebarDetail)].page;
/// A sheet with rebar pages is taller, and opens this much higher beside its caller.
constexpr int kRebarSheetRaise = 48;

/// Asks for one girder's region and its mark until the mark has a type; nothing on Escape.
std::unique_ptr<QoGirder> CreateGirderFromDrawing(const MemberCommandContext& context, RegionMethod method)
{
    const std::optional<UcDblLine> region = PickRegion(context.link, method);
    if (!region)
        return nullptr;
    OutlinePreview preview(context.link);
    const PointList outline = region->GetDividedOutline(-200);
    preview.DrawPreview(outline);
    const QString drawn = FindMarkWithin(context.link, outline, MemberKind::Girder, context.floor);
    const std::optional<QString> mark =
        AskScheduledMark(context.link, drawn.isEmpty() ? context.ProposedMark(MemberKind::Girder) : drawn,
                         {.floor = context.floor, .isScheduled = [&](const QString& typed) {
                              return FindGirderType(typed, context.floor) != nullptr;
                          }});
    if (!mark)
        return nullptr;
    auto girder = std::make_unique<QoGirder>();
    girder->faces = *region;
    girder->SetFck(0);
    girder->SetFloor(context.floor);
    girder->SetName(*mark);
    return girder;
}

/// A girder from a drawn outline of four corners whose first and third sides run parallel; null for another
/// outline or a mark without a type on the floor.
std::unique_ptr<QoGirder> CreateGirderFromSchedule(const PointList& outline, int floor, const QString& mark)
{
    PointList points;
    UcArrayTemplate<double> bulges;
    for (const UcPoint& p : outline) {
        points.push_back({p.x, p.y, 0});
        bulges.push_back(p.z);
    }
    UcDblLine line;
    if (!line.SetFromOutline(points, bulges) || !FindGirderType(mark, floor))
        return nullptr;
    auto girder = std::make_unique<QoGirder>();
    girder->faces = line;
    girder->SetFck(0);
    girder->SetFloor(floor);
    girder->SetName(mark);
    return girder;
}

/// Closed polylines that the user selects, all of one mark.
NewMembers GirdersFromOutlines(const MemberCommandContext& context)
{
    UserSelection picked =
        SelectEnts(context.link, GetMessageText(Message::SelectObjects), {EntKind::LwPolyline});
    if (!picked)
        return {};
    const std::optional<QString> typed =
        InputText(context.link, context.ProposedMark(MemberKind::Girder), MemberKind::Girder);
    if (!typed)
        return {};
    const QString mark = typed->trimmed();
    NewMembers made;
    for (const UcEnt& entity : picked.ents) {
        if (IsClosedPolyline(entity.points)) {
            if (std::unique_ptr<QoGirder> girder =
                    CreateGirderFromSchedule(entity.points, context.floor, mark)) {
                context.MoveToManager(*girder);
                made.push_back(std::move(girder));
            }
        }
    }
    if (made.empty() && !FindGirderType(mark, context.floor))
        MessageBox(context.link, FormatMissingTypeNotice(context.floor, mark));
    return made;
}

NewMembers PickGirders(const MemberCommandContext& context)
{
    NewMembers made;
    while (std::unique_ptr<QoGirder> girder = CreateGirderFromDrawing(context, RegionMethod::Rectangle)) {
        // Split among the manager's members, where the picked girder must stand first.
        context.MoveToManager(*girder);
        MemberList floor(context.listed.begin(), context.listed.end());
        for (const auto& earlier : made)
            floor.push_back(earlier.get());
        NewGirders pieces;
        if (SplitPickedGirder(*girder, pieces, floor, context.supports) == 0) {
            made.push_back(std::move(girder));
            continue;
        }
        for (auto& piece : pieces)
            made.push_back(std::move(piece));
    }
    return made;
}

/// The scan sheet "자동스캔": the template girder and the scan options; OK recognises in the drawing.
NewMembers ScanGirders(const MemberCommandContext& context)
{
    if (!context.link.CheckLink())
        return {};
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return {};
    QoGirder pattern;
    pattern.SetFck(0);
    pattern.SetFloor(context.floor);
    auto* options = new CRbScanOptDlg(*building, MemberKind::Girder);
    auto* member = new CRbGirderSub0Dlg(pattern, options);
    MemberScanSheet sheet(
        {.memberCaption = u"보"_s, .member = member, .options = options, .cadAtStart = true}, context.parent);
    if (sheet.exec() != QDialog::Accepted || !member->ScanSucceeded())
        return {};
    NewMembers made;
    for (std::unique_ptr<QoGirder>& girder : member->FoundGirders())
        made.push_back(std::move(girder));
    return made;
}

/// The girder rebar objects that the manager edits with the members; none when it edits none.
RbObjectList GetEditedRebar()
{
    RbObjectList held;
    if (const RbObjectList* edited = GetEditState().editedRbObjects) {
        for (RbObject* object : *edited) {
            if (dynamic_cast<RbGirder*>(object))
                held.push_back(object);
        }
    }
    return held;
}

/// What the sheet edits in place of the rebar objects: a copy of one, or the merge of several.
std::unique_ptr<RbGirder> MakeRebarBuffer(const RbObjectList& held)
{
    if (held.IsEmpty())
        return nullptr;
    std::unique_ptr<RbObject> copy = held[0]->Clone();
    std::unique_ptr<RbGirder> buffer(&CheckedCast<RbGirder>(*copy.release()));
    if (held.GetCount() > 1) {
        for (int i = 0; i < held.GetCount(); ++i)
            held[i]->CopyToEditBuffer(*buffer, i == 0);
    }
    buffer->Refresh();
    return buffer;
}

void ShowAppliedRebar()
{
    if (CObjectManagerDlg* manager = CObjectManagerDlg::GetOpen()) {
        manager->Session().MarkModified();
        manager->RefreshLists();
    }
}

/// Every girder being edited follows the buffer's ramp and takes its levels from it; the buffer then leaves
/// their levels as they came.
void FollowRamp(QoGirder& buffer)
{
    const MemberList* edited = GetEditState().editedMembers;
    if (!edited || !buffer.HasRamp())
        return;
    std::vector<QoGirder*> girders;
    for (QoObject* member : *edited) {
        if (auto* girder = dynamic_cast<QoGirder*>(member)) {
            girder->rampId = buffer.rampId;
            girders.push_back(girder);
        }
    }
    if (ApplyRampLevels(girders) > 0) {
        buffer.SetTopLevel(kMixedValue);
        buffer.SetBottomLevel(kMixedValue);
    }
}

/// The member page, and for members that a rebar object holds, the girder's rebar pages; the member page
/// then only shows, since such members change through their rebar object.
bool EditGirders(QWidget* parent, QoObject& buffer, bool readOnly)
{
    auto* girder = dynamic_cast<QoGirder*>(&buffer);
    if (!girder)
        return false;
    RbObjectList held = readOnly ? GetEditedRebar() : RbObjectList();
    std::unique_ptr<RbGirder> rebar = MakeRebarBuffer(held);
    COptionMainDlg sheet(GetMemberKindName(MemberKind::Girder), parent);
    PlaceSheetBesideCaller(sheet, parent, rebar ? kRebarSheetRaise : 0);
    sheet.AddPage(PathOf(GirderSheetPage::Members), u"구조물"_s);
    sheet.AddPage(PathOf(GirderSheetPage::Member), u"부재속성"_s, new CRbGirderSub0Dlg(*girder, nullptr));
    sheet.editable = !readOnly;
    if (rebar) {
        auto* detail = new CRbGirderSub1Dlg;
        QObject::connect(detail, &CRbGirderSub1Dlg::GirderApplied, &sheet, ShowAppliedRebar);
        sheet.AddPage(PathOf(GirderSheetPage::Rebar), u"철근배근"_s);
        sheet.AddPage(PathOf(GirderSheetPage::RebarDetail), u"상세설계"_s, detail,
                      {.data = static_cast<RbGirder*>(rebar.get())});
        sheet.editable = true;
        sheet.editableGroup = kRebarGroup;
        // The member page only shows; a number that the rebar's tabs refuse keeps the sheet open.
        sheet.stopOnRefusal = true;
        sheet.startKey = SheetNode{kRebarGroup, lastDetailPage}.Path();
        sheet.LoadPosition(kSheetPositionKey, 0);
    }
    const bool accepted = sheet.exec() == QDialog::Accepted;
    if (rebar) {
        sheet.SavePosition(kSheetPositionKey, 0);
        if (const auto shown = SheetNode::FromPath(sheet.startKey);
            shown && shown->folder == kRebarGroup && shown->page > 0)
            lastDetailPage = shown->page;
        if (accepted) {
            ApplyRbObjectEdit(*rebar, held);
            ShowAppliedRebar();
        }
    }
    if (accepted && !readOnly)
        FollowRamp(*girder);
    return accepted && !readOnly;
}

/// Chains the members, lets the user review the chains, and makes one rebar object for each.
NewRbObjects MakeGirderRebar(const MemberCommandContext& context, MemberSpan members)
{
    if (members.empty() || !dynamic_cast<const QoGirder*>(members.front()))
        return {};
    QoGirderChainBuilder builder;
    AddGirders(builder.remaining, members);
    builder.SetSupports(context.supports);
    MemberGroupLists directions;
    if (builder.BuildChains(directions) == 0)
        return {};
    MemberGroupLists chains;
    chains.push_back(std::move(directions).Merge());

    COptionMainDlg sheet(u"철근배근"_s, context.parent);
    PlaceSheetBesideCaller(sheet, context.parent);
    sheet.firstButtonText = u"레벨설정 .."_s;
    sheet.secondButtonText = u"방향 Reverse"_s;
    sheet.stopOnRefusal = true;
    sheet.enableCadAtStart = true;
    sheet.AddPage(PathOf(GirderSheetPage::Members), GetMemberKindName(MemberKind::Girder));
    sheet.AddPage(PathOf(GirderSheetPage::MakeOptions), u"배근옵션"_s,
                  new CRbGirderMakeDlg(chains, context.supports, context.listed));
    BuildingObject* building = GetCurrentBuilding();
    if (building)
        AddBuildingOptionsNode(sheet, *building, new CSetRbGirderDlg, SettingsPageId::GirderOptions);
    const bool accepted = ExecSavingBuildingOptions(sheet, building);
    if (!accepted)
        return {};

    NewRbObjects made;
    QStringList refused;
    const EndSupportSearch search(context.listed, context.supports);
    const MemberGroupList& list = chains[0];
    for (int i = 0; i < list.GetCount(); ++i) {
        QString failure;
        if (std::unique_ptr<RbGirder> rebar = CreateGirderRebar(GetGroupGirders(list[i]), search, &failure))
            made.push_back(std::move(rebar));
        else
            refused << failure;
    }
    if (!refused.isEmpty())
        ShowWarning(context.parent, std::nullopt, refused.join(u'\n'));
    return made;
}

} // namespace

void RegisterGirderEditor()
{
    RegisterGirderKind();
    RegisterGirderTabPages();
    RegisterMemberScanForm({.kind = MemberKind::Girder,
                            .options = &StdSettingsDB::girderScan,
                            .defaults = MemberScanOptions::ForGirders,
                            .title = u"보 인식 옵션"_s,
                            .nameKeywords = u"큰보 부재명 문자 : "_s,
                            .beamKeywords = u"작은보 부재명 문자 : "_s,
                            .searchRange = u"보 인식범위 (a) : "_s,
                            .minSize = u"보 최소 폭 (Min) : "_s,
                            .maxSize = u"보 최대 폭 (Max) : "_s,
                            .drawPicture = DrawGirderRecognitionPicture});
    MemberKindEditor editor;
    editor.kind = MemberKind::Girder;
    editor.pick = PickGirders;
    editor.fromOutlines = GirdersFromOutlines;
    editor.scan = ScanGirders;
    editor.editMembers = EditGirders;
    editor.makeRebar = MakeGirderRebar;
    editor.drawRebar = [](const MemberCommandContext& context, RbObjectSpan objects) {
        return ShowRebarDrawingOptions(context, objects);
    };
    RegisterGirderDrawingPages();
    editor.setJoints = SetGirderJointsFromPours;
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
