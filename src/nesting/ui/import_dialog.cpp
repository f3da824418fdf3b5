/*
 * Shows the lines of the selected file in a grid and lets the user assign a column to each field.
 * map_ starts as the first source's map and is the shared state: the boxes write it through
 * OnMapChanged, and the preview is coloured from it. A new separator splits the lines of every
 * source again and refills the preview. On OK, Validate checks the standard and parses all sources
 * with map_.
 */
#include "nesting/ui/import_dialog.h"

#include "nesting/language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QFileInfo>
#include <QListWidget>
#include <QToolButton>

namespace kestrane {
namespace {

struct FieldControl {
    const char* name;
    Wording label;
};

/// In the order of `WovField`.
constexpr FieldControl kFields[] = {
    {"mark", {u"부호", u"Mark"}},         {"grade", {u"강종", u"Grade"}},
    {"size", {u"규격", u"Size"}},         {"length", {u"길이", u"Length"}},
    {"quantity", {u"수량", u"Quantity"}}, {"cutLength", {u"가공길이", u"Cut-Length"}},
};

/// Offered besides the separator that the first file was read with.
constexpr QChar kSeparatorChoices[] = {u'@', u',', u':', u'|'};

constexpr QColor kMappedHeading(121, 140, 117);
constexpr QColor kMappedCell(170, 254, 156);
constexpr QColor kUnusedText(129, 129, 129);
constexpr int kMappedWidth = 110;
constexpr int kUnusedWidth = 32;
constexpr QSize kPreviewSize(820, 320);
constexpr int kFileListHeight = 70;

// Column 0 is A, 25 is Z, 26 is AA and 51 is AZ. The first of two letters is fixed, so the names
// hold for columns up to 51.
QString ColumnLetters(int column)
{
    constexpr int kLetters = 26;
    const QChar last(u'A' + column % kLetters);
    return column < kLetters ? QString(last) : u"A"_s + last;
}

} // namespace

CImportDlg::CImportDlg(const WovProjectData& project, std::span<WovImportSource> sources, QWidget* parent)
    : FormDialog(Say("Import DB"), parent), project_(project), sources_(sources), map_(sources.front().map),
      preview_(Make<KtGridCtrl>("preview")), files_(Make<QListWidget>("files"))
{
    preview_->SetFixedRowCount(1);
    preview_->m_nStretchColumn = 0;
    preview_->setMinimumSize(kPreviewSize);
    for (int column = 0; column < WovImportSource::kColumnCount; ++column)
        preview_->AddColumn({}, kUnusedWidth);
    for (const WovImportSource& source : sources_)
        files_->addItem(QFileInfo(source.path).fileName());
    files_->setCurrentRow(0);
    files_->setMaximumHeight(kFileListHeight);

    LayoutItems boxes;
    for (int field = 0; field < WovColumnMap::kFieldCount; ++field)
        boxes.emplace_back(MakeColumnBox(field));
    boxes.emplace_back(MakeSeparatorBox());
    SetContent(Column({files_, Row(boxes), Grow(preview_)}));
    OkButton()->setText(Say(u"확인", u"&OK"));
    CancelButton()->setText(Say(u"취소", u"&Cancel"));
    // Connected after the first row is selected, and ShowSource is called by hand at the end,
    // because it leads to OnMapChanged, which reads every column box and needs them all made.
    connect(files_, &QListWidget::currentRowChanged, this, &CImportDlg::ShowSource);
    ShowSource();
}

/// A list of the columns, whose last entry is none, between two buttons that step through it.
QLayout* CImportDlg::MakeColumnBox(int field)
{
    QComboBox* box = columnBoxes_[field] = MakeList(kFields[field].name);
    for (int column = 0; column < WovImportSource::kColumnCount; ++column)
        box->addItem(ColumnLetters(column), column);
    box->addItem(u"-"_s, WovColumnMap::kNoColumn);
    // Set before the connection below: a change signalled now would reach OnMapChanged while the
    // boxes of later fields are still null. A field without a column finds the last entry.
    box->setCurrentIndex(box->findData(map_.columns[field]));
    connect(box, &QComboBox::currentIndexChanged, this, &CImportDlg::OnMapChanged);

    const auto stepButton = [&](Qt::ArrowType arrow, int step) {
        auto* button = new QToolButton;
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, box, [box, step] {
            // Stepping right from the last entry wraps to the first, while stepping left stops at
            // the first. With five entries, 4 + 1 gives 0, and 0 - 1 is raised to 0.
            box->setCurrentIndex(std::max(box->currentIndex() + step, 0) % box->count());
        });
        return button;
    };
    return Column({kFields[field].label.Text(),
                   Row({stepButton(Qt::LeftArrow, -1), Grow(box), stepButton(Qt::RightArrow, 1)})});
}

