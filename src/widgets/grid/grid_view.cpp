/*
 * Shows a GridModel in a QTableView whose fixed rows and columns are hidden sections, drawn
 * instead on the two headers and a corner widget. Changes of size or count mark the layout as
 * stale; ApplyLayout, or Qt's delayed layout, then carries sizes and merges over to the headers
 * and spans, so code that needs positions calls it first. An edit runs from the delegate through
 * AcceptCellText to SetItemText, while a refused text leaves a refusal behind until its message is
 * shown. Selection changes set one flag, which ReportSelection turns into a single signal once Qt
 * is done.
 */
#include "widgets/grid/grid_view.h"

#include "widgets/grid/cell_painter.h"
#include "widgets/grid/grid_model.h"
#include "widgets/windows/message_boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr int kRowPadding = 6;

// Also gives the position of a fixed section: with sizes 75, 40 and 60, the section at index 2
// starts at 115. A count beyond the end is cut to the number of sizes.
int SumOfFirst(const std::vector<int>& sizes, int count)
{
    return std::accumulate(sizes.begin(), sizes.begin() + std::min<qsizetype>(count, std::ssize(sizes)), 0);
}

/// The fixed sections, then the scrolling ones that are in view.
std::vector<int> SectionsInView(const QHeaderView& header, int fixedCount, int room)
{
    std::vector<int> sections(std::min(fixedCount, header.count()));
    std::iota(sections.begin(), sections.end(), 0);
    // With one fixed section and the view scrolled to section 7, the result is 0, 7, 8 and so on,
    // up to the first section that starts at or beyond the room. logicalIndexAt gives -1 when
    // nothing is there, and the maximum turns that into the first scrolling section.
    for (int section = std::max(fixedCount, header.logicalIndexAt(0));
         section < header.count() && header.sectionViewportPosition(section) < room; ++section)
        sections.push_back(section);
    return sections;
}

} // namespace

// Joins Qt's editing to the grid: the grid makes the editor and judges the text, and the delegate
// carries the text between editor and cell. Cells are drawn by PaintGridCell from the GridCell
// itself, not from the model's roles.
class GridView::Delegate : public QStyledItemDelegate {
    /// Set on an editor that the view has let go of, which it deletes later.
    static constexpr const char* kReleased = "releasedByView";

public:
    explicit Delegate(GridView& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (const GridCell* cell = grid_.GetCell(index.row(), index.column()))
            PaintGridCell(*painter, grid_, option.rect, *cell,
                          selected ? CellLook::Selected : CellLook::Normal);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        QWidget* editor = grid_.CreateCellEditor(index.row(), index.column(), parent);
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // Picking from the list commits and closes at once, without waiting for the focus to
            // leave. The signals are not const but createEditor is, hence the cast.
            connect(combo, &QComboBox::activated, this, [self = const_cast<Delegate*>(this), combo] {
                const QPointer<QComboBox> alive(combo);
                emit self->commitData(combo);
                // A handler of the edit that refilled the rows has had the view let go of the list already.
                if (alive && !alive->property(kReleased).toBool())
                    emit self->closeEditor(combo);
            });
        }
        return editor;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The base class deletes the editor later, so a QPointer to it is not null yet. This mark
        // tells the combo box handler that the view has already closed it.
        editor->setProperty(kReleased, true);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // A text that is not in the list gives index -1, no choice. An editable combo box
            // still shows it through setEditText, which does nothing on one that cannot be edited.
            combo->setCurrentIndex(combo->findText(text));
            combo->setEditText(text);
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(text);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const auto* combo = qobject_cast<QComboBox*>(editor);
        // Nothing was chosen from a fixed list, so the cell keeps its text, which may be one the
        // list does not offer.
        if (combo && !combo->isEditable() && combo->currentIndex() < 0)
            return;
        const int row = index.row();
        const int col = index.column();
        // Reading the property rather than casting to QLineEdit lets other editors with a text
        // property work too.
        const QString text = combo ? combo->currentText() : editor->property("text").toString();
        // A refused text leaves the cell as it was and emits no CellEdited; the refusal is told
        // later.
        if (!grid_.AcceptCellText(row, col, text))
            return;
        // Stored before the signal, so that a handler already reads the new text from the grid.
        grid_.SetItemText(row, col, text);
        emit grid_.CellEdited(row, col);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

private:
    GridView& grid_;
};

