/*
 * Shows and edits the anchorage and lap lengths, one grid per member kind and bar position, for
 * one concrete strength at a time. The page works on a full list of rows, `laps_`, built from
 * private copies of the steel and Fck tables with the stored overrides laid over it. Each time the
 * page is shown, those copies are matched against the working copies of the Steel and Fck pages in
 * the same sheet. A typed length is held as a negative number, which is how it is told from a
 * computed one. Store writes only the rows that carry an override back to the building.
 */
#include "dialogs/member-settings/tables/lap_page.h"

#include "base/messages.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/settings_page_ids.h"
#include "dialogs/member-settings/tables/bar_diameters.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "rebar/bar_size.h"
#include "rebar/steel_grade.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>

namespace kestrane {
namespace {

constexpr int kHeadingRows = 1;
constexpr int kGradeColumn = 0;
constexpr int kDiameterColumn = 1;
constexpr int kFirstLengthColumn = 2;
constexpr int kNoInitialTab = -1;
const QString kResetTabQuestion = u"현재탭을 기본값으로 초기화 합니다."_s;
const QString kResetAllQuestion = u"모든탭을 기본값으로 초기화 합니다."_s;

int& InitialLapTab()
{
    static int tab = kNoInitialTab;
    return tab;
}

/// Which length of a row a column shows.
enum class Length { TopDevelopment, Development, TopLap, Lap, Hooked };

// Ties a grid column to one field of LapLengths, so that ShowRow and OnCellEdited reach the same
// number for the same column.
struct LengthColumn {
    QStringView heading;
    int width;
    Length length;
};

// `kind` and `position` together select the sub-table of `laps_`, while `kind` alone decides the
// Fck values and the formula. The two wall tabs therefore differ only in position.
struct LapTab {
    QStringView caption;
    MemberKind kind;
    LapPosition position;
    std::vector<LengthColumn> columns;
    int lastWidth = 0; ///< Of the empty column that ends the grid.
};

constexpr int kLengthWidth = 78;

const std::vector<LengthColumn> kBarColumns = {{u"일반정착", kLengthWidth, Length::Development},
                                               {u"상부정착", kLengthWidth, Length::TopDevelopment},
                                               {u"일반이음", kLengthWidth, Length::Lap},
                                               {u"상부이음", kLengthWidth, Length::TopLap}};

/// Walls have no top bars; their second pair is of the outer face of a double wall.
const std::vector<LengthColumn> kWallColumns = {{u"정착길이", kLengthWidth, Length::Development},
                                                {u"이음길이", kLengthWidth, Length::Lap},
                                                {u"정착 (합벽외측)", 100, Length::TopDevelopment},
                                                {u"이음 (합벽외측)", 100, Length::TopLap}};
constexpr int kWallLastWidth = 100;

// Takes its list by value, so the shared kBarColumns stays as it is for the tabs without the Ldh
// column.
std::vector<LengthColumn> WithHooked(std::vector<LengthColumn> columns)
{
    columns.push_back({u"Ldh", kLengthWidth, Length::Hooked});
    return columns;
}

// The position in this array is the number of the tab, of its grid and of its page in the stack.
// The list is built on the first call.
const std::array<LapTab, CSetFxLapDlg::kTabCount>& Tabs()
{
    static const std::array<LapTab, CSetFxLapDlg::kTabCount> kTabs = {{
        {u"기초          ", MemberKind::Mat, LapPosition::General, kBarColumns},
        {u"벽체 (수평근)", MemberKind::Wall, LapPosition::General, kWallColumns, kWallLastWidth},
        {u"벽체 (수직근)", MemberKind::Wall, LapPosition::WallVertical, kWallColumns, kWallLastWidth},
        {u"기둥          ",
         MemberKind::Column,
         LapPosition::General,
         {{u"정착길이", 78, Length::Development}, {u"이음길이", 80, Length::Lap}},
         154},
        {u"보              ", MemberKind::Girder, LapPosition::General, WithHooked(kBarColumns)},
        {u"슬라브        ", MemberKind::Slab, LapPosition::General, WithHooked(kBarColumns)},
        {u"데크 슬라브",
         MemberKind::DeckSlab,
         LapPosition::General,
         {{u"압축정착", kLengthWidth, Length::Development},
          {u"인장정착", kLengthWidth, Length::TopDevelopment},
          {u"압축이음", kLengthWidth, Length::Lap},
          {u"인장이음", kLengthWidth, Length::TopLap}}},
    }};
    return kTabs;
}

const LapTab& TabAt(int tab)
{
    return Tabs().at(static_cast<std::size_t>(tab));
}

// What a field means depends on the tab: `topDevelopment` is the top bar for a girder, the outer
// face for a wall and the tension length for a deck slab. The column heading tells which.
int& LengthOf(LapLengths& lengths, Length length)
{
    switch (length) {
    case Length::TopDevelopment:
        return lengths.topDevelopment;
    case Length::Development:
        return lengths.development;
    case Length::TopLap:
        return lengths.topLap;
    case Length::Lap:
        return lengths.lap;
    default:
        return lengths.hookedDevelopment;
    }
}

int LengthOf(const LapLengths& lengths, Length length)
{
    // Casting the const away picks the overload above, without which this one would call itself
    // forever. Nothing is written, as the result is returned by value.
    return LengthOf(const_cast<LapLengths&>(lengths), length);
}

/// The kind by which the Fck table is asked; a deck slab is a slab.
MemberKind FckKind(MemberKind kind)
{
    return kind == MemberKind::DeckSlab ? MemberKind::Slab : kind;
}

// A deck slab takes the steel rows for any kind, for deck slabs and for slabs; a wall takes only
// those for any kind and for walls.
bool AppliesTo(const SteelTableRow& row, MemberKind kind)
{
    return row.kind == MemberKind::Any || row.kind == kind ||
           (kind == MemberKind::DeckSlab && row.kind == MemberKind::Slab);
}

// Expects the grade as the steel table holds it, not the strength that GradeToMPa returns.
QColor GradeColour(int grade)
{
    switch (grade) {
    case 24:
        return {254, 225, 216};
    case 29:
        return {221, 229, 247};
    case 30:
        return {210, 238, 238};
    case 40:
        return {238, 238, 238};
    case 50:
        return {238, 238, 210};
    default:
        return {180, 230, 150};
    }
}

// The table's default strength is handed in along with the kind, so that floors without a row of
// their own are covered too.
UcArrayTemplate<int> FckListOf(const FckTable& table, MemberKind kind)
{
    return table.CollectFckValues(FckKind(kind), {table.defaultFck});
}

// OnImport reads the three tables in this same order, so a change here must be made there as well.
void WriteLaps(const StdSettingsDB& copies, const LapTableList& laps, UcTypedBuffer& out)
{
    copies.steelTable.Write(out);
    copies.fckTable.Write(out);
    laps.Write(out);
}

/// Reads into the scratch it is given; a short file leaves `IsOk` false.
struct LapFile {
    SteelTable steel;
    FckTable fck;
    LapTableList laps;
};

} // namespace

CSetFxLapDlg::CSetFxLapDlg()
    : tabs_(Make<QTabBar>("lapTabs")), stack_(new QStackedWidget), fckGroup_(new QButtonGroup(this)),
      resetTab_(MakeButton("resetTab", u"초기화 (&i)"_s)),
      resetAll_(MakeButton("resetAll", u"초기화 (All)"_s)),
      copyFrom_(MakeButton("copyFrom", LabelText("Copy From .."))),
      export_(MakeButton("exportFile", LabelText("Export .."))),
      import_(MakeButton("importFile", LabelText("Import ..")))
{
    LayoutItems radios;
    // The numbers set here are placeholders; RefreshFckChoices replaces them with the strengths in
    // use.
    for (int index = 0; index < kFckChoices; ++index) {
        QRadioButton* radio = MakeRadio(qPrintable(u"fck%1"_s.arg(index + 1)), QString::number(index + 1));
        fckRadios_.at(static_cast<std::size_t>(index)) = radio;
        fckGroup_->addButton(radio, index);
        radios.push_back(radio);
    }
    radios.push_back(Stretch());
    for (int tab = 0; tab < kTabCount; ++tab) {
        const LapTab& each = TabAt(tab);
        tabs_->addTab(each.caption.toString());
        auto* grid = Make<KtGridCtrl>(qPrintable(u"lapGrid%1"_s.arg(tab)));
        grid->CreateGrid({{u"강종"_s, 60}, {u"규격"_s, 60}});
        for (const LengthColumn& column : each.columns)
            grid->AddColumn(column.heading.toString(), column.width);
        // This column belongs to no length, which is why OnCellEdited ignores it and FillGrid
        // locks it.
        grid->AddColumn({}, each.lastWidth);
        grid->SetListMode(false);
        grid->setMinimumSize(560, 360);
        grids_.at(static_cast<std::size_t>(tab)) = grid;
        stack_->addWidget(grid);
        connect(grid, &GridView::CellEdited, this,
                [this, tab](int row, int col) { OnCellEdited(tab, row, col); });
    }
    setLayout(Column({tabs_, Row(radios), Grow(stack_),
                      Row({resetTab_, resetAll_, Stretch(), copyFrom_, import_, export_})}));
    // Connected only after the tabs and grids exist, because adding the first tab to the bar
    // already emits `currentChanged`, and ShowTab needs the grids.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { ShowTab(tab); });
    // `idClicked` comes from clicks alone, so the `setChecked` in RefreshFckChoices does not lead
    // back here. The strength is read from the button's text, which must therefore stay a plain
    // number.
    connect(fckGroup_, &QButtonGroup::idClicked, this, [this](int index) {
        const int fck = fckRadios_.at(static_cast<std::size_t>(index))->text().toInt();
        if (fck != selectedFck_)
            ChooseFck(fck);
    });
    connect(resetTab_, &QPushButton::clicked, this, [this] { OnResetTab(); });
    connect(resetAll_, &QPushButton::clicked, this, [this] { OnResetAll(); });
    connect(copyFrom_, &QPushButton::clicked, this, [this] { OnCopyFrom(); });
    connect(export_, &QPushButton::clicked, this, [this] { OnExport(); });
    connect(import_, &QPushButton::clicked, this, [this] { OnImport(); });
}

int CSetFxLapDlg::CurrentTab() const
{
    // Qt reports -1 when no tab is current; callers use the result as an index, so it is raised to
    // 0.
    return std::max(tabs_->currentIndex(), 0);
}

void CSetFxLapDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    to.lapTables = from.lapTables;
}

