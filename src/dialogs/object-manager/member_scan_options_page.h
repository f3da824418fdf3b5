/// The page "스캔옵션" of a member kind's scan: the rules by which the building's members of that kind are
/// recognised in a plan, laid out by the form that the kind registered.
#pragma once

#include "dialogs/object-manager/member_scan_forms.h"
#include "widgets/dialogs/option_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kestrane {

class BuildingObject;
class CSetColorButton;

class CRbScanOptDlg : public OptionPage {
    Q_OBJECT

public:
    /// Works on a copy of the building's options of the kind, whose form must be registered; applying
    /// stores a changed copy with the building.
    CRbScanOptDlg(BuildingObject& building, MemberKind kind, QWidget* parent = nullptr);

    /// The page's own copy, which the member page of the scan shows and edits too.
    MemberScanOptions& Options() { return options_; }
    /// Shows the copy again, as after the member page changed it.
    void ShowOptions();

    bool Check() override;
    bool Store() override;

signals:
    /// The user chose another recognition colour here.
    void ColorChanged(int index);

private:
    QLayout* MakeKindOptions();
    void ReadOptions();
    void OnReset();
    MemberScanOptions& Stored();

    BuildingObject& building_;
    const MemberScanForm form_;
    MemberScanOptions options_;
    CSetColorButton* color_;
    QLineEdit* angleTolerance_;
    QLineEdit* pointTolerance_;
    QLineEdit* keywords_;
    /// Only in the girder form.
    QLineEdit* beamKeywords_ = nullptr;
    QLineEdit* range_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    /// Only in the outline form.
    QComboBox* longSideRatio_ = nullptr;
    QPushButton* reset_;
};

/// Asks for the letters of the marks that the scan looks for, starting from `current`, into `letters` of the
/// page's options, which it then shows; false when the user cancels.
bool EditScanLetters(QWidget* parent, CRbScanOptDlg& options, QString MemberScanOptions::*letters,
                     const QString& caption, const QString& current);

/// Selects the scan options in the sheet that holds `page`, or the sheet's last page where they are not.
void SelectScanOptionsPage(QWidget& page, const CRbScanOptDlg* options);

} // namespace kestrane
