/*
 * Shows two tables of the working settings as grids, order length by bar diameter and shortening
 * step by member group, and writes edits back into them. Load lists the diameters that decide the
 * rows of the length grid, and Refill rebuilds both grids from Working(). A cell edit is checked,
 * stored under the key of its row and ends in SetModified; set all, reset and import replace a
 * whole table and end in TakeChange. Lengths must lie within fixed bounds however they are entered
 * in the grid or the input box, while a step typed in the grid need only be a number of zero or
 * more.
 */
#include "dialogs/member-settings/tables/order_length_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/tables/bar_diameters.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "rebar/bar_size.h"
#include "rebar/bar_table.h"
#include "widgets/controls/info_bar.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QPushButton>
#include <QTimer>

namespace kestrane {
namespace {

constexpr int kHeadingRows = 1;
constexpr int kNumberColumn = 0;
constexpr int kKeyColumn = 1;
constexpr int kValueColumn = 2;
constexpr int kLastColumn = 3;
// Both bounds are themselves accepted: 3000 and 16000 pass, 2999 and 16001 are refused.
constexpr int kShortestOrder = 3000;
constexpr int kLongestOrder = 16000;
constexpr int kDefaultOrderLength = 8000;
constexpr QColor kLocked(0xEE, 0xEE, 0xEE);
const QString kRangeWarning = u"Be valid input range! (3000~1,6000)"_s;

// The starting choices of each page, which copies them into lengthChoices_ and may add to that
// copy. The first entry is not a number, so code that picks from the list must test for it before
// parsing.
const QStringList kLengthChoices = {kOtherEntry, u"6000"_s,  u"7000"_s,  u"8000"_s,
                                    u"9000"_s,   u"10000"_s, u"11000"_s, u"12000"_s};
/// The rounding steps that the bar table knows.
const QStringList& RoundingChoices()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and a menu index still fits the list when it is looked up afterwards.
    static const QStringList choices = UcBarLapDB::FillRoundingList();
    return choices;
}

struct RoundingRow {
    RoundingGroup group;
    QStringView caption;
};

// The order here is the order of the grid rows. OnRoundingEdited finds the group by position, so
// the grid must be filled from this array without skipping or sorting: row 1 is Footing, row 4 is
// WallHorizontal.
constexpr std::array kRoundingRows = {
    RoundingRow{RoundingGroup::Footing, u"기초"},
    RoundingRow{RoundingGroup::Slab, u"슬라브"},
    RoundingRow{RoundingGroup::Girder, u"보"},
    RoundingRow{RoundingGroup::WallHorizontal, u"벽체 수평근"},
    RoundingRow{RoundingGroup::WallVertical, u"벽체 수직근"},
    RoundingRow{RoundingGroup::BasementWallHorizontal, u"지하외벽 수평근"},
    RoundingRow{RoundingGroup::BasementWallVertical, u"지하외벽 수직근"},
    RoundingRow{RoundingGroup::ParapetHorizontal, u"난간 수평근"},
    RoundingRow{RoundingGroup::ParapetVertical, u"난간 수직근"},
};

KtGridCtrl* MakeTableGrid(const char* name, const QString& keyHeading, const QString& valueHeading)
{
    auto* grid = Make<KtGridCtrl>(name);
    grid->CreateGrid({{u"No"_s, 40}, {keyHeading, 120}, {valueHeading, 120}, {QString(), 100}});
    grid->SetListMode(false);
    grid->setMinimumSize(400, 240);
    return grid;
}

/// The number, key and last columns are shown only.
void AddTableRow(KtGridCtrl& grid, const QString& key, int value, const QStringList& choices,
                 ComboStyle style, bool editable)
{
    // The row number is taken before the row is appended. With only the heading present the count
    // is 1, so the first data row is numbered 1.
    const int row =
        grid.AppendRow({QString::number(grid.GetRowCount()), key, QString::number(value), QString()});
    grid.SetCellEditable(row, kNumberColumn, false, kLocked);
    grid.SetCellEditable(row, kKeyColumn, false, kLocked);
    grid.SetCellEditable(row, kLastColumn, false, Qt::white);
    // Without a combo the value cell of a locked page offers no choices; a change of editability
    // therefore needs the rows to be built again, as Refill does.
    if (editable)
        grid.SetCellCombo(row, kValueColumn, choices, style);
}

std::optional<int> AskFromMenu(QWidget* owner, const QStringList& choices)
{
    // The menu answers with an id counted from kFirstMenuId, so the second choice gives index 1.
    // An id outside the list becomes nullopt, which callers take as no choice.
    const int index = ShowPopupMenu(owner, choices) - kFirstMenuId;
    return index >= 0 && index < choices.size() ? std::optional(index) : std::nullopt;
}

void WriteTable(const BarSizeTable& table, UcTypedBuffer& out)
{
    table.Write(out);
}

} // namespace

