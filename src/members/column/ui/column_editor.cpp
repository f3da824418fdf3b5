/*
 * Connects columns to the member manager by filling one editor record with the functions for
 * picking, scanning, editing, schedule display and making of rebar. The functions that create
 * columns or rebar return owned objects, and an empty list when the user cancels or nothing fits.
 * Editing works on a buffer handed in by the caller, while the rebar and the list of edited
 * members come from the shared edit state. The schedule display therefore fills that state itself
 * before it opens the same editing sheet, and clears it afterwards.
 */
#include "members/column/ui/column_editor.h"
#include "shop/member/ui/rebar_drawing_sheet.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/region_input.h"
#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "dialogs/object-manager/member_scan_sheet.h"
#include "dialogs/object-manager/member_sheet_place.h"
#include "dialogs/rebar-settings/column_options_page.h"
#include "dialogs/rebar-settings/rebar_sheet_options.h"
#include "members/column/column_commands.h"
#include "members/column/column_kind.h"
#include "members/column/ui/column_detail_page.h"
#include "members/column/ui/column_drawing_sheet.h"
#include "members/column/ui/column_filters.h"
#include "members/column/ui/column_make_page.h"
#include "members/column/ui/column_member_page.h"
#include "members/column/ui/column_property_page.h"
#include "members/column/ui/column_scan_picture.h"
#include "model/building_object.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The nodes of the column sheets: the member's with its rebar, and the making of rebar.
enum class ColumnSheetPage { Members, Member, Rebar, RebarSection, RebarDetail, MakeOptions };

// One row per enumerator of ColumnSheetPage, in the same order, because PathOf uses the enumerator
// as index: RebarDetail is 4 and gives {2, 2}. Page 0 is the folder itself. Member and MakeOptions
// may share {1, 1} since they are added to different sheets; two pages of one sheet need different
// rows.
constexpr SheetNode kColumnSheetNodes[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 1}};

QString PathOf(ColumnSheetPage page)
{
    return kColumnSheetNodes[static_cast<int>(page)].Path();
}

constexpr int kRebarGroup = kColumnSheetNodes[static_cast<int>(ColumnSheetPage::Rebar)].folder;
const QString kMemberInfoText = u"부재정보 .."_s;
/// The member sheet records, by member kind, where the user left it; with rebar pages it opens there again
/// the same day.
constexpr int kSheetPositionKey = static_cast<int>(MemberKind::Column);

/// The rebar page that the user chose last; the next sheet of a column with main bars opens on it.
int lastRebarPage = kColumnSheetNodes[static_cast<int>(ColumnSheetPage::RebarSection)].page;

/// Asks for one outline and its mark until the mark fits; nothing on Escape.
std::unique_ptr<QoColumn> PickColumn(const MemberCommandContext& context, RegionMethod method)
{
    const std::optional<XBoundPoly> polygon = InputBoundPoly(context.link, method);
    if (!polygon)
        return nullptr;
    auto column = std::make_unique<QoColumn>();
    if (!column->SetOutlineAuto(polygon->points))
        return nullptr;
    // Drawn before the move below, while the outline still has the coordinates of the drawing in
    // which it was picked.
    OutlinePreview preview(context.link);
    preview.DrawPreview(column->outline);
    // Its footing is found among the manager's members, where it goes.
    context.MoveToManager(*column);
    // Asked for after the move and only once; from then on the variable holds the user's last
    // entry.
    QString mark = context.ProposedMark(MemberKind::Column);
    for (;;) {
        const std::optional<QString> typed = InputText(context.link, mark);
        if (!typed)
            return nullptr;
        // The trimmed entry replaces the proposal, so after a refusal the input box opens with
        // what was typed and the user can correct it.
        mark = typed->trimmed();
        switch (TakeColumnMark(*column, mark, context.floor)) {
        case ColumnMarkCheck::Accepted:
            return column;
        case ColumnMarkCheck::TypeMismatch:
            MessageBox(context.link, GetMessageText(Message::TypeMismatch));
            break;
        case ColumnMarkCheck::NoType:
            MessageBox(context.link, FormatMissingTypeNotice(context.floor, mark));
            break;
        }
    }
}

NewMembers PickColumns(const MemberCommandContext& context)
{
    NewMembers made;
    // The first null ends the picking, whether from Escape at the outline, from Escape at the mark
    // or from an outline that the column does not take. Columns finished before that are kept.
    while (std::unique_ptr<QoColumn> column = PickColumn(context, RegionMethod::Boundary))
        made.push_back(std::move(column));
    return made;
}

