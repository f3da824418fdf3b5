/*
 * Edits the rebar settings of one column, or of a buffer that stands for several, in a property
 * grid beside an elevation preview. The rows depend on the floor kind and the column type, so a
 * confirmed change of kind rebuilds the grid, while other accepted edits only refresh it. An edit
 * runs from OnCellEdited, which turns a list entry into the value to hand over, to EditProperty,
 * which gives it to the buffer and redraws. The cells are filled from the buffer, and Store
 * applies it to the edited rebar objects.
 */
#include "members/column/ui/column_property_page.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "base/mixed_value.h"
#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "core/preview_services.h"
#include "dialogs/member-settings/lists/member_info_dialog.h"
#include "members/column/column_bar_link.h"
#include "members/column/column_standards.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_elevation_preview.h"
#include "members/column/ui/column_sheet_drawing.h"
#include "model/object_edit_state.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "schedule/column_type.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/button.h"
#include "widgets/controls/member_height_rules.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/property_grid.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kAuto = u"<Auto>"_s;
constexpr int kMarkerWidth = 20;
constexpr int kCaptionWidth = 130;
constexpr int kValueWidth = 100;
const QColor kLockedBack(0xDC, 0xDC, 0xDC);
constexpr int kScrollBarRoom = 24;
constexpr int kShownRows = 24;
constexpr int kRowHeight = 22;
constexpr int kPreviewWidth = 320;

const QStringList kNoYes = {u"No"_s, u"Yes"_s};

/// Rows whose list hands its index to the buffer; the others hand the entry's text.
bool PassesIndex(int property)
{
    // A row belongs here when its value is the position in its list, so "Yes" in kNoYes is handed
    // over as "1". For these rows the order of the entries is part of the value.
    switch (static_cast<ColumnProperty>(property)) {
    case ColumnProperty::FloorKind:
    case ColumnProperty::Seismic:
    case ColumnProperty::ExteriorColumn:
    case ColumnProperty::EndBend:
    case ColumnProperty::TopTieMethod:
        return true;
    default:
        return false;
    }
}

QStringList FloorKindChoices(bool foundation)
{
    // The floor kind is handed over as an index, and the two lists count differently: "DOWEL" is 0
    // on the foundation and 2 on the other floors. Reordering either list changes what a choice
    // means.
    if (foundation)
        return {u"DOWEL"_s, u"DOWEL+중층"_s, u"DOWEL+최상층"_s};
    return {u"일반층"_s, u"최상층"_s, u"DOWEL"_s, u"DOWEL+중층"_s, u"DOWEL+최상층"_s};
}

} // namespace

CRbColumnSub1Dlg::CRbColumnSub1Dlg(QoColumn& column, RbColumn& buffer, QWidget* parent)
    : ColumnRebarPage(parent), column_(column), buffer_(buffer),
      grid_(Make<KtPropertyGridCtrl>("properties")), preview_(Make<KtDrawRect>("preview")),
      previewButton_(Make<KtButtonST>("previewButton"))
{
    // The room comes to 20 + 130 + 100 + 24 = 274 wide and 24 * 22 = 528 high, so the three
    // columns and a scroll bar fit side by side.
    grid_->setMinimumSize(kMarkerWidth + kCaptionWidth + kValueWidth + kScrollBarRoom,
                          kShownRows * kRowHeight);
    preview_->setMinimumWidth(kPreviewWidth);
    preview_->canvas.backgroundColour = kCanvasBlack;
    AttachPreviewButton(*previewButton_, *preview_);
    setLayout(Row({grid_, Grow(preview_)}));
    connect(grid_, &GridView::CellEdited, this, [this](int row, int) { OnCellEdited(row); });
    // A selection without a row is passed on as -1, which SelectProperty takes as no property.
    connect(grid_, &GridView::SelectionChanged, this,
            [this](int row, int) { SelectProperty(row >= 0 ? grid_->KeyOfRow(row) : -1); });
    connect(previewButton_, &QPushButton::clicked, this, &CRbColumnSub1Dlg::OnPreviewButton);
    // Comes last because it fills the grid and draws the preview, which both have to exist by
    // then.
    BuildGrid();
}

void CRbColumnSub1Dlg::resizeEvent(QResizeEvent* event)
{
    ColumnRebarPage::resizeEvent(event);
    // The button is not part of the layout, so it is placed again whenever the page changes size.
    // The elevation is drawn for the preview's rectangle and has to be renewed as well.
    PlacePreviewButton(*previewButton_, *preview_);
    RedrawPreview();
}

