/// The tab "배근옵션" of the girder rebar sheet: girder-wide detailing options that the generation of the
/// bars reads: the neck anchors of the top and bottom bars, arcs drawn straight, long bars aligned at the
/// right, stirrups deducted at crossing girders, and the stirrups and separate pours at construction joints;
/// and the member drawings of the girder's members, inserted into the drawing.
#pragma once

#include "members/girder/girder_terms.h"
#include "members/girder/ui/girder_detail_tabs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

class CRbGirderSub1Dlg;
class RbGirder;

class CRbGirderSub17Dlg : public GirderTabPage {
    Q_OBJECT

public:
    explicit CRbGirderSub17Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    void ApplyPage() override;

private:
    struct NeckAnchorControls {
        GirderBarKind bars;
        QCheckBox* on;
        QLineEdit* value;
        QCheckBox* atCentre;
    };

    void LoadNeckAnchor(const RbGirder& girder, const NeckAnchorControls& controls);
    void LoadJointOptions(const RbGirder& girder);
    void ApplyNeckAnchor(RbGirder& girder, const NeckAnchorControls& controls);
    void ApplyJointOptions(RbGirder& girder);
    void OnChanged(bool redraw);
    /// In the host's command context: the member drawings of the girder's members, where the user puts them.
    void InsertMemberDrawings();

    CRbGirderSub1Dlg& host_;
    NeckAnchorControls top_;
    NeckAnchorControls bottom_;
    QCheckBox* straightArcs_;
    QCheckBox* alignRight_;
    QCheckBox* crossDeduct_;
    QCheckBox* jointStirrups_;
    QComboBox* jointStirrupLap_;
    QCheckBox* separatePour_;
    QComboBox* separateLength_;
    QRadioButton* pourNow_;
    QRadioButton* pourLater_;
    QPushButton* insertDrawings_;
};

} // namespace kestrane
