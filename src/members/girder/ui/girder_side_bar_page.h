/// The tab "측면근" of the girder rebar sheet: how the side bars of a deep girder end at its two ends, their
/// one lap length, and their order, start and rounding lengths. Lengths are millimetres.
#pragma once

#include "members/girder/ui/girder_bar_end_editor.h"
#include "members/girder/ui/girder_detail_tabs.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CRbGirderSub1Dlg;
class RbGirder;

class CRbGirderSub12Dlg : public GirderTabPage {
    Q_OBJECT

public:
    explicit CRbGirderSub12Dlg(CRbGirderSub1Dlg& host);

    void LoadPage() override;
    void ApplyPage() override;
    void ResetPage() override { inLoad_ = false; }

private:
    void LoadValues();
    void ShowPictures(bool force);
    /// The lap and the order, start and rounding lengths; false, telling the user and keeping the old ones,
    /// for a lap not shorter than the order length.
    bool ApplyLapAndLengths(RbGirder& girder);
    int GetStandardHook(int span) const;

    void OnChanged(bool pictures);
    void OnEdited();
    void OnOrderLengthChosen(QComboBox& chosen);

    CRbGirderSub1Dlg& host_;
    bool inLoad_ = false;

    QLabel* leftPicture_;
    QLabel* rightPicture_;
    GirderBarEndEditor leftEnd_;
    GirderBarEndEditor rightEnd_;
    QLineEdit* lap_;
    QCheckBox* userLap_;
    QComboBox* orderLength_;
    QComboBox* startLength_;
    QComboBox* rounding_;
};

} // namespace kestrane
