/*
 * Shows the concrete covers as seven grid rows with pictures and keeps valid edits in the page's
 * working copy. `Refill` builds the rows from `kRows` and stores in each S1 or S2 cell the table
 * position that it shows; `OnCellEdited` reads that position back to know which cover to change.
 * `Store` applies the settings through the base class, then compares the building's covers with
 * those from before, so that stirrup and hoop lengths in the member lists can follow. Export and
 * import share `kFileOrder`, which fixes the order of the values in an exchange file.
 */
#include "dialogs/member-settings/tables/cover_page.h"

#include "base/messages.h"
#include "base/names.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/member-settings/tables/cover_pictures.h"
#include "dialogs/member-settings/tables/standard_length_refresh.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QPushButton>

namespace kestrane {
namespace {

constexpr int kHeadingRows = 1;
constexpr int kRowHeight = 71;
constexpr int kPictureColumn = 2;
constexpr int kS1Column = 3;
constexpr int kS2Column = 4;
constexpr int kLastColumn = 5;
// Inclusive, as is the lower limit: 0 and 500 are accepted, 501 is not. The text of
// `kRangeWarning` repeats both limits and has to change with them.
constexpr int kLargestCover = 500;
constexpr QColor kLocked(0xEE, 0xEE, 0xEE);
const QString kRangeWarning = u"Be valid input range! (0~500)"_s;

/// Files before this version have no positions 15 and 16.
constexpr int kVersionWithOthers = 2;
/// Files of this version on name position 3; earlier ones may still hold it at their end.
constexpr int kVersionWithFourth = 6;

struct CoverRow {
    MemberKind kind;
    Cover s1;
    std::optional<Cover> s2;
    CoverPicture picture;
};

// One entry for each grid row, in display order. A row without `s2` gets an empty, locked S2 cell.
// `Mat` fills three rows, so the kind alone does not identify a row; the cover positions do.
const std::array<CoverRow, 7> kRows = {{
    {MemberKind::Mat, Cover::FootingS1, Cover::FootingS2, CoverPicture::FootingTopBottom},
    {MemberKind::Mat, Cover::FootingThird, std::nullopt, CoverPicture::FootingSide},
    {MemberKind::Mat, Cover::FootingFourth, std::nullopt, CoverPicture::FootingOnPile},
    {MemberKind::Slab, Cover::SlabS1, Cover::SlabS2, CoverPicture::Slab},
    {MemberKind::Column, Cover::Column, std::nullopt, CoverPicture::Column},
    {MemberKind::Girder, Cover::GirderS1, Cover::GirderS2, CoverPicture::Girder},
    {MemberKind::Wall, Cover::WallS1, Cover::WallS2, CoverPicture::Wall},
}};

// Holds each of the positions 0 to 16 once. Index 3 already means position 4, index 14 means 15,
// and position 3 comes last at index 16. The two indexes below must move with any change to this
// order, or old files are read into the wrong covers.
constexpr std::array kFileOrder = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 3};
constexpr std::size_t kFirstOther = 14;  ///< Of `kFileOrder`: position 15.
constexpr std::size_t kFourthIndex = 16; ///< Of `kFileOrder`: position 3.

// Either girder cover is enough, since a change of S1 or S2 alone must also refresh the girder
// lists.
bool GirderCoversDiffer(const CoverTable& a, const CoverTable& b)
{
    return a[Cover::GirderS1] != b[Cover::GirderS1] || a[Cover::GirderS2] != b[Cover::GirderS2];
}

} // namespace

void WriteCoverFile(const CoverTable& covers, UcTypedBuffer& out)
{
    for (const int position : kFileOrder)
        out.WriteInt(covers.values.at(static_cast<std::size_t>(position)));
}

void ReadCoverFile(TypedReader& in, int version, CoverTable& covers)
{
    // Positions that the file lacks keep the value that `covers` had on entry. A version 1 file
    // with 14 values fills positions 0 to 2 and 4 to 14, skips indexes 14 and 15, and at index 16
    // finds nothing left, so position 3 stays too.
    for (std::size_t index = 0; index < kFileOrder.size(); ++index) {
        if (index >= kFirstOther && index < kFourthIndex && version < kVersionWithOthers)
            continue;
        // A file of this program holds all seventeen whatever its version says.
        if (index == kFourthIndex && version < kVersionWithFourth && in.GetItemsLeft() == 0)
            continue;
        covers.values.at(static_cast<std::size_t>(kFileOrder[index])) = in.ReadInt();
    }
}

