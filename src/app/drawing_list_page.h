/// The register's list pages of the workspace: the drawings of the site tree's selection or of one work
/// state, each with its file, floor, member class, state and dates.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;

namespace kestrane {

class CSubGridWnd2;
struct DwgItem;

/// "No.", "도면구분", "층구분", "구조물", "작업상태", "가공요청일", "입고일자", "비고" of a drawing.
QStringList DrawingListTexts(int number, const DwgItem& item,
                             const std::function<QString(int floor)>& floorName);

class CDrawingListPage : public QWidget {
    Q_OBJECT

public:
    /// With `withStateBox` a list of the work states above the grid chooses the drawings.
    explicit CDrawingListPage(bool withStateBox, std::function<QString(int floor)> floorName,
                              QWidget* parent = nullptr);

    void ShowDrawings(const std::vector<DwgItem>& drawings);
    CSubGridWnd2& Grid() { return *grid_; }
    /// Null without the state box.
    QComboBox* StateBox() { return states_; }
    /// The state that the box chooses; 0 without the box.
    int GetChosenState() const;

signals:
    void StateChosen(int state);
    /// A right click on the list: the index of the row's drawing in the list shown, or -1 below them.
    void RowMenuRequested(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the point of the grid's viewport lies on a row of a drawing.
    bool HoldsDrawingAt(const QPoint& point) const;

    std::function<QString(int)> floorName_;
    int shown_ = 0;
    QComboBox* states_ = nullptr;
    CSubGridWnd2* grid_;
};

} // namespace kestrane