void CSetFxLapDlg::Load(const std::any& data, qint64 extra)
{
    // Noted before the base class loads, since the building may be bound afterwards.
    const bool bound = Building() != nullptr;
    SettingsSectionPage::Load(data, extra);
    const BuildingObject* building = BuildingOf(data);
    if (!building)
        return;
    BuildLaps(building->settings);
    if (!bound && InitialLapTab() != kNoInitialTab) {
        tabs_->setCurrentIndex(InitialLapTab());
        InitialLapTab() = kNoInitialTab;
    }
    Refill();
}

// Rebuilds the list from nothing: first a row for what the two copied tables call for, then the
// building's overrides on top. The copies must be set first, because the rows are derived from
// them.
void CSetFxLapDlg::BuildLaps(const StdSettingsDB& from)
{
    copies_.steelTable = from.steelTable;
    copies_.fckTable = from.fckTable;
    laps_.RemoveAll();
    laps_.AddMissingRows(copies_.fckTable, copies_.steelTable);
    laps_.ApplyOverrides(from.lapTables);
}

void CSetFxLapDlg::Shown(int subPage)
{
    // Runs ahead of the base class so that changes made on the Steel and Fck pages, even if not
    // yet stored, are in the grids when this page appears.
    FollowOtherPages();
    SettingsSectionPage::Shown(subPage);
}