/// Closed polylines that the user selects, all of one mark that fits them.
NewMembers ColumnsFromOutlines(const MemberCommandContext& context)
{
    UserSelection picked =
        SelectEnts(context.link, GetMessageText(Message::SelectObjects), {EntKind::LwPolyline});
    if (!picked)
        return {};
    const std::optional<QString> typed =
        InputText(context.link, context.ProposedMark(MemberKind::Column), MemberKind::Column);
    if (!typed)
        return {};
    const QString mark = typed->trimmed();
    NewMembers made;
    for (const UcEnt& entity : picked.ents) {
        // Open polylines enclose no section and are passed over without a message.
        if (!IsClosedPolyline(entity.points))
            continue;
        // A copy is moved, so the picked entity keeps its own points.
        PointList outline = entity.points;
        context.MoveToManager(outline);
        std::unique_ptr<QoColumn> column = CreateColumnFromSchedule(outline, context.floor, mark);
        // A column has to pass twice: it must be creatable from the schedule with this outline,
        // and it must then accept the mark. An outline that fails either test is dropped and the
        // others go on.
        if (!column || TakeColumnMark(*column, mark, context.floor) != ColumnMarkCheck::Accepted)
            continue;
        made.push_back(std::move(column));
    }
    // A message comes only when no column at all was made. With five outlines of which two fit,
    // the two are returned and nothing is said about the other three. The text depends on whether
    // the floor's schedule knows the mark.
    if (made.empty() && !picked.ents.IsEmpty()) {
        const bool typed = FindColumnType(mark, context.floor) != nullptr;
        MessageBox(context.link, typed ? GetMessageText(Message::TypeMismatch)
                                       : FormatMissingTypeNotice(context.floor, mark));
    }
    return made;
}

/// The scan sheet "자동스캔": the template column and the scan options; OK recognises in the drawing.
NewMembers ShowColumnScanSheet(const MemberCommandContext& context)
{
    if (!context.link.CheckLink())
        return {};
    BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return {};
    QoColumn tpl;
    tpl.Init({}, context.floor);
    // The same options page goes to the sheet and to the member page.
    auto* options = new CRbScanOptDlg(*building, MemberKind::Column);
    auto* member = new CRbColumnSub0Dlg(tpl, options);
    MemberScanSheet sheet({.memberCaption = u"기둥"_s, .member = member, .options = options}, context.parent);
    if (sheet.exec() != QDialog::Accepted)
        return {};
    NewMembers made;
    // The recognition runs only now, after OK. The columns are moved one by one because the result
    // list holds them under a more general type.
    for (std::unique_ptr<QoColumn>& column : member->ScanColumns())
        made.push_back(std::move(column));
    return made;
}

// Shows the property sheet on the buffer and returns true when its values are to be taken over,
// that is after OK or after the recognition of footings. The shared edit state must already
// describe the members being edited.
bool EditColumns(QWidget* parent, QoObject& buffer, bool readOnly)
{
    auto* column = dynamic_cast<QoColumn*>(&buffer);
    if (!column)
        return false;
    COptionMainDlg sheet(u"부재정보 .."_s, parent);
    sheet.AddPage(PathOf(ColumnSheetPage::Members), u"구조물"_s);
    sheet.AddPage(PathOf(ColumnSheetPage::Member), u"부재속성"_s, new CRbColumnSub0Dlg(*column, nullptr));
    // Null when there is no rebar to edit; the sheet then has only the member page, and the rebar
    // settings below are left out.
    const std::unique_ptr<RbColumn> rebar = MergeEditedRbObjects<RbColumn>();
    if (rebar) {
        sheet.AddPage(PathOf(ColumnSheetPage::Rebar), u"철근배근"_s);
        sheet.AddPage(PathOf(ColumnSheetPage::RebarSection), u"단면설계"_s,
                      new CRbColumnSub1Dlg(*column, *rebar));
        // The bars one by one only for a single column; a buffer of several has none.
        if (!rebar->HasNoLinks())
            sheet.AddPage(PathOf(ColumnSheetPage::RebarDetail), u"상세설계"_s,
                          new CRbColumnSub2Dlg(*column, *rebar));
        // The remembered page may be the detail page, which does not exist for a buffer without
        // links, so such a buffer opens on the section page whatever was used last.
        sheet.startKey = rebar->HasNoLinks() ? PathOf(ColumnSheetPage::RebarSection)
                                             : SheetNode{kRebarGroup, lastRebarPage}.Path();
        sheet.firstButtonText = kMemberInfoText;
        // The rebar pages offer the drawing.
        sheet.editableGroup = kRebarGroup;
    }
    // False only for a read-only call without rebar. A read-only member with rebar still gets an
    // editable sheet, with the editable group set above to the rebar pages.
    sheet.editable = !readOnly || rebar != nullptr;
    if (rebar)
        sheet.LoadPosition(kSheetPositionKey, 0);
    else
        PlaceSheetBesideCaller(sheet, parent);
    const int result = sheet.exec();
    sheet.SavePosition(kSheetPositionKey, 0);
    // Remembered however the sheet was closed. A key of {2, 2} stores 2; {1, 1} is outside the
    // rebar folder and {2, 0} is the folder itself, so both leave the earlier choice.
    if (const auto shown = SheetNode::FromPath(sheet.startKey);
        shown && shown->folder == kRebarGroup && shown->page > 0)
        lastRebarPage = shown->page;
    // This result comes from a command of the sheet and not from OK. The search runs on each
    // edited column itself, not on the buffer, since every column can find a different footing.
    if (result == kRecognizeFootingsResult) {
        if (const MemberList* edited = GetEditState().editedMembers)
            for (QoObject* member : *edited)
                if (auto* each = dynamic_cast<QoColumn*>(member))
                    each->RecognizeFooting();
        // Applying the merged buffer afterwards must leave what each column found.
        column->footingType = kMixedValue;
        column->SetBottomLevel(kMixedValue);
        return true;
    }
    return result == QDialog::Accepted;
}

