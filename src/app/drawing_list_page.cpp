/*
 * Fills a grid with one row per drawing and turns right clicks on it into requests for a row menu.
 * ShowDrawings sets how many rows hold drawings, and the click handling relies on that count to
 * tell them from the heading row above and the spare row below. Right clicks off the drawings are
 * caught in the event filter before the grid sees them. With the state box, a choice is emitted as
 * a state number, and the owner is expected to answer with a new list.
 */
#include "app/drawing_list_page.h"

#include "barlist/summation_filters.h"
#include "base/date_text.h"
#include "server/dwg_item.h"
#include "server/site_row.h"
#include "server/work_state.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/framed_list_grid.h"

#include <QComboBox>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kNoteColumn = 7;

/// The states that a stage list offers, from the request to the delivery.
constexpr int kStageStates[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 27, 9, -1};

// The struct position counts from 1, so position 1 reads names[0]; 0 or a position past the list
// gives an empty text.
QString MemberClassName(const DwgItem& item)
{
    QStringList names;
    GetMemberPartNames(names, true);
    const int position = item.GetStructPosition();
    return position >= 1 && position <= names.size() ? names[position - 1] : QString();
}

} // namespace

QStringList DrawingListTexts(int number, const DwgItem& item,
                             const std::function<QString(int floor)>& floorName)
{
    const int floor = DrawingFloor(item);
    // The order has to match the headings given to CreateGrid, since the texts are placed by
    // column.
    return {QString::number(number),
            item.fileName,
            floorName ? floorName(floor) : QString::number(floor),
            MemberClassName(item),
            GetWorkStateName(item.state, true),
            FormatDate(item.orderTime),
            FormatDate(item.deliveryTime),
            item.note};
}

CDrawingListPage::CDrawingListPage(bool withStateBox, std::function<QString(int floor)> floorName,
                                   QWidget* parent)
    : QWidget(parent), floorName_(std::move(floorName)), grid_(Make<CSubGridWnd2>("drawingList"))
{
    grid_->CreateGrid({{u"No."_s, 40},
                       {u"도면구분"_s, 220},
                       {u"층구분"_s, 60},
                       {u"구조물"_s, 70},
                       {u"작업상태"_s, 80},
                       {u"가공요청일"_s, 80},
                       {u"입고일자"_s, 80},
                       {u"비고"_s, 200}});
    grid_->SetFixedCellColor(QColor::fromRgb(CSubGridWnd2::kHeadingColor));
    grid_->ClearRows();
    LayoutItems column;
    if (withStateBox) {
        QStringList names;
        for (const int state : kStageStates)
            names << GetWorkStateName(state, true);
        states_ = MakeList("stateBox", names);
        column.push_back(Row({MakeLabel("stateLabel", u"작업상태 :"_s), states_, Stretch()}));
        // QComboBox::activated comes from the user's choice alone, so setting the box from code
        // does not emit StateChosen.
        connect(states_, &QComboBox::activated, this, [this] { emit StateChosen(GetChosenState()); });
    }
    column.push_back(Grow(grid_));
    // Grid rows count from 1 below the headings, the emitted index from 0: with three drawings
    // shown, row 3 gives 2 and the spare row 4 gives -1.
    connect(grid_, &KtGridCtrl::CellRightClicked, this, [this](int row, int) {
        // Row 0 holds the headings.
        emit RowMenuRequested(row >= 1 && row <= shown_ ? row - 1 : -1);
    });
    grid_->viewport()->installEventFilter(this);
    auto* layout = Column(column);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}

bool CDrawingListPage::HoldsDrawingAt(const QPoint& point) const
{
    const int row = grid_->rowAt(point.y());
    return row >= 1 && row <= shown_ && grid_->columnAt(point.x()) >= 0;
}

bool CDrawingListPage::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends a double click in place of the second press, so both have to be kept from the grid.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched != grid_->viewport() || (!press && event->type() != QEvent::MouseButtonRelease))
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton || HoldsDrawingAt(mouse->position().toPoint()))
        return QWidget::eventFilter(watched, event);
    // Below the drawings the menu names no row: the grid is not to select the spare rows there.
    if (press) {
        // The press drops the selection and the release asks for the menu, so no row is still
        // marked when the menu opens.
        grid_->clearSelection();
        grid_->setCurrentIndex({});
    } else {
        emit RowMenuRequested(-1);
    }
    return true;
}

int CDrawingListPage::GetChosenState() const
{
    if (!states_ || states_->currentIndex() < 0)
        return 0;
    // The box was filled from kStageStates, so its index is a position there and not a state:
    // index 9 gives 17, index 11 gives 9.
    return kStageStates[states_->currentIndex()];
}

void CDrawingListPage::ShowDrawings(const std::vector<DwgItem>& drawings)
{
    grid_->setUpdatesEnabled(false);
    grid_->ClearRows();
    int number = 0;
    for (const DwgItem& item : drawings) {
        const int row = grid_->AppendRow(DrawingListTexts(++number, item, floorName_));
        grid_->PutTextFormat(row, 1, item.fileName, Qt::AlignLeft | Qt::AlignVCenter);
        grid_->PutTextFormat(row, kNoteColumn, item.note, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The count is taken before the spare row is added, which keeps that row from passing for a
    // drawing; an empty list leaves it at 0.
    shown_ = number;
    grid_->InsertRow();
    grid_->StretchToFit();
    grid_->setUpdatesEnabled(true);
}

} // namespace kestrane
