/// The page "스캔옵션" of the girder scan: the rules by which the building's girders are recognised in a
/// plan.
#pragma once

#include "settings/member_scan_options.h"
#include "widgets/dialogs/option_page.h"

class QLineEdit;
class QPushButton;

namespace kestrane {

class BuildingObject;
class CSetColorButton;

class CRbGirderScanOptDlg : public OptionPage {
    Q_OBJECT

public:
    /// Works on a copy of the building's girder options; applying stores a changed copy with the building.
    explicit CRbGirderScanOptDlg(BuildingObject& building, QWidget* parent = nullptr);

    /// The page's own copy, which the member page of the scan shows and edits too.
    MemberScanOptions& Options() { return options_; }
    /// Shows the copy again, as after the member page changed it.
    void ShowOptions();

    bool Apply() override;

signals:
    /// The user chose another recognition colour here.
    void ColorChanged(int index);

private:
    void ReadOptions();
    void OnReset();

    BuildingObject& building_;
    MemberScanOptions options_;
    QLineEdit* pointTolerance_;
    QLineEdit* angleTolerance_;
    QLineEdit* largeLetters_;
    QLineEdit* smallLetters_;
    QLineEdit* range_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    CSetColorButton* color_;
    QPushButton* reset_;
};

} // namespace kestrane
