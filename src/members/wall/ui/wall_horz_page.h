/// "수평근": the horizontal-bar zones of a wall, face by face, and how their bars end at the left and the
/// right end of each zone: the end type, its lengths, the projection lengths and the count; the arc and
/// direction options of the wall's horizontal bars; zones deleted or all laid again.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class KtButtonST;
class WallZoneGrid;

class CRbWallSub23Dlg : public WallTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub23Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;
    int GetSelectedZones(WallZoneSelection& out, WallBarZone* merged, bool withPartners) override;
    bool IsInnerTab() const override;

    /// The end types that the picker offers for an end; 10 is the loop with a lap of the start.
    std::vector<int> GetOfferedEndTypes(bool left) const;

private:
    enum Tab : int { kInnerTab, kOuterTab, kAddedTab };
    static constexpr int kGridCount = 3;

    /// The lengths of one end's shape: a, b, c and the angle.
    struct EndControls {
        std::array<QLineEdit*, 3> lengths;
        QLineEdit* angle;
        QLineEdit* projection;
        QCheckBox* half;
        QLabel* halfLabel;
        KtButtonST* type;
        QLabel* lengthPicture;
    };

    bool HasAddedTab() const;
    bool IsSingleLayerForm() const;
    bool AllowsClosedTypes() const;
    int CurrentTab() const;
    void BuildTabs(int tab);
    void FillGrids(int tab);
    void FillGrid(int tab);
    WallBarZone* FindPartner(const WallBarZone& zone) const;
    void UpdateDetailPanel();
    void ShowZoneDetail(const WallBarZone& merged, int selected);
    void ShowEnd(const WallBarZone& merged, bool left, bool single);
    void ReadPanel(WallBarZone& merged) const;
    void ReadEnd(WallBarZone& merged, bool left) const;
    void ApplyPanel();
    void ApplyToZones(const WallZoneSelection& zones, const WallBarZone& merged, int hooks);
    void RefillSelectedRows();
    void OnPickEndType(bool left);
    void OnFillDevLength(bool left);
    void OnCountSign();
    void OnDirection();
    void ShowDirection();
    void OnArcAsStraight();
    void OnRegen();
    void OnDelete();
    void ShowPanel();

    bool loaded_ = false;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::array<WallZoneGrid*, kGridCount> grids_{};
    QCheckBox* sameFaces_;
    QCheckBox* arcAsStraight_;
    QRadioButton* typeMode_;
    QRadioButton* projectionMode_;
    EndControls left_;
    EndControls right_;
    QComboBox* count_;
    QCheckBox* countSign_;
    QCheckBox* neckAnchor_;
    QCheckBox* closedByU_;
    QCheckBox* loop_;
    QCheckBox* loopWithLap_;
    std::array<QLabel*, 3> switchPictures_{};
    QWidget* switchPanel_;
    QWidget* projectionPanel_;
    KtButtonST* direction_;
    QLabel* directionLabel_;
    QPushButton* regen_;
    QPushButton* delete_;
};

} // namespace kestrane
