/// The period chooser "기간지정": a start and an end date, each with a button that sets it to today.
#pragma once

#include "base/time_text.h"
#include "widgets/forms/form_dialog.h"

class QDateTimeEdit;

namespace kestrane {

class KtButtonST;

class CSetDateDlg : public FormDialog {
    Q_OBJECT

public:
    explicit CSetDateDlg(QWidget* parent = nullptr);

    /// Owned by the caller, set before the run; OK writes both. A time of 0 or less shows today.
    UnixTime* start = nullptr;
    UnixTime* end = nullptr;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    QDateTimeEdit* startDate_;
    QDateTimeEdit* endDate_;
    KtButtonST* startToday_;
    KtButtonST* endToday_;
};

} // namespace kestrane