void CSetFxLapDlg::FollowOtherPages()
{
    auto* sheet = qobject_cast<COptionMainDlg*>(window());
    if (!sheet)
        return;
    // Gives null when the sheet has no such page or the page is of another type; the copy held
    // here is then left alone.
    const auto working = [sheet](SettingsPageId id) -> const StdSettingsDB* {
        const int index = sheet->FindPageIndex(static_cast<int>(id));
        const auto* page = index < 0 ? nullptr
                                     : qobject_cast<const SettingsSectionPage*>(
                                           sheet->Pages().at(static_cast<std::size_t>(index)).page.data());
        return page ? &page->WorkingCopy() : nullptr;
    };
    bool changed = false;
    if (const StdSettingsDB* steel = working(SettingsPageId::Steel);
        steel && !steel->steelTable.Equals(copies_.steelTable)) {
        copies_.steelTable = steel->steelTable;
        changed = true;
    }
    if (const StdSettingsDB* fck = working(SettingsPageId::Fck);
        fck && !fck->fckTable.Equals(copies_.fckTable)) {
        copies_.fckTable = fck->fckTable;
        changed = true;
    }
    if (changed) {
        // Rows are only added, not rebuilt, so lengths typed earlier survive. Rows that the new
        // tables no longer use do no harm to the display, as FillGrid looks rows up from the steel
        // copy.
        laps_.AddMissingRows(copies_.fckTable, copies_.steelTable);
        Refill();
    }
}