void CRbColumnSub1Dlg::RedrawPreview()
{
    // The drawing is given activeProperties_, which RefreshCells reads to lock or open the cells.
    // Every method here that does both therefore redraws first.
    DrawColumnElevationPreview(preview_->canvas, preview_->rect(), buffer_, selectedProperty_,
                               activeProperties_);
    preview_->update();
}

void CRbColumnSub1Dlg::SelectProperty(int property)
{
    // The property is set before the refresh because RefreshCells passes over a selected row that
    // has a list. The row selected before is no longer passed over and gets its text from the
    // buffer.
    selectedProperty_ = property < 0 ? -1 : property;
    RedrawPreview();
    RefreshCells();
}

void CRbColumnSub1Dlg::OnPreviewButton()
{
    RunPreviewButton(*this, *preview_);
}

bool CRbColumnSub1Dlg::IsMultiEdit() const
{
    // A buffer without bars is taken as one that stands for several columns. Its cells can all be
    // edited, but it offers no type dialog and no drawing.
    return buffer_.HasNoBars();
}

void CRbColumnSub1Dlg::AddRows()
{
    const int kind = buffer_.GetFloorKind();
    const bool mixed = kind == kMixedValue;
    const bool dowel = kind == static_cast<int>(ColumnFloorKind::Dowel);
    // A mixed buffer may include dowel columns, so it gets the footing rows too.
    const bool anyDowel =
        mixed || IsDowelFloorKind(kind) || kind == static_cast<int>(ColumnFloorKind::DowelAndTop);
    // Offers automatic and the buffer's present measure. A key that matches none of the tests gets
    // the beam depth.
    const auto autoList = [this](int property) {
        return QStringList{kAuto, QString::number(property == static_cast<int>(ColumnProperty::FootingDepth)
                                                      ? buffer_.footingDepth
                                                  : property == 1 ? buffer_.storeyHeight
                                                  : property == 2 ? buffer_.slabThickness
                                                                  : buffer_.beamDepth)};
    };
    const auto id = [](ColumnProperty p) { return static_cast<int>(p); };
    // May be null; the rows that depend on the type are then left out.
    const MbColumnType* type = buffer_.ownType;

    grid_->AddGroup(u"구조물"_s);
    grid_->AddItem(u"층타입"_s, id(ColumnProperty::FloorKind),
                   FloorKindChoices(column_.IsOnFoundationFloor()));
    if (anyDowel) {
        grid_->AddNumberItem(u"기초깊이"_s, id(ColumnProperty::FootingDepth), member_heights::kFooting,
                             autoList(26), ComboStyle::Editable);
        grid_->AddNumberItem(u"하부피복"_s, id(ColumnProperty::BottomCover), number_rules::kNotNegative);
    }
    // A plain dowel has no storey, slab or beam rows. A dowel combined with a middle or top floor
    // has these as well as the footing rows.
    if (!dowel) {
        grid_->AddNumberItem(u"층고"_s, id(ColumnProperty::StoreyHeight), member_heights::kStorey,
                             autoList(1), ComboStyle::Editable);
        grid_->AddNumberItem(u"슬래브 두께"_s, id(ColumnProperty::SlabThickness), member_heights::kSlab,
                             autoList(2), ComboStyle::Editable);
        grid_->AddNumberItem(u"보춤"_s, id(ColumnProperty::BeamDepth), member_heights::kGirder, autoList(3),
                             ComboStyle::Editable);
    }
    grid_->AddGroup(u"주근 (Main-Bar)"_s);
    grid_->AddItem(u"커플러 / 압접"_s, id(ColumnProperty::SpliceCode), GetSpliceChoices(kind));
    grid_->AddItem(
        u"커플러 위치1"_s, id(ColumnProperty::LowerSpliceHeight),
        QStringList{u"0"_s, QString::number(GetColumnOption(ColumnOption::ColumnCouplerWorkHeight))},
        ComboStyle::Editable);
    grid_->AddItem(u"이음길이"_s, id(ColumnProperty::UpperSpliceLength),
                   QStringList{u"0"_s, QString::number(buffer_.upperSpliceLength)}, ComboStyle::Editable);
    // A dowel, alone or with a middle floor, shows the dowel hook here and other kinds show the
    // main bar's hook. A dowel with a top floor gets the main hook here and the dowel hook from
    // the next test, so it has both.
    const bool dowelHookFirst = dowel || kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle);
    if (dowelHookFirst)
        grid_->AddNumberItem(LabelText("Dowel HOOK"), id(ColumnProperty::DowelHookLength),
                             number_rules::kNotNegative);
    else
        grid_->AddNumberItem(u"주근 HOOK"_s, id(ColumnProperty::MainHookLength), number_rules::kNotNegative);
    if (kind == static_cast<int>(ColumnFloorKind::DowelAndTop))
        grid_->AddNumberItem(LabelText("Dowel HOOK"), id(ColumnProperty::DowelHookLength),
                             number_rules::kNotNegative);
    if (!dowel)
        grid_->AddNumberItem(u"상부면 간격이격"_s, id(ColumnProperty::TopClearance),
                             number_rules::kNotNegative);
    // The two development lengths are left out for a plain dowel and for a dowel with a top floor;
    // all other kinds show them.
    if (!dowel && kind != static_cast<int>(ColumnFloorKind::DowelAndTop)) {
        grid_->AddItem(LabelText("Dowel ldb1"), id(ColumnProperty::DowelDevLength1));
        grid_->AddItem(LabelText("Dowel ldb2"), id(ColumnProperty::DowelDevLength2));
    }
    grid_->AddItem(u"끝단 구부림"_s, id(ColumnProperty::EndBend), kNoYes);

    // Side bars and surface bars share the same two rows. When a type has both, the heading for
    // side bars wins.
    const bool sideBars = type && type->wallSide != kNoWallSide;
    if (sideBars || (type && type->HasSurfaceBars())) {
        grid_->AddGroup(sideBars ? u"측면근"_s : u"표면근"_s);
        grid_->AddItem(u"커플러 / 압접"_s, id(ColumnProperty::SideSpliceCode), GetSpliceChoices(kind));
        grid_->AddItem(u"이음길이"_s, id(ColumnProperty::SideLapLength),
                       QStringList{u"0"_s, QString::number(buffer_.GetSideLapLength())},
                       ComboStyle::Editable);
    }
    grid_->AddGroup(u"늑근 (Hoop-Bar)"_s);
    // A plain dowel has only the hoop counts of the footing and the supports. Other kinds get the
    // rows of the storey's hoops, and the two combined dowel kinds get the footing's count in
    // addition.
    if (dowel) {
        grid_->AddNumberItem(u"기초늑근 개수"_s, id(ColumnProperty::FootingHoopCount),
                             number_rules::kNotNegative);
        grid_->AddNumberItem(u"지지늑근 개수"_s, id(ColumnProperty::SupportHoopCount),
                             number_rules::kNotNegative);
    } else {
        grid_->AddItem(u"내진설계"_s, id(ColumnProperty::Seismic), kNoYes);
        // One cell takes a ratio or a length: the list offers 1/4, 1/6 and the buffer's present
        // length, and another value can be typed.
        grid_->AddItem(u"단부비율 또는 길이"_s, id(ColumnProperty::EndZone),
                       QStringList{u"1/4"_s, u"1/6"_s, QString::number(buffer_.GetEndZoneLength())},
                       ComboStyle::Editable);
        grid_->AddNumberItem(u"늑근 상단이격"_s, id(ColumnProperty::HoopTopClearance),
                             number_rules::kNotNegative);
        grid_->AddItem(u"외부기둥"_s, id(ColumnProperty::ExteriorColumn), kNoYes);
        grid_->AddItem(u"보 교차부분 늑근타입"_s, id(ColumnProperty::CrossingHoopType),
                       QStringList{u"Hoop"_s, u"UBAR"_s, u"FULL"_s, u"None"_s});
        grid_->AddNumberItem(u"보 교차부분 늑근개수"_s, id(ColumnProperty::CrossingHoopCount),
                             number_rules::kNotNegative);
        if (kind == static_cast<int>(ColumnFloorKind::DowelAndTop) ||
            kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle))
            grid_->AddNumberItem(u"기초늑근 개수"_s, id(ColumnProperty::FootingHoopCount),
                                 number_rules::kNotNegative);
    }
    // The support bars come first, so a dowel or a dowel with a middle floor never reaches the
    // top-floor rows.
    if (dowel || kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle)) {
        grid_->AddGroup(u"시공용 철근"_s);
        grid_->AddNumberItem(u"지지근 개수"_s, id(ColumnProperty::SupportBarCount),
                             number_rules::kNotNegative);
        grid_->AddItem(u"지지근 규격"_s, id(ColumnProperty::SupportBarDiameter),
                       GetBarTable().FillDiameterList());
        grid_->AddItem(u"지지근 길이 L1"_s, id(ColumnProperty::SupportBarLength1));
        grid_->AddItem(u"지지근 길이 L2"_s, id(ColumnProperty::SupportBarLength2));
    } else if (IsTopFloorKind(kind)) {
        grid_->AddGroup(u"최상층"_s);
        grid_->AddItem(u"상단 결속방법"_s, id(ColumnProperty::TopTieMethod),
                       QStringList{u"0=일반정착"_s, u"1=UBAR"_s, u"2=목앙카"_s});
        grid_->AddNumberItem(u"단부 결속길이"_s, id(ColumnProperty::EndTieLength),
                             number_rules::kNotNegative);
    }
}