/// A header that is as thick as the fixed rows or columns, whose cells it shows.
class GridView::Heading : public QHeaderView {
public:
    Heading(Qt::Orientation orientation, GridView& grid) : QHeaderView(orientation, &grid), grid_(grid)
    {
        // A style's own minimum would otherwise widen narrow columns and heighten low rows when
        // the sizes are applied.
        setMinimumSectionSize(1);
        setSectionsClickable(orientation == Qt::Vertical);
        setSectionResizeMode(orientation == Qt::Horizontal ? Interactive : Fixed);
    }

    // QTableView takes the height of the horizontal header and the width of the vertical one from
    // this, so one size serves both.
    QSize sizeHint() const override { return grid_.FixedSize(); }

protected:
    void paintEvent(QPaintEvent*) override { grid_.PaintFixedCells(*viewport()); }

private:
    GridView& grid_;
};

GridView::GridView(QWidget* parent)
    : QTableView(parent), model_(new GridModel(this)), corner_(new QWidget(this))
{
    setHorizontalHeader(new Heading(Qt::Horizontal, *this));
    setVerticalHeader(new Heading(Qt::Vertical, *this));
    // Taking the model clears the selection, which no user changed.
    ChangeSelectionQuietly([this] { setModel(model_); });
    setItemDelegate(new Delegate(*this));
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    // The corner is painted through eventFilter, and clicks on all three areas are reported
    // through it.
    for (QWidget* area : {corner_, horizontalHeader()->viewport(), verticalHeader()->viewport()})
        area->installEventFilter(this);
    // Carries a column dragged by the user back to the model. While the layout is stale the
    // header's sizes are older than the model's and must not overwrite them. Hiding a section
    // reports width 0, which is skipped so that the model keeps the width of a fixed column.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        if (layoutValid_ && width > 0 && col < GetColumnCount())
            model_->widths[col] = width;
        horizontalHeader()->viewport()->update();
    });
}

int GridView::GetRowCount() const
{
    return model_->rowCount();
}

int GridView::GetColumnCount() const
{
    return model_->columnCount();
}

int GridView::GetFixedRowCount() const
{
    return model_->fixedRows;
}

int GridView::GetFixedColumnCount() const
{
    return model_->fixedColumns;
}

void GridView::InsertRows(int row, int count)
{
    InvalidateLayout();
    OnRowsChanged();
    model_->InsertRows(row, count, GetDefaultRowHeight());
}

void GridView::InsertColumns(int col, int count)
{
    InvalidateLayout();
    model_->InsertColumns(col, count);
}

void GridView::SetRowCount(int count)
{
    count = std::max(count, 0);
    if (count > GetRowCount()) {
        InsertRows(GetRowCount(), count - GetRowCount());
    } else if (count < GetRowCount()) {
        OnRowsChanged();
        // Qt drops the removed rows from the selection, which is no choice of the user, so it goes
        // unreported. Going from 10 rows to 4 removes 6 rows from row 4 on, and 5 fixed rows would
        // become 4.
        ChangeSelectionQuietly([&] { model_->RemoveRows(count, GetRowCount() - count); });
        model_->fixedRows = std::min(model_->fixedRows, count);
        InvalidateLayout();
    }
}

