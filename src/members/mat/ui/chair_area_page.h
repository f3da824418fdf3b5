/// The page "우마" of the sheet "배근속성": the chair bars of a chair area, their size, spacings, count and
/// shape lengths, and the height L2 that the region and the rebar area under it give.
#pragma once

#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class RbFSlab;
class RbRChPoly;

class CRbRChPolyDlg : public OptionPage {
    Q_OBJECT

public:
    /// Edits `area` in place; for several areas, a merged record with their differences unset.
    CRbRChPolyDlg(const RbFSlab& rebar, RbRChPoly& area, QWidget* parent = nullptr);

    bool Store() override;

private:
    void ShowArea();
    void ReadArea();
    /// Read, then `change`, then shown again.
    void Change(const std::function<void()>& change = {});

    const RbFSlab& rebar_;
    RbRChPoly& area_;
    QComboBox* diameter_;
    QComboBox* spacingX_;
    QComboBox* spacingY_;
    QCheckBox* countGiven_;
    QLineEdit* count_;
    QLineEdit* lengthA_;
    QLineEdit* lengthC_;
    QLineEdit* lengthE_;
    QLineEdit* thickness_;
    QLineEdit* topCover_;
    QLineEdit* bottomCover_;
    QLineEdit* topBar_;
    QLineEdit* bottomBar_;
    QComboBox* topLayers_;
    QComboBox* bottomLayers_;
    QCheckBox* heightGiven_;
    QLineEdit* height_;
    QLabel* computed_;
    bool filling_ = false;
};

} // namespace kestrane