bool CSetFxLapDlg::Store()
{
    if (BuildingObject* building = Building()) {
        // The trimming is done on a copy, because the grids still need the computed rows in
        // `laps_` if the page stays open.
        LapTableList stored = laps_;
        stored.RemoveRowsWithoutOverride();
        building->settings.lapTables = std::move(stored);
    }
    SetModified(false);
    return true;
}

void CSetFxLapDlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : {resetTab_, resetAll_, copyFrom_, export_, import_})
        button->setEnabled(editable);
    for (KtGridCtrl* grid : grids_)
        grid->SetEditable(editable);
    // Has to come before the grids are filled, as it may replace the selected strength that their
    // rows are looked up by.
    RefreshFckChoices();
    for (int tab = 0; tab < kTabCount; ++tab)
        FillGrid(tab);
    ShowTab(CurrentTab());
}

UcArrayTemplate<int> CSetFxLapDlg::FckList(int tab) const
{
    return FckListOf(copies_.fckTable, TabAt(tab).kind);
}

void CSetFxLapDlg::RefreshFckChoices()
{
    // The list follows the current tab's member kind, so the same button can stand for another
    // strength after a change of tab.
    const UcArrayTemplate<int> values = FckList(CurrentTab());
    for (int index = 0; index < kFckChoices; ++index) {
        QRadioButton* radio = fckRadios_.at(static_cast<std::size_t>(index));
        const bool used = index < values.GetCount();
        radio->setText(used ? QString::number(values[index]) : QString());
        radio->setEnabled(used);
    }
    const bool listed = std::ranges::find(values, selectedFck_) != values.end();
    // With values 24 and 27 and 30 selected, the selection falls to 24 and the first button is
    // checked. With no values at all it becomes 0.
    if (!listed)
        selectedFck_ = values.IsEmpty() ? 0 : values[0];
    const auto chosen = std::ranges::find(values, selectedFck_);
    const auto index = chosen - values.begin();
    if (index < kFckChoices)
        fckRadios_.at(static_cast<std::size_t>(index))->setChecked(true);
}

void CSetFxLapDlg::ChooseFck(int fck)
{
    // The strength is shared by all tabs, so each grid is filled again and not just the visible
    // one.
    selectedFck_ = fck;
    for (int tab = 0; tab < kTabCount; ++tab)
        FillGrid(tab);
    ShowTab(CurrentTab());
}

// Walks the steel table rather than the lap rows, so the grid follows the order of the steel table
// and shows only bars it lists for this member kind.
void CSetFxLapDlg::FillGrid(int tab)
{
    KtGridCtrl& grid = Grid(tab);
    const LapTab& each = TabAt(tab);
    grid.DeleteNonFixedRows();
    const std::optional<int> table = laps_.FindSubTable(each.kind, each.position);
    for (const SteelTableRow& steel : copies_.steelTable) {
        // Wire is left out of the grids, and a tab whose sub-table does not exist stays empty.
        if (!AppliesTo(steel, each.kind) || steel.grade == kGradeWire || !table)
            continue;
        // Rows are keyed by the steel strength in MPa, the concrete strength and the diameter.
        // OnCellEdited must build the same key from the cell texts, so the formatted grade and
        // diameter have to parse back to these values.
        const LapKey key{GradeToMPa(steel.grade), selectedFck_, steel.diameter};
        const std::optional<int> found = laps_[*table].FindRow(key);
        if (!found)
            continue;
        const int row = grid.AppendRow({FormatSteelGrade(steel.grade), FormatDiameter(steel.diameter, true)});
        const QColor back = GradeColour(steel.grade);
        grid.SetCellEditable(row, kGradeColumn, false, back);
        grid.SetCellEditable(row, kDiameterColumn, false, back);
        grid.SetCellEditable(row, grid.GetColumnCount() - 1, false, Qt::white);
        ShowRow(tab, row, laps_[*table].rows[*found]);
    }
    grid.StretchColumnToFit();
}

