/*
 * Shows a wall's properties in a grid beside a section preview and writes each accepted edit
 * straight into the wall. SetWall leads to BuildGrid, which chooses the rows by the wall's kind
 * and floor class, and RefreshValues then fills them and decides which can be typed in or act as
 * buttons. That decision reads view_, the state also handed to the section drawing, so a new
 * selection or an edit redraws the preview first and refreshes the values after. Button rows open
 * dialogs whose results take the same way back through the wall, and Store finally passes the wall
 * on to the edited objects.
 */
#include "members/wall/ui/wall_property_page.h"

#include "base/cad_color.h"
#include "base/floor_code.h"
#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/program_caption.h"
#include "base/text.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "core/preview_services.h"
#include "members/column/column_bar_link.h"
#include "members/column/column_standards.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_cover_dialog.h"
#include "members/wall/ui/wall_length_dialog.h"
#include "members/wall/ui/wall_preview_drawing.h"
#include "members/wall/ui/wall_rebar_info.h"
#include "members/wall/ui/wall_vtype_pictures.h"
#include "members/wall/wall_property_ids.h"
#include "model/object_edit_state.h"
#include "platform/program_language.h"
#include "settings/option_keys.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/button.h"
#include "widgets/controls/member_height_rules.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/property_grid.h"
#include "widgets/windows/message_boxes.h"

#include <array>
#include <map>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The grid's least size follows from these numbers: 20 + 120 + 100 + 24 = 264 wide and 24 * 22 =
// 528 high.
constexpr int kMarkerWidth = 20;
constexpr int kCaptionWidth = 120;
constexpr int kValueWidth = 100;
constexpr int kScrollBarRoom = 24;
constexpr int kShownRows = 24;
constexpr int kRowHeight = 22;
constexpr int kPreviewWidth = 320;
// An index into the CAD colour table, turned into RGB by AciToRgb before the grid can use it.
constexpr int kValueTextColour = 36;
// Backgrounds of rows that cannot be edited: this one for ordinary walls, the next for balcony
// walls.
const QColor kNotApplicableBack(220, 220, 220);
const QColor kUnlistedBack(240, 240, 240);

// The vertical-bar types whose pictures the length dialog shows.
constexpr int kCrankedTopType = 5;
constexpr int kStraightDowelType = 12;
constexpr int kHookedDowelType = 13;

constexpr int kBentTop = static_cast<int>(WallBarShape::S);
constexpr int kHookDowel = static_cast<int>(WallBarShape::L);

using namespace wall_property;

/// The rows of one face: face 1 the inner, face 0 the outer.
struct FaceRows {
    // These are property ids, so one routine can serve either face. The two tables below are
    // filled by position, so a field moved here has to move there too.
    int splice, spliceOffset, lap, connection, crankOffset, crankLegs, hook, hookCover, dowel, dowelDetail;
};
constexpr FaceRows kInnerRows{Splice1,    SpliceOffset1, Lap1,       UpperConnection1, CrankOffset1,
                              CrankLegs1, Hook1,         HookCover1, TopDowel1,        DowelDetail1};
constexpr FaceRows kOuterRows{Splice0,    SpliceOffset0, Lap0,       UpperConnection0, CrankOffset0,
                              CrankLegs0, Hook0,         HookCover0, TopDowel0,        DowelDetail0};

const FaceRows& RowsOf(int face)
{
    // Any face number other than 0 counts as the inner face.
    return face != 0 ? kInnerRows : kOuterRows;
}

// The number before the equals sign has to match the entry's position: ShownText finds an entry by
// that number, while EditProperty hands over the position.
const QStringList kNoYes = {u"0=No"_s, u"1=Yes"_s};
const QStringList kConnections = {u"0=Straight"_s, u"1=Hook"_s, u"2=Bent"_s};
const QStringList kDowels = {u"0=No"_s, u"1=Straight"_s, u"2=Hook Bar"_s};
const QStringList kBalconyBarTypes = {u"0=NONE"_s, u"1=UBAR"_s, u"2=DCAP"_s, u"3=HOOP1"_s, u"4=HOOP2"_s};
const QString kNone = u"NONE"_s;

