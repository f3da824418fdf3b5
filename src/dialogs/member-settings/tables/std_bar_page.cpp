/*
 * Shows the standard bar shapes of one member kind as rows of pictures and lets the user change a
 * shape by double click. The working table holds rows of several kinds, so each grid row carries
 * its table index, which leads an edit back to the right entry. Changes stay in the working copy
 * until Store puts this kind's rows into the building. For girders the options of the width-fixing
 * bar travel along with copy, reset, import, export and store.
 */
#include "dialogs/member-settings/tables/std_bar_page.h"

#include "base/messages.h"
#include "base/names.h"
#include "core/notices.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/pickers/shape_pictures.h"
#include "model/building_object.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"

#include <QPushButton>

namespace kestrane {
namespace {

constexpr int kHeadingRows = 1;
constexpr int kPictureColumn = 2;
// Six pixels more than the picture height, so that the shapes of neighbouring rows do not touch.
constexpr int kRowHeight = 66;
constexpr QSize kPictureSize{120, 60};
constexpr QPoint kPickerOffset{-105, 70};
constexpr QColor kLocked(0xEE, 0xEE, 0xEE);
const QString kNote =
    u"** 주의)\n배근도에 바로 반영되지 않습니다.\n=> 부재일람 DB에 반영해야 합니다.\n    부재일람 [형상/길이]=>재갱신"_s;

// Only column bars get a suffix, chosen by their size key: end zone or round column. It stands on
// a second line below the bar's name.
QString PartName(const StdBarTypeRow& row)
{
    QString name = GetExtraBarName(row.kind, row.letter);
    if (row.kind == MemberKind::Column && row.sizeKey == kEndZoneSizeKey)
        name += u"\n(단부)"_s;
    else if (row.kind == MemberKind::Column && row.sizeKey == kRoundColumnSizeKey)
        name += u"\n(원형)"_s;
    return name;
}

// Holds what an import reads until the whole file is in, so that the working settings change only
// after a successful read.
struct StdBarFile {
    StdBarTypeTable table;
    WidthBarDefaults widthBar;
};

/// Apply stores only these of the width-fixing bar.
constexpr std::array kAppliedWidthBarKeys = {GirderOption::GirderWidthBarDiameter,
                                             GirderOption::GirderWidthBarHeight,
                                             GirderOption::GirderWidthBarClearance};

} // namespace

// The values are passed by position, so their order must follow the members of the struct.
WidthBarDefaults WidthBarDefaults::Of(const StdSettingsDB& settings)
{
    return {settings.Get(GirderOption::GirderWidthBarDiameter),
            settings.Get(GirderOption::GirderWidthBarHeight),
            settings.Get(GirderOption::GirderWidthBarClearance),
            settings.Get(GirderOption::GirderWidthBarSpacing),
            settings.Get(GirderOption::GirderWidthBarEndCount),
            settings.Get(GirderOption::GirderWidthBarMiddleCount)};
}

// Writes all six options, unlike Store, which passes only those in kAppliedWidthBarKeys on to the
// building.
void WidthBarDefaults::WriteTo(StdSettingsDB& settings) const
{
    settings.Set(GirderOption::GirderWidthBarDiameter, diameter);
    settings.Set(GirderOption::GirderWidthBarHeight, height);
    settings.Set(GirderOption::GirderWidthBarClearance, clearance);
    settings.Set(GirderOption::GirderWidthBarSpacing, spacing);
    settings.Set(GirderOption::GirderWidthBarEndCount, endCount);
    settings.Set(GirderOption::GirderWidthBarMiddleCount, middleCount);
}

CSetStdBarDlg::CSetStdBarDlg(MemberKind kind)
    : kind_(kind), grid_(Make<KtGridCtrl>("stdBarGrid")), reset_(MakeButton("reset", u"초기화 (All)"_s)),
      copyFrom_(MakeButton("copyFrom", LabelText("Copy From .."))),
      import_(MakeButton("importFile", LabelText("Import .."))),
      export_(MakeButton("exportFile", LabelText("Export ..")))
{
    grid_->CreateGrid({{u"No"_s, 40}, {u"배근부위"_s, 120}, {u"표준형상"_s, 130}, {QString(), 130}});
    grid_->SetListMode(true);
    grid_->SetEditable(false);
    grid_->setMinimumSize(440, 360);
    setLayout(Column(
        {Grow(grid_), MakeLabel("note", kNote), Row({reset_, Stretch(), copyFrom_, import_, export_})}));
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int) { OnDoubleClick(row); });
    connect(reset_, &QPushButton::clicked, this, [this] { OnReset(); });
    connect(copyFrom_, &QPushButton::clicked, this,
            [this] { CopySectionFrom(SettingsSection::StdBarTypes); });
    connect(import_, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(export_, &QPushButton::clicked, this, [this] { OnExport(); });
}

// The whole table is copied, rows of other kinds included; the width-fixing bar goes along only on
// the girder page.
void CSetStdBarDlg::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    to.stdBarTypes = from.stdBarTypes;
    if (kind_ == MemberKind::Girder)
        WidthBarDefaults::Of(from).WriteTo(to);
}

bool CSetStdBarDlg::Store()
{
    if (BuildingObject* building = Building()) {
        StdSettingsDB& settings = building->settings;
        // This kind's old rows are removed before the working rows are merged in, and both calls
        // name only this page's kind. Assigning the whole table instead would also overwrite the
        // other kinds with this page's copy.
        settings.stdBarTypes.RemoveKind(kind_);
        settings.stdBarTypes.MergeKind(WorkingCopy().stdBarTypes, kind_);
        if (kind_ == MemberKind::Girder) {
            for (const GirderOption key : kAppliedWidthBarKeys)
                settings.Set(key, WorkingCopy().Get(key));
        }
    }
    SetModified(false);
    return true;
}