void GridView::SetColumnCount(int count)
{
    count = std::max(count, 0);
    if (count > GetColumnCount()) {
        InsertColumns(GetColumnCount(), count - GetColumnCount());
    } else if (count < GetColumnCount()) {
        ChangeSelectionQuietly([&] { model_->RemoveColumns(count, GetColumnCount() - count); });
        model_->fixedColumns = std::min(model_->fixedColumns, count);
        InvalidateLayout();
    }
}

void GridView::SetFixedRowCount(int count)
{
    // The grid grows first, so that the headings exist: 2 fixed rows in an empty grid create 2
    // rows. A smaller count leaves the rows in place and turns some of them into ordinary ones.
    SetRowCount(std::max(count, GetRowCount()));
    model_->fixedRows = std::max(count, 0);
    InvalidateLayout();
}

void GridView::SetFixedColumnCount(int count)
{
    SetColumnCount(std::max(count, GetColumnCount()));
    model_->fixedColumns = std::max(count, 0);
    InvalidateLayout();
}

void GridView::DeleteRow(int row)
{
    if (row < 0 || row >= GetRowCount())
        return;
    OnRowsChanged();
    ChangeSelectionQuietly([&] { model_->RemoveRows(row, 1); });
    // Deleting a heading row must leave one heading fewer, or the first ordinary row would become
    // a heading.
    if (row < model_->fixedRows)
        --model_->fixedRows;
    InvalidateLayout();
}

void GridView::DeleteNonFixedRows()
{
    SetRowCount(GetFixedRowCount());
}

void GridView::DeleteAllItems()
{
    // Takes the headings as well, since reducing the counts to 0 brings the fixed counts down to
    // 0.
    SetRowCount(0);
    SetColumnCount(0);
}

int GridView::GetRowHeight(int row) const
{
    return row >= 0 && row < GetRowCount() ? model_->heights[row] : 0;
}

int GridView::GetColumnWidth(int col) const
{
    return col >= 0 && col < GetColumnCount() ? model_->widths[col] : 0;
}

int GridView::GetDefaultRowHeight() const
{
    return fontMetrics().height() + kRowPadding;
}

void GridView::SetRowHeight(int row, int height)
{
    // Height 0 is allowed and hides the row. An unchanged height returns early and so costs no new
    // layout.
    if (row < 0 || row >= GetRowCount() || height < 0 || height == model_->heights[row])
        return;
    model_->heights[row] = height;
    InvalidateLayout();
}

void GridView::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= GetColumnCount() || width < 0 || width == model_->widths[col])
        return;
    model_->widths[col] = width;
    InvalidateLayout();
}

const GridCell* GridView::GetCell(int row, int col) const
{
    return model_->Find(row, col);
}

// Gives a cell for changing and asks for the repaint beforehand. That order works because update()
// merely schedules painting, which happens after the caller has written to the cell. With a stale
// layout no request is needed, as doItemsLayout repaints everything.
GridCell* GridView::Touch(int row, int col)
{
    if (layoutValid_)
        Repaint();
    return model_->Find(row, col);
}

void GridView::Repaint()
{
    for (QWidget* area : {viewport(), corner_, horizontalHeader()->viewport(), verticalHeader()->viewport()})
        area->update();
}

QString GridView::GetItemText(int row, int col) const
{
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->text : QString();
}

void GridView::SetItemText(int row, int col, const QString& text)
{
    if (GridCell* cell = Touch(row, col))
        cell->text = text;
}

QVariant GridView::GetItemData(int row, int col) const
{
    const GridCell* cell = GetCell(row, col);
    return cell ? cell->data : QVariant();
}

void GridView::SetItemData(int row, int col, const QVariant& data)
{
    if (GridCell* cell = model_->Find(row, col))
        cell->data = data;
}

void GridView::SetListMode(bool listMode, bool singleRow)
{
    setSelectionBehavior(listMode ? SelectRows : SelectItems);
    setSelectionMode(singleRow ? SingleSelection : ExtendedSelection);
}

