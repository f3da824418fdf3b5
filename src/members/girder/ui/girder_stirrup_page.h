/// The tab "스터럽" of the girder rebar sheet: for the spans selected in the host's list, where the first
/// stirrup stands, how long the dense end zones are, and how the cap bars and the additional bars follow
/// the stirrups. Every value is written to all selected spans at once. Lengths are millimetres.
#pragma once

#include "members/girder/ui/girder_detail_tabs.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class CRbGirderSub1Dlg;
class RbGirderSpan;

class CRbGirderSub13Dlg : public GirderTabPage {
    Q_OBJECT

public:
    explicit CRbGirderSub13Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    void ApplyPage() override;
    void ResetPage() override { inLoad_ = false; }

private:
    /// The three placements of one kind of bar, with the count and the spacing that the last two take.
    struct TieControls {
        std::array<QRadioButton*, 3> modes;
        QLineEdit* every;
        QLineEdit* spacing;
    };

    void ShowSpan(const RbGirderSpan& span);
    void ShowTies(const TieControls& ties, int mode, int layout, bool onlyLikeStirrups);
    void ShowFullEnds(const RbGirderSpan& span, int mode);
    void ShowWidthBars();
    void ApplyZone(const std::vector<RbGirderSpan*>& spans);
    void ApplyCaps(const std::vector<RbGirderSpan*>& spans);
    void ApplyExtraBars(const std::vector<RbGirderSpan*>& spans);
    /// False, telling the user, when a layout below 1 would place no bars.
    bool ApplyLayouts(const std::vector<RbGirderSpan*>& spans, QLineEdit& edit, bool caps);
    void ApplyFullEnds(RbGirderSpan& span) const;
    void OnEdited();
    void OnClicked();
    void OnZoneChosen();
    void RecountWidthBars();

    CRbGirderSub1Dlg& host_;
    bool inLoad_ = false;

    QLabel* picture_;
    QLineEdit* firstStirrup_;
    QComboBox* endZone_;
    QCheckBox* zoneByCutoff_;
    TieControls caps_;
    QCheckBox* capFullEnds_;
    QComboBox* capFullLength_;
    TieControls extraBars_;
    QLabel* widthBarSpacing_;
    QLineEdit* widthBarCount_;
    QPushButton* recount_;
};

} // namespace kestrane
