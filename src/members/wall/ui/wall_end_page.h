/// "단부/교차": the zones of a wall that carry added bars, at its ends, where other walls meet it and
/// beside its openings. The end bars of either end switched on and off, zones deleted or all made again,
/// and below them the shape of the selected bars and the bars of the selected zones.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class CRbWallSubCBarDlg;
class CRbWallSubCShapeDlg;
class WallZoneGrid;
struct WallBarEnd;

/// The selected items of a list of bars, in list order.
std::vector<int> GetListBoxSelection(const QListWidget& list);

class CRbWallSub25Dlg : public WallTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub25Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;
    int GetSelectedZones(WallZoneSelection& out, WallBarGroup* merged) override;
    std::vector<int> GetSelectedBars() const override;
    /// With one zone selected that has added bars: the merged entry of the selected bars and, when asked,
    /// the entries themselves; false otherwise.
    bool GetSelectedBarDetail(WallBarEnd& merged, std::vector<WallBarEnd*>* entries);

private:
    enum Tab : int { kShapeTab, kBarsTab };

    void FillGrid();
    void ShowPanel(int tab);
    void OnZoneSelected();
    void OnBarsSelected();
    void OnTabChanged(int tab);
    void OnEndBox(QCheckBox* box);
    void OnDelete();
    void OnRegen();
    /// The zone's bars go and the ordinary zone beside it takes its room.
    void RemoveZoneBars(const WallBarZone& zone);

    bool loading_ = true;
    WallZoneGrid* grid_;
    QTabBar* tabs_;
    QStackedWidget* panels_;
    CRbWallSubCShapeDlg* shapePanel_;
    CRbWallSubCBarDlg* barPanel_;
    QListWidget* bars_;
    QCheckBox* leftEnd_;
    QCheckBox* rightEnd_;
    QPushButton* delete_;
    QPushButton* regen_;
};

} // namespace kestrane
