/*
 * Shows one slab type for editing and writes the user's changes straight into it. BindSubPage sets
 * the type and the letter table, and Refresh then fills the ratio boxes, the check boxes and both
 * bar grids from them. Edits travel back by two paths: a grid cell through OnBarEdited, a zone
 * control through WriteToType, and both paths end by emitting Changed. The flag filling_ is raised
 * around grid updates so that they are not taken for user edits. SetEditable refreshes the page
 * itself, whereas BindSubPage only stores its pointers and needs a Refresh after it.
 */
#include "dialogs/member-settings/lists/slab/slab_rebar_page.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>

namespace kestrane {
namespace {

// Data rows 1 to 9 lie under the heading row 0. ShowBarRow fills at most the first six, so rows 7
// to 9 stay blank and locked.
constexpr int kDataRows = 9;
constexpr int kShownLayers = 6;
constexpr int kEditableLayers = 7;
constexpr int kAlwaysLabelled = 2;
enum BarColumn { kLabelColumn, kFirstDiameterColumn, kSecondDiameterColumn, kSpacingColumn };
constexpr int kMostSpacing = 999;
constexpr int kComboDiameters = 5;
const QColor kDisabledBack(230, 230, 230);
const QString kNoBar = u"-"_s;
const QString kRatioUnit = u"ℓ"_s;

bool IsStandardDiameter(int diameter)
{
    const std::vector<int> diameters = GetBarTable().GetDiameters();
    return std::ranges::find(diameters, diameter) != diameters.end();
}

std::optional<int> ParseWhole(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Both "0.25ℓ" and a bare "0.25" give 0.25. Blank text gives no value, which WriteToType takes as
// leaving the stored ratio alone.
std::optional<double> ParseRatio(QString text)
{
    text.remove(kRatioUnit);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A ratio missing from the list, say 0.35ℓ, is appended first, since the box can only select an
// entry it holds. Added entries stay in the list when another type is shown.
void ShowRatio(QComboBox* box, const QString& text)
{
    if (box->findText(text) < 0)
        box->addItem(text);
    box->setCurrentIndex(box->findText(text));
}

QStringList SpacingTexts()
{
    QStringList texts;
    for (const int spacing : Steps(50, 475, 25))
        texts << QString::number(spacing);
    return texts;
}

} // namespace

CSetMbSlabSub1Dlg::CSetMbSlabSub1Dlg(QWidget* parent)
    : QWidget(parent), dx_(MakeList("dx", {kOtherEntry, u"0.25ℓ"_s, u"0.3ℓ"_s})),
      dy_(MakeList("dy", {kOtherEntry, u"0.25ℓ"_s, u"0.3ℓ"_s, u"0.5ℓ"_s})),
      ofShortSpan_(MakeCheck("ofShortSpan", u"Lx 기준"_s)),
      oneWay_(MakeCheck("oneWay", u"장변비 >=2일때\ndy=0.5Lx"_s)), shortGrid_(MakeBarGrid("shortBars", u"단변X"_s)),
      longGrid_(MakeBarGrid("longBars", u"장변Y"_s))
{
    setLayout(Column({Row({Group(u"구간대 영역"_s, Form({{u"dx = "_s, dx_, Stretch()}, {u"dy = "_s, dy_, Stretch()}, {ofShortSpan_}})),
                           Group(u"1방향 슬라브"_s, Column({oneWay_, Stretch()}))}),
                      Grow(Row({shortGrid_, longGrid_}))}));
    // The signals activated and clicked come from user actions only, so ShowZones can set these
    // controls without running the handlers.
    connect(dx_, &QComboBox::activated, this, [this] { OnZoneChosen(dx_, u"dx"_s); });
    connect(dy_, &QComboBox::activated, this, [this] { OnZoneChosen(dy_, u"dy"_s); });
    connect(ofShortSpan_, &QCheckBox::clicked, this, &CSetMbSlabSub1Dlg::OnZoneChecked);
    connect(oneWay_, &QCheckBox::clicked, this, &CSetMbSlabSub1Dlg::OnZoneChecked);
    connect(shortGrid_, &GridView::CellEdited, this,
            [this](int row, int col) { OnBarEdited(*shortGrid_, SlabSpan::Short, row, col); });
    connect(longGrid_, &GridView::CellEdited, this,
            [this](int row, int col) { OnBarEdited(*longGrid_, SlabSpan::Long, row, col); });
    // Nothing is bound yet, so the Refresh inside leaves the page greyed with empty rows.
    SetEditable(false);
}

KtGridCtrl* CSetMbSlabSub1Dlg::MakeBarGrid(const char* name, const QString& heading)
{
    auto* grid = Make<KtGridCtrl>(name);
    grid->CreateGrid({{heading, 42}, {u"규격1"_s, 47}, {u"규격2"_s, 47}, {u"@ 간격"_s, 50}});
    grid->SetListMode(false);
    grid->SetEditable(true);
    // A layer without bars shows no spacing.
    grid->SetColumnNumberRule(kSpacingColumn, MayBeEmpty(Between(1, kMostSpacing, true)));
    grid->SetRowCount(kDataRows + 1);
    grid->StretchColumnToFit();
    grid->setMinimumSize(42 + 47 + 47 + 50 + 24, grid->GetDefaultRowHeight() * (kDataRows + 1) + 6);
    return grid;
}

// Takes no ownership: both objects must outlive the binding, or be replaced by another call,
// because later edits write through these pointers.
void CSetMbSlabSub1Dlg::BindSubPage(MbSlabType* type, const SlabLetterTable* letters)
{
    type_ = type;
    letters_ = letters;
}

// Decides only whether the zone controls can be used. A type that fails the test for its standard
// pattern still has its ratios shown, but greyed; a ramp shows none.
bool CSetMbSlabSub1Dlg::UsesZones() const
{
    return type_ && letters_ && type_->letter != kRampLetter &&
           !type_->IsStandardType(*letters_, {5, 9, 10, 11});
}

void CSetMbSlabSub1Dlg::Refresh()
{
    filling_ = true;
    ShowZones();
    ShowBars(*shortGrid_, SlabSpan::Short);
    ShowBars(*longGrid_, SlabSpan::Long);
    filling_ = false;
}

void CSetMbSlabSub1Dlg::ShowZones()
{
    const bool shown = type_ && letters_ && type_->letter != kRampLetter;
    if (shown) {
        ShowRatio(dx_, type_->GetDxText());
        ShowRatio(dy_, type_->GetDyText(*letters_));
    } else {
        // Index -1 empties the box, so its text parses to no value.
        dx_->setCurrentIndex(-1);
        dy_->setCurrentIndex(-1);
    }
    const int flags = shown ? type_->GetZoneRatios(*letters_).flags : 0;
    // Any nonzero flags tick the first box, and a nonzero tens part ticks the second: 1 ticks only
    // the first, 11 ticks both.
    ofShortSpan_->setChecked(flags != 0);
    oneWay_->setChecked(flags / 10 != 0);
    const bool on = editing_ && UsesZones();
    for (QWidget* control : std::initializer_list<QWidget*>{dx_, dy_, ofShortSpan_})
        control->setEnabled(on);
    // The one-way box depends on the short-span box, so it stays grey until that one is ticked.
    oneWay_->setEnabled(on && flags != 0);
}

void CSetMbSlabSub1Dlg::ShowBars(KtGridCtrl& grid, SlabSpan span)
{
    const bool on = editing_ && type_;
    grid.setEnabled(on);
    for (int row = 1; row <= kDataRows; ++row)
        ShowBarRow(grid, span, row);
    grid.SetRangeColors(1, 0, kDataRows, kSpacingColumn, on ? palette().color(QPalette::Base) : kDisabledBack);
}

// Rows 1 and 2 are labelled for any bound type, rows 3 to 6 only when the type has that layer.
// Other rows are cleared and locked. The caller must have raised filling_, because the texts are
// put in cell by cell.
void CSetMbSlabSub1Dlg::ShowBarRow(KtGridCtrl& grid, SlabSpan span, int row)
{
    const int layer = row - 1;
    const bool labelled = type_ && letters_ && row <= kShownLayers &&
                          (row <= kAlwaysLabelled || type_->HasBarLayer(*letters_, span, layer));
    QStringList texts(4);
    if (labelled) {
        const SlabLayer bar = type_->GetLayer(*letters_, span, layer);
        // The first diameter governs the row. For short-span row 3 with no bar the texts are X3, a
        // dash, a dash and an empty spacing, even if a second diameter or a spacing is stored.
        texts = {u"%1%2"_s.arg(QChar(span == SlabSpan::Short ? u'X' : u'Y')).arg(row),
                 bar.bar.diameter ? QString::number(bar.bar.diameter) : kNoBar,
                 bar.bar.diameter && bar.secondDiameter ? QString::number(bar.secondDiameter) : kNoBar,
                 bar.bar.diameter && bar.spacing ? QString::number(bar.spacing) : QString()};
    }
    for (int col = kLabelColumn; col <= kSpacingColumn; ++col) {
        grid.PutText(row, col, texts[col]);
        grid.SetCellEditable(row, col, labelled && col != kLabelColumn);
    }
}

// Turns one edited cell into a change of its layer. The layer is read whole, one member is
// replaced, and it is written back whole. Text that is refused leaves the old value, and redrawing
// the row puts that value back into the cell.
void CSetMbSlabSub1Dlg::OnBarEdited(KtGridCtrl& grid, SlabSpan span, int row, int col)
{
    if (filling_ || !type_ || !letters_ || row < 1 || row > kEditableLayers)
        return;
    const int layer = row - 1;
    SlabLayer bar = type_->GetLayer(*letters_, span, layer);
    const std::optional<int> typed = ParseWhole(grid.GetItemText(row, col));
    bool keepText = false;
    switch (col) {
    case kFirstDiameterColumn:
        // An optional without a value never equals 0, so unreadable text fails both tests and
        // cannot reach the dereference.
        if (typed == 0 || (typed && IsStandardDiameter(*typed)))
            bar.bar.diameter = *typed;
        break;
    case kSecondDiameterColumn:
        // A second diameter counts only beside a first one. Without a first, 0 is stored but the
        // typed size stays visible, because the redraw below is skipped. Text that is no standard
        // diameter clears the second one.
        keepText = typed && IsStandardDiameter(*typed) && bar.bar.diameter == 0;
        bar.secondDiameter = typed && IsStandardDiameter(*typed) && bar.bar.diameter != 0 ? *typed : 0;
        break;
    case kSpacingColumn:
        if (typed && *typed >= 1 && *typed <= kMostSpacing)
            bar.spacing = *typed;
        break;
    default: return;
    }
    // Until this line the change exists only in the local bar.
    type_->GetLayers(span)[layer] = bar;
    // A diameter set in the first layer also goes through SetDiameter for this span, which may
    // touch more than the edited row, so the whole page is refreshed. Other edits redraw just
    // their own row.
    if (layer == 0 && col == kFirstDiameterColumn && bar.bar.diameter > 0) {
        type_->SetDiameter(span, std::nullopt, bar.bar.diameter);
        Refresh();
    } else if (!keepText) {
        filling_ = true;
        ShowBarRow(grid, span, row);
        filling_ = false;
    }
    emit Changed();
}

void CSetMbSlabSub1Dlg::OnZoneChosen(QComboBox* box, const QString& caption)
{
    WriteToType();
    if (box->currentText() == kOtherEntry) {
        // Moves off the "other" entry to 0.25ℓ, which becomes the input box's starting text and
        // stays selected if the user cancels.
        box->setCurrentIndex(1);
        for (;;) {
            CSetDlg input(InputMode::Text, caption, box->currentText(), this);
            if (input.exec() != QDialog::Accepted)
                break;
            const std::optional<double> ratio = ParseRatio(input.value);
            // Both ends are excluded: 0.35 is accepted, while 0 and 1 bring the warning and the
            // input box again.
            if (ratio && *ratio > 0 && *ratio < 1) {
                ShowRatio(box, FormatDouble(*ratio) + kRatioUnit);
                break;
            }
            ShowWarning(this, kProgramCaption, u"Be valid input range!"_s);
        }
        // The write at the top ran before the ratio was entered, so the final selection has to be
        // stored here.
        WriteToType();
    }
    emit Changed();
}

// The refresh must follow the write, since it reads the flags back from the type to set the ticks
// and to enable or grey the one-way box.
void CSetMbSlabSub1Dlg::OnZoneChecked()
{
    WriteToType();
    Refresh();
    emit Changed();
}

// A box without a readable ratio leaves that ratio as it was. Ramps are left untouched, as their
// zone boxes are blank.
void CSetMbSlabSub1Dlg::WriteToType()
{
    if (!type_ || !letters_ || type_->letter == kRampLetter)
        return;
    if (const std::optional<double> dx = ParseRatio(dx_->currentText()))
        type_->zones.dx = *dx;
    if (const std::optional<double> dy = ParseRatio(dy_->currentText()))
        type_->SetDyRatio(*letters_, *dy);
    type_->SetZoneFlags(*letters_, ofShortSpan_->isChecked() ? SlabZoneRatios::kOfShortSpan
                                                             : SlabZoneRatios::kOfLongSpan);
    type_->SetOneWayFlag(oneWay_->isChecked());
}

void CSetMbSlabSub1Dlg::SetEditable(bool editing)
{
    editing_ = editing;
    // Takes the focus off any cell before the rows are redrawn and possibly locked.
    for (KtGridCtrl* grid : {shortGrid_, longGrid_})
        grid->SetFocusCell(-1, -1);
    Refresh();
}

void CSetMbSlabSub1Dlg::SetComboEditors(bool on)
{
    QStringList diameters{kNoBar};
    const std::vector<int> standard = GetBarTable().GetDiameters();
    // Offers the dash and the first five table diameters, or fewer if the table is shorter.
    // OnBarEdited checks against the full table, not against this list.
    for (int i = 0; i < std::min<int>(kComboDiameters, static_cast<int>(standard.size())); ++i)
        diameters << QString::number(standard[i]);
    for (KtGridCtrl* grid : {shortGrid_, longGrid_}) {
        for (const int col : {kFirstDiameterColumn, kSecondDiameterColumn, kSpacingColumn}) {
            if (!on)
                grid->RemoveColumnCombo(col);
            else
                grid->SetColumnComboList(col, col == kSpacingColumn ? SpacingTexts() : diameters);
        }
    }
}

} // namespace kestrane