void GridView::SetFocusCell(int row, int col)
{
    ApplyLayout();
    // NoUpdate moves the focus cell and leaves the selection alone.
    selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::NoUpdate);
}

void GridView::EnsureVisible(int row, int col)
{
    ApplyLayout();
    // Headings do not scroll and their sections are hidden, so the nearest scrolling cell stands
    // in: with 2 fixed rows, row 0 becomes row 2.
    scrollTo(model_->index(std::max(row, GetFixedRowCount()), std::max(col, GetFixedColumnCount())));
}

CellRange GridView::GetSelectedRange() const
{
    QRect bounds;
    // The result is the box around the whole selection: cells (3, 2) and (6, 4) give rows 3 to 6
    // and columns 2 to 4, with unselected cells among them. Callers that care ask IsCellSelected
    // for each cell, as GetSelectedText does.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        bounds |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
    if (bounds.isEmpty())
        return {};
    return {std::max(bounds.top(), GetFixedRowCount()), std::max(bounds.left(), GetFixedColumnCount()),
            bounds.bottom(), bounds.right()};
}

bool GridView::IsCellSelected(int row, int col) const
{
    return selectionModel()->isSelected(model_->index(row, col));
}

QString GridView::GetSelectedText() const
{
    const CellRange range = GetSelectedRange();
    QString text;
    // An empty range runs from -1 to -1, which would pass the loop's comparison once; IsValid
    // stops that. Unselected cells inside the range become empty fields, so the columns of the
    // copied text still line up.
    for (int row = range.row1; range.IsValid() && row <= range.row2; ++row) {
        QStringList cells;
        for (int col = range.col1; col <= range.col2; ++col)
            cells << (IsCellSelected(row, col) ? GetItemText(row, col) : QString());
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

void GridView::InvalidateLayout()
{
    // The first change after a layout schedules the next one; further changes find the flag
    // already cleared. Filling a grid with a hundred rows thus costs one layout.
    if (std::exchange(layoutValid_, false))
        scheduleDelayedItemsLayout();
}

void GridView::ApplyLayout()
{
    if (!layoutValid_)
        doItemsLayout();
}

void GridView::doItemsLayout()
{
    // The flag is set before the work, so that an ApplyLayout reached from inside it returns at
    // once. Qt also calls this for reasons of its own, and then just the base version runs.
    if (!std::exchange(layoutValid_, true)) {
        ApplySizes(*horizontalHeader(), model_->widths, model_->fixedColumns);
        ApplySizes(*verticalHeader(), model_->heights, model_->fixedRows);
        ApplyMerges();
        Repaint();
    }
    QTableView::doItemsLayout();
}

void GridView::ApplySizes(QHeaderView& header, const std::vector<int>& sizes, int fixedCount)
{
    // While it may update, a header works out every position again after each change.
    header.setUpdatesEnabled(false);
    for (int section = 0; section < std::ssize(sizes); ++section) {
        const int size = sizes[section];
        // With the fixed sections hidden, position 0 of the unscrolled viewport belongs to the
        // first scrolling section, which GetCellRect relies on. Size 0 is how the model hides a
        // row or column.
        const bool hidden = section < fixedCount || size == 0;
        if (!hidden)
            header.resizeSection(section, size);
        header.setSectionHidden(section, hidden);
    }
    header.setUpdatesEnabled(true);
}

void GridView::ApplyMerges()
{
    // Spans are rebuilt from the model, so those of split ranges vanish. Ranges that start in a
    // heading are left out, as PaintFixedCells draws them. The span is stored as columns by rows,
    // while setSpan wants rows first.
    clearSpans();
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        for (int col = GetFixedColumnCount(); col < GetColumnCount(); ++col) {
            if (const QPoint span = GetCell(row, col)->span; span != QPoint(1, 1))
                setSpan(row, col, span.y(), span.x());
        }
    }
}

QSize GridView::FixedSize() const
{
    return {SumOfFirst(model_->widths, model_->fixedColumns), SumOfFirst(model_->heights, model_->fixedRows)};
}

QSize GridView::ClientSize()
{
    ApplyLayout();
    return viewport()->size() + FixedSize();
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    // The corner covers the place where the two headers meet, and it is raised so that neither
    // they nor Qt's own corner button hide it.
    corner_->setGeometry({contentsRect().topLeft(), FixedSize()});
    corner_->raise();
}

// The rectangle counts from the top left of the whole grid, headings included, not from the
// viewport. A covered cell gives the rectangle of its entire merged range, and a missing cell an
// empty one.
QRect GridView::GetCellRect(int row, int col)
{
    if (!GetCell(row, col))
        return {};
    ApplyLayout();
    CellRange range = model_->MergedRange(row, col);
    if (!range.IsValid())
        range = {row, col, row, col};
    // Fixed columns sit at the sum of the widths before them. The others need the heading width
    // added, since the viewport starts after it: with a heading 40 wide and the view scrolled by
    // 10, the first scrolling column is at 40 - 10 = 30, partly under the heading.
    const auto left = [&](int c) {
        return c < GetFixedColumnCount() ? SumOfFirst(model_->widths, c)
                                         : FixedSize().width() + columnViewportPosition(c);
    };
    const auto top = [&](int r) {
        return r < GetFixedRowCount() ? SumOfFirst(model_->heights, r)
                                      : FixedSize().height() + rowViewportPosition(r);
    };
    // Both corners of a QRect belong to it, hence the -1: a column 75 wide starting at 40 ends at
    // 114.
    return {QPoint(left(range.col1), top(range.row1)),
            QPoint(left(range.col2) + GetColumnWidth(range.col2) - 1,
                   top(range.row2) + GetRowHeight(range.row2) - 1)};
}

bool GridView::IsCellVisible(int row, int col)
{
    const QRect cell = GetCellRect(row, col);
    const QSize fixed = FixedSize();
    // A scrolling cell counts as visible where it shows beyond the headings, so the part hidden
    // under them is left out of the test.
    const QPoint corner(col < GetFixedColumnCount() ? 0 : fixed.width(),
                        row < GetFixedRowCount() ? 0 : fixed.height());
    return cell.intersects({corner, QRect({}, ClientSize()).bottomRight()});
}

// Gives the heading cells that meet the rectangle, as points of column and row. Its top left
// corner decides which area is meant: the corner, the top heading or the left heading.
QList<QPoint> GridView::FixedCellsIn(const QRect& rect)
{
    const QSize fixed = FixedSize();
    const auto columns = SectionsInView(*horizontalHeader(), GetFixedColumnCount(), viewport()->width());
    QList<QPoint> cells;
    for (const int row : SectionsInView(*verticalHeader(), GetFixedRowCount(), viewport()->height())) {
        for (const int col : columns) {
            // A cell that has scrolled under the corner does not show there.
            const bool belongs = (row < GetFixedRowCount()) == (rect.top() < fixed.height()) &&
                                 (col < GetFixedColumnCount()) == (rect.left() < fixed.width());
            // Adding the offset turns a covered cell into the first of its range. A heading merged
            // over columns 2 to 4 is thus still found when just column 4 is in view: 4 - 2 = 2.
            // The same cell may be listed several times, which merely draws it again.
            if (const GridCell* cell = GetCell(row, col);
                cell && belongs && GetCellRect(row, col).intersects(rect))
                cells << QPoint(col, row) + cell->toFirst;
        }
    }
    return cells;
}

void GridView::PaintFixedCells(QWidget& area)
{
    const QPoint origin = area.mapTo(this, QPoint()) - contentsRect().topLeft();
    const QList<QPoint> cells = FixedCellsIn({origin, area.size()});
    QPainter painter(&area);
    painter.fillRect(area.rect(), palette().base());
    // GetCellRect counts from the grid's corner, so the painter is shifted by the area's place in
    // the grid; the same cell rectangles then serve all three areas.
    painter.translate(-origin);
    painter.setPen(palette().color(QPalette::Mid));
    for (const QPoint at : cells) {
        const QRect rect = GetCellRect(at.y(), at.x());
        PaintGridCell(painter, *this, rect, *GetCell(at.y(), at.x()), CellLook::Heading);
        // Only the right and bottom edges are drawn; the neighbours above and to the left supply
        // the other two, so that lines do not double.
        painter.drawPolyline(QPolygon({rect.topRight(), rect.bottomRight(), rect.bottomLeft()}));
    }
}

void GridView::ReportFixedCellClick(QWidget& area, const QMouseEvent& event)
{
    const QPoint point = area.mapTo(this, event.pos()) - contentsRect().topLeft();
    const QPoint at = FixedCellsIn({point, point}).value(0, {-1, -1});
    // The split cursor means that the release ends the dragging of a column edge, which is no
    // click. A click beside the headings is reported as (-1, -1).
    if (event.type() == QEvent::MouseButtonDblClick)
        emit CellDoubleClicked(at.y(), at.x());
    else if (event.button() == Qt::RightButton)
        emit CellRightClicked(at.y(), at.x());
    else if (area.cursor().shape() != Qt::SplitHCursor)
        emit CellClicked(at.y(), at.x());
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint)
        PaintFixedCells(*corner_);
    // The parent of a header's viewport is the header, which tells it from the other objects this
    // view filters. The event goes on to the base afterwards, so the headers still do their own
    // work with it.
    const bool heading = watched == corner_ || qobject_cast<QHeaderView*>(watched->parent());
    if (heading &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick))
        ReportFixedCellClick(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
    return QTableView::eventFilter(watched, event);
}