CSetCoverDlg::CSetCoverDlg()
    : grid_(Make<KtGridCtrl>("coverGrid")), reset_(MakeButton("reset", u"초기화 (All)"_s)),
      copyFrom_(MakeButton("copyFrom", LabelText("Copy From .."))),
      export_(MakeButton("exportFile", LabelText("Export .."))),
      import_(MakeButton("importFile", LabelText("Import ..")))
{
    grid_->CreateGrid({{u"No"_s, 40},
                       {GetMemberKindName(MemberKind::Any), 80},
                       {GetLabelText(Label::Part), 160},
                       {u"S1"_s, 100},
                       {u"S2"_s, 100},
                       {QString(), 10}});
    grid_->SetListMode(false);
    // Room for the heading and all seven rows without scrolling: 24 + 7 * 71 + 4 = 525 pixels
    // high.
    grid_->setMinimumSize(520, kHeadingRows * 24 + 7 * kRowHeight + 4);
    setLayout(Column({Grow(grid_), Row({reset_, Stretch(), copyFrom_, import_, export_})}));
    connect(grid_, &GridView::CellEdited, this, [this](int row, int col) { OnCellEdited(row, col); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(copyFrom_, &QPushButton::clicked, this, [this] { CopySectionFrom(SettingsSection::Covers); });
    connect(export_, &QPushButton::clicked, this, [this] {
        ExportPageFile(this, ExchangeFileKind::Covers,
                       [this](UcTypedBuffer& out) { WriteCoverFile(WorkingCopy().covers, out); });
    });
    connect(import_, &QPushButton::clicked, this, [this] { OnImport(); });
}

void CSetCoverDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    to.covers = from.covers;
}

void CSetCoverDlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : {reset_, copyFrom_, export_, import_})
        button->setEnabled(editable);
    grid_->SetEditable(editable);
    // The old rows go first, because the loop below only appends and a second call would otherwise
    // double the table.
    grid_->DeleteNonFixedRows();
    for (const CoverRow& each : kRows) {
        const CoverTable& covers = WorkingCopy().covers;
        // The row count is taken before the append and includes the heading, so the first row is
        // numbered 1.
        const int row = grid_->AppendRow({QString::number(grid_->GetRowCount()),
                                          GetMemberKindName(each.kind),
                                          {},
                                          QString::number(covers[each.s1]),
                                          each.s2 ? QString::number(covers[*each.s2]) : QString(),
                                          {}});
        grid_->SetRowHeight(row, kRowHeight);
        grid_->SetCellEditable(row, 0, false, kLocked);
        grid_->SetCellEditable(row, 1, false, kLocked);
        grid_->SetCellEditable(row, kPictureColumn, false, Qt::black);
        grid_->SetCellPicture(row, kPictureColumn, DrawCoverPicture(each.picture));
        // Ties the cell to its place in the cover table. `OnCellEdited` ignores a cell without
        // this value.
        grid_->SetItemData(row, kS1Column, static_cast<int>(each.s1));
        if (each.s2)
            grid_->SetItemData(row, kS2Column, static_cast<int>(*each.s2));
        else
            grid_->SetCellEditable(row, kS2Column, false, Qt::white);
        grid_->SetCellEditable(row, kLastColumn, false, Qt::white);
    }
}

void CSetCoverDlg::OnCellEdited(int row, int col)
{
    // An invalid position marks a cell that stands for no cover, such as S2 of the column row.
    const QVariant position = grid_->GetItemData(row, col);
    if (row < kHeadingRows || (col != kS1Column && col != kS2Column) || !position.isValid())
        return;
    const auto cover = static_cast<Cover>(position.toInt());
    bool isNumber = false;
    const int value = grid_->GetItemText(row, col).trimmed().toInt(&isNumber);
    // Only whole numbers pass: " 40 " is trimmed and stored as 40, while an empty text, "40.5" or
    // "-1" brings the warning.
    if (!isNumber || value < 0 || value > kLargestCover) {
        ShowWarning(this, kProgramCaption, kRangeWarning);
        // The stored value goes back into the cell, so that the grid and the working copy agree
        // after a refused entry.
        grid_->PutText(row, col, QString::number(WorkingCopy().covers[cover]));
        return;
    }
    Working().covers[cover] = value;
    SetModified();
}

void CSetCoverDlg::OnReset()
{
    if (!ConfirmReset(this))
        return;
    Working().covers = CoverTable{};
    TakeChange();
}

void CSetCoverDlg::OnImport()
{
    if (ImportPageFile<CoverTable>(this, ExchangeFileKind::Covers, Working().covers, ReadCoverFile))
        TakeChange();
}

bool CSetCoverDlg::Store()
{
    // Must be a copy taken before the base class stores, since the comparison afterwards needs the
    // covers as they were. Without a building there is nothing to compare or refresh.
    const CoverTable before = Building() ? Building()->settings.covers : CoverTable{};
    if (!SettingsSectionPage::Store())
        return false;
    if (BuildingObject* building = Building())
        RefreshMemberLists(*building, before);
    return true;
}

// Expects the new covers to be in `building` already. If only the column cover goes from 40 to 50,
// `columnChanged` is true and `girderChanged` false; a change of slab, wall or footing covers
// leaves both false.
void CSetCoverDlg::RefreshMemberLists(BuildingObject& building, const CoverTable& before)
{
    // The lists' standard stirrup and hoop lengths follow the covers in which they lie.
    const CoverTable& applied = building.settings.covers;
    const bool columnChanged = applied[Cover::Column] != before[Cover::Column];
    const bool girderChanged = GirderCoversDiffer(applied, before);
    RefreshStandardLengths(building, columnChanged, girderChanged, this);
}

} // namespace kestrane