void CSetFxLapDlg::ShowRow(int tab, int row, const LapLengthRow& lengths)
{
    KtGridCtrl& grid = Grid(tab);
    int col = kFirstLengthColumn;
    for (const LengthColumn& column : TabAt(tab).columns) {
        const int value = LengthOf(lengths.lengths, column.length);
        grid.PutTextFormat(row, col, QString::number(std::abs(value)), kCellCentre);
        // The sign only marks the origin: -350 is shown as 350 in bold, 350 as 350 in normal
        // weight. A zero is bold as well.
        grid.SetCellFont(row, col, -1, value <= 0);
        grid.SetCellColors(row, col, {}, Qt::black);
        ++col;
    }
}

void CSetFxLapDlg::OnCellEdited(int tab, int row, int col)
{
    KtGridCtrl& grid = Grid(tab);
    const LapTab& each = TabAt(tab);
    const int index = col - kFirstLengthColumn;
    if (row < kHeadingRows || index < 0 || index >= std::ssize(each.columns))
        return;
    // The grid keeps no link to the lap row, so the key is recovered from the first two cells and
    // the selected strength.
    const LapKey key{GradeToMPa(ParseSteelGrade(grid.GetItemText(row, kGradeColumn))), selectedFck_,
                     ParseDiameterText(grid.GetItemText(row, kDiameterColumn))};
    const std::optional<int> table = laps_.FindSubTable(each.kind, each.position);
    const std::optional<int> found = table ? laps_[*table].FindRow(key) : std::nullopt;
    if (!found)
        return;
    LapLengthRow& lengths = laps_[*table].rows[*found];
    const QString text = grid.GetItemText(row, col).trimmed();
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // Only a whole length of 0 or more is a length; anything else leaves the cell as it was.
    const bool accepted = isNumber && value >= 0;
    // Typing 350 stores -350, which marks it as entered. The check for 0 or more keeps a typed
    // minus sign from being taken for a computed length.
    if (accepted)
        LengthOf(lengths.lengths, each.columns[static_cast<std::size_t>(index)].length) = -value;
    // Also run for refused text such as "abc", "-5" or an empty cell, where it puts the former
    // length back. The page counts as modified only when the number was accepted.
    ShowRow(tab, row, lengths);
    if (accepted)
        SetModified();
}

void CSetFxLapDlg::ShowTab(int tab)
{
    // The tab bar signals -1 when it has no current tab.
    if (tab < 0)
        return;
    stack_->setCurrentIndex(tab);
    // The strengths must be settled before the grid is filled, since the new tab's kind may not
    // use the selected one. Other grids are brought up to date when their own tab is shown.
    RefreshFckChoices();
    FillGrid(tab);
}

// Goes back to the building's stored tables, dropping what was taken over from the other pages or
// from an imported file. Without a building the copies stay as they are.
void CSetFxLapDlg::ReloadCopies()
{
    if (const BuildingObject* building = Building()) {
        copies_.steelTable = building->settings.steelTable;
        copies_.fckTable = building->settings.fckTable;
    }
}

// Resets a single strength of a single tab; the other strengths keep their entered lengths.
// Callers that loop over tabs reload the copies once themselves and pass false.
void CSetFxLapDlg::ResetTab(int tab, int fck, bool reloadCopies)
{
    if (reloadCopies)
        ReloadCopies();
    const LapTab& each = TabAt(tab);
    for (const SteelTableRow& steel : copies_.steelTable) {
        const LapKey key{GradeToMPa(steel.grade), fck, steel.diameter};
        // Writing the whole row replaces entered, negative lengths by the formula's. The formula
        // is given the kind but not the position, so both wall tabs return to the same lengths.
        laps_.SetRow(each.kind, each.position, {key, ComputeFormulaLengths(each.kind, key)});
    }
    SetModified();
}

