/// The tab "부재정보" of the girder rebar sheet: the schedule data of the span selected in the host's list,
/// its section, and the widths and outer ends of the girder's two ends. Lengths are millimetres.
#pragma once

#include "members/girder/ui/girder_detail_tabs.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CRbGirderSub1Dlg;
class KtDrawRect;
struct MbGirderType;

class CRbGirderSub10Dlg : public GirderTabPage {
    Q_OBJECT

public:
    explicit CRbGirderSub10Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    /// The widths and outer ends are applied as they are edited, never with the sheet.
    void ResetPage() override { inLoad_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const MbGirderType* GetShownType() const;
    void ShowType(const MbGirderType* type);
    void ShowBars(const MbGirderType* type);
    void ShowEndsOfMultiEdit();
    void ShowEnds();
    void DrawSection(const MbGirderType* type);
    void ApplyEnds();
    void OnOuterEndClicked();
    void OnWidthEdited();
    void AskWidth(QLineEdit& edit, const QString& caption);

    CRbGirderSub1Dlg& host_;
    bool inLoad_ = false;

    KtDrawRect* section_;
    QLineEdit* mark_;
    QLineEdit* width_;
    QLineEdit* depth_;
    QLineEdit* floors_;
    QComboBox* mainGrade_;
    QComboBox* mainDiameter_;
    QComboBox* sideGrade_;
    QComboBox* sideDiameter_;
    QComboBox* stirrupGrade_;
    QComboBox* stirrupDiameter_;
    QComboBox* innerSpacing_;
    QComboBox* centreSpacing_;
    QComboBox* outerSpacing_;
    QLineEdit* sideCount_;
    QGroupBox* leftEnd_;
    QLabel* leftWidthLabel_;
    QLineEdit* leftWidth_;
    QCheckBox* leftOuter_;
    QGroupBox* rightEnd_;
    QLabel* rightWidthLabel_;
    QLineEdit* rightWidth_;
    QCheckBox* rightOuter_;
};

} // namespace kestrane
