/*
 * Edits hook and bar-end lengths in small grids that are all described by one static table, so the
 * constructor, the filling and the edit handler walk the same columns. Cells are read from the
 * page's working copy, and edits, resets and imports write to that copy; the building's own tables
 * are compared and followed up only in Store. Load takes the bar diameters before handing over to
 * the base class, and the rows of each grid are made from that list. After a successful Store, the
 * old and new tables are compared kind by kind to decide which standard lengths in the member
 * lists are refreshed.
 */
#include "dialogs/member-settings/tables/hook_page.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/tables/bar_diameters.h"
#include "dialogs/member-settings/tables/hook_pictures.h"
#include "dialogs/member-settings/tables/standard_length_refresh.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QPushButton>
#include <QTabWidget>

namespace kestrane {
namespace {

constexpr int kHeadingRows = 1;
// A short grid has fewer rows than this when the steel table lists fewer diameters.
constexpr int kShortGridDiameters = 3;
constexpr QColor kLocked(0xEE, 0xEE, 0xEE);
constexpr QColor kFallback(0x50, 0x50, 0x50);
// FillGrid appends this to the last diameter of a short grid and OnCellEdited strips it before
// parsing, so both must use the same text.
const QString kOrMore = u" 이상"_s;
const QStringList kAngles = {u"0"_s, u"30"_s, u"45"_s, u"90"_s};

// One column to the right of the diameter column: entry i of a grid's `columns` is grid column i +
// 1.
struct HookColumn {
    QStringView heading;
    std::optional<HookKind> kind; ///< None: an empty column.
    int width = 60;
};

// `tab` indexes the two pages built in the constructor, so it must be 0 or 1.
struct HookGrid {
    QStringView title;
    std::vector<HookColumn> columns;
    HookPicture picture;
    int tab;
    int keyWidth = 38;
    bool shortList = false; ///< Only the first diameters, the last "or more".
};

using enum HookKind;

// The position in this array is the grid number that `Grid()`, the signal handlers and the object
// names use. Its length is fixed by kGridCount, so a new grid needs both changed.
const std::array<HookGrid, CSetHookDlg::kGridCount>& Grids()
{
    static const std::array<HookGrid, CSetHookDlg::kGridCount> kGrids = {{
        {u"주근 후크길이", {{u"a (90)", MainBar}, {u"", {}}}, HookPicture::MainBar, 0},
        {u"전단근  후크길이", {{u"a (90)", Tie90}, {u"b (135)", Tie135}, {u"", {}}}, HookPicture::Tie, 0},
        {u"보  W폭고정근", {{u"a (90)", WidthBar90}, {u"b (135)", WidthBar135}}, HookPicture::WidthBar, 0},
        {u"보  YL 보강근",
         {{u"a (90)", YLBarFirst90}, {u"b (90)", YLBarSecond90}, {u"c (135)", YLBar135, 50}},
         HookPicture::YLBar,
         0},
        {u"수직근 끝단 구부림",
         {{u"a", VerticalEndBend}, {u"각도", VerticalEndBendAngle}},
         HookPicture::VerticalEndBend,
         1,
         50,
         true},
        {u"벽체 전단보강", {{u"a", WallShearA}, {u"b", WallShearB}}, HookPicture::WallShear, 1, 50, true},
    }};
    return kGrids;
}

const HookGrid& GridAt(int grid)
{
    return Grids().at(static_cast<std::size_t>(grid));
}

/// The length that the engines take: the entered one, else the built-in.
int ShownLength(const StdSettingsDB& settings, HookKind kind, int diameter)
{
    // The end bend, its angle and the wall shear bars have accessors of their own on the settings;
    // the other kinds are asked of the length tables directly.
    switch (kind) {
    case VerticalEndBend:
        return settings.GetVerticalEndBendLength(diameter);
    case VerticalEndBendAngle:
        return settings.GetVerticalEndBendOffset(diameter);
    case WallShearA:
    case WallShearB:
        return settings.GetWallShearBarLength(kind, diameter);
    default:
        return settings.lengthTables.GetLength(kind, diameter);
    }
}

void WriteHooks(const LengthTableSet& tables, UcTypedBuffer& out)
{
    tables.Write(out);
}

} // namespace

CSetHookDlg::CSetHookDlg() : tabs_(Make<QTabWidget>("hookTabs"))
{
    std::array<QWidget*, 2> pages = {new QWidget, new QWidget};
    std::array<LayoutItems, 2> columns;
    for (int grid = 0; grid < kGridCount; ++grid) {
        const HookGrid& each = GridAt(grid);
        auto* table = Make<KtGridCtrl>(qPrintable(u"hookGrid%1"_s.arg(grid)));
        // The grid starts without columns because the width of the diameter column differs, 38 for
        // some grids and 50 for others.
        std::initializer_list<KtGridCtrl::Column> none{};
        table->CreateGrid(none);
        table->AddColumn(u"규격"_s, each.keyWidth);
        for (const HookColumn& column : each.columns) {
            table->AddColumn(column.heading.toString(), column.width);
            // The bend angle is chosen from its list.
            if (column.kind && *column.kind != VerticalEndBendAngle)
                table->SetColumnNumberRule(table->GetColumnCount() - 1, number_rules::kNotNegative);
        }
        table->ShowGridScrollBar(Qt::Horizontal, false);
        table->ShowGridScrollBar(Qt::Vertical, true);
        table->setMinimumSize(260, 130);
        grids_.at(static_cast<std::size_t>(grid)) = table;
        QPushButton* reset = MakeButton(qPrintable(u"resetGrid%1"_s.arg(grid)), u"초기화"_s);
        reset->setToolTip(u"초기화"_s);
        editButtons_.push_back(reset);
        columns.at(static_cast<std::size_t>(each.tab))
            .push_back(
                Row({MakePicture(qPrintable(u"hookPicture%1"_s.arg(grid)), DrawHookPicture(each.picture)),
                     Grow(Column({Row({MakeLabel("title", each.title.toString()), Stretch(), reset}),
                                  Grow(table)}))}));
        // The grid number is captured by value, since the loop variable is gone by the time a
        // signal arrives.
        connect(table, &GridView::CellEdited, this,
                [this, grid](int row, int col) { OnCellEdited(grid, row, col); });
        connect(reset, &QPushButton::clicked, this, [this, grid] { OnResetGrid(grid); });
    }
    for (std::size_t tab = 0; tab < pages.size(); ++tab) {
        columns.at(tab).push_back(Stretch());
        pages.at(tab)->setLayout(Column(columns.at(tab)));
        tabs_->addTab(pages.at(tab), LabelText("page%1").arg(tab + 1));
    }
    QPushButton* resetAll = MakeButton("resetAll", u"초기화 (All)"_s);
    QPushButton* copyFrom = MakeButton("copyFrom", LabelText("Copy From .."));
    QPushButton* importFile = MakeButton("importFile", LabelText("Import .."));
    QPushButton* exportFile = MakeButton("exportFile", LabelText("Export .."));
    // Export is locked together with the editing buttons, because Refill switches this whole list
    // at once.
    editButtons_.insert(editButtons_.end(), {resetAll, copyFrom, importFile, exportFile});
    setLayout(Column({Grow(tabs_), Row({resetAll, Stretch(), copyFrom, importFile, exportFile})}));
    connect(resetAll, &QPushButton::clicked, this, [this] { OnResetAll(); });
    connect(copyFrom, &QPushButton::clicked, this,
            [this] { CopySectionFrom(SettingsSection::LengthTables); });
    connect(importFile, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(exportFile, &QPushButton::clicked, this, [this] { OnExport(); });
}

int CSetHookDlg::CurrentTab() const
{
    return tabs_->currentIndex();
}

void CSetHookDlg::Load(const std::any& data, qint64 extra)
{
    // The diameters are read only while no building is bound yet; later loads keep the list and
    // with it the rows.
    if (!Building()) {
        if (const BuildingObject* building = BuildingOf(data))
            diameters_ = ListBarDiameters(building->settings.steelTable);
    }
    SettingsSectionPage::Load(data, extra);
}

void CSetHookDlg::Shown(int subPage)
{
    // Sub-page 0 or less opens the first tab, any larger number the second.
    tabs_->setCurrentIndex(subPage > 0 ? 1 : 0);
    SettingsSectionPage::Shown(subPage);
}

void CSetHookDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    to.lengthTables = from.lengthTables;
}

void CSetHookDlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : editButtons_)
        button->setEnabled(editable);
    for (int grid = 0; grid < kGridCount; ++grid) {
        Grid(grid).SetEditable(editable);
        FillGrid(grid);
    }
}

