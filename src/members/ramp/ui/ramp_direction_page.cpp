/*
 * Shows and edits the settings of one bar direction beside the groups laid by them. The tab gives
 * the direction and the radio buttons the layer, and together they pick the list in
 * rebar_.barGroups that is listed and drawn. The grids are rebuilt from rebar_ and hold no values
 * of their own; column 0 of each row carries the setting's key or the group's index, which leads
 * the handlers back to the data. A new value is written to rebar_ first and then goes through
 * Stored, which lays the groups again before the page is refilled.
 */
#include "members/ramp/ui/ramp_direction_page.h"

#include "geometry/rounding.h"
#include "members/ramp/ui/ramp_pictures.h"
#include "members/ramp/ui/ramp_value_input.h"
#include "members/stair/ui/wall_end_spacing_dialog.h"
#include "platform/program_language.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;
namespace key = ramp_setting;

// Both the choice lists and the test in OnSettingEdited use this text, so the two can't drift
// apart.
const QString kOther = u"Other"_s;
const QStringList kAutoOther = {u"Auto"_s, kOther};
const QStringList kLengthChoices = {u"일반이음"_s, u"일반정착"_s, kOther};
// The place in the list is the stored value. An edited cell is stored by its whole text, so the
// number in front must stay and must match the place.
const QStringList kAnchorChoices = {u"0=Hook"_s, u"1=목앙카"_s};
const QColor kLockedBack(0xEE, 0xEE, 0xEE);
constexpr int kValueColumn = 2;
const QSize kPreviewSize(380, 300);
const QSize kPictureSize(220, 150);

// How the value cell is edited: from a list that can hold other values, by a button that opens a
// dialog, or from the fixed anchor list.
enum class ValueCell { AutoOther, Button, Anchor, Length };

struct SettingRow {
    RampDirection direction;
    const char16_t* caption;
    int key;
    // The side as the clearance dialog takes it, -1 for the first wall and 1 for the second. It is
    // not the 0 or 1 that indexes the arrays of RbRamp.
    int side;
    ValueCell cell;
};

constexpr std::array kSettingRows = {
    SettingRow{RampDirection::Short, u"벽체1 두께", key::kWallThickness1, -1, ValueCell::AutoOther},
    SettingRow{RampDirection::Short, u"벽체2 두께", key::kWallThickness1 + 1, 1, ValueCell::AutoOther},
    SettingRow{RampDirection::Short, u"벽체1 이격", key::kWallEndClearance1, -1, ValueCell::Button},
    SettingRow{RampDirection::Short, u"벽체2 이격", key::kWallEndClearance1 + 1, 1, ValueCell::Button},
    SettingRow{RampDirection::Short, u"벽체1 목앙카", key::kWallEndAnchor1, -1, ValueCell::Anchor},
    SettingRow{RampDirection::Short, u"벽체2 목앙카", key::kWallEndAnchor1 + 1, 1, ValueCell::Anchor},
    SettingRow{RampDirection::Long, u"시점 내민길이", key::kProjectLength1, -1, ValueCell::Length},
    SettingRow{RampDirection::Long, u"끝점 내민길이", key::kProjectLength1 + 1, 1, ValueCell::Length},
};

const SettingRow* FindRow(int k)
{
    const auto found = std::ranges::find(kSettingRows, k, &SettingRow::key);
    return found == kSettingRows.end() ? nullptr : &*found;
}

/// The keys whose "Other" opens the input box.
bool AsksOther(int k)
{
    return k == key::kWallThickness1 || k == key::kWallThickness1 + 1 || k == key::kProjectLength1 ||
           k == key::kProjectLength1 + 1 || k == key::kLongOrderLength;
}

// Makes sure that the stored value is among the choices: with 250 stored, "Auto" and "Other" are
// followed by "250". The list comes by value, so the shared constants don't grow.
QStringList WithCurrent(QStringList choices, const QString& current)
{
    if (!choices.contains(current))
        choices << current;
    return choices;
}

} // namespace