/// A type of the floor's schedule chosen from a list, shown with its rebar pages as a member without a
/// drawing: every change is live, and the sheet offers the rebar drawing and closing.
bool ShowScheduleColumn(QWidget* parent, int floor)
{
    const QStringList marks = GetScheduleColumnMarks(floor);
    if (marks.isEmpty())
        return false;
    CSetDlg box(InputMode::Choose, u"DB 부재"_s, {}, parent);
    box.choices = marks;
    if (box.exec() != QDialog::Accepted || box.value.isEmpty())
        return false;
    std::optional<ScheduleColumn> shown = MakeScheduleColumn(floor, box.value);
    if (!shown)
        return false;
    MemberList members{shown->member.get()};
    RbObjectList rebar{shown->rebar.get()};
    ObjectManagerEditState& state = GetEditState();
    // EditColumns takes the rebar and the members from this state and not from its arguments, so
    // the state has to be filled before the call. Resetting first removes what an earlier edit
    // left.
    state.Reset();
    state.mode = EditContext::Creating;
    state.editedMembers = &members;
    state.editedRbObjects = &rebar;
    EditColumns(parent, *shown->member, false);
    // The state holds the addresses of the two local lists, which end with this function; it must
    // let go of them before the return.
    state.Reset();
    // The answer of the sheet is not passed on: true means that a column was shown, false that
    // there was no schedule, no choice or no column for the mark.
    return true;
}

NewRbObjects MakeColumnRebar(const MemberCommandContext& context, MemberSpan members)
{
    // Only the first member is tested for being a column, and its floor supplies the settings of
    // the template; the caller passes members of one kind.
    if (members.empty() || !dynamic_cast<const QoColumn*>(members.front()))
        return {};
    RbColumn tpl;
    tpl.TakeSettings(members.front()->GetFloor());
    COptionMainDlg sheet(u"철근배근"_s, context.parent);
    sheet.AddPage(PathOf(ColumnSheetPage::Members), u"기둥"_s);
    sheet.AddPage(PathOf(ColumnSheetPage::MakeOptions), u"배근옵션"_s, new CRbColumnMakeDlg(tpl));
    PlaceSheetBesideCaller(sheet, context.parent);
    BuildingObject* building = GetCurrentBuilding();
    // Without a current building the options node is left out, but the sheet still opens with the
    // page of making options.
    if (building)
        AddBuildingOptionsNode(sheet, *building, new CSetRbColumnDlg, SettingsPageId::ColumnOptions);
    const bool accepted = ExecSavingBuildingOptions(sheet, building);
    if (!accepted)
        return {};
    NewRbObjects made;
    // The template has received the user's entries by now and serves as the pattern for the rebar
    // of all members passed in.
    for (std::unique_ptr<RbColumn>& object : MakeColumnRebarObjects(tpl, members))
        made.push_back(std::move(object));
    return made;
}

} // namespace

void RegisterColumnEditor()
{
    RegisterColumnKind();
    RegisterMemberScanForm({.kind = MemberKind::Column,
                            .options = &StdSettingsDB::columnScan,
                            .defaults = MemberScanOptions::ForColumns,
                            .title = u"기둥 인식 옵션"_s,
                            .nameKeywords = u"기둥 부재명 문자 : "_s,
                            .searchRange = u"기둥 인식범위 (a) : "_s,
                            .minSize = u"기둥 최소 크기 (Min) : "_s,
                            .maxSize = u"기둥 최대 크기 (Max) : "_s,
                            .maxAspect = u"기둥 최대 장변비율 : "_s,
                            .drawPicture = DrawColumnRecognitionPicture});
    MemberKindEditor editor;
    editor.kind = MemberKind::Column;
    editor.pick = PickColumns;
    editor.fromOutlines = ColumnsFromOutlines;
    editor.scan = ShowColumnScanSheet;
    editor.editMembers = EditColumns;
    editor.showSchedule = ShowScheduleColumn;
    editor.makeRebar = MakeColumnRebar;
    editor.filterRebar = FilterColumnRebar;
    // Nothing here is special to columns; their page and the questions before it are registered
    // under MemberKind::Column by the call below.
    editor.drawRebar = [](const MemberCommandContext& context, RbObjectSpan objects) {
        return ShowRebarDrawingOptions(context, objects);
    };
    RegisterColumnDrawingPages();
    // The record is moved away, so every callback has to be set before this line.
    RegisterMemberKindEditor(std::move(editor));
}

} // namespace kestrane
