/// The subcontractor account dialog "Team Member": a partner company's login with its partner type, password,
/// rights and note. It edits the copy it is given and keeps a typed password apart; its owner writes both to
/// the server after OK.
#pragma once

#include "server/site_server_data.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kestrane {

inline constexpr int kMaxPartnerNoteLength = 20;

class CSetWorkerSubConDlg : public FormDialog {
    Q_OBJECT

public:
    CSetWorkerSubConDlg(SiteServerData& data, WorkerRow& account, QWidget* parent = nullptr);

    /// The typed password; empty keeps the stored one.
    const QString& Password() const { return password_; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void UpdateOk();
    void ReadBack();
    bool Refuse(const QString& text, QLineEdit* box);

    SiteServerData& data_;
    WorkerRow& account_;
    QString password_;
    bool exists_ = false;
    /// The accounts and guests as the dialog opened, for the login-ID check.
    WorkerList accounts_;

    QComboBox* type_;
    QLineEdit* login_;
    QLineEdit* passwordBox_;
    QCheckBox* total_;
    QCheckBox* inspection_;
    QCheckBox* delivery_;
    QLineEdit* note_;
};

} // namespace kestrane