// The balcony rows: the upper floor part's, then the current one's.
constexpr int kBalconyUpperTopHeight = 48;
constexpr int kBalconyUpperBottomHeight = 49;
constexpr int kBalconyCurrentTopHeight = 39;
constexpr int kBalconyCurrentBottomHeight = 40;
// The rows that open the length dialog of a balcony bar. AddBalconyRows uses the same ids for its
// detail rows, so both places change together.
constexpr int kBalconyDetailRows[] = {46, 47, 55, 56};

/// The balcony's length rows name their pictures as the files of the bar shapes; they are drawn as the
/// vertical-bar type of the same shape.
QPixmap LoadBalconyBarPicture(const QString& name)
{
    static const std::map<QString, int> kTypes = {
        {u"BalcVT0.bmp"_s, static_cast<int>(WallBarShape::U)},
        {u"BalcVB0.bmp"_s, static_cast<int>(WallBarShape::U)},
        {u"BalcVT1.bmp"_s, static_cast<int>(WallBarShape::UC)},
        {u"BalcVB1.bmp"_s, static_cast<int>(WallBarShape::UC)},
        {u"RbVT_Q.bmp"_s, static_cast<int>(WallBarShape::Q)},
        {u"RbVT_G.bmp"_s, static_cast<int>(WallBarShape::G)},
    };
    // A name outside the table gives an empty pixmap.
    const auto it = kTypes.find(name);
    return it == kTypes.end() ? QPixmap() : LoadVBarTypePicture(it->second);
}

/// A list's value as its entry: "1" shows as "1=Yes".
QString ShownText(const PropertyItem& item, const QString& text)
{
    if (!item.choices || text.isEmpty())
        return text;
    // The equals sign is part of the match, so "1" cannot find an entry that begins with "10=". A
    // text that fits no entry, such as a typed length, is shown as it is.
    for (const QString& choice : *item.choices)
        if (choice.startsWith(text + u'='))
            return choice;
    return text;
}

/// What the horizontal-bar options dialog writes: the four covers as the wall resolves them, the order
/// length, the short bar and the extra rows.
using HorzOptionValues = std::array<int, 7>;

HorzOptionValues ReadHorzOptions(RbWall& wall)
{
    // A cover that differs between the walls of a selection is not resolved, which would store it.
    const auto resolved = [](int stored, const auto& value) {
        // The getter comes as a lambda so that it runs only for a cover that is not mixed.
        return stored == kMixedValue ? kMixedValue : value();
    };
    return {resolved(wall.faceCover1, [&] { return wall.GetFaceCover(1); }),
            resolved(wall.faceCover0, [&] { return wall.GetFaceCover(0); }),
            resolved(wall.endCoverStart, [&] { return wall.GetEndCover(-1); }),
            resolved(wall.endCoverEnd, [&] { return wall.GetEndCover(1); }),
            wall.horzOrderLength,
            wall.horzShortLength,
            wall.horzExtraRows};
}

/// The vertical bars' top shape of the inner and the outer face, which the rows after each connection follow.
using TopEndTypes = std::array<int, 2>;

TopEndTypes ReadTopEndTypes(RbWall& wall)
{
    // EditProperty compares this pair before and after an edit to notice that either top has
    // changed.
    return {wall.GetTopEndType(1), wall.GetTopEndType(0)};
}

QString HeightChoice(int height, int typeHeight)
{
    // The wall's own height wins when it is above 0: 300 and 450 offer "300", while 0 and 450
    // offer "450".
    return QString::number(height > 0 ? height : typeHeight);
}

} // namespace

CRbWallSub1Dlg::CRbWallSub1Dlg(RbWall* wall, QWidget* parent)
    : WallRebarPage(parent), grid_(Make<KtPropertyGridCtrl>("properties")),
      preview_(Make<KtDrawRect>("preview")), previewButton_(Make<KtButtonST>("previewButton"))
{
    grid_->setMinimumSize(kMarkerWidth + kCaptionWidth + kValueWidth + kScrollBarRoom,
                          kShownRows * kRowHeight);
    preview_->setMinimumWidth(kPreviewWidth);
    preview_->canvas.backgroundColour = kCanvasBlack;
    AttachPreviewButton(*previewButton_, *preview_);
    setLayout(Row({grid_, Grow(preview_)}));
    connect(grid_, &GridView::CellEdited, this, [this](int row, int) { OnCellEdited(row); });
    // Row numbers change when the grid is laid out again, so the selection is kept as a property
    // key, with -1 for none.
    connect(grid_, &GridView::SelectionChanged, this,
            [this](int row, int) { SelectProperty(row >= 0 ? grid_->KeyOfRow(row) : -1); });
    connect(grid_, &GridView::CellClicked, this, &CRbWallSub1Dlg::OnCellClicked);
    connect(previewButton_, &QPushButton::clicked, this, &CRbWallSub1Dlg::OnPreviewButton);
    // Comes last because it fills the grid and draws the preview at once. With a null wall the
    // page stays empty until a later SetWall.
    SetWall(wall);
}