CSetBarLenDlg::CSetBarLenDlg()
    : lengthChoices_(kLengthChoices), lengthGrid_(MakeTableGrid("lengthGrid", u"철근직경"_s, u"주문길이"_s)),
      roundingGrid_(MakeTableGrid("roundingGrid", u"구조물"_s, u"단척조정"_s)),
      other_(MakeButton("other", kOtherEntry))
{
    auto* banner = Make<KtInfoBar>("banner");
    banner->SetFont(u"Arial"_s, 20);
    banner->SetTextColor(QColor(0xFA, 0xFA, 0xFA));
    banner->SetGradient(Qt::Horizontal, Qt::black, palette().color(QPalette::Button));
    banner->SetText(u" 기본설정 - 단척조정"_s);

    struct Buttons {
        QPushButton* copyFrom;
        QPushButton* reset;
        QPushButton* setAll;
        QPushButton* importFile;
        QPushButton* exportFile;
    };
    // The prefix keeps the object names of the two button sets apart, as in "lengthReset" and
    // "roundingReset".
    const auto makeButtons = [](const char* prefix) {
        const auto name = [prefix](const char* what) { return QByteArray(prefix) + what; };
        return Buttons{MakeButton(name("CopyFrom"), LabelText("Copy From ..")),
                       MakeButton(name("Reset"), u"초기화"_s),
                       MakeButton(name("SetAll"), LabelText("Set All")),
                       MakeButton(name("Import"), LabelText("Import ..")),
                       MakeButton(name("Export"), LabelText("Export .."))};
    };
    const Buttons lengths = makeButtons("length");
    const Buttons rounding = makeButtons("rounding");
    const auto buttonRow = [](const Buttons& buttons, QWidget* extra) {
        LayoutItems items{buttons.copyFrom, buttons.reset, buttons.setAll};
        if (extra)
            items.push_back(extra);
        items.insert(items.end(), {Stretch(), MakeLabel("unit", u"단위 = (mm)"_s), buttons.importFile,
                                   buttons.exportFile});
        return Row(items);
    };
    setLayout(Column({banner, Group(u"주문길이"_s, Column({Grow(lengthGrid_), buttonRow(lengths, other_)})),
                      Group(u"단척조정"_s, Column({Grow(roundingGrid_), buttonRow(rounding, nullptr)}))}));
    // Every command button is gathered here, export included, so that Refill can enable or disable
    // them all in one pass.
    for (const Buttons& each : {lengths, rounding}) {
        editButtons_.insert(editButtons_.end(),
                            {each.copyFrom, each.reset, each.setAll, each.importFile, each.exportFile});
    }
    editButtons_.push_back(other_);

    connect(lengthGrid_, &GridView::CellEdited, this, [this](int row, int col) { OnLengthEdited(row, col); });
    connect(roundingGrid_, &GridView::CellEdited, this,
            [this](int row, int col) { OnRoundingEdited(row, col); });
    connect(other_, &QPushButton::clicked, this, [this] { OnOther(); });
    connect(lengths.setAll, &QPushButton::clicked, this, [this] { OnSetAllLengths(); });
    connect(rounding.setAll, &QPushButton::clicked, this, [this] { OnSetAllRounding(); });
    connect(lengths.reset, &QPushButton::clicked, this, [this] { OnResetLengths(); });
    connect(rounding.reset, &QPushButton::clicked, this, [this] { OnResetRounding(); });
    connect(lengths.copyFrom, &QPushButton::clicked, this,
            [this] { CopySectionFrom(SettingsSection::OrderLengths); });
    connect(rounding.copyFrom, &QPushButton::clicked, this,
            [this] { CopySectionFrom(SettingsSection::Rounding); });
    connect(lengths.exportFile, &QPushButton::clicked, this, [this] {
        ExportPageFile(this, ExchangeFileKind::OrderLengths,
                       [this](UcTypedBuffer& out) { WriteTable(Working().orderLengths, out); });
    });
    connect(rounding.exportFile, &QPushButton::clicked, this, [this] {
        ExportPageFile(this, ExchangeFileKind::Rounding,
                       [this](UcTypedBuffer& out) { WriteTable(Working().rounding, out); });
    });
    // The click handlers take a copy of this lambda, since the local one is gone once the
    // constructor returns. The target table is looked up at the click, and TakeChange follows only
    // if the import reports success.
    const auto importInto = [this](ExchangeFileKind kind, BarSizeTable& table) {
        if (ImportPageFile<BarSizeTable>(this, kind, table,
                                         [](TypedReader& in, int, BarSizeTable& into) { into.Read(in); }))
            TakeChange();
    };
    connect(lengths.importFile, &QPushButton::clicked, this,
            [this, importInto] { importInto(ExchangeFileKind::OrderLengths, Working().orderLengths); });
    connect(rounding.importFile, &QPushButton::clicked, this,
            [this, importInto] { importInto(ExchangeFileKind::Rounding, Working().rounding); });
}

