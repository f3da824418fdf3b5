/// The region dialog "부재속성": the code, level, thickness, Fck and foundation type of one region of a mat
/// or flat slab, or of several merged into one edit buffer, and for a region being added the form of the
/// steps round it.
#pragma once

#include "base/member_kind.h"
#include "members/mat/mat_region.h"
#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CRbFlatRegionDlg : public OptionPage {
    Q_OBJECT

public:
    CRbFlatRegionDlg(XREGION& region, MemberKind kind, QWidget* parent = nullptr);

    bool Check() override;
    bool Store() override;

private:
    void ShowRegion();
    void ShowTemplate();
    /// The code, levels, Fck and foundation type from the controls into the working copy.
    /// False after telling the user which field is wrong.
    bool CheckControls();
    void ReadControls();
    void ReadTemplate();
    void SetWidthByFactor(double factor);
    bool IsMat() const { return kind_ == MemberKind::Mat; }

    XREGION& region_;
    MemberKind kind_;
    XREGION edit_;
    QLineEdit* name_;
    QComboBox* fck_;
    QLabel* fckNote_;
    QLineEdit* top_;
    QLabel* thicknessLabel_;
    QLineEdit* thickness_;
    QLabel* foundationLabel_;
    QComboBox* foundation_;
    QGroupBox* boundary_;
    QCheckBox* haunch_;
    QLineEdit* width_;
    QLabel* stepPicture_;
};

/// The region dialog as the only page of a sheet titled with the kind's name. The region carries the
/// member's Fck in and out. True on OK.
bool ShowRegionDialog(XREGION& region, MemberKind kind, QWidget* parent);

} // namespace kestrane