CRbRampSub2Dlg::CRbRampSub2Dlg(RbRamp& rebar, QWidget* parent)
    : StairRebarPage(CloseRule::Silent, parent), rebar_(rebar), tabs_(Make<QTabBar>("directions")),
      top_(MakeRadio("top", u"상부근"_s)), bottom_(MakeRadio("bottom", u"하부근"_s)),
      same_(MakeCheck("same", u"상.하부 동일"_s)), settings_(Make<KtGridCtrl>("settings")),
      bars_(Make<KtGridCtrl>("bars")), picture_(Make<KtDrawRect>("picture")), preview_(Make<KtDrawRect>("preview"))
{
    tabs_->addTab(u"단변방향 배근"_s);
    tabs_->addTab(u"장변방향 배근"_s);
    // The box only reports what SyncLayer finds; clicks pass it by.
    same_->setAttribute(Qt::WA_TransparentForMouseEvents);
    preview_->setMinimumSize(kPreviewSize);
    picture_->setMinimumSize(kPictureSize);
    picture_->canvas.backgroundColour = kCanvasWhite;
    settings_->CreateGrid({{u"No"_s, 28}, {LabelText("Setting"), 90}, {LabelText("Value"), 90}});
    settings_->SetEditable(true);
    settings_->SetListMode(false);
    bars_->CreateGrid({{u"No"_s, 28},
                       {u"ds"_s, 60},
                       {u"de"_s, 60},
                       {u"그룹개수"_s, 60},
                       {u"L1"_s, 60},
                       {u"R1"_s, 60},
                       {QString(), 10}});
    setLayout(Row({Column({tabs_, Row({MakeLabel("layerLabel", u"배근부위 : "_s), top_, bottom_, same_, Stretch{}}),
                           Row({Group(u"배근옵션"_s, settings_), picture_}), Grow(bars_)}),
                   Grow(preview_)}));
    connect(tabs_, &QTabBar::currentChanged, this, [this] { Refresh(); });
    connect(settings_, &GridView::CellEdited, this, &CRbRampSub2Dlg::OnSettingEdited);
    connect(settings_, &GridView::CellClicked, this, &CRbRampSub2Dlg::OnSettingClicked);
    // Passes no groups, so moving through the settings clears the highlight of the bars.
    connect(settings_, &GridView::SelectionChanged, this,
            [this](int row, int) { ShowPreview(KeyOfRow(row), nullptr); });
    connect(bars_, &GridView::SelectionChanged, this, &CRbRampSub2Dlg::OnBarsSelected);
}

void CRbRampSub2Dlg::Shown(int subPage)
{
    // Refresh follows each time the page is shown, so changes made to the rebar elsewhere appear
    // here.
    StairRebarPage::Shown(subPage);
    Refresh();
}

RampDirection CRbRampSub2Dlg::Direction() const
{
    // Any index but 1 counts as short, including the -1 of a tab bar without a current tab.
    return tabs_->currentIndex() == 1 ? RampDirection::Long : RampDirection::Short;
}

int CRbRampSub2Dlg::Layer() const
{
    // These are the indexes of the layers in barGroups: 1 for the top, 0 for the bottom.
    return top_->isChecked() ? 1 : 0;
}

// Gives -1 for header rows and for rows without a key; the handlers take a negative key as no
// setting.
int CRbRampSub2Dlg::KeyOfRow(int row) const
{
    if (row < settings_->GetFixedRowCount())
        return -1;
    const QVariant data = settings_->GetItemData(row, 0);
    return data.isValid() ? data.toInt() : -1;
}

void CRbRampSub2Dlg::Refresh()
{
    FillSettingRows();
    FillBars();
    SyncLayer();
    ShowPreview(-1, nullptr);
    DrawRampPicture(picture_->canvas,
                    Direction() == RampDirection::Short ? RampPicture::ShortDirection : RampPicture::LongDirection);
    picture_->update();
}

void CRbRampSub2Dlg::FillSettingRows()
{
    settings_->DeleteNonFixedRows();
    int number = 0;
    // The number counts only the rows shown, so each direction starts at 1.
    for (const SettingRow& setting : kSettingRows) {
        if (setting.direction != Direction())
            continue;
        const QString value = rebar_.GetSettingText(setting.key);
        const int row = settings_->AppendRow({QString::number(++number), QString::fromUtf16(setting.caption), value});
        // KeyOfRow reads the key from here. Without it a row could be seen but not edited.
        settings_->SetItemData(row, 0, setting.key);
        for (const int col : {0, 1})
            settings_->SetCellEditable(row, col, false, kLockedBack);
        switch (setting.cell) {
        case ValueCell::AutoOther:
            settings_->SetCellCombo(row, kValueColumn, WithCurrent(kAutoOther, value));
            break;
        case ValueCell::Length:
            settings_->SetCellCombo(row, kValueColumn, WithCurrent(kLengthChoices, value));
            break;
        case ValueCell::Anchor:
            settings_->SetCellCombo(row, kValueColumn, kAnchorChoices);
            // A stored 1 shows as the second choice. A number beyond the list falls back to its
            // plain text.
            settings_->SetItemText(row, kValueColumn, kAnchorChoices.value(value.toInt(), value));
            break;
        case ValueCell::Button:
            settings_->SetCellButton(row, kValueColumn);
            // The cell is locked because a clearance is changed through the dialog alone.
            settings_->SetCellEditable(row, kValueColumn, false, kLockedBack);
            break;
        }
    }
}

