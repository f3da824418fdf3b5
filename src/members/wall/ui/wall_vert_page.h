/// "수직근": the vertical-bar zones of a wall, face by face: their shape, detail lengths, count, U-bar and
/// splice; a zone divided at a point picked on the wall, zones deleted, or all laid again. Every edit goes
/// into the wall at once.
#pragma once

#include "members/wall/ui/wall_zone_tab_page.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class CCouplerCombo;
class KtButtonST;

/// The U-bar across the top of a wall: its width A over both layers and its height B.
QPixmap DrawWallUBarPicture(QSize size, bool greyed);

class CRbWallSub24Dlg : public WallZoneTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub24Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;
    void RestoreTab() override;
    void SyncSameFacesCheck() override;
    int GetSelectedDetails(WallZoneSelection& out, WallBarZone* merged, bool withPaired) override;

private:
    WallBarZoneList& Zones() const override;
    bool FacesSame() const override;
    bool HasAddedTab() const override;
    /// The face of a tab: 1 for the inner tab.
    static int FaceOfTab(int tab) { return tab == kInnerTab ? 1 : 0; }
    void FillGrid(int tab) override;
    void OnZonesSelected() override { OnSelectionChanged(); }
    void LayZonesAgain() override;
    std::vector<int> ZonesToDelete(const WallZoneSelection& selected) const override;
    void FaceTabShown(int tab) override { rememberedTab_ = tab; }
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
    void OnCountSign();

    int rememberedTab_ = kInnerTab;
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
