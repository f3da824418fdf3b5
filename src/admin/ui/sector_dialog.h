/// The company dialog "Sector": a company's name, disk quota, allowances of sites and users, shape-code
/// choice, note and logo time. It edits the row it is given; its owner writes it to the server after OK.
#pragma once

#include "server/admin_rows.h"
#include "widgets/forms/form_dialog.h"

class QComboBox;
class QLineEdit;

namespace kestrane {

class CSetSectorDlg : public FormDialog {
    Q_OBJECT

public:
    CSetSectorDlg(CompanyRow& company, QWidget* parent = nullptr);

    /// The quotas that the disk box offers.
    static const QStringList& QuotaChoices();

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    CompanyRow& company_;
    QLineEdit* name_;
    QComboBox* disk_;
    QLineEdit* sites_;
    QLineEdit* users_;
    QComboBox* shapes_;
    QLineEdit* note_;
    QLineEdit* logoTime_;
};

} // namespace kestrane