void CRbWallSub1Dlg::SetWall(RbWall* wall)
{
    wall_ = wall;
    // After a null wall the rows already laid out stay in the grid; the edit, redraw and refresh
    // paths test wall_ themselves.
    if (!wall_)
        return;
    BuildGrid();
}

bool CRbWallSub1Dlg::IsMultiEdit() const
{
    // In this mode AddFaceRows leaves out the rows of the upper connection and of the dowels, and
    // IsRowEditable opens each remaining row.
    return wall_ && wall_->IsEditBuffer();
}

bool CRbWallSub1Dlg::IsSameFaces() const
{
    // Both flags have to be set. The wall is used without a test, so callers make sure of one
    // first.
    return wall_->sameBothFaces != 0 && wall_->vertFacesSame != 0;
}

void CRbWallSub1Dlg::resizeEvent(QResizeEvent* event)
{
    WallRebarPage::resizeEvent(event);
    // The section is drawn to the preview's rectangle, so a new size needs a new place for the
    // button and a new drawing.
    PlacePreviewButton(*previewButton_, *preview_);
    RedrawPreview();
}

void CRbWallSub1Dlg::RedrawPreview()
{
    // A resize can arrive while no wall is set.
    if (!wall_)
        return;
    DrawWallSectionPreview(preview_->canvas, preview_->rect(), *wall_, view_);
    preview_->update();
}

// The grid.

void CRbWallSub1Dlg::AddFaceRows(int face)
{
    const FaceRows& rows = RowsOf(face);
    const int floorClass = wall_->GetFloorClass();
    // A foundation floor ends after the splice, offset and lap rows, with two dowel rows added for
    // a single wall. Other floors go on to the connection and the upper dowel.
    const bool dowel = floorClass == static_cast<int>(FloorClass::Foundation);
    const bool multi = IsMultiEdit();
    grid_->AddItem(u" 커플러 / 압접"_s, rows.splice, GetSpliceChoices(floorClass));
    const int work = GetColumnOption(ColumnOption::ColumnCouplerWorkHeight);
    // The list offers 0 and the coupler height from the options; being editable, it also takes
    // another number.
    grid_->AddItem(wall_->GetSpliceLabel(face, rows.spliceOffset), rows.spliceOffset,
                   QStringList{u"0"_s, QString::number(work)}, ComboStyle::Editable);
    // Only the returned lap is used here; the bar is needed for the call.
    UcBarSize bar;
    grid_->AddItem(wall_->GetSpliceLabel(face, rows.lap), rows.lap,
                   QStringList{u"0"_s, QString::number(wall_->GetVertLap(face, 0, bar))},
                   ComboStyle::Editable);
    if (dowel) {
        if (!multi) {
            grid_->AddItem(LabelText("  Dowel Hook"), rows.hook);
            grid_->AddItem(LabelText("  Dowel Cover"), rows.hookCover);
        }
        return;
    }
    if (multi)
        return;
    grid_->AddItem(u" 상부층 연결"_s, rows.connection, kConnections);
    // Only one of the two pairs of rows is in the grid at a time, so RowOfKey gives a negative row
    // for the ids of the other pair.
    if (wall_->GetTopEndType(face) == kBentTop) {
        grid_->AddNumberItem(u"   - SD 길이"_s, rows.crankOffset, number_rules::kNotNegative);
        grid_->AddNumberItem(u"   - SL 길이"_s, rows.crankLegs, number_rules::kNotNegative);
    } else {
        grid_->AddNumberItem(u"   - Hook 길이"_s, rows.hook, number_rules::kNotNegative);
        grid_->AddNumberItem(u"   - Hook 피복"_s, rows.hookCover, number_rules::kNotNegative);
    }
    grid_->AddItem(u" 상부 Dowel"_s, rows.dowel, kDowels);
    grid_->AddItem(u"   - Dowel 상세정보"_s, rows.dowelDetail);
}

