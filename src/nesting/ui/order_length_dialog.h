/// The dialog of the optimisation command: on OK it stores the order lengths and cuts all bar classes.
#pragma once

#include "nesting/cut_run.h"
#include "widgets/forms/form_dialog.h"

class QProgressBar;

namespace kestrane {

class CBarDB;
class CProjectSubDlg;

class CBarOrderLenDlg : public FormDialog {
public:
    /// With `offerToEdit` it soon asks whether the order lengths are to be set.
    CBarOrderLenDlg(WovProjectData& project, const CBarDB& barDb, bool offerToEdit, QWidget* parent);

private:
    bool Validate() override;
    bool CheckOrderLengths();
    std::vector<WovBarKey> Cut();

    WovProjectData& project_;
    WovCutRun run_;
    CProjectSubDlg* panel_;
    QProgressBar* progress_;
};

} // namespace kestrane
