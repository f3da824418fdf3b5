/*
 * Edits a ramp's rebar settings in a property grid in which each row carries the key of its
 * setting. An edited cell goes through OnCellEdited to Store, which writes the text into the rebar
 * object, lays the bars again and refreshes preview and rows from it. "Other" and the wall end
 * clearance take a detour through an input box or a dialog and end in Store too. The selected key
 * is shared state: it decides the picture, the row that AskOtherValue asks for and the row that a
 * refresh leaves alone.
 */
#include "members/ramp/ui/ramp_settings_page.h"

#include "base/number_parse.h"
#include "members/ramp/ui/ramp_pictures.h"
#include "members/ramp/ui/ramp_value_input.h"
#include "members/stair/ui/wall_end_spacing_dialog.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/property_grid.h"

#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;
namespace key = ramp_setting;

const QString kAuto = u"Auto"_s;
const QString kOther = u"Other"_s;
const QStringList kAutoOther = {kAuto, kOther};
const QStringList kLengthChoices = {u"일반이음"_s, u"일반정착"_s, kOther};
const QStringList kAnchorChoices = {u"0=Hook"_s, u"1=목앙카"_s};
const QStringList kNoYes = {u"0=No"_s, u"1=Yes"_s};
const QColor kLockedBack(0xEE, 0xEE, 0xEE);
constexpr int kMarkerWidth = 20;
constexpr int kCaptionWidth = 120;
constexpr int kValueWidth = 100;
constexpr int kGridHeight = 420;
const QSize kPreviewSize(360, 300);
const QSize kPictureSize(240, 150);

/// The rows whose "Other" is at list position 1, and those where it is at 2.
bool IsAutoOtherRow(int k)
{
    return k == key::kWallThickness || k == key::kLongOrderLength || k == key::kShortAdjustLength;
}

bool IsLengthRow(int k)
{
    return k == key::kProjectLength || k == key::kShortLapLength;
}

/// The rows whose list hands its position rather than its text.
bool PassesPosition(int k)
{
    return k == key::kWallEndAnchor || k == key::kArcAsStraight;
}

/// The fixed keys that stay editable.
constexpr std::array kShownKeys = {key::kWallThickness, key::kRampCover, key::kWallEndClearance,
                                   key::kWallEndAnchor, key::kArcAsStraight, key::kShortLapLength,
                                   key::kShortBarLength, key::kProjectLength, key::kGroupCount,
                                   key::kLongOrderLength, key::kShortAdjustLength};

} // namespace

CRbRampSub1Dlg::CRbRampSub1Dlg(RbRamp& rebar, QWidget* parent)
    : StairRebarPage(CloseRule::Silent, parent), rebar_(rebar), grid_(Make<KtPropertyGridCtrl>("settings")),
      preview_(Make<KtDrawRect>("preview")), picture_(Make<KtDrawRect>("picture"))
{
    grid_->setMinimumSize(kMarkerWidth + kCaptionWidth + kValueWidth + 24, kGridHeight);
    preview_->setMinimumSize(kPreviewSize);
    picture_->setMinimumSize(kPictureSize);
    picture_->canvas.backgroundColour = kCanvasWhite;
    setLayout(Row({grid_, Grow(Column({Grow(preview_), Group(u"기타설정"_s, picture_)}))}));
    connect(grid_, &GridView::CellEdited, this, [this](int row, int) { OnCellEdited(row); });
    connect(grid_, &GridView::SelectionChanged, this, [this](int row, int) { SelectRow(row); });
    connect(grid_, &GridView::CellClicked, this, &CRbRampSub1Dlg::OnCellClicked);
    BuildGrid();
}

