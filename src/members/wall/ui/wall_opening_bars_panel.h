/// The bars round the selected openings of a wall: the horizontal bars above and below, the vertical bars
/// beside and the diagonal bars at the corners, each switched on by its side, with their sizes, counts and
/// anchorages, and the fixed lengths of the horizontal and vertical bars. A view of the merged record of the
/// selection; every change is handed to the elevation page, which applies it.
#pragma once

#include "members/wall/wall_junction.h"

#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

/// The switches as their boxes stand round the opening.
QPixmap DrawOpeningBarsPicture(QSize size);

class CRbWallSubCrxDlg : public QWidget {
    Q_OBJECT

public:
    explicit CRbWallSubCrxDlg(QWidget* parent = nullptr);

    /// `door` 1 all doors, 0 none, -1 both.
    void ShowOpeningBars(int door, const WallJunctionBars& bars, bool enable);
    /// The controls into the record; a box left indeterminate and an empty text leave their values.
    void ReadOpeningBars(WallJunctionBars& bars) const;
    /// The edits of the lengths, each read as it is left.
    std::vector<QWidget*> NumberEdits() const;
    /// The kind that was shown.
    int GetDoorFlag() const { return door_; }

signals:
    /// The user changed something; not while the panel is filled.
    void Changed();

private:
    struct BarRow {
        QComboBox* size;
        QComboBox* count;
        QLineEdit* anchorage;
    };

    void OnChanged();
    void ShowSwitch(QCheckBox* box, int value, bool enable);
    void ShowLength(QCheckBox* box, QLineEdit* edit, int length, bool sidesOn, bool enable);
    void ShowRow(const BarRow& row, const UcBarSize& bar, int count, int anchorage, bool on, bool enable);
    static void ReadLength(const QCheckBox* box, const QLineEdit* edit, int& length);
    static void ReadRow(const BarRow& row, UcBarSize& bar, int& count, int& anchorage);

    int door_ = 0;
    bool filling_ = false;
    std::array<QCheckBox*, 6> switches_{};
    QCheckBox* xOn_;
    QLineEdit* xLength_;
    QCheckBox* yOn_;
    QLineEdit* yLength_;
    std::array<BarRow, 3> rows_{};
    QLabel* kind_;
};

} // namespace kestrane