void CSetBarLenDlg::Load(const std::any& data, qint64 extra)
{
    // The diameters come from the building's steel table and are listed only while the page has no
    // building yet; later loads keep the list. This runs before the base Load so that the list is
    // ready for any refill that follows.
    if (!Building()) {
        if (const BuildingObject* building = BuildingOf(data))
            diameters_ = ListBarDiameters(building->settings.steelTable);
    }
    SettingsSectionPage::Load(data, extra);
}

// Both tables are copied whichever page command asks; the two copy buttons differ only in the
// section they pass to CopySectionFrom.
void CSetBarLenDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    to.orderLengths = from.orderLengths;
    to.rounding = from.rounding;
}

// Rows are discarded and made anew each time, because their text, combos and locks all depend on
// the working tables and on whether the page may be edited.
void CSetBarLenDlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : editButtons_)
        button->setEnabled(editable);
    lengthGrid_->SetEditable(editable);
    roundingGrid_->SetEditable(editable);
    FillLengths();
    FillRounding();
}

void CSetBarLenDlg::FillLengths()
{
    lengthGrid_->DeleteNonFixedRows();
    for (const int diameter : diameters_)
        AddTableRow(*lengthGrid_, FormatDiameter(diameter, true), Working().orderLengths.Lookup(diameter),
                    lengthChoices_, ComboStyle::ListOnly, IsEditable());
    lengthGrid_->StretchColumnToFit();
}

// The key looked up is the numeric value of the group, not the row number. OnRoundingEdited must
// store under the same key.
void CSetBarLenDlg::FillRounding()
{
    roundingGrid_->DeleteNonFixedRows();
    for (const RoundingRow& each : kRoundingRows)
        AddTableRow(*roundingGrid_, each.caption.toString(),
                    Working().rounding.Lookup(static_cast<int>(each.group)), RoundingChoices(),
                    ComboStyle::Editable, IsEditable());
    roundingGrid_->StretchColumnToFit();
}

// Takes a changed value cell into the working table; edits in other columns or in the heading are
// ignored. Thousands commas are dropped first, so "12,000" is stored as 12000. A value such as
// 2500 brings a warning and the cell goes back to the stored length, while an unchanged value does
// not mark the page as modified.
void CSetBarLenDlg::OnLengthEdited(int row, int col)
{
    if (col != kValueColumn || row < kHeadingRows)
        return;
    const int diameter = ParseDiameterText(lengthGrid_->GetItemText(row, kKeyColumn));
    const QString text = lengthGrid_->GetItemText(row, kValueColumn).remove(u',');
    if (text == kOtherEntry) {
        // Posted: the grid is still ending its edit.
        QTimer::singleShot(0, this, [this, row] { AskOtherLength(row); });
        return;
    }
    const int value = ParseInt(text);
    const int current = Working().orderLengths.Lookup(diameter);
    if (value < kShortestOrder || value > kLongestOrder) {
        // A typed length is held to the same range as one asked for.
        ShowWarning(this, kProgramCaption, kRangeWarning);
        lengthGrid_->PutText(row, kValueColumn, QString::number(current));
        return;
    }
    if (value == current)
        return;
    Working().orderLengths.Set(diameter, value);
    lengthGrid_->SetCellColors(row, kValueColumn, {}, palette().color(QPalette::Text));
    SetModified();
}