// Items are added first and laid out by the grid's own BuildGrid; only then are rows looked up by
// key, for the button and the lock.
void CRbRampSub1Dlg::BuildGrid()
{
    grid_->RemoveAllItems();
    grid_->AddGroup(u"단면설정"_s);
    grid_->AddItem(u" 벽체두께"_s, key::kWallThickness, kAutoOther);
    grid_->AddNumberItem(u" 벽체 단부이격"_s, key::kWallEndClearance, number_rules::kNotNegative);
    grid_->AddNumberItem(u" 부재 피복두께"_s, key::kRampCover, number_rules::kNotNegative);
    grid_->AddGroup(u"단변근 설정"_s);
    grid_->AddItem(u" 목앙카"_s, key::kWallEndAnchor, kAnchorChoices);
    grid_->AddNumberItem(u" 단변길이 (SL)"_s, key::kShortBarLength, number_rules::kNotNegative);
    grid_->AddItem(u" 이음길이 (LAP)"_s, key::kShortLapLength, kLengthChoices);
    grid_->AddGroup(u"장변근 설정"_s);
    grid_->AddItem(u" 내민길이 (DL)"_s, key::kProjectLength, kLengthChoices);
    grid_->AddNumberItem(u" 그룹개수 (GN)"_s, key::kGroupCount, number_rules::kNotNegative);
    grid_->AddItem(u" 원호 직선처리"_s, key::kArcAsStraight, kNoYes);
    grid_->AddItem(u" 장대 주문길이"_s, key::kLongOrderLength, kAutoOther);
    grid_->AddItem(u" 단척조정 길이"_s, key::kShortAdjustLength, kAutoOther);
    const UcArrayTemplate<int> diameters = rebar_.GetDiameterList();
    grid_->AddGroup(u"후크길이"_s);
    // The diameter is part of the key: the row for D13 has kHookLength + 13. The row's key alone
    // is then enough to read and store the value.
    for (const int d : diameters)
        grid_->AddNumberItem(u" D%1"_s.arg(d), key::kHookLength + d, number_rules::kNotNegative);
    grid_->AddGroup(u"목앙카 길이"_s);
    for (const int d : diameters)
        grid_->AddNumberItem(u" D%1"_s.arg(d), key::kNeckAnchorLength + d, number_rules::kNotNegative);
    grid_->BuildGrid(kMarkerWidth, kCaptionWidth, kValueWidth);
    const int button = grid_->RowOfKey(key::kWallEndClearance);
    // The clearance can't be typed. Its cell is locked and gets a button, and a click on it opens
    // the dialog in EditWallEnds.
    grid_->SetCellButton(button, KtPropertyGridCtrl::kValueColumn);
    grid_->SetCellEditable(button, KtPropertyGridCtrl::kValueColumn, false, kLockedBack);
    RefreshPreview();
}

void CRbRampSub1Dlg::resizeEvent(QResizeEvent* event)
{
    StairRebarPage::resizeEvent(event);
    // The preview is drawn to fit the widget's rectangle, so a new size needs a new drawing and
    // not just a repaint.
    RefreshPreview();
}

// Draws the bars in the long direction and then brings the rows up to date, so callers needn't
// refresh the grid themselves.
void CRbRampSub1Dlg::RefreshPreview()
{
    rebar_.DrawPreview(preview_->rect(), preview_->canvas, RampDirection::Long, 0, -1, nullptr);
    preview_->update();
    RefreshRows();
}

void CRbRampSub1Dlg::RefreshRows()
{
    for (const PropertyItem& item : grid_->Items()) {
        if (item.key == PropertyItem::kGroupKey)
            continue;
        // Keys above kHookLength belong to the rows made per diameter. These and the clearance are
        // written even while selected.
        const bool fixed = item.key > key::kHookLength || item.key == key::kWallEndClearance;
        const bool shown = std::ranges::find(kShownKeys, item.key) != kShownKeys.end();
        if (!fixed && !shown)
            continue;
        // The selected row is skipped if it has a list, so that a refresh doesn't overwrite a
        // choice in progress. Store lifts this by clearing the selected key for a moment.
        if (!fixed && item.choices && item.key == selectedKey_)
            continue;
        const QString text = rebar_.GetSettingText(item.key);
        // A typed value isn't among the fixed entries and is added so the cell can show it: a wall
        // thickness of 250 turns "Auto, Other" into "Auto, Other, 250".
        if (item.choices && !PassesPosition(item.key) && !item.choices->contains(text)) {
            QStringList choices = *item.choices;
            choices << text;
            grid_->SetCellCombo(item.row, KtPropertyGridCtrl::kValueColumn, choices, item.choiceStyle);
        }
        // These settings are stored as list positions and shown as entries: "1" for the arc row
        // becomes "1=Yes". A position outside the list is shown as the bare number.
        if (PassesPosition(item.key) && IsNumberText(text))
            grid_->SetItemText(item.row, KtPropertyGridCtrl::kValueColumn,
                               item.choices->value(ParseInt(text), text));
        else
            grid_->SetItemText(item.row, KtPropertyGridCtrl::kValueColumn, text);
    }
}