// Returns table indices, not running numbers: with rows of kinds Column, Girder, Column a column
// page gets 0 and 2.
std::vector<int> CSetStdBarDlg::RowsOfKind() const
{
    std::vector<int> rows;
    const StdBarTypeTable& table = WorkingCopy().stdBarTypes;
    for (int index = 0; index < table.GetCount(); ++index) {
        if (table[index].kind == kind_)
            rows.push_back(index);
    }
    return rows;
}

void CSetStdBarDlg::Refill()
{
    const bool editable = IsEditable();
    for (QPushButton* button : {reset_, copyFrom_, import_, export_})
        button->setEnabled(editable);
    grid_->DeleteNonFixedRows();
    int number = 0;
    for (const int index : RowsOfKind()) {
        const StdBarTypeRow& row = WorkingCopy().stdBarTypes[index];
        const int gridRow = grid_->AppendRow({QString::number(++number), PartName(row), {}, {}});
        grid_->SetRowHeight(gridRow, kRowHeight);
        // The number shown counts only this kind, so the table index is kept as item data. In a
        // table ordered Column, Girder, Column, the row numbered 2 carries index 2, though it is
        // the second of its kind.
        grid_->SetItemData(gridRow, 0, index);
        grid_->SetCellColors(gridRow, 0, kLocked);
        grid_->SetCellColors(gridRow, 1, kLocked);
        grid_->SetCellPicture(gridRow, kPictureColumn, RenderShapePicture(row.shapeCode, kPictureSize));
    }
    grid_->StretchColumnToFit();
}

// Offers the shapes allowed for the bar and stores the one picked. Locked pages, the heading and
// bars without allowed shapes are passed over. The bar is a reference into the working table that
// is written after the picker closes, so that table must keep its rows in the meantime.
void CSetStdBarDlg::OnDoubleClick(int row)
{
    if (!IsEditable() || row < kHeadingRows)
        return;
    const int index = grid_->GetItemData(row, 0).toInt();
    StdBarTypeRow& bar = Working().stdBarTypes[index];
    const UcArrayTemplate<int> allowed = bar.ListAllowedTypes();
    if (allowed.IsEmpty())
        return;
    CBarTypeDlg picker(this);
    for (const int code : allowed)
        picker.AddPicture(RenderShapePicture(code, kPictureSize), code);
    // The offset counts from the grid's top right corner: for a grid 440 wide the picker opens at
    // (335, 70) within it, converted to screen coordinates.
    picker.position = grid_->mapToGlobal(QPoint(grid_->width(), 0) + kPickerOffset);
    if (picker.exec() != QDialog::Accepted || picker.chosen < 0)
        return;
    bar.shapeCode = picker.chosen;
    grid_->SetCellPicture(row, kPictureColumn, RenderShapePicture(bar.shapeCode, kPictureSize));
    SetModified();
    WarnBundleShape(this, bar.shapeCode);
}

void CSetStdBarDlg::OnReset()
{
    if (!ConfirmReset(this))
        return;
    // The reset is done on a copy, and only the parts belonging to this page are taken back.
    // Resetting the girder options directly in the working settings would also lose girder options
    // that have nothing to do with the width-fixing bar.
    StdSettingsDB defaults = WorkingCopy();
    defaults.ResetSection(SettingsSection::StdBarTypes);
    Working().stdBarTypes = defaults.stdBarTypes;
    if (kind_ == MemberKind::Girder) {
        defaults.ResetOptionGroup(MemberKind::Girder);
        WidthBarDefaults::Of(defaults).WriteTo(Working());
    }
    TakeChange();
}

void CSetStdBarDlg::OnExport()
{
    const auto kind =
        kind_ == MemberKind::Column ? ExchangeFileKind::ColumnStdBars : ExchangeFileKind::GirderStdBars;
    ExportPageFile(this, kind, [this](UcTypedBuffer& out) {
        WorkingCopy().stdBarTypes.Write(out);
        if (kind_ == MemberKind::Girder) {
            const WidthBarDefaults widthBar = WidthBar();
            // These three numbers follow the table without any labels, so OnImport must read them
            // in the same order.
            out.WriteInt(widthBar.spacing);
            out.WriteInt(widthBar.height);
            out.WriteInt(widthBar.clearance);
        }
    });
}

void CSetStdBarDlg::OnImport()
{
    const bool girder = kind_ == MemberKind::Girder;
    const auto kind = girder ? ExchangeFileKind::GirderStdBars : ExchangeFileKind::ColumnStdBars;
    // Starts from the present values, so that width-fixing options the file does not carry keep
    // their setting when all six are written back.
    StdBarFile file{WorkingCopy().stdBarTypes, WidthBar()};
    const bool read =
        ImportPageFile<StdBarFile>(this, kind, file, [girder](TypedReader& in, int, StdBarFile& into) {
            into.table.Read(in);
            if (girder) {
                into.widthBar.spacing = in.ReadInt();
                into.widthBar.height = in.ReadInt();
                into.widthBar.clearance = in.ReadInt();
            }
        });
    if (!read)
        return;
    Working().stdBarTypes = std::move(file.table);
    if (girder)
        file.widthBar.WriteTo(Working());
    TakeChange();
}

} // namespace kestrane