void CRbWallSub1Dlg::AddWallRows()
{
    const bool dowel = wall_->GetFloorClass() == static_cast<int>(FloorClass::Foundation);
    const bool twoLayers = wall_->IsDoubleLayer();
    grid_->AddGroup(u"구조물"_s);
    grid_->AddItem(u" 층타입"_s, FloorKind,
                   wall_->GetFloor() == kFoundationFloor ? QStringList{u"DOWEL"_s}
                                                         : QStringList{u"일반층"_s, u"최상층"_s});
    if (!dowel) {
        // A wall without a girder or a slab above has 0 for them.
        grid_->AddNumberItem(u" 층고"_s, StoreyHeight, member_heights::kStorey);
        grid_->AddNumberItem(u" 보춤"_s, GirderDepth, member_heights::kGirder);
        grid_->AddNumberItem(u" 슬라브"_s, Slab, member_heights::kSlab);
        grid_->AddNumberItem(u" 상단이격"_s, TopGap, number_rules::kOffset);
        grid_->AddNumberItem(u" 하단이격"_s, BottomGap, number_rules::kOffset);
    } else {
        grid_->AddNumberItem(u" 기초깊이"_s, FootingDepth, member_heights::kFooting);
    }
    if (!wall_->IsBalcony() && twoLayers) {
        grid_->AddItem(u" 수평근 배근옵션"_s, HorzOption);
        if (!wall_->IsBasementExteriorWall() && wall_->ScheduleVertSame())
            grid_->AddItem(u" 내/외측 동일배근"_s, SameFaces, kNoYes);
    }
    grid_->AddGroup(u"내측 수직근"_s);
    AddFaceRows(1);
    // Without a second layer the outer rows are absent. UpdateSpliceRows may still be called for
    // face 0, since it skips rows it cannot find.
    if (twoLayers) {
        grid_->AddGroup(u"외측 수직근"_s);
        AddFaceRows(0);
    }
    if (dowel && !IsMultiEdit() && wall_->IsBasementExteriorWall()) {
        grid_->AddGroup(u"수직 보강근 (ADD.)"_s);
        grid_->AddItem(LabelText("  Dowel Hook"), AddedDowelHook);
    }
}

void CRbWallSub1Dlg::AddBalconyRows()
{
    // Such a wall gets a grid without rows.
    if (wall_->IsWallType9())
        return;
    struct Part {
        bool upper;
        const char16_t* heading;
        int storey, top, bottom, topGap, bottomGap, slab, topType, topDetail, bottomType, bottomDetail;
        const char16_t* detailLabel;
    };
    // The ids follow the order of Part's fields, and a storey of 0 means no storey height row.
    // Each bar type has its own detail row: 53 goes with 55 and 54 with 56 in the upper part, 44
    // with 46 and 45 with 47 in the current one.
    const Part parts[] = {
        {true, u"상부층", 3, kBalconyUpperTopHeight, kBalconyUpperBottomHeight, 50, 51, 52, 53, 55, 54, 56,
         u" - 상세길이 설정"},
        {false, u"현재층", 0, kBalconyCurrentTopHeight, kBalconyCurrentBottomHeight, 41, 42, 43, 44, 46, 45,
         47, u"   - 상세길이 설정"},
    };
    // Without a balcony type the fallback is 0, so a height the wall does not have either is
    // offered as "0".
    const int typeTop = wall_->balconyType ? wall_->balconyType->upperValue : 0;
    const int typeBottom = wall_->balconyType ? wall_->balconyType->lowerValue : 0;
    for (const Part& part : parts) {
        grid_->AddGroup(QString::fromUtf16(part.heading));
        if (part.storey > 0)
            grid_->AddNumberItem(u" 층고"_s, part.storey, member_heights::kStorey);
        // The plain figure offered for the bottom height comes from a different member for each
        // part.
        const int slab = part.upper ? wall_->upperBeamDepth : wall_->upperSlabThickness;
        grid_->AddItem(
            u" 상부높이"_s, part.top,
            QStringList{kNone, u"0"_s, HeightChoice(wall_->GetBalconyTopHeight(part.upper, false), typeTop)},
            ComboStyle::Editable);
        grid_->AddItem(
            u" 하부높이"_s, part.bottom,
            QStringList{kNone, QString::number(slab),
                        HeightChoice(wall_->GetBalconyBottomHeight(part.upper, false), typeBottom)},
            ComboStyle::Editable);
        grid_->AddNumberItem(u" 상부이격"_s, part.topGap, number_rules::kOffset);
        grid_->AddNumberItem(u" 하부이격"_s, part.bottomGap, number_rules::kOffset);
        grid_->AddNumberItem(u" 슬라브"_s, part.slab, member_heights::kSlab);
        grid_->AddItem(u" 수직근 상부타입"_s, part.topType, kBalconyBarTypes);
        grid_->AddItem(QString::fromUtf16(part.detailLabel), part.topDetail);
        grid_->AddItem(u" 수직근 하부타입"_s, part.bottomType, kBalconyBarTypes);
        grid_->AddItem(QString::fromUtf16(part.detailLabel), part.bottomDetail);
    }
}