void CSetHookDlg::FillGrid(int grid)
{
    KtGridCtrl& table = Grid(grid);
    const HookGrid& each = GridAt(grid);
    table.DeleteNonFixedRows();
    // With diameters 10, 13, 16 and 19, a short grid gets the rows 10, 13 and "16 이상", while a
    // full grid gets all four. With only two diameters, neither row carries the suffix.
    const int count = each.shortList ? std::min<int>(kShortGridDiameters, std::ssize(diameters_))
                                     : static_cast<int>(std::ssize(diameters_));
    for (int index = 0; index < count; ++index) {
        const int diameter = diameters_.at(static_cast<std::size_t>(index));
        const bool orMore = each.shortList && index == kShortGridDiameters - 1;
        const int row = table.AppendRow({QString::number(diameter) + (orMore ? kOrMore : QString())});
        table.SetCellEditable(row, 0, false, kLocked);
        ShowRow(grid, row, diameter);
    }
    table.StretchColumnToFit();
}

// Entered lengths appear bold and black, fallbacks in normal weight and grey. It is also run after
// an edit, so that the cell shows what the tables now hold and not the typed text.
void CSetHookDlg::ShowRow(int grid, int row, int diameter)
{
    KtGridCtrl& table = Grid(grid);
    int col = 1;
    for (const HookColumn& column : GridAt(grid).columns) {
        if (column.kind) {
            const BarSizeTable* entered = WorkingCopy().lengthTables.FindKind(*column.kind);
            const std::optional<int> value = entered ? entered->Find(diameter) : std::nullopt;
            // `value_or` evaluates its argument beforehand, so ShownLength runs for entered cells
            // too and has to handle each kind used in the grids.
            const int shown = value.value_or(ShownLength(WorkingCopy(), *column.kind, diameter));
            table.PutTextFormat(row, col, QString::number(shown), kCellCentre);
            table.SetCellColors(row, col, {}, value ? QColor(Qt::black) : kFallback);
            table.SetCellFont(row, col, -1, value.has_value());
            if (*column.kind == VerticalEndBendAngle)
                table.SetCellCombo(row, col, kAngles);
        } else {
            table.PutText(row, col, {});
        }
        ++col;
    }
}