void CRbRampSub1Dlg::SelectRow(int row)
{
    // The key is set before the refresh, which must already know which row to skip. It is -1 when
    // no row is selected.
    selectedKey_ = row >= 0 ? grid_->KeyOfRow(row) : -1;
    RefreshPreview();
    // Four rows have a sketch of the length they set; for the others the picture is emptied so
    // that no stale one remains.
    if (selectedKey_ == key::kProjectLength || selectedKey_ == key::kGroupCount)
        DrawRampPicture(picture_->canvas, RampPicture::ProjectLength);
    else if (selectedKey_ == key::kShortLapLength || selectedKey_ == key::kShortBarLength)
        DrawRampPicture(picture_->canvas, RampPicture::ShortBar);
    else
        picture_->canvas.RemoveAll();
    picture_->update();
}

void CRbRampSub1Dlg::OnCellEdited(int row)
{
    const int k = grid_->KeyOfRow(row);
    if (k < 0)
        return;
    QString text = grid_->GetItemText(row, KtPropertyGridCtrl::kValueColumn);
    // "Other" is a request for input and must not be stored. The box is opened from the event
    // loop, after the grid has finished with this edit. AskOtherValue then works on the selected
    // row, as the edited row isn't passed on.
    if (text == kOther && (IsAutoOtherRow(k) || IsLengthRow(k))) {
        QTimer::singleShot(0, this, &CRbRampSub1Dlg::AskOtherValue);
        return;
    }
    if (PassesPosition(k)) {
        const QStringList choices = k == key::kWallEndAnchor ? kAnchorChoices : kNoYes;
        // Turns the entry back into its position, "1=Yes" into "1". Text that isn't in the list
        // gives -1 and is stored as 0.
        text = QString::number(std::max<qsizetype>(choices.indexOf(text), 0));
    }
    Store(k, text);
}

void CRbRampSub1Dlg::AskOtherValue()
{
    const int row = grid_->RowOfKey(selectedKey_);
    // The selection may have changed between posting and running, so the row is checked again
    // before a box opens.
    if (row < 0 || !(IsAutoOtherRow(selectedKey_) || IsLengthRow(selectedKey_)))
        return;
    const QString current = rebar_.GetSettingText(selectedKey_);
    // Puts the stored text back in place of "Other" before asking. On Cancel the cell is then
    // already right, which RefreshRows alone wouldn't ensure, since it skips the selected list
    // row.
    grid_->SetItemText(row, KtPropertyGridCtrl::kValueColumn, current);
    const QString caption = grid_->GetItemText(row, KtPropertyGridCtrl::kCaptionColumn);
    if (const std::optional<QString> value = AskRampSettingValue(this, caption, selectedKey_, current))
        Store(selectedKey_, *value);
    else
        RefreshRows();
}

void CRbRampSub1Dlg::OnCellClicked(int row, int col)
{
    if (col == KtPropertyGridCtrl::kValueColumn && grid_->KeyOfRow(row) == key::kWallEndClearance)
        EditWallEnds();
}

// The dialog starts from the stored wall thickness and clearance, but only the end value is taken
// from it. Cancel leaves the setting and the bars as they were.
void CRbRampSub1Dlg::EditWallEnds()
{
    const int thickness = ParseInt(rebar_.GetSettingText(key::kWallThickness));
    const int end = ParseInt(rebar_.GetSettingText(key::kWallEndClearance));
    CRbWEdgeCoverDlg dialog(thickness, end, 1, this);
    if (dialog.exec() == QDialog::Accepted)
        Store(key::kWallEndClearance, QString::number(dialog.GetEndValue()));
}

void CRbRampSub1Dlg::Store(int k, const QString& text)
{
    rebar_.SetSettingText(k, text);
    // The bars follow the settings they were laid by at once.
    rebar_.Regenerate();
    // Reads the text back from the rebar object, so the cell shows what was stored and not what
    // was typed. A row stored by position gets its bare number here, and the refresh below turns
    // that into the list entry.
    const int row = grid_->RowOfKey(k);
    if (row >= 0)
        grid_->SetItemText(row, KtPropertyGridCtrl::kValueColumn, rebar_.GetSettingText(k));
    // With no key selected the refresh covers the row just edited as well. The key is restored
    // afterwards, because the selection in the grid hasn't changed.
    const int shown = selectedKey_;
    selectedKey_ = -1;
    RefreshPreview();
    selectedKey_ = shown;
    MarkChanged();
}

} // namespace kestrane
