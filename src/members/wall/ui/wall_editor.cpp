/*
 * Supplies the wall callbacks that the member manager calls and hands them over together in one
 * MemberKindEditor. New walls come from a pick, from outlines or from a scan of the drawing, and
 * each way returns the objects it made, an empty list meaning that nothing is added. The making of
 * rebar chains the walls, shows the options and chains in a sheet and only then builds the
 * objects. Editing works on the buffer it is given, or on the merged rebar object when the wall is
 * held by one. The sheets take their tree positions from one table.
 */
#include "members/wall/ui/wall_editor.h"

#include "base/names.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_scan_forms.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "dialogs/object-manager/member_scan_sheet.h"
#include "dialogs/object-manager/member_sheet_place.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/rebar-settings/rebar_sheet_options.h"
#include "dialogs/rebar-settings/wall_options_page.h"
#include "members/wall/ui/count_bar_commands.h"
#include "members/wall/ui/count_bar_size_dialog.h"
#include "members/wall/ui/wall_detail_pages.h"
#include "members/wall/ui/wall_drawing_page.h"
#include "members/wall/ui/wall_group_page.h"
#include "members/wall/ui/wall_make_options_page.h"
#include "members/wall/ui/wall_member_input.h"
#include "members/wall/ui/wall_member_page.h"
#include "members/wall/ui/wall_rebar_filter.h"
#include "members/wall/ui/wall_rebar_sheet.h"
#include "members/wall/ui/wall_scan_picture.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_creation.h"
#include "members/wall/wall_kind.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Hands the split pieces on as general members, since the wall maker's callback fills a NewMembers
// list while SplitPickedWall fills a list of walls. The picked wall is given away here, so the
// caller must not use it afterwards.
void SplitIntoPieces(std::unique_ptr<QoWall> picked, MemberSpan listed, const MemberCommandContext& context,
                     NewMembers& made)
{
    NewWalls pieces;
    SplitPickedWall(std::move(picked), pieces, listed, context.supports);
    for (auto& piece : pieces)
        made.push_back(std::move(piece));
}

/// Walls with a mark of the wall schedule; a picked one is fitted to the columns and split at its corners.
constexpr WallMemberMaker kWallMaker{.kind = MemberKind::Wall,
                                     .hasType = IsWallTypeOnFloor,
                                     .fromFaces = CreateWallMember,
                                     .fromOutline = CreateWallFromOutline,
                                     .split = SplitIntoPieces};

NewMembers PickWalls(const MemberCommandContext& context)
{
    return PickWallMembers(context, kWallMaker);
}

NewMembers WallsFromOutlines(const MemberCommandContext& context)
{
    return WallMembersFromOutlines(context, kWallMaker);
}

/// The nodes of the wall sheets: the member's with its rebar, and the making of rebar.
enum class WallSheetPage { Members, Member, Rebar, MakeOptions, MakeGroups };

// Indexed by WallSheetPage, so both must keep the same order. Member and MakeOptions have the same
// position {1, 1}; that works because EditWalls adds only the first and MakeWallRebar only the
// second. A sheet holding both would need different positions.
constexpr SheetNode kWallSheetNodes[] = {{1, 0}, {1, 1}, {2, 0}, {1, 1}, {1, 2}};

QString PathOf(WallSheetPage page)
{
    return kWallSheetNodes[static_cast<int>(page)].Path();
}

/// The scan sheet "자동스캔": the template wall and the scan options; OK recognises in the drawing.
NewMembers ScanWalls(const MemberCommandContext& context)
{
    if (!context.link.CheckLink())
        return {};
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return {};
    // The recognised walls take the building's strength and storey height until the user gives theirs.
    QoWall pattern;
    // Only the floor is real here; the zeros stand for values not given yet.
    pattern.SetFloor(context.floor);
    pattern.SetFck(0);
    pattern.SetBottomLevel(0);
    // The options page is made first because the member page takes it as an argument. Both are
    // read through plain pointers after the sheet has run, so the sheet must still exist at that
    // point.
    auto* options = new CRbScanOptDlg(*building, MemberKind::Wall);
    auto* member = new CRbWallSub0Dlg(pattern, WallPageMode::Scan, options);
    MemberScanSheet sheet({.memberCaption = GetMemberKindName(MemberKind::Wall),
                           .member = member,
                           .options = options,
                           .cadAtStart = true},
                          context.parent);
    // OK alone is not enough: the member page must also report that the scan succeeded, otherwise
    // no walls are returned.
    if (sheet.exec() != QDialog::Accepted || !member->ScanSucceeded())
        return {};
    NewMembers made;
    for (std::unique_ptr<QoWall>& wall : member->ScannedWalls())
        made.push_back(std::move(wall));
    return made;
}

/// The manager's rebar objects while it is open, so that new walls meet those it holds.
WallEditContext GetManagerLists(MemberSpan listed, RbObjectList& rebar)
{
    // `rebar` belongs to the caller because the returned context only refers to it; it must live
    // as long as the context is used. With the manager closed the list is left as it was and the
    // context carries no rebar objects.
    WallEditContext lists;
    lists.members = listed;
    if (CObjectManagerDlg* manager = CObjectManagerDlg::GetOpen()) {
        rebar = manager->Session().GetRbObjects();
        lists.rbObjects = RbObjectSpan(rebar);
    }
    return lists;
}