void CRbWallSub1Dlg::BuildGrid()
{
    grid_->RemoveAllItems();
    if (wall_->IsSpecialWall())
        AddBalconyRows();
    else
        AddWallRows();
    // The items added so far become rows only here, so UpdateSpliceRows, which looks rows up by
    // key, has to come after.
    grid_->BuildGrid(kMarkerWidth, kCaptionWidth, kValueWidth);
    if (!wall_->IsSpecialWall()) {
        UpdateSpliceRows(1);
        UpdateSpliceRows(0);
    }
    // A rebuild drops the selection. Callers that want to keep it save the key first and call
    // SelectProperty afterwards.
    view_.selectedProperty = -1;
    RedrawPreview();
    RefreshValues();
}

void CRbWallSub1Dlg::UpdateSpliceRows(int face)
{
    const FaceRows& rows = RowsOf(face);
    // The wall words these two captions itself, so they are read again when the splice has
    // changed.
    for (const int id : {rows.lap, rows.spliceOffset})
        if (const int row = grid_->RowOfKey(id); row >= 0)
            grid_->SetItemText(row, KtPropertyGridCtrl::kCaptionColumn, wall_->GetSpliceLabel(face, id));
    if (const int row = grid_->RowOfKey(rows.splice); row >= 0)
        grid_->SetItemText(row, KtPropertyGridCtrl::kValueColumn, wall_->GetPropertyText(rows.splice));
}

QString CRbWallSub1Dlg::RowLabel(int property) const
{
    const int row = grid_->RowOfKey(property);
    return row < 0 ? QString() : grid_->GetItemText(row, KtPropertyGridCtrl::kCaptionColumn);
}

bool CRbWallSub1Dlg::IsButtonRow(int property) const
{
    if (wall_->IsBalcony())
        return std::ranges::find(kBalconyDetailRows, property) != std::end(kBalconyDetailRows);
    switch (property) {
    case HorzOption:
        return true;
    case CrankOffset1:
    case CrankLegs1:
        // While the top is not bent, these rows are not buttons and their dialog cannot be opened.
        return wall_->GetTopEndType(1) == kBentTop;
    case CrankOffset0:
    case CrankLegs0:
        // The outer face follows the inner one while both faces are the same.
        return wall_->GetTopEndType(0) == kBentTop && !IsSameFaces();
    case DowelDetail1:
    case DowelDetail0:
        // The detail row becomes a button once its dowel row holds something other than 0. An
        // empty text converts to 0 and so counts as no dowel.
        return wall_->GetPropertyText(property == DowelDetail1 ? TopDowel1 : TopDowel0).toInt() != 0;
    default:
        return false;
    }
}

bool CRbWallSub1Dlg::IsRowEditable(int property) const
{
    // For a wall edited alone the applicable rows kept in view_ decide; in a merged buffer that
    // list is not consulted.
    return IsMultiEdit() || std::ranges::find(view_.applicable, property) != view_.applicable.end();
}

