/// The user information dialog "사용자 정보": an account's name, login ID, password, kind, team or company,
/// working status, e-mail and note, and for operators its update order. It edits the copy it is given and
/// keeps a typed password apart; its owner writes both to the server after OK.
#pragma once

#include "server/site_server_data.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

inline constexpr int kMaxAccountFieldLength = 30;

class CSetWorkerDlg : public FormDialog {
    Q_OBJECT

public:
    CSetWorkerDlg(SiteServerData& data, WorkerRow& account, QWidget* parent = nullptr);

    /// The typed password; empty keeps the stored one.
    const QString& Password() const { return password_; }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    void ApplyRights();
    void FillFields();
    void OnKindChanged();
    void FillCompanies();
    void FillTeams();
    void UpdateOk();
    void ReadBack();
    bool Refuse(const QString& text, QLineEdit* box);
    bool CheckLoginId();
    bool TakeManager();
    bool TakeWorker();
    bool IsViewerWorker() const;
    int CompanyOfAccount() const;

    SiteServerData& data_;
    WorkerRow& account_;
    QString password_;
    int openedCompany_ = 0;
    bool own_ = false;
    bool exists_ = false;
    bool filled_ = false;
    /// The accounts and guests as the dialog opened, for the team-leader rule.
    WorkerList accounts_;

    QLabel* picture_;
    QLineEdit* name_;
    QLineEdit* login_;
    QLineEdit* passwordBox_;
    QComboBox* kind_;
    QComboBox* affiliation_;
    QComboBox* status_;
    QLineEdit* email_;
    QLineEdit* note_;
    QCheckBox* managerWorker_;
    QComboBox* updateOrder_;
};

} // namespace kestrane
