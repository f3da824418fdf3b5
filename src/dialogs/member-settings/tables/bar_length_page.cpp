/*
 * Edits several tables of bar lengths by diameter, each with a default length, and the least end
 * length for the neck anchor. The rows of kTables drive everything: the table number picks the
 * settings member, the grid, the default box and the picture. Each handler writes straight into
 * the working copy, then rebuilds the grid it touched and marks the page modified. Reset All and
 * import replace the values together and go through TakeChange, which refills the whole page.
 */
#include "dialogs/member-settings/tables/bar_length_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/tables/bar_diameters.h"
#include "dialogs/member-settings/tables/length_pictures.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {
namespace {

constexpr int kHeadingRows = 1;
constexpr int kOpeningDiameters = 4;
constexpr QColor kLocked(0xEE, 0xEE, 0xEE);
constexpr QColor kDefaultText(0x50, 0x50, 0x50);
const QString kAllText = u"All"_s;
const QStringList kNeckAnchorChoices = {kAllText,  u"500"_s,  u"1000"_s, u"1500"_s,
                                        u"2000"_s, u"2500"_s, u"3000"_s};

// The member pointer lets the same row address a table in any StdSettingsDB: the working copy, a
// source or scratch defaults.
struct LengthColumnTable {
    QStringView title;
    BarSizeTable StdSettingsDB::*table;
    LengthPicture picture;
    bool fewDiameters = false;
};

// The order matters beyond the screen. It numbers the grids and default boxes, and it is the order
// in which export writes the tables and import reads them. Moving a row would make existing files
// load into the wrong tables.
constexpr std::array<LengthColumnTable, CSetHook2Dlg::kTableCount> kTables = {{
    {u"벽체 수평근 UBAR", &StdSettingsDB::wallHorzUBarLengths, LengthPicture::WallHorizontalUBar},
    {u"벽체 수직근 UBAR", &StdSettingsDB::wallVertUBarLengths, LengthPicture::WallVerticalUBar},
    {u"개구부 보강근", &StdSettingsDB::openingBarLengths, LengthPicture::OpeningBar, true},
    {u"개구부 사보강근", &StdSettingsDB::openingDiagonalLengths, LengthPicture::OpeningDiagonalBar, true},
    {u"기초 Dowel", &StdSettingsDB::footingDowelLengths, LengthPicture::FootingDowel},
    {u"슬라브 목앙카", &StdSettingsDB::slabAnchorLengths, LengthPicture::SlabNeckAnchor},
}};

const LengthColumnTable& TableAt(int table)
{
    // A negative number turns into a huge index, so `at` throws for it as for one that is too
    // large.
    return kTables.at(static_cast<std::size_t>(table));
}

/// Nothing for a cancel; the box refuses what `rule` does not take.
std::optional<int> AskInteger(QWidget* owner, const QString& caption, int proposed, const NumberRule& rule)
{
    CSetDlg box(InputMode::Text, caption, QString::number(proposed), owner);
    box.number = Whole(rule);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    bool isNumber = false;
    // Thousands separators are dropped before parsing, so "1,200" gives 1200. Text that still
    // isn't a whole number, or is empty, ends like a cancel.
    const int value = QString(box.value).remove(u',').trimmed().toInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

// Gathers what the exchange file holds, so that an import can be read completely before any of it
// reaches the working copy.
struct LengthFile {
    std::array<BarSizeTable, CSetHook2Dlg::kTableCount> tables;
    int neckAnchor = 0;
};

} // namespace

CSetHook2Dlg::CSetHook2Dlg() : neckAnchor_(MakeList("neckAnchor", kNeckAnchorChoices))
{
    LayoutItems grids;
    LayoutItems defaults;
    // Control names end in the table number, as in lengthGrid0 and setAll0, which keeps them
    // distinct between tables.
    for (int table = 0; table < kTableCount; ++table) {
        const QString title = TableAt(table).title.toString();
        auto* grid = Make<KtGridCtrl>(qPrintable(u"lengthGrid%1"_s.arg(table)));
        grid->CreateGrid({{u"규격"_s, 40}, {u"길이A"_s, 40}});
        grid->SetColumnNumberRule(1, number_rules::kNotNegative);
        grid->ShowGridScrollBar(Qt::Horizontal, false);
        grid->setMinimumSize(140, 200);
        grids_.at(static_cast<std::size_t>(table)) = grid;
        QPushButton* setAll = MakeButton(qPrintable(u"setAll%1"_s.arg(table)), LabelText("Set All"));
        QPushButton* reset = MakeButton(qPrintable(u"reset%1"_s.arg(table)), u"초기화"_s);
        QPushButton* editDefault = MakeButton(qPrintable(u"default%1"_s.arg(table)), u"..."_s);
        setAll->setToolTip(LabelText("Set All"));
        reset->setToolTip(u"초기화"_s);
        QLineEdit* shown = MakeEdit(qPrintable(u"defaultValue%1"_s.arg(table)), 5);
        shown->setReadOnly(true);
        defaults_.at(static_cast<std::size_t>(table)) = shown;
        // Refill enables or disables the buttons in this list together; a new button that changes
        // settings belongs in it.
        editButtons_.insert(editButtons_.end(), {setAll, reset, editDefault});
        QLabel* picture = MakePicture(qPrintable(u"lengthPicture%1"_s.arg(table)),
                                      DrawLengthPicture(TableAt(table).picture));
        grids.push_back(Column({MakeLabel("title", title), picture, Grow(grid), Row({setAll, reset})}));
        defaults.push_back(Row({MakeLabel("defaultTitle", title), Stretch(), shown, editDefault}));
        // `table` is captured by value in these handlers, since the loop variable is gone by the
        // time a signal arrives.
        connect(grid, &GridView::CellEdited, this,
                [this, table](int row, int col) { OnCellEdited(table, row, col); });
        connect(setAll, &QPushButton::clicked, this, [this, table] { OnSetAll(table); });
        connect(reset, &QPushButton::clicked, this, [this, table] { OnReset(table); });
        connect(editDefault, &QPushButton::clicked, this, [this, table] { OnDefault(table); });
    }
    defaults.push_back(Row({MakePicture("neckAnchorPicture", DrawLengthPicture(LengthPicture::NeckAnchorEnd)),
                            MakeLabel("neckAnchorTitle", u"목앙카가 적용되는 최소 끝단길이 :"_s),
                            Grow(neckAnchor_), Stretch()}));
    QPushButton* resetAll = MakeButton("resetAll", u"초기화 (All)"_s);
    QPushButton* copyFrom = MakeButton("copyFrom", LabelText("Copy From .."));
    QPushButton* importFile = MakeButton("importFile", LabelText("Import .."));
    QPushButton* exportFile = MakeButton("exportFile", LabelText("Export .."));
    editButtons_.insert(editButtons_.end(), {resetAll, copyFrom, importFile, exportFile});
    setLayout(Column({Grow(Row(grids)), Group(u"기본값"_s, Column(defaults)),
                      Row({resetAll, Stretch(), copyFrom, importFile, exportFile})}));
    // `activated` comes only from a choice by the user, not from setCurrentIndex, so Refill can
    // select an entry without marking the page modified.
    connect(neckAnchor_, &QComboBox::activated, this, [this] {
        Working().Set(SlabOption::SlabNeckAnchorMinLength, ParseInt(neckAnchor_->currentText()));
        SetModified();
    });
    connect(resetAll, &QPushButton::clicked, this, [this] { OnResetAll(); });
    connect(copyFrom, &QPushButton::clicked, this, [this] { CopySectionFrom(SettingsSection::All); });
    connect(importFile, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(exportFile, &QPushButton::clicked, this, [this] { OnExport(); });
}

void CSetHook2Dlg::Load(const std::any& data, qint64 extra)
{
    // The diameters must be listed before the base Load, whose Refill builds the grids from them.
    // They are taken only while the page is unbound, so a building loaded later from a file brings
    // its lengths but not its own diameters.
    if (!Building()) {
        if (const BuildingObject* building = BuildingOf(data))
            diameters_ = ListBarDiameters(building->settings.steelTable);
    }
    SettingsSectionPage::Load(data, extra);
}

void CSetHook2Dlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    // Serves both directions, from building to copy and back, as well as Copy From and reset. A
    // setting added to the page must be copied here too, or Store would not save it.
    for (const LengthColumnTable& each : kTables)
        to.*each.table = from.*each.table;
    to.Set(SlabOption::SlabNeckAnchorMinLength, from.Get(SlabOption::SlabNeckAnchorMinLength));
}

void CSetHook2Dlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : editButtons_)
        button->setEnabled(editable);
    neckAnchor_->setEnabled(editable);
    for (int table = 0; table < kTableCount; ++table) {
        Grid(table).SetEditable(editable);
        FillGrid(table);
    }
    const int neckAnchor = WorkingCopy().Get(SlabOption::SlabNeckAnchorMinLength);
    // A stored 0 is shown as "All"; other values are shown as their number.
    const QString text = neckAnchor == 0 ? kAllText : QString::number(neckAnchor);
    // A value outside the fixed choices, such as 1200, is added to the list so that it can be
    // selected. Otherwise findText would give -1 and the box would show no choice.
    if (neckAnchor_->findText(text) < 0)
        neckAnchor_->addItem(text);
    neckAnchor_->setCurrentIndex(neckAnchor_->findText(text));
}