// Returns a length within the bounds, or nullopt if the box is cancelled or the number is out of
// range. The range warning is given here and the box is not opened again, so callers need only
// leave their data as it is on nullopt.
std::optional<int> CSetBarLenDlg::AskLength(const QString& caption, const QString& proposed)
{
    CSetDlg box(InputMode::Text, caption, proposed, this);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    const int value = ParseInt(QString(box.value).remove(u','));
    if (value < kShortestOrder || value > kLongestOrder) {
        ShowWarning(this, kProgramCaption, kRangeWarning);
        return std::nullopt;
    }
    return value;
}

void CSetBarLenDlg::OnOther()
{
    // With no row or several rows selected nothing happens, as the box asks for the length of a
    // single diameter.
    const std::vector<int> rows = lengthGrid_->GetSelectedRows();
    if (rows.size() == 1)
        AskOtherLength(rows.front());
}

void CSetBarLenDlg::AskOtherLength(int row)
{
    const int diameter = ParseDiameterText(lengthGrid_->GetItemText(row, kKeyColumn));
    const int current = Working().orderLengths.Lookup(diameter);
    const std::optional<int> value =
        AskLength(lengthGrid_->GetItemText(0, kValueColumn), QString::number(current));
    // The cell is rewritten even after a refusal, because it may still show the entry that opened
    // the box instead of a length.
    lengthGrid_->PutText(row, kValueColumn, QString::number(value.value_or(current)));
    if (!value)
        return;
    Working().orderLengths.Set(diameter, *value);
    // A new length such as 9500 joins the choices, so that this list-only cell can offer it. Other
    // rows get the longer list when the grid is next filled.
    if (!lengthChoices_.contains(QString::number(*value))) {
        lengthChoices_.append(QString::number(*value));
        lengthGrid_->SetCellCombo(row, kValueColumn, lengthChoices_, ComboStyle::ListOnly);
    }
    SetModified();
}

// Replaces a whole working table; the former entries are lost, including those that differed by
// diameter or group. The assignment comes first so that TakeChange already finds the new table.
void CSetBarLenDlg::TakeTable(BarSizeTable& table, const BarSizeTable& from)
{
    table = from;
    TakeChange();
}

void CSetBarLenDlg::OnSetAllLengths()
{
    const std::optional<int> index = AskFromMenu(this, lengthChoices_);
    if (!index)
        return;
    // The first menu entry asks for a free length with an empty proposal; the others are plain
    // numbers, so index 3 gives 8000. A cancelled or refused entry leaves the table alone.
    const std::optional<int> value = lengthChoices_[*index] == kOtherEntry
                                         ? AskLength(LabelText("Set All :"), {})
                                         : ParseInt(lengthChoices_[*index]);
    if (value)
        TakeTable(Working().orderLengths, BarSizeTable{*value});
}

void CSetBarLenDlg::OnSetAllRounding()
{
    if (const std::optional<int> index = AskFromMenu(this, RoundingChoices()))
        TakeTable(Working().rounding, BarSizeTable{ParseInt(RoundingChoices()[*index])});
}

void CSetBarLenDlg::OnResetLengths()
{
    if (ConfirmReset(this))
        TakeTable(Working().orderLengths, BarSizeTable{kDefaultOrderLength});
}

void CSetBarLenDlg::OnResetRounding()
{
    if (!ConfirmReset(this))
        return;
    // The defaults are made in a temporary settings object, and only its rounding table is taken,
    // so the order lengths on the page are untouched.
    StdSettingsDB defaults;
    defaults.ResetSection(SettingsSection::Rounding);
    TakeTable(Working().rounding, defaults.rounding);
}

void CSetBarLenDlg::OnRoundingEdited(int row, int col)
{
    // Grid row 1 is entry 0 of kRoundingRows. The upper check keeps a row beyond the array from
    // being used as an index.
    const int index = row - kHeadingRows;
    if (col != kValueColumn || index < 0 || index >= std::ssize(kRoundingRows))
        return;
    const QString text = roundingGrid_->GetItemText(row, kValueColumn).remove(u',');
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    const int key = static_cast<int>(kRoundingRows.at(static_cast<std::size_t>(index)).group);
    // Text that is no whole number, or a negative one, is replaced by the stored step without a
    // warning. "1,000" has lost its comma by now and passes as 1000; 0 is accepted too.
    if (!isNumber || value < 0) {
        roundingGrid_->PutText(row, kValueColumn, QString::number(Working().rounding.Lookup(key)));
        return;
    }
    Working().rounding.SetValue(key, value);
    SetModified();
}

} // namespace kestrane