void CRbWallSub1Dlg::RefreshValues()
{
    if (!wall_)
        return;
    const bool balcony = wall_->IsBalcony();
    const QColor valueColour = QColor(AciToRgb(kValueTextColour).red, AciToRgb(kValueTextColour).green,
                                      AciToRgb(kValueTextColour).blue);
    for (const PropertyItem& item : grid_->Items()) {
        // Group headings have no value. The selected row is skipped when it has a list, so a
        // refresh does not write over the cell the user is working in.
        if (item.key == PropertyItem::kGroupKey || (item.choices && item.key == view_.selectedProperty))
            continue;
        const int row = item.row;
        const int col = KtPropertyGridCtrl::kValueColumn;
        if (!IsRowEditable(item.key)) {
            if (grid_->IsCellButton(row, col))
                grid_->SetCellButton(row, col, false);
            grid_->SetCellEditable(row, col, false, balcony ? kUnlistedBack : kNotApplicableBack);
            // Only the cell is emptied. The wall keeps its value, which shows again once the row
            // applies.
            grid_->SetItemText(row, col, QString());
            continue;
        }
        const bool button = IsButtonRow(item.key);
        if (button != grid_->IsCellButton(row, col))
            grid_->SetCellButton(row, col, button);
        if (button) {
            // A button cell takes no typing; its value changes through the dialog behind it.
            grid_->SetCellEditable(row, col, false, Qt::white);
            grid_->SetCellColors(row, col, Qt::white, valueColour);
        } else {
            grid_->SetCellEditable(row, col, true);
        }
        grid_->SetCellTextColor(row, col, ShownText(item, wall_->GetPropertyText(item.key)), valueColour);
    }
}

// Edits.

void CRbWallSub1Dlg::SelectProperty(int property)
{
    // Any negative key is stored as -1, the one mark for no selection.
    view_.selectedProperty = property < 0 ? -1 : property;
    RedrawPreview();
    RefreshValues();
}

void CRbWallSub1Dlg::OnCellEdited(int row)
{
    const int property = grid_->KeyOfRow(row);
    if (property < 0 || !wall_)
        return;
    EditProperty(property, grid_->GetItemText(row, KtPropertyGridCtrl::kValueColumn));
}

void CRbWallSub1Dlg::EditProperty(int property, const QString& text)
{
    if (!wall_)
        return;
    // These three are read before the edit because setting a property can change them, and the
    // branches below compare against the earlier state.
    const bool sameFaces = IsSameFaces();
    const int previousClass = wall_->GetFloorClass();
    const TopEndTypes previousTops = ReadTopEndTypes(*wall_);
    // Picking "2=Bent" from a fixed list hands over "2", its position, unless UsesChoiceText holds
    // for the row. Text from an editable list or a plain cell goes on as typed.
    QString value = text;
    // A list's entry is handed over by its index unless the row reads the entry's text.
    for (const PropertyItem& item : grid_->Items())
        if (item.key == property && item.choices && item.choiceStyle == ComboStyle::ListOnly &&
            !RbWall::UsesChoiceText(property))
            if (const qsizetype index = item.choices->indexOf(text); index >= 0)
                value = QString::number(index);
    // A value given again as it stood, as after a refusal, changes nothing: setting it would lay the levels
    // and lifts out anew and mark the sheet changed.
    if (value == wall_->GetPropertyText(property))
        return;
    // A result of 0 is a refusal: the values are read back from the wall and the parent is not
    // told of a change.
    if (wall_->SetPropertyText(property, value) == 0) {
        RefreshValues();
        return;
    }
    // The wall already has the new class here. ConfirmFloorType either puts the earlier one back
    // or resets the wall to the new one, and does its own refreshing, so the remaining steps are
    // skipped.
    if (property == FloorKind && wall_->GetFloorClass() != previousClass) {
        ConfirmFloorType(previousClass);
        return;
    }
    const auto rebuildsRows = [&](int inner, int outer) { return property == outer || property == inner; };
    if (property == Splice1)
        UpdateSpliceRows(1);
    // While both faces are the same, an inner splice also changes what the outer rows show.
    if (property == Splice0 || (property == Splice1 && sameFaces))
        UpdateSpliceRows(0);
    // The two rows after a connection change what they edit: the grid is laid out again, also when an edit
    // laid the bars again and took the tops back to the floor's default.
    if (rebuildsRows(UpperConnection1, UpperConnection0) || ReadTopEndTypes(*wall_) != previousTops) {
        const int selected = view_.selectedProperty;
        BuildGrid();
        SelectProperty(selected);
    }
    // Passes the flag, as it stands after the edit, on to the vertical bars, since IsSameFaces
    // needs both flags.
    if (property == SameFaces)
        wall_->SetVertFacesSame(wall_->sameBothFaces != 0);
    AfterEdit();
}