/// A worksheet's cells are its fields, and its box stays off.
QWidget* CImportDlg::MakeSeparatorBox()
{
    separator_ = MakeList("separator");
    const QChar current = sources_.front().separator;
    for (QChar choice : kSeparatorChoices)
        separator_->addItem(QString(choice));
    // A file read with a separator outside the usual choices has it added, so that the box can
    // show what is in use.
    if (!current.isNull() && separator_->findText(QString(current)) < 0)
        separator_->addItem(QString(current));
    separator_->setCurrentIndex(current.isNull() ? -1 : separator_->findText(QString(current)));
    separator_->setEnabled(!current.isNull());
    // Connected last, so that filling the box does not split the lines again.
    connect(separator_, &QComboBox::currentTextChanged, this, &CImportDlg::OnSeparatorChanged);
    return Group(Say(u"구분자", u"Spliter"), Form({{Say("Char :"), separator_}}));
}

// Splits every source, not just the one shown, since they all share one column map. An empty
// selection has no character to split at and is ignored.
void CImportDlg::OnSeparatorChanged()
{
    const QString text = separator_->currentText();
    if (text.size() != 1)
        return;
    for (WovImportSource& source : sources_)
        source.SplitLinesAt(text.front());
    ShowSource();
}

void CImportDlg::OnMapChanged()
{
    // Takes over all boxes at once. Moving a field frees one column and claims another, so each
    // column is drawn again.
    std::ranges::transform(columnBoxes_, map_.columns.begin(),
                           [](auto* box) { return box->currentData().toInt(); });
    for (int column = 0; column < WovImportSource::kColumnCount; ++column)
        ShowColumn(column);
}

// Row 0 holds the headings and stays; fields beyond the last preview column are cut off. With no
// file selected the row is -1, and the first source is shown. The new rows have no colours yet,
// hence the call at the end.
void CImportDlg::ShowSource()
{
    preview_->DeleteNonFixedRows();
    for (const QStringList& fields : sources_[std::max(files_->currentRow(), 0)].lines)
        preview_->AppendRow(fields.mid(0, WovImportSource::kColumnCount));
    OnMapChanged();
}

void CImportDlg::ShowColumn(int column)
{
    // The position in the map is the field's number. If the map starts with 2, 0, then column 0 is
    // found at position 1 and headed A [Grade]. A column that no field uses gives the end
    // position, kFieldCount. When two fields share a column, the earlier one names it.
    const auto field = std::ranges::find(map_.columns, column) - map_.columns.begin();
    const bool mapped = field < WovColumnMap::kFieldCount;
    preview_->SetItemText(0, column,
                          ColumnLetters(column) +
                              (mapped ? u" [%1]"_s.arg(kFields[field].label.Text()) : QString()));
    preview_->SetColumnWidth(column, mapped ? kMappedWidth : kUnusedWidth);
    preview_->SetCellColors(0, column, mapped ? kMappedHeading : palette().button().color(),
                            mapped ? QColor(Qt::white) : palette().buttonText().color());
    preview_->SetRangeColors(1, column, kLast, column, mapped ? kMappedCell : QColor(Qt::white),
                             mapped ? QColor(Qt::black) : kUnusedText);
}

// Parsing starts only after the standard has been accepted, so refused sources are left as they
// were. Each source is parsed with the dialog's map, not with its own.
bool CImportDlg::Validate()
{
    if (!HaveProjectStandard(project_, sources_)) {
        ShowWarning(this, {},
                    Say(u"현재 프로젝트와 철근코드가 다릅니다.",
                        u"This steel cord is different with current project."));
        return false;
    }
    for (WovImportSource& source : sources_)
        source.ParseRows(map_);
    return true;
}

} // namespace kestrane
