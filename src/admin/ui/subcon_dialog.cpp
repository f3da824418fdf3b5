#include "admin/ui/subcon_dialog.h"

#include "admin/accounts.h"
#include "admin/ui/admin_pictures.h"
#include "base/account_rules.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace kestrane {

CSetWorkerSubConDlg::CSetWorkerSubConDlg(SiteServerData& data, WorkerRow& account, QWidget* parent)
    : FormDialog(LabelText("Team Member"), parent), data_(data), account_(account),
      type_(MakeList("type", GetPartnerTypeTexts())), login_(MakeEdit("login", 20)),
      passwordBox_(MakeEdit("password", 20)), total_(MakeCheck("total", u"총물량 정보"_s)),
      inspection_(MakeCheck("inspection", u"검수확인 정보"_s)),
      delivery_(MakeCheck("delivery", u"입고확정 정보"_s)), note_(MakeEdit("note", 20))
{
    passwordBox_->setEchoMode(QLineEdit::Password);
    SetContent(Row({MakePicture("picture", DrawMemberPicture()),
                    Form({{u"협력사 모드 :"_s, type_},
                          {u"아이디 (LOGIN ID) :"_s, login_},
                          {u"암호 (LOGIN PW) :"_s, passwordBox_},
                          {u"옵션 :"_s, Column({total_, inspection_, delivery_})},
                          {u"비고 :"_s, note_}})}));
    exists_ = account_.id != 0 && data_.workers.Find(account_.id) != nullptr;
    accounts_ = data_.workers;
    accounts_.insert(accounts_.end(), data_.guests.begin(), data_.guests.end());
}

void CSetWorkerSubConDlg::OnInitDialog()
{
    OkButton()->setEnabled(exists_);
    const int type = account_.name.toInt();
    type_->setCurrentIndex(type >= 1 && type <= kPartnerTypeCount ? type - 1 : kPartnerTypeCount - 1);
    login_->setText(account_.loginId);
    passwordBox_->clear();
    note_->setText(account_.email);
    const PartnerRights rights = ReadPartnerRights(account_);
    total_->setChecked(rights.total);
    inspection_->setChecked(rights.inspection);
    delivery_->setChecked(rights.delivery);
    login_->setFocus();
    login_->selectAll();
    for (QLineEdit* edit : {login_, passwordBox_})
        connect(edit, &QLineEdit::textChanged, this, &CSetWorkerSubConDlg::UpdateOk);
}

void CSetWorkerSubConDlg::UpdateOk()
{
    if (exists_)
        return;
    ReadBack();
    OkButton()->setEnabled(!account_.loginId.isEmpty() && !password_.isEmpty());
}

void CSetWorkerSubConDlg::ReadBack()
{
    account_.name = QString::number(type_->currentIndex() + 1);
    account_.loginId = login_->text();
    password_ = passwordBox_->text();
    account_.email = note_->text();
    SetGuestPermissions(account_, total_->isChecked(), inspection_->isChecked(), delivery_->isChecked());
}

bool CSetWorkerSubConDlg::Refuse(const QString& text, QLineEdit* box)
{
    ShowWarning(this, kProgramCaption, text);
    box->setFocus();
    box->selectAll();
    return false;
}

bool CSetWorkerSubConDlg::Validate()
{
    ReadBack();
    if (account_.loginId.isEmpty() || (password_.isEmpty() && !exists_))
        return false;
    if (account_.email.size() > kMaxPartnerNoteLength)
        return Refuse(u"The length of the [note] must be less than 20."_s, note_);
    const bool passwordValid = password_.isEmpty()
                                   ? account_.passwordValid
                                   : IsValidPassword(password_, kMinPasswordLength, kMaxAccountTextLength);
    if (!passwordValid)
        return Refuse(GetMessageText(Message::PasswordRule), passwordBox_);
    for (const WorkerRow& other : accounts_)
        if (other.id != account_.id && other.loginId.compare(account_.loginId, Qt::CaseInsensitive) == 0)
            return Refuse(GetMessageText(Message::IdUnavailable), login_);
    if (IsLoginIdTakenOnOtherServer(data_, account_.loginId))
        return Refuse(GetMessageText(Message::IdUnavailable), login_);
    return true;
}

} // namespace kestrane