bool GridView::CanEditCell(int row, int col) const
{
    const GridCell* cell = GetCell(row, col);
    return editable_ && cell && !model_->IsFixed(row, col) && !(cell->state & kCellReadOnly);
}

QWidget* GridView::CreateCellEditor(int, int, QWidget* parent)
{
    return new QLineEdit(parent);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A click on a button cell belongs to its button.
    const bool byMouse = trigger == SelectedClicked || trigger == DoubleClicked;
    if (!CanEditCell(index.row(), index.column()) ||
        (byMouse && (GetCell(index.row(), index.column())->state & kCellButton)))
        return false;
    ApplyLayout();
    // Qt holds a click on a selected cell back for a double click and refuses F2 and typing meanwhile.
    // A double click edits as well, so the click edits at once, once the release has been handled.
    if (trigger == SelectedClicked) {
        // mouseReleaseEvent picks this up as soon as the base class has returned, and opens the
        // editor there.
        clickedEdit_ = index;
        return true;
    }
    return QTableView::edit(index, trigger, event);
}

std::optional<NumberRule> GridView::GetColumnNumberRule(int col) const
{
    const auto rule = numberColumns_.find(col);
    return rule != numberColumns_.end() ? std::optional(rule->second.first) : std::nullopt;
}

bool GridView::AcceptCellText(int row, int col, const QString& text)
{
    const auto column = numberColumns_.find(col);
    // Headings and columns without a rule take any text. Elsewhere the text must satisfy the
    // number rule or equal one of the column's words, whatever its case and outer blanks.
    if (column == numberColumns_.end() || row < GetFixedRowCount())
        return true;
    const auto& [rule, words] = column->second;
    if (IsAllowedNumberText(text, rule) || words.contains(text.trimmed(), Qt::CaseInsensitive))
        return true;
    QString heading;
    // Searches upwards from the lowest heading row for the first that is not blank. Heading
    // "Width" with "3" in the row's first cell names the field "Width (3)".
    for (int above = GetFixedRowCount() - 1; above >= 0 && heading.isEmpty(); --above)
        heading = GetItemText(above, col).simplified();
    // The row by its first cell, as a floor or a number, unless that is the refused cell itself.
    const QString rowName = col > 0 ? GetItemText(row, 0).simplified() : QString();
    RefuseCellText(row, col, rowName.isEmpty() ? heading : u"%1 (%2)"_s.arg(heading, rowName), rule);
    return false;
}

