/// "폭고정근 일괄설정": the building's settings of the width-fixing bars of girders, and how the list page
/// makes them anew for every girder type. Lengths are millimetres.
#pragma once

#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kestrane {

class StdSettingsDB;

class CSetWFixAutoDlg : public FormDialog {
    Q_OBJECT

public:
    /// OK writes the bar size, the spacing, the counts and the heights into `settings`.
    CSetWFixAutoDlg(StdSettingsDB& settings, QWidget* parent = nullptr);

    // After OK.
    /// 0 for the default size.
    int supportDiameter = 0;
    bool straightSupport = false;
    bool onlyWithThreeBars = false;

    /// The counts as the settings keep them: negated while the bars go by spacing; by count a 0 becomes
    /// the usual count.
    static std::pair<int, int> StoredCounts(int endCount, int middleCount, bool byCount);

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ReadControls();
    void FillControls();

    StdSettingsDB& settings_;
    int diameter_ = 0;
    int spacing_ = 0;
    int height_ = 0;
    int clearance_ = 0;
    int endCount_ = 0;
    int middleCount_ = 0;
    bool byCount_ = false;

    QComboBox* diameterList_;
    QLineEdit* spacingEdit_;
    QLineEdit* heightEdit_;
    QLineEdit* clearanceEdit_;
    QComboBox* endCountList_;
    QComboBox* middleCountList_;
    QRadioButton* bySpacingRadio_;
    QRadioButton* byCountRadio_;
    QCheckBox* straightCheck_;
    QComboBox* supportList_;
    QCheckBox* threeBarsCheck_;
};

} // namespace kestrane
