/// The added bars of the selected end, crossing or opening zones of a wall: their bar, the width over which
/// they stand along the wall, and the counts of the four sides of their ring. A view of the merged record of
/// the selection; every change goes at once into each selected zone's own record.
#pragma once

#include "members/wall/wall_bar_zone.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace kestrane {

class WallDetailHost;

/// The ring of added bars: the top and bottom rows, the left and right columns.
QPixmap DrawAddedBarsPicture(QSize size);

/// "Number or Pitch(@200)": a count above 1, or a spacing over `length` (none: refused) with a bar at both
/// ends; Cancel gives 2. Other input asks again.
int AskAddedBarCount(QWidget* parent, std::optional<double> length);

class CRbWallSubCBarDlg : public QWidget {
    Q_OBJECT

public:
    explicit CRbWallSubCBarDlg(WallDetailHost& host, QWidget* parent = nullptr);

    /// The top count's list: "1" and "2" where the bars stand over a width, else "1" to "10" and "USER".
    void FillTopList(bool widthMode);
    void ShowBars(const WallBarGroup& bars, bool enable);

private:
    void ReadBars(WallBarGroup& merged) const;
    void Apply();
    /// "USER" asks for the count; the side's twin takes it, and both boxes are checked.
    void OnCountChosen(QComboBox* list, QComboBox* twin, QCheckBox* first, QCheckBox* second, bool firstSide);
    std::optional<double> GetUserCountLength(bool firstSide) const;
    void ShowCount(QComboBox* list, int count, bool onlyIt);
    void ShowSides(QCheckBox* first, QCheckBox* second, QLabel* firstLabel, QLabel* secondLabel, int a, int b,
                   bool countMode, bool enable);

    WallDetailHost& host_;
    bool filling_ = false;
    QComboBox* size_;
    QComboBox* width_;
    QComboBox* top_;
    QComboBox* bottom_;
    QComboBox* left_;
    QComboBox* right_;
    QCheckBox* topSide_;
    QCheckBox* bottomSide_;
    QCheckBox* leftSide_;
    QCheckBox* rightSide_;
    QLabel* topLabel_;
    QLabel* bottomLabel_;
    QLabel* leftLabel_;
    QLabel* rightLabel_;
};

} // namespace kestrane