void CSetHookDlg::OnCellEdited(int grid, int row, int col)
{
    const HookGrid& each = GridAt(grid);
    const int index = col - 1;
    // Leaves out the heading row and the diameter column, which has index -1 here.
    if (row < kHeadingRows || index < 0 || index >= std::ssize(each.columns))
        return;
    KtGridCtrl& table = Grid(grid);
    // The row's diameter is recovered from its label: "16 이상" becomes "16" and is stored under 16.
    const int diameter = ParseDiameterText(QString(table.GetItemText(row, 0)).remove(kOrMore));
    // A column without a kind stores nothing, and ShowRow blanks its cell again.
    if (const std::optional<HookKind> kind = each.columns.at(static_cast<std::size_t>(index)).kind)
        Working().lengthTables.SetValue(*kind, diameter, ParseInt(table.GetItemText(row, col)));
    ShowRow(grid, row, diameter);
    SetModified();
}

void CSetHookDlg::OnResetGrid(int grid)
{
    const HookGrid& each = GridAt(grid);
    if (!AskYesNo(this, each.title.toString(), GetMessageText(Message::ResetAllToDefaults)))
        return;
    // Removing the kinds, rather than writing default numbers, lets the cells fall back to
    // ShownLength and turn grey.
    for (const HookColumn& column : each.columns) {
        if (column.kind)
            Working().lengthTables.RemoveKind(*column.kind);
    }
    FillGrid(grid);
    SetModified();
}

void CSetHookDlg::OnResetAll()
{
    if (ConfirmReset(this)) {
        // A default-built set replaces the tables whole, so kinds that no grid shows are reset
        // too, unlike in OnResetGrid.
        Working().lengthTables = LengthTableSet{};
        TakeChange();
    }
}

void CSetHookDlg::OnExport()
{
    ExportPageFile(this, ExchangeFileKind::Lengths1,
                   [this](UcTypedBuffer& out) { WriteHooks(WorkingCopy().lengthTables, out); });
}

void CSetHookDlg::OnImport()
{
    if (ImportPageFile<LengthTableSet>(this, ExchangeFileKind::Lengths1, Working().lengthTables,
                                       [](TypedReader& in, int, LengthTableSet& into) { into.Read(in); }))
        TakeChange();
}

bool CSetHookDlg::Store()
{
    // Copied before the base class stores, because RefreshMemberLists needs the building's earlier
    // tables to tell which kinds changed.
    const LengthTableSet before = Building() ? Building()->settings.lengthTables : LengthTableSet{};
    if (!SettingsSectionPage::Store())
        return false;
    if (BuildingObject* building = Building())
        RefreshMemberLists(*building, before);
    return true;
}

void CSetHookDlg::RefreshMemberLists(BuildingObject& building, const LengthTableSet& before)
{
    // The lists' standard tie and stirrup lengths are made of these hooks.
    const LengthTableSet& applied = building.settings.lengthTables;
    const auto changed = [&](HookKind kind) { return !applied.KindEquals(before, kind); };
    // Stirrups depend on both tie hooks as well: a new Tie90 sets both flags, a new WidthBar135
    // only `stirrups`, and a new MainBar neither.
    const bool ties = changed(Tie90) || changed(Tie135);
    const bool stirrups = ties || changed(WidthBar135) || changed(YLBarSecond90);
    RefreshStandardLengths(building, ties, stirrups, this);
}

} // namespace kestrane
