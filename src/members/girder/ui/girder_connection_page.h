/// The tab "연결부" of the girder rebar sheet: at each inner support, whether the top and the bottom bars run
/// through or end on both sides, anchored straight or hooked, with their lengths, and the centre part that a
/// pair of hooks leaves out or keeps alone. Lengths are millimetres.
#pragma once

#include "members/girder/girder_span.h"
#include "members/girder/ui/girder_detail_tabs.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class CRbGirderSub1Dlg;
class KtGridCtrl;
class RbGirder;

class CRbGirderSub14Dlg : public GirderTabPage {
    Q_OBJECT

public:
    explicit CRbGirderSub14Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    void ApplyPage() override;
    /// Selects the support after the span chosen in the host's list.
    void OnSpansSelected() override;

    /// The spans whose following support the grid's selected rows stand for.
    std::vector<int> GetSelectedSpans() const;

private:
    /// The controls of the top or of the bottom bars.
    struct FaceControls {
        GirderBarKind bars;
        std::array<QRadioButton*, 3> left;
        QLineEdit* leftLength;
        std::array<QRadioButton*, 2> right;
        QLineEdit* rightLength;
        QCheckBox* band;
        QComboBox* bandWidth;
        QComboBox* bandSide;
        QPushButton* bandPicture;
    };

    FaceControls MakeFace(GirderBarKind bars, const char* prefix);
    QWidget* LayOutFace(const QString& title, const FaceControls& face);
    void FillGrid(bool reselect);
    void LoadFace(const FaceControls& face, bool throughAllowed);
    void ApplyFace(RbGirderSpan& span, int index, const FaceControls& face);
    void ApplyBand(RbGirderSpan& span, const FaceControls& face);
    void DisableAll();
    void RedrawPreview();
    void OnClicked();
    void OnLengthEdited();
    void ResetConnections();
    void ShowBandPicture(const FaceControls& face);

    CRbGirderSub1Dlg& host_;
    KtGridCtrl* grid_;
    FaceControls top_;
    FaceControls bottom_;
    QPushButton* reset_;
};

} // namespace kestrane