void CRbColumnSub1Dlg::BuildGrid()
{
    // AddRows only appends, so the old rows have to go first.
    grid_->RemoveAllItems();
    AddRows();
    grid_->BuildGrid(kMarkerWidth, kCaptionWidth, kValueWidth);
    // The selected key may have no row in the new grid. Clearing it before the refresh also makes
    // RefreshCells fill every row with a property.
    selectedProperty_ = -1;
    RefreshSpliceRows();
    RedrawPreview();
    RefreshCells();
}

void CRbColumnSub1Dlg::RefreshSpliceRows()
{
    const int code = buffer_.spliceCode;
    // The units digit chooses the caption of the upper row. The mixed value is no real code, so it
    // counts as 0 instead of being divided.
    const int units = code == kMixedValue ? 0 : code % 10;
    // A top floor kind gives 1 whatever the code is. Otherwise the lap digit counts as 0, so a
    // code ending in 0 or in that digit leads to the lap length caption and other digits to the
    // coupler caption. A welded code is tested before this value and has its own caption.
    const int c = IsTopFloorKind(buffer_.GetFloorKind()) ? 1 : (units == SpliceCode::kLapDigit ? 0 : units);
    const int lowerRow = grid_->RowOfKey(static_cast<int>(ColumnProperty::LowerSpliceHeight));
    const int upperRow = grid_->RowOfKey(static_cast<int>(ColumnProperty::UpperSpliceLength));
    // The row is looked up by its key because its place changes with the floor kind; a negative
    // row is passed over.
    if (upperRow >= 0) {
        grid_->SetItemText(upperRow, KtPropertyGridCtrl::kCaptionColumn,
                           code == SpliceCode::kWelded ? u"압접 위치2"_s
                           : c != 0                    ? u"커플러 위치2"_s
                                                       : u"이음길이"_s);
        // The list is set again so that it offers the length the buffer holds now.
        grid_->SetCellCombo(upperRow, KtPropertyGridCtrl::kValueColumn,
                            {u"0"_s, QString::number(buffer_.upperSpliceLength)}, ComboStyle::Editable);
    }
    if (lowerRow >= 0)
        grid_->SetItemText(lowerRow, KtPropertyGridCtrl::kCaptionColumn,
                           code >= SpliceCode::kLapBelow ? u"이음길이"_s
                           : code == SpliceCode::kWelded ? u"압접 위치1"_s
                                                         : u"커플러 위치1"_s);
}

