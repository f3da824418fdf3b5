/// "수직근": the vertical-bar zones of a wall, face by face: their shape, detail lengths, count, U-bar and
/// splice; a zone divided at a point picked on the wall, zones deleted, or all laid again. Every edit goes
/// into the wall at once.
#pragma once

#include "members/wall/ui/wall_detail_host.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace kestrane {

class CCouplerCombo;
class KtButtonST;
class WallZoneGrid;

/// The U-bar across the top of a wall: its width A over both layers and its height B.
QPixmap DrawWallUBarPicture(QSize size, bool greyed);

class CRbWallSub24Dlg : public WallTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub24Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;
    void RestoreTab() override;
    void SyncSameFacesCheck() override;
    int GetSelectedDetails(WallZoneSelection& out, WallBarZone* merged, bool withPaired) override;
    bool IsInnerTab() const override;

private:
    enum Tab : int { kInnerTab, kOuterTab, kAddedTab };
    static constexpr int kGridCount = 3;

    bool HasAddedBarsTab() const;
    int CurrentTab() const;
    /// The face of a tab: 1 for the inner tab.
    static int FaceOfTab(int tab) { return tab == kInnerTab ? 1 : 0; }
    void BuildTabs(int tab);
    void ShowGrid(int tab);
    void FillGrids(int tab);
    void FillGrid(int tab);
    void OnSelectionChanged();
    void ShowDetail(const WallBarZone& merged, int selected);
    void ShowTypePicture(const WallBarZone& merged);
    void ReadDetail(WallBarZone& merged) const;
    void ApplyEdits();
    void StoreFaceSplice();
    int FaceSpliceCode() const;
    void OnSpliceBox(QCheckBox* box);
    void OnPickType();
    void ApplyType(int type);
    void OnDivide();
    void OnRegen();
    void OnDelete();
    void OnCountSign();
    void AfterZonesChanged();

    bool loading_ = true;
    int rememberedTab_ = kInnerTab;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    std::array<WallZoneGrid*, kGridCount> grids_{};
    QCheckBox* sameFaces_;
    KtButtonST* type_;
    QLineEdit* topLength_;
    QLineEdit* bottomLength_;
    QLineEdit* sideLength_;
    QLineEdit* topDepth_;
    QLineEdit* bottomDepth_;
    QLineEdit* sideDepth_;
    QComboBox* count_;
    QCheckBox* countSign_;
    QLineEdit* uBarWidth_;
    QLineEdit* uBarHeight_;
    QLabel* uBarPicture_;
    QCheckBox* coupler_;
    QCheckBox* weld_;
    QCheckBox* endBend_;
    CCouplerCombo* startCoupler_;
    CCouplerCombo* endCoupler_;
    QPushButton* divide_;
    QPushButton* regen_;
    QPushButton* delete_;
};

} // namespace kestrane