/// Chains the walls through the floor's columns, lets the user review the options and the chains, and
/// makes one rebar object for each chain, or none when one of them cannot be made.
NewRbObjects MakeWallRebar(const MemberCommandContext& context, MemberSpan members)
{
    // The first member decides: an empty list, or one that does not start with a wall, makes
    // nothing.
    if (members.empty() || !dynamic_cast<const QoWall*>(members.front()))
        return {};
    const QoWallPtrArray walls = SelectWallMembers(members);
    const MemberList columns = SelectColumnMembers(context.supports);
    MemberGroupLists runs = GroupWallChains(walls, columns, {.viaColumns = true, .horizontalOnly = false});
    if (runs.GetGroupCount() == 0)
        return {};
    MemberGroupLists chains;
    // Merge uses up `runs`, so from here on only `chains` may be read. It starts with the merged
    // runs as its single entry, and both the group page and the making below work on it.
    chains.push_back(std::move(runs).Merge());

    RbWall tpl;
    // The template starts from the floor of the first wall, which the check at the top guarantees
    // to exist.
    tpl.ResetToFloor(members.front()->GetFloor());
    COptionMainDlg sheet(u"철근배근"_s, context.parent);
    PlaceSheetBesideCaller(sheet, context.parent);
    sheet.enableCadAtStart = true;
    sheet.AddPage(PathOf(WallSheetPage::Members), GetMemberKindName(MemberKind::Wall));
    sheet.AddPage(PathOf(WallSheetPage::MakeOptions), u"배근옵션"_s, new CRbWallMakeOptDlg(tpl));
    sheet.AddPage(PathOf(WallSheetPage::MakeGroups), u"배근그룹"_s,
                  new CRbWallMakeDlg(chains, columns, context.listed));
    BuildingObject* building = GetCurrentBuilding();
    // Without a current building the sheet is still shown, only without the node for the
    // building's wall options.
    if (building)
        AddBuildingOptionsNode(sheet, *building, new CSetRbWallDlg, SettingsPageId::WallOptions);
    if (!ExecSavingBuildingOptions(sheet, building))
        return {};

    // Declared ahead of the call because the context given to the making refers to this list.
    RbObjectList rebar;
    const QoObject* failed = nullptr;
    std::vector<std::unique_ptr<RbWall>> objects =
        MakeWallRebarObjects(chains, tpl, columns, GetManagerLists(context.listed, rebar), &failed);
    // The warning needs both: nothing was made and a member was reported as failed. An empty
    // result without a failed member ends silently.
    if (objects.empty() && failed)
        ShowWarning(context.parent, std::nullopt,
                    FormatMissingTypeNotice(failed->GetFloor(), failed->GetName()));
    NewRbObjects made;
    for (std::unique_ptr<RbWall>& object : objects)
        made.push_back(std::move(object));
    return made;
}

} // namespace

// Returns false at once for a buffer that is not a wall. With `readOnly` the result depends on the
// rebar object: if MergeEditedRbObjects gives one, its pages are added and OK counts as a change;
// if it gives none, the sheet only shows the wall and the result is false even after OK.
bool EditWalls(QWidget* parent, QoObject& buffer, bool readOnly)
{
    using namespace Qt::StringLiterals;
    auto* wall = dynamic_cast<QoWall*>(&buffer);
    if (!wall)
        return false;
    COptionMainDlg sheet(u"부재정보 .."_s, parent);
    PlaceSheetBesideCaller(sheet, parent);
    sheet.AddPage(PathOf(WallSheetPage::Members), u"구조물"_s);
    sheet.AddPage(PathOf(WallSheetPage::Member), u"부재속성"_s,
                  new CRbWallSub0Dlg(*wall, readOnly ? WallPageMode::WithRebar : WallPageMode::Member));
    // A wall that a rebar object holds is edited through that object's pages.
    const std::unique_ptr<RbWall> rebar = readOnly ? MergeEditedRbObjects<RbWall>() : nullptr;
    if (rebar)
        AddWallRebarPages(sheet, *rebar);
    sheet.editable = !readOnly || rebar;
    const bool accepted = sheet.exec() == QDialog::Accepted;
    // Done whether or not the user accepted, as it concerns the page shown and not the data.
    if (rebar)
        RememberWallRebarPage(sheet);
    return accepted && (!readOnly || rebar);
}

// Registers the wall kind, its detail pages, the scan form and the drawing pages along the way,
// and the editor itself last, once all its callbacks are set. The editor is moved into the
// registry, so nothing may be added to it after that call.
void RegisterWallEditor()
{
    RegisterWallKind();
    RegisterWallDetailPages();
    RegisterMemberScanForm({.kind = MemberKind::Wall,
                            .options = &StdSettingsDB::wallScan,
                            .defaults = MemberScanOptions::ForWalls,
                            .title = u"벽체 인식 옵션"_s,
                            .nameKeywords = u"벽체 부재명 문자 : "_s,
                            .searchRange = u"벽체 인식범위 (a) : "_s,
                            .minSize = u"벽체 최소 폭 (Min) : "_s,
                            .maxSize = u"벽체 최대 폭 (Max) : "_s,
                            .drawPicture = DrawWallRecognitionPicture});
    MemberKindEditor editor;
    editor.kind = MemberKind::Wall;
    editor.supports = SupportRule::OwnColumns;
    editor.pick = PickWalls;
    editor.fromOutlines = WallsFromOutlines;
    editor.scan = ScanWalls;
    editor.editMembers = EditWalls;
    editor.makeRebar = MakeWallRebar;
    editor.drawRebar = ShowWallDrawingOptions;
    RegisterWallDrawingPages();
    editor.filterRebar = FilterWallRebar;
    editor.commands = GetCountBarCommands();
    // Appended after the copied count-bar commands, so the size command comes last in the list.
    editor.commands.push_back(GetCountBarSizeCommand());
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