void GridView::RefuseCellText(int row, int col, const QString& field, const NumberRule& rule)
{
    refusal_ = Refusal{row, col, NumberRefusal(field, rule)};
    // The editor closes first; OK or Apply may ask for the refusal before then.
    QTimer::singleShot(0, this, [this] { TellRefusal(); });
}

bool GridView::TellRefusal()
{
    // Taken out before the message shows, so whichever of the timer and CommitOpenEditor comes
    // second finds nothing and the user is told once.
    const std::optional<Refusal> refusal = std::exchange(refusal_, std::nullopt);
    // After Cancel has closed the window nothing is left to correct.
    if (!refusal || !window()->isVisible())
        return false;
    const QPointer<GridView> alive(this);
    ShowWarning(window(), {}, refusal->message);
    // The grid may have been destroyed, hidden or refilled with fewer rows while the message was
    // up.
    if (alive && isVisible() && refusal->row < GetRowCount())
        EditCell(refusal->row, refusal->col);
    // True means that a refusal was told, even if the cell could not be opened again.
    return true;
}

bool GridView::CommitOpenEditor()
{
    const QPointer<QWidget> editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (editor) {
        commitData(editor);
        // A handler of the edit that refilled the rows has had the editor let go of already.
        if (editor && state() == EditingState && indexWidget(currentIndex()) == editor)
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // Asked even when no editor was open: one that closed a moment ago, as when the focus moved to
    // OK, may have left a refusal that the timer has not told yet. False tells the caller to keep
    // the window open.
    return !TellRefusal();
}

bool CommitGridEdits(QWidget& window)
{
    // A handler of one grid's edit may rebuild a page, and the other grids with it.
    QList<QPointer<GridView>> grids;
    for (GridView* grid : window.findChildren<GridView*>())
        grids << grid;
    // Stops at the first refusal, so that one message shows and its cell keeps the focus. A grid
    // that has been destroyed meanwhile counts as accepted.
    return std::ranges::all_of(
        grids, [](const QPointer<GridView>& grid) { return !grid || grid->CommitOpenEditor(); });
}

void GridView::EditCell(int row, int col)
{
    const QModelIndex index = model()->index(row, col);
    setCurrentIndex(index);
    setFocus();
    // The override of edit hides this one-argument slot, hence the class name. The slot calls the
    // virtual edit in turn, so CanEditCell still has its say.
    QTableView::edit(index);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // Qt closes an editor with this hint on Enter, which here moves on to the cell below. After a
    // refusal the focus stays, because that cell is about to be opened again.
    if (hint == QAbstractItemDelegate::SubmitModelCache && !refusal_ && currentIndex().isValid())
        setCurrentIndex(moveCursor(MoveDown, Qt::NoModifier));
}

void GridView::ChangeSelectionQuietly(const std::function<void()>& change)
{
    const QScopedValueRollback quiet(quiet_, true);
    change();
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (quiet_)
        return;
    // While the button is down nothing is queued, so dragging over many cells leads to one report,
    // made on release.
    selectionUnreported_ = true;
    // The focus cell moves after the selection, and a handler may refill the grid: report when Qt is done.
    if (!mouseDown_)
        QMetaObject::invokeMethod(this, &GridView::ReportSelection, Qt::QueuedConnection);
}

void GridView::ReportSelection()
{
    // The flag is cleared before the signal, so queued calls that follow find nothing to report,
    // and a handler that changes the selection can set it anew.
    if (std::exchange(selectionUnreported_, false))
        emit SelectionChanged(GetFocusRow(), GetFocusColumn());
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(GetSelectedText());
    } else if (event->key() == Qt::Key_Delete) {
        if (currentIndex().isValid())
            emit DeletePressed(GetFocusRow(), GetFocusColumn());
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter acts as the down arrow. While an editor is open the key does nothing here.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        if (state() != EditingState)
            QTableView::keyPressEvent(&down);
    } else {
        QTableView::keyPressEvent(event);
    }
    // Reports at once what the key changed; the call queued by selectionChanged then finds the
    // flag cleared.
    ReportSelection();
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    // On a stale layout indexAt would answer from old positions and could name the wrong row.
    ApplyLayout();
    mouseDown_ = true;
    pressedCell_ = indexAt(event->pos());
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    // Emptied first, so that what is found after the base call was asked for by this very release.
    clickedEdit_ = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    // The override has already allowed this cell, so the base version is called directly, with
    // triggers that match whatever the view is set to.
    if (const QModelIndex clicked = std::exchange(clickedEdit_, QPersistentModelIndex()); clicked.isValid())
        QTableView::edit(clicked, AllEditTriggers, nullptr);
    const bool wasDown = std::exchange(mouseDown_, false);
    const QModelIndex index = indexAt(event->pos());
    const bool sameCell = wasDown && index == pressedCell_;
    const int row = index.row();
    const int col = index.column();
    // Row, column and rectangle are taken before the first signal, since a handler may refill the
    // grid and leave the index stale.
    const QRect rect = visualRect(index);
    // A handler may close the window, the grid with it.
    const QPointer<GridView> alive(this);
    ReportSelection();
    if (alive && sameCell && event->button() == Qt::RightButton)
        emit CellRightClicked(row, col);
    if (!alive || !sameCell || event->button() != Qt::LeftButton)
        return;
    // A click on the button presses it; a click anywhere in a cell whose button is pressed
    // releases it.
    if (GridCell* cell = Touch(row, col); cell && (cell->state & kCellButton))
        cell->pressed = !cell->pressed && CellButtonRect(rect, *cell).contains(event->pos());
    emit CellClicked(row, col);
    // The handler of CellClicked may have removed the row, so the cell is looked up again. Clicks
    // with Shift or Ctrl extend the selection and go no further.
    if (alive && GetCell(row, col) && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        OnCellClicked(row, col);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Found before the base call, which may open an editor or run handlers that change the grid.
    const QModelIndex index = indexAt(event->pos());
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit CellDoubleClicked(index.row(), index.column());
}

void GridView::Click(int row, int col)
{
    const QSize fixed = FixedSize();
    // A heading cell to the left of an ordinary row selects that row, as a click on the vertical
    // header does.
    if (model_->IsFixed(row, col) && row >= GetFixedRowCount())
        selectRow(row);
    if (model_->IsFixed(row, col)) {
        ReportSelection();
        emit CellClicked(row, col);
        return;
    }
    // Turns grid coordinates into those of the viewport: with headings 40 wide and 20 high, a cell
    // at (115, 44) lies at (75, 24). The click goes to the middle of the visible part, so a cell
    // partly out of view is still hit.
    const QRect cell = GetCellRect(row, col).translated(-fixed.width(), -fixed.height());
    const QPoint point = cell.intersected(viewport()->rect()).center();
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const auto held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        // As in a real release, the left button is named as the cause but no longer as held.
        QMouseEvent event(type, point, viewport()->mapToGlobal(point), Qt::LeftButton, held, Qt::NoModifier);
        // A click on the selected cell is reported as well: dialogs click a row to have it shown.
        selectionUnreported_ = true;
        // sendEvent returns after the event has been handled, so the signals of the click have
        // been emitted by the time Click returns.
        QApplication::sendEvent(viewport(), &event);
    }
}

} // namespace kestrane