void CRbColumnSub1Dlg::RefreshCells()
{
    const bool multi = IsMultiEdit();
    for (const PropertyItem& item : grid_->Items()) {
        // Group headings have no value. A selected row with a list is left as it stands, which is
        // why ConfirmFloorKind has to write its cell itself after a refusal.
        if (item.key == PropertyItem::kGroupKey || (item.choices && item.key == selectedProperty_))
            continue;
        // With several columns every property can be edited. With one, only the active properties
        // can; the others are locked and shown empty, though the buffer keeps their values.
        const bool active =
            multi || std::ranges::find(activeProperties_, item.key) != activeProperties_.end();
        grid_->SetCellEditable(item.row, KtPropertyGridCtrl::kValueColumn, active, kLockedBack);
        grid_->SetItemText(item.row, KtPropertyGridCtrl::kValueColumn,
                           active ? buffer_.GetPropertyText(item.key) : QString());
    }
}

void CRbColumnSub1Dlg::EditProperty(int property, const QString& text)
{
    // Read before the buffer changes, since it is needed both to notice a new kind and to go back
    // to the old one.
    const int previous = buffer_.GetFloorKind();
    if (!buffer_.SetPropertyText(property, text)) {
        MarkChanged();
        return;
    }
    // A new floor kind takes its own path, because it may need other rows and the user can still
    // refuse it. Choosing the same kind again goes on as an ordinary edit.
    if (property == static_cast<int>(ColumnProperty::FloorKind) && buffer_.GetFloorKind() != previous) {
        ConfirmFloorKind(previous);
        MarkChanged();
        return;
    }
    // The hoops at the crossing depend on the beam's depth, so they are updated before the redraw.
    // A count of 0 means there are none there to update.
    if (property == static_cast<int>(ColumnProperty::BeamDepth) && buffer_.crossingHoopCount > 0)
        buffer_.UpdateHoopCounts();
    // The splice code decides the captions of the two splice rows as well as their values.
    if (property == static_cast<int>(ColumnProperty::SpliceCode))
        RefreshSpliceRows();
    RedrawPreview();
    RefreshCells();
    MarkChanged();
}

