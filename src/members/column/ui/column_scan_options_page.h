/// The page "스캔옵션" of the column scan: the rules by which the building's columns are recognised.
#pragma once

#include "settings/member_scan_options.h"
#include "widgets/dialogs/option_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrane {

class BuildingObject;
class CSetColorButton;

class CRbColumnScanOptDlg : public OptionPage {
    Q_OBJECT

public:
    /// Works on a copy of the building's column options; applying stores a changed copy with the building.
    explicit CRbColumnScanOptDlg(BuildingObject& building, QWidget* parent = nullptr);

    /// The page's own copy, which the member page of the scan shows and edits too.
    MemberScanOptions& Options() { return options_; }
    /// Shows the copy again, as after the member page changed it.
    void ShowOptions();

    bool Apply() override;

private:
    void ReadOptions();
    void OnReset();

    BuildingObject& building_;
    MemberScanOptions options_;
    CSetColorButton* color_;
    QLineEdit* angleTolerance_;
    QLineEdit* pointTolerance_;
    QLineEdit* keywords_;
    QLineEdit* range_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    QComboBox* longSideRatio_;
    QPushButton* reset_;
};

} // namespace kestrane
