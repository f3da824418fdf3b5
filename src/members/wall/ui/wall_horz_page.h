/// "수평근": the horizontal-bar zones of a wall, face by face, and how their bars end at the left and the
/// right end of each zone: the end type, its lengths, the projection lengths and the count; the arc and
/// direction options of the wall's horizontal bars; zones deleted or all laid again.
#pragma once

#include "members/wall/ui/wall_zone_tab_page.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class KtButtonST;

class CRbWallSub23Dlg : public WallZoneTabPage {
    Q_OBJECT

public:
    explicit CRbWallSub23Dlg(WallDetailHost& host, QWidget* parent = nullptr);

    void Reload(bool keepFaceTab) override;
    int GetSelectedZones(WallZoneSelection& out, WallBarZone* merged, bool withPartners) override;

    /// The end types that the picker offers for an end; 10 is the loop with a lap of the start.
    std::vector<int> GetOfferedEndTypes(bool left) const;

private:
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

    WallBarZoneList& Zones() const override;
    bool FacesSame() const override;
    bool HasAddedTab() const override;
    bool IsSingleLayerForm() const;
    bool AllowsClosedTypes() const;
    void FillGrid(int tab) override;
    void OnZonesSelected() override { UpdateDetailPanel(); }
    void LayZonesAgain() override;
    std::vector<int> ZonesToDelete(const WallZoneSelection& selected) const override;
    WallBarZone* FindPartner(const WallBarZone& zone) const;
    void UpdateDetailPanel();
    void ShowZoneDetail(const WallBarZone& merged, int selected);
    void ShowEnd(const WallBarZone& merged, bool left, bool single);
    void ReadPanel(WallBarZone& merged) const;
    void ReadEnd(WallBarZone& merged, bool left) const;
    /// The edits of the ends' lengths and angles, each read as it is left.
    std::vector<QWidget*> NumberEdits() const;
    void ApplyPanel();
    void ApplyToZones(const WallZoneSelection& zones, const WallBarZone& merged, int hooks);
    void RefillSelectedRows();
    void OnPickEndType(bool left);
    void OnFillDevLength(bool left);
    void OnCountSign();
    void OnDirection();
    void ShowDirection();
    void OnArcAsStraight();
    void ShowPanel();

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