void CRbRampSub2Dlg::FillBars()
{
    bars_->DeleteNonFixedRows();
    const bool along = Direction() == RampDirection::Long;
    const auto* ramp = dynamic_cast<const QoRamp*>(rebar_.GetFirstMember());
    // Offsets from the centre read from face 1.
    const double half = along && ramp ? ramp->faces.GetWidth() / 2 : 0;
    const StairBarGroupList& groups = rebar_.barGroups[Layer()][static_cast<int>(Direction())];
    for (int k = 0; k < groups.GetCount(); ++k) {
        const UcArrayTemplate<int>& at = groups[k].positions;
        const auto shown = [&](int i) {
            // A position that the group lacks counts as 0, so the group still gets its row.
            const double value = (i < at.GetCount() ? at[i] : 0) + half;
            return QString::number(RoundToInt(value));
        };
        const int row = bars_->AppendRow({QString::number(k + 1), shown(ramp_position::kFrom),
                                          shown(ramp_position::kTo), QString::number(groups[k].barCount), {}, {}, {}});
        // The index from 0, not the number from 1 that the row shows. OnBarsSelected hands it on
        // and DrawPreview compares it with its own count.
        bars_->SetItemData(row, 0, k);
    }
    bars_->ShowGridScrollBar(Qt::Vertical, true);
    bars_->StretchColumnToFit();
}

void CRbRampSub2Dlg::SyncLayer()
{
    // The layer can be chosen only while top and bottom differ, and each call then starts again
    // from the top.
    const bool same = rebar_.IsTopSameAsBottom(Direction(), false);
    same_->setChecked(same);
    same_->setEnabled(same);
    if (!same)
        top_->setChecked(true);
    else
        top_->setChecked(false);
    bottom_->setChecked(false);
    top_->setEnabled(!same);
    bottom_->setEnabled(!same);
}

void CRbRampSub2Dlg::ShowPreview(int k, const std::vector<int>* groups)
{
    // Drawn for the widget's present size; update() then asks for the repaint. A null list of
    // groups means no highlight.
    rebar_.DrawPreview(preview_->rect(), preview_->canvas, Direction(), Layer(), k, groups);
    preview_->update();
}

void CRbRampSub2Dlg::OnSettingEdited(int row, int col)
{
    const int k = KeyOfRow(row);
    if (col != kValueColumn || k < 0)
        return;
    const QString text = settings_->GetItemText(row, kValueColumn);
    // "Other" is a request and not a value, so nothing is stored yet. The zero timer opens the box
    // only after this handler has returned to the event loop, and the focus cell tells
    // AskOtherValue which row is meant.
    if (AsksOther(k) && text == kOther) {
        settings_->SetFocusCell(row, kValueColumn);
        QTimer::singleShot(0, this, &CRbRampSub2Dlg::AskOtherValue);
        return;
    }
    rebar_.SetSettingText(k, text);
    Stored(k);
}

void CRbRampSub2Dlg::AskOtherValue()
{
    const int row = settings_->GetFocusRow();
    const int k = KeyOfRow(row);
    // The row is read anew from the focus, so its key is checked again; the -1 of a row without a
    // setting ends here too.
    if (!AsksOther(k))
        return;
    const QString current = rebar_.GetSettingText(k);
    // Puts the stored value back in place of "Other" before asking, so a cancelled box leaves the
    // cell as it was.
    settings_->SetItemText(row, kValueColumn, current);
    const std::optional<QString> value =
        AskRampSettingValue(this, settings_->GetItemText(row, 1), k, current);
    if (!value)
        return;
    rebar_.SetSettingText(k, *value);
    Stored(k);
}

void CRbRampSub2Dlg::OnSettingClicked(int row, int col)
{
    const int k = KeyOfRow(row);
    // Clicks matter only on the two clearance buttons; the other value cells are edited in place.
    if (col == kValueColumn && (k == key::kWallEndClearance1 || k == key::kWallEndClearance1 + 1))
        EditWallEnd(k, row);
}

void CRbRampSub2Dlg::EditWallEnd(int k, int row)
{
    // The keys of the two walls follow each other, so the difference is the wall's index, 0 or 1.
    const int wall = k - key::kWallEndClearance1;
    const SettingRow* setting = FindRow(k);
    CRbWEdgeCoverDlg dialog(rebar_.GetWallThickness(wall), rebar_.wallEndClearance[static_cast<std::size_t>(wall)],
                            setting ? setting->side : 1, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Written straight to the field, since the dialog gives a number and there is no text to
    // parse.
    rebar_.wallEndClearance[static_cast<std::size_t>(wall)] = dialog.GetEndValue();
    settings_->SetItemText(row, kValueColumn, rebar_.GetSettingText(k));
    Stored(k);
}

// Each edit on this page ends here, after its value is in rebar_. It takes the key and not the
// row, as the setting rows are deleted and built again.
void CRbRampSub2Dlg::Stored(int k)
{
    // The groups follow the settings they were laid by at once.
    rebar_.Regenerate();
    FillSettingRows();
    ShowPreview(k, nullptr);
    FillBars();
    MarkChanged();
}

void CRbRampSub2Dlg::OnBarsSelected()
{
    std::vector<int> groups;
    for (const int row : bars_->GetSelectedRows()) {
        const QVariant data = bars_->GetItemData(row, 0);
        // Header rows and rows without an index are left out.
        if (row >= bars_->GetFixedRowCount() && data.isValid())
            groups.push_back(data.toInt());
    }
    // With no row selected the list is empty but not null, which also lights nothing.
    ShowPreview(-1, &groups);
}

} // namespace kestrane