void CSetHook2Dlg::FillGrid(int table)
{
    const BarSizeTable& lengths = WorkingCopy().*TableAt(table).table;
    defaults_.at(static_cast<std::size_t>(table))->setText(QString::number(lengths.defaultValue));
    KtGridCtrl& grid = Grid(table);
    // The rows are rebuilt from nothing each time, so the grid cannot keep a value that the
    // working copy no longer has.
    grid.DeleteNonFixedRows();
    // The list is ascending, so the opening tables show the smallest four diameters: of 10, 13,
    // 16, 19, 22 they leave out 22. With only two diameters, they show two.
    const std::size_t count = TableAt(table).fewDiameters
                                  ? std::min<std::size_t>(kOpeningDiameters, diameters_.size())
                                  : diameters_.size();
    for (std::size_t index = 0; index < count; ++index) {
        const int diameter = diameters_[index];
        // Find tells whether the diameter has an entry of its own, while Lookup supplies the
        // number to show in either case. Own entries are drawn in black, the others in grey.
        const bool entered = lengths.Find(diameter).has_value();
        const int row =
            grid.AppendRow({QString::number(diameter), QString::number(lengths.Lookup(diameter))});
        grid.SetCellEditable(row, 0, false, kLocked);
        grid.SetCellColors(row, 1, Qt::white, entered ? QColor(Qt::black) : kDefaultText);
        grid.SetCellFont(row, 1, -1, entered);
    }
    grid.StretchColumnToFit();
}