// Returns whether the new class was kept. It expects the wall to have that class already, with the
// earlier one passed in for the way back.
bool CRbWallSub1Dlg::ConfirmFloorType(int previous)
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::AskChangeFloorType))) {
        wall_->SetFloorClass(previous);
        // The cell is rewritten directly because RefreshValues skips the selected row when it has
        // a list, and this row has one.
        if (const int row = grid_->RowOfKey(FloorKind); row >= 0)
            grid_->SetItemText(row, KtPropertyGridCtrl::kValueColumn, wall_->GetPropertyText(FloorKind));
        RedrawPreview();
        RefreshValues();
        return false;
    }
    // The reset precedes the layout because rows, captions and choices are read from the wall.
    wall_->ResetForFloorClass();
    BuildGrid();
    NotifyParentChanged();
    return true;
}

void CRbWallSub1Dlg::AfterEdit()
{
    // The common end of an accepted edit. A refused or cancelled one returns earlier and so does
    // not notify the parent.
    RedrawPreview();
    RefreshValues();
    NotifyParentChanged();
}

void CRbWallSub1Dlg::OnCellClicked(int row, int col)
{
    // A click that did not land on a cell's button ends here.
    if (row < 0 || !grid_->TakeCellButtonPress(row, col))
        return;
    PressRowButton(grid_->KeyOfRow(row));
}

void CRbWallSub1Dlg::PressRowButton(int property)
{
    // The row is tested again by its key, so one that no longer applies or has lost its button
    // opens no dialog.
    if (!wall_ || !IsRowEditable(property) || !IsButtonRow(property))
        return;
    if (wall_->IsBalcony()) {
        EditBalconyLengths(property);
        return;
    }
    switch (property) {
    case CrankOffset1:
    case CrankOffset0:
    case CrankLegs1:
    case CrankLegs0:
        EditLengths(property);
        break;
    case DowelDetail1:
    case DowelDetail0:
        EditDowelLengths(property);
        break;
    case HorzOption:
        EditHorzOptions();
        break;
    default:
        break;
    }
}

void CRbWallSub1Dlg::EditLengths(int property)
{
    // The offset row and the legs row open the same dialog, and from either one all three crank
    // lengths can be changed.
    const int face = property == CrankOffset1 || property == CrankLegs1 ? 1 : 0;
    // The title is the caption after its dash: "   - SD 길이" gives "SD 길이".
    CRbWallSubFuncDlg dialog(GetStringPart(RowLabel(property), 0, u'-', TextSide::After).trimmed(), grid_);
    dialog.picture = LoadVBarTypePicture(kCrankedTopType);
    dialog.SetTopDepth(wall_->GetCrankTopLeg(face), WallBarLength::Editable);
    dialog.SetSideLength(wall_->GetCrankRise(face), WallBarLength::Editable);
    dialog.SetSideDepth(wall_->GetCrankOffset(face), WallBarLength::Editable);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WallBarLengths& lengths = dialog.lengths;
    // With both faces the same, the lengths go to the edited face and to 1 - face: starting from
    // face 1, that is 1 and then 0.
    for (const int target : IsSameFaces() ? std::vector<int>{face, 1 - face} : std::vector<int>{face}) {
        wall_->SetCrankTopLeg(target, lengths.topDepth.value);
        wall_->SetCrankRise(target, lengths.side.value);
        wall_->SetCrankOffset(target, lengths.sideDepth.value);
    }
    AfterEdit();
}

void CRbWallSub1Dlg::EditDowelLengths(int property)
{
    const int face = property == DowelDetail1 ? 1 : 0;
    const WallBarZone* dowel = wall_->GetTopAddedBar(face);
    // Without an added bar at the top there are no lengths to show, so no dialog opens.
    if (!dowel)
        return;
    const bool hooked = dowel->shape == kHookDowel;
    CRbWallSubFuncDlg dialog(GetStringPart(RowLabel(property), 0, u'-', TextSide::After).trimmed(), grid_);
    dialog.picture = LoadVBarTypePicture(hooked ? kHookedDowelType : kStraightDowelType);
    dialog.barRow = true;
    // A dowel with no diameter of its own is shown with the vertical bar of its face.
    dialog.barSize = dowel->barSize.diameter > 0 ? dowel->barSize : wall_->GetVertBar(face);
    dialog.spacing = wall_->GetVertSpacing(face);
    dialog.SetTopLength(dowel->extEnd, WallBarLength::Editable);
    dialog.SetBottomLength(dowel->extStart, WallBarLength::Editable);
    // Only a hooked dowel has a leg. The same flag decides below whether legStart is written, so a
    // straight one keeps its stored value.
    if (hooked)
        dialog.SetBottomDepth(dowel->legStart, WallBarLength::Editable);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Starting from the current end keeps the fields that the dialog does not edit.
    WallBarEnd end = *dowel;
    end.extEnd = dialog.lengths.top.value;
    end.extStart = dialog.lengths.bottom.value;
    if (hooked)
        end.legStart = dialog.lengths.bottomDepth.value;
    wall_->SetTopAddedBar(face, end);
    // The dowels of the face take the bar chosen in the dialog.
    for (WallBarZone& zone : wall_->vertZones)
        if (zone.face == face && zone.IsKind(WallBarKind::Dowel))
            zone.barSize.diameter = dialog.barSize.diameter;
    AfterEdit();
}