void CSetFxLapDlg::OnResetTab()
{
    if (!AskYesNo(this, kProgramCaption, kResetTabQuestion))
        return;
    ResetTab(CurrentTab(), selectedFck_, true);
    // The reload inside ResetTab may have changed the Fck table, so the choices are matched to it
    // before the grid is filled.
    RefreshFckChoices();
    FillGrid(CurrentTab());
}

void CSetFxLapDlg::OnResetAll()
{
    if (!AskYesNo(this, kProgramCaption, kResetAllQuestion))
        return;
    // Done once before the loops, because FckList reads the copied Fck table to decide which
    // strengths are reset.
    ReloadCopies();
    for (int tab = 0; tab < kTabCount; ++tab) {
        for (const int fck : FckList(tab))
            ResetTab(tab, fck, false);
    }
    Refill();
    SetModified();
}

void CSetFxLapDlg::OnCopyFrom()
{
    const BuildingObject* building = Building();
    if (!building)
        return;
    const BuildingObject* source = ChooseBuildingToCopy(this, *building, SettingsSection::Laps);
    if (!source)
        return;
    const StdSettingsDB* other = &source->settings;
    const std::vector<int> diameters = ListBarDiameters(copies_.steelTable);
    ReloadCopies();
    // Each diameter must have the same grade in both buildings, since the grade's strength is part
    // of the row key.
    const bool sameGrades = std::ranges::all_of(diameters, [&](int diameter) {
        return copies_.steelTable.GetGrade(diameter, MemberKind::Any, 0) ==
               other->steelTable.GetGrade(diameter, MemberKind::Any, 0);
    });
    // Only the source's strengths must be found here, not the reverse: a source with 24 and 30
    // fits a building with 24, 27 and 30, but one with 24 and 35 does not. The vertical wall tab
    // is skipped because the other wall tab already tests the same kind.
    const bool sameFck = std::ranges::all_of(Tabs(), [&](const LapTab& tab) {
        const UcArrayTemplate<int> ours = FckListOf(copies_.fckTable, tab.kind);
        return tab.position == LapPosition::WallVertical ||
               std::ranges::all_of(FckListOf(other->fckTable, tab.kind),
                                   [&](int fck) { return std::ranges::find(ours, fck) != ours.end(); });
    });
    if (!sameGrades || !sameFck) {
        ShowWarning(this, kProgramCaption,
                    FormatMessageText(Message::MatchFckAndGradeFirst, source->GetName()));
        return;
    }
    // Reached only when both checks hold, so a refused copy leaves the rows untouched. The list is
    // rebuilt from this building's tables and takes only the overrides from the source.
    laps_.RemoveAll();
    laps_.AddMissingRows(copies_.fckTable, copies_.steelTable);
    laps_.ApplyOverrides(other->lapTables);
    Refill();
    SetModified();
}

void CSetFxLapDlg::OnExport()
{
    // Writes the full row list with the steel and Fck copies it was built from, unlike Store,
    // which keeps only overrides.
    ExportPageFile(this, ExchangeFileKind::Laps,
                   [this](UcTypedBuffer& out) { WriteLaps(copies_, laps_, out); });
}

void CSetFxLapDlg::OnImport()
{
    // The file is read into a scratch copy, so a failed or cancelled import changes nothing on the
    // page.
    LapFile file{copies_.steelTable, copies_.fckTable, laps_};
    const bool read =
        ImportPageFile<LapFile>(this, ExchangeFileKind::Laps, file, [](TypedReader& in, int, LapFile& into) {
            into.steel.Read(in);
            into.fck.Read(in);
            // The scratch starts with the page's own rows; clearing them lets the reading start
            // from an empty list.
            into.laps.RemoveAll();
            into.laps.Read(in);
        });
    if (!read)
        return;
    // All three tables are replaced together, as the rows are looked up by grades and strengths
    // from the other two. This precedes the change of tab, which can already run ShowTab and fill
    // a grid.
    copies_.steelTable = std::move(file.steel);
    copies_.fckTable = std::move(file.fck);
    laps_ = std::move(file.laps);
    tabs_->setCurrentIndex(0);
    Refill();
    SetModified();
}

} // namespace kestrane
