#include "dialogs/system-settings/password_change_dialog.h"

#include "base/account_rules.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kPasswordCharacters = 16;
constexpr QStringView kCurrentPasswordMissingText = u"현재 암호를 입력하십시오.";
constexpr QStringView kWrongCurrentPasswordText = u"현재 암호가 틀렸습니다.";
constexpr QStringView kPasswordNotChangedText = u"암호를 변경하지 못했습니다.";

QLineEdit* MakePasswordEdit(const char* name)
{
    QLineEdit* edit = MakeEdit(name, kPasswordCharacters);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

PasswordChangeDialog::PasswordChangeDialog(Sender send, QWidget* parent)
    : FormDialog(u"암호 변경"_s, parent), send_(std::move(send)), current_(MakePasswordEdit("current")),
      password_(MakePasswordEdit("password")), confirm_(MakePasswordEdit("confirm"))
{
}

void PasswordChangeDialog::OnInitDialog()
{
    SetContent(Form({{u"현재 암호 : "_s, current_}, {u"새 암호 : "_s, password_}, {u"암호확인 : "_s, confirm_}}));
    current_->setFocus();
}

bool PasswordChangeDialog::Validate()
{
    if (current_->text().isEmpty()) {
        Refuse(kCurrentPasswordMissingText.toString(), current_);
        return false;
    }
    const QString password = password_->text();
    if (!IsValidPassword(password, kMinPasswordLength, kMaxAccountTextLength)) {
        confirm_->clear();
        Refuse(GetMessageText(Message::PasswordRule), password_);
        return false;
    }
    if (confirm_->text() != password) {
        Refuse(u"Wrong !"_s, confirm_);
        return false;
    }
    const PasswordChangeReply reply = send_(current_->text(), password);
    switch (reply.result) {
    case PasswordChangeResult::Changed:
        return true;
    case PasswordChangeResult::WrongCurrent:
        Refuse(kWrongCurrentPasswordText.toString(), current_);
        return false;
    case PasswordChangeResult::Refused:
        break;
    }
    // The server did not take it: what was typed stays for another try.
    ShowMessageBoxAt(this, kProgramCaption, u"%1\n%2"_s.arg(kPasswordNotChangedText, reply.reason),
                     MessageIcon::Error);
    return false;
}

void PasswordChangeDialog::Refuse(const QString& reason, QLineEdit* field)
{
    ShowMessageBoxAt(this, kProgramCaption, reason, MessageIcon::Warning);
    field->clear();
    field->setFocus();
}

} // namespace kestrane