void CRbWallSub1Dlg::EditBalconyLengths(int property)
{
    const int row = grid_->RowOfKey(property);
    // The title joins the caption of the row above with this row's own, as in "수직근 상부타입 - 상세길이
    // 설정". This relies on AddBalconyRows placing each bar type directly above its detail row.
    const QString previous =
        row > 0 ? grid_->GetItemText(row - 1, KtPropertyGridCtrl::kCaptionColumn) : QString();
    WallBarLengths lengths;
    // When the wall cannot fill the lengths for this row, no dialog opens and nothing changes.
    if (!wall_->FillBalconyBarPicker(property, lengths))
        return;
    CRbWallSubFuncDlg dialog(previous.trimmed() + RowLabel(property), grid_);
    dialog.lengths = lengths;
    dialog.picture = LoadBalconyBarPicture(lengths.picture);
    if (dialog.exec() != QDialog::Accepted)
        return;
    wall_->ApplyBalconyBarPicker(property, dialog.lengths);
    AfterEdit();
}

void CRbWallSub1Dlg::EditHorzOptions()
{
    CRbWallSubHCoverDlg dialog(this);
    dialog.wall = wall_;
    // The dialog works on the wall itself, so the values are read before it opens. Accepting it
    // without a change then lays nothing out again and does not notify the parent.
    const HorzOptionValues before = ReadHorzOptions(*wall_);
    if (dialog.exec() != QDialog::Accepted || ReadHorzOptions(*wall_) == before)
        return;
    // Laying the zones again takes the vertical bars' tops back to the floor's default: the face rows follow.
    wall_->RebuildZones(-1);
    const int selected = view_.selectedProperty;
    BuildGrid();
    SelectProperty(selected);
    NotifyParentChanged();
}

// The sheet.

void CRbWallSub1Dlg::Shown(int subPage)
{
    WallRebarPage::Shown(subPage);
    if (!wall_)
        return;
    RefreshValues();
    RedrawPreview();
    // A buffer that merges several walls has no one schedule entry to show.
    emit ExtraButtonRequested(ExtraButton::First, !IsMultiEdit(), true);
}

bool CRbWallSub1Dlg::Store()
{
    // With no wall there is nothing to store, which counts as success.
    if (!wall_)
        return true;
    ApplyToEditedRbObjects(*wall_);
    // The marks of unsaved changes are cleared only after the values have been handed to the
    // edited objects.
    SetWallOptionsModified(false);
    SetModified(false);
    // The manager's lists and its marks in the drawing are redrawn in the host's command context.
    if (theCore && IsUnderCadWindow(this))
        RunInCadContext(this, [] {
            // The core is tested again because it may be gone by the time this runs. The lambda
            // captures nothing, so it does not depend on the page still existing.
            if (theCore)
                theCore->RefreshMemberManager();
        });
    return true;
}

void CRbWallSub1Dlg::PressExtraButton(ExtraButton which)
{
    // Repeats the condition under which Shown enables the button, so a press in a merged buffer
    // does nothing.
    if (which == ExtraButton::First && wall_ && !IsMultiEdit())
        ShowWallRebarInfo(window(), *wall_);
}

void CRbWallSub1Dlg::DrawRebar()
{
    // The modified state goes along because unsaved changes hold the drawing back.
    if (wall_)
        DrawWallPreviewFromSheet(*this, *wall_, IsModified());
}

void CRbWallSub1Dlg::OnPreviewButton()
{
    RunPreviewButton(*this, *preview_);
}

} // namespace kestrane
