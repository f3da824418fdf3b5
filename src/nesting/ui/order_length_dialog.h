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
    /// With `offerToEdit` it asks whether the order lengths are to be set, a moment after it first has the
    /// keyboard.
    CBarOrderLenDlg(WovProjectData& project, const CBarDB& barDb, bool offerToEdit, QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    void OfferToEdit();
    bool Validate() override;
    bool CheckOrderLengths();
    std::vector<WovBarKey> Cut();

    WovProjectData& project_;
    WovCutRun run_;
    CProjectSubDlg* panel_;
    QProgressBar* progress_;
    bool offerPending_ = false;
};

} // namespace kestrane