bool CRbColumnSub1Dlg::ConfirmFloorKind(int previous)
{
    // The buffer already holds the new kind when the question is asked, so a refusal has to set
    // the previous one again and redraw.
    if (!AskYesNo(this, std::nullopt, GetMessageText(Message::AskChangeFloorType))) {
        buffer_.SetFloorKind(previous);
        RedrawPreview();
        RefreshCells();
        // The row of the list keeps what was chosen unless it is told again.
        const int row = grid_->RowOfKey(static_cast<int>(ColumnProperty::FloorKind));
        grid_->SetItemText(row, KtPropertyGridCtrl::kValueColumn,
                           buffer_.GetPropertyText(static_cast<int>(ColumnProperty::FloorKind)));
        return false;
    }
    // The follow-up of a new kind is for a single column only; a buffer of several keeps its other
    // values.
    if (!IsMultiEdit())
        buffer_.OnFloorKindChanged();
    // Draws and refreshes too, so nothing more is needed after it.
    BuildGrid();
    return true;
}

void CRbColumnSub1Dlg::OnCellEdited(int row)
{
    const int property = grid_->KeyOfRow(row);
    // A row without a property has nothing to hand to the buffer.
    if (property < 0) {
        MarkChanged();
        return;
    }
    QString text = grid_->GetItemText(row, KtPropertyGridCtrl::kValueColumn);
    for (const PropertyItem& item : grid_->Items()) {
        if (item.key != property || !item.choices)
            continue;
        // A typed text that is not in the list gives -1 and is handed over as it stands.
        const qsizetype index = item.choices->indexOf(text);
        // For the floor kind of an upper floor, "DOWEL" becomes "2". In lists that do not pass the
        // index, an entry with an equals sign is cut to the part before it, while an entry such as
        // "1/4" goes unchanged.
        if (index >= 0 && PassesIndex(property))
            text = QString::number(index);
        else if (index >= 0 && text.contains(u'='))
            text = text.section(u'=', 0, 0);
    }
    EditProperty(property, text);
}

bool CRbColumnSub1Dlg::Store()
{
    ApplyToEditedRbObjects(buffer_);
    // The flag is cleared after the buffer has been applied. DrawRebar does nothing as long as it
    // is set.
    SetModified(false);
    RefreshManager();
    return true;
}

void CRbColumnSub1Dlg::Shown(int subPage)
{
    ColumnRebarPage::Shown(subPage);
    // A buffer of several columns has no one type to show.
    emit ExtraButtonRequested(ExtraButton::First, !IsMultiEdit(), !IsMultiEdit());
    OfferUpperFloorDrawing(*this, buffer_, column_.IsOnFoundationFloor());
}

void CRbColumnSub1Dlg::PressExtraButton(ExtraButton which)
{
    // The first extra button opens the settings of the buffer's column type. Shown offers it for a
    // single column only.
    if (which != ExtraButton::First)
        return;
    CSetMbDataDlg dialog(MemberKind::Column, buffer_.ownType, this);
    dialog.exec();
}

// Does nothing, and gives no message, while changes are pending on the page or in the edit state,
// or when the buffer stands for several columns.
void CRbColumnSub1Dlg::DrawRebar()
{
    // The drawing needs the column's type.
    if (IsModified() || GetEditState().modified || IsMultiEdit() || !buffer_.ownType)
        return;
    RequestColumnDrawing(*this, buffer_, false);
}

} // namespace kestrane