void CSetHook2Dlg::OnCellEdited(int table, int row, int col)
{
    // Row 0 is the heading and column 0 the locked diameter, so only a length below the heading is
    // stored.
    if (row < kHeadingRows || col != 1)
        return;
    KtGridCtrl& grid = Grid(table);
    // The diameter is the key of the entry and is read from the row's own text, so the row number
    // plays no part in storing.
    const int diameter = ParseDiameterText(grid.GetItemText(row, 0));
    (Working().*TableAt(table).table)
        .Set(diameter, ParseInt(QString(grid.GetItemText(row, col)).remove(u',')));
    // The refill redraws the edited length as an entry of its own, in black rather than grey.
    FillGrid(table);
    SetModified();
}

void CSetHook2Dlg::OnDefault(int table)
{
    BarSizeTable& lengths = Working().*TableAt(table).table;
    const std::optional<int> value =
        AskInteger(this, LabelText("Default : <%1>").arg(TableAt(table).title), lengths.defaultValue,
                   number_rules::kLength);
    // A default must be above zero, while Set All has no such check and passes on a 0 that the box
    // accepts.
    if (!value || *value <= 0)
        return;
    // Only the default changes; entries made for single diameters stay.
    lengths.defaultValue = *value;
    FillGrid(table);
    SetModified();
}

void CSetHook2Dlg::OnSetAll(int table)
{
    BarSizeTable& lengths = Working().*TableAt(table).table;
    const std::optional<int> value =
        AskInteger(this, LabelText("Set All <%1>").arg(TableAt(table).title), lengths.defaultValue,
                   number_rules::kNotNegative);
    if (!value)
        return;
    // The whole table is replaced by one built from this single number, so entries for single
    // diameters are lost, including those of diameters that the grid doesn't show.
    lengths = BarSizeTable{*value};
    FillGrid(table);
    SetModified();
}

void CSetHook2Dlg::OnReset(int table)
{
    // This removes the entries of single diameters and leaves the table's default value as it is.
    // OnResetAll, by contrast, also replaces the default values and the neck anchor length.
    if (!AskYesNo(this, TableAt(table).title.toString(), GetMessageText(Message::ResetAllToDefaults)))
        return;
    (Working().*TableAt(table).table).rows.RemoveAll();
    FillGrid(table);
    SetModified();
}

void CSetHook2Dlg::OnResetAll()
{
    if (!ConfirmReset(this))
        return;
    // The reset runs on a scratch copy and may touch settings of other pages. CopySections then
    // takes over only what this page edits.
    StdSettingsDB defaults = WorkingCopy();
    defaults.ResetSection();
    CopySections(defaults, Working());
    TakeChange();
}

void CSetHook2Dlg::OnExport()
{
    // The layout is the tables in kTables order, then the neck anchor length. OnImport must read
    // the same sequence, so the two change together. The values come from the working copy, so
    // changes not yet applied are exported too.
    ExportPageFile(this, ExchangeFileKind::Lengths2, [this](UcTypedBuffer& out) {
        for (const LengthColumnTable& each : kTables)
            (WorkingCopy().*each.table).Write(out);
        out.WriteInt(WorkingCopy().Get(SlabOption::SlabNeckAnchorMinLength));
    });
}

void CSetHook2Dlg::OnImport()
{
    // Starts with the current tables and a neck anchor length of 0. That 0 never reaches the
    // settings, because a failed or cancelled import returns before anything is copied.
    LengthFile file;
    for (std::size_t index = 0; index < kTables.size(); ++index)
        file.tables.at(index) = WorkingCopy().*kTables.at(index).table;
    const bool read = ImportPageFile<LengthFile>(this, ExchangeFileKind::Lengths2, file,
                                                 [](TypedReader& in, int, LengthFile& into) {
                                                     for (BarSizeTable& table : into.tables)
                                                         table.Read(in);
                                                     into.neckAnchor = in.ReadInt();
                                                 });
    if (!read)
        return;
    // Reached only after the whole file was read, so the working copy takes all of the file's
    // values or none.
    for (std::size_t index = 0; index < kTables.size(); ++index)
        Working().*kTables.at(index).table = file.tables.at(index);
    Working().Set(SlabOption::SlabNeckAnchorMinLength, file.neckAnchor);
    TakeChange();
}

} // namespace kestrane
