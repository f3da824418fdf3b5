#include "admin/ui/worker_dialog.h"

#include "admin/accounts.h"
#include "admin/ui/admin_pictures.h"
#include "base/account_rules.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/program_language.h"
#include "server/table_record.h"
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

namespace {

const QString kManagerName = u"관리자"_s;
const QString kManagerWorkerName = u"관리자 + 작업자"_s;
const QString kHiddenLogin = u"******"_s;
constexpr int kLeftStatus = 0;
constexpr int kWorkingStatus = 1;
constexpr QChar kOrderSeparator = u'=';

struct UpdateOrder {
    int value;
    QStringView text;
};
constexpr UpdateOrder kUpdateOrders[] = {
    {0, u"0=No Update"}, {1, u"1=Update EXE"}, {2, u"2=Update CAD"}, {999, u"999=Auto Off"}};

bool IsWorkerKind(UserKind kind)
{
    return kind == UserKind::Member || kind == UserKind::Leader;
}

/// The kind of a name of the kind box; none for another text.
std::optional<UserKind> KindOfName(const QString& name)
{
    for (const UserKind kind :
         {UserKind::Member, UserKind::Leader, UserKind::Manager, UserKind::Supervisor, UserKind::Admin})
        if (GetUserKindName(kind) == name)
            return kind;
    return std::nullopt;
}

/// Selects the entry of the text, adding it for display when the list lacks it.
void SelectOrAdd(QComboBox* box, const QString& text)
{
    int index = box->findText(text);
    if (index < 0) {
        box->addItem(text);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

} // namespace

CSetWorkerDlg::CSetWorkerDlg(SiteServerData& data, WorkerRow& account, QWidget* parent)
    : FormDialog(u"사용자 정보"_s, parent), data_(data), account_(account),
      picture_(MakePicture("picture", DrawMemberPicture())), name_(MakeEdit("name", 20)),
      login_(MakeEdit("login", 20)), passwordBox_(MakeEdit("password", 20)), kind_(MakeList("kind")),
      affiliation_(MakeList("affiliation")), status_(MakeList("status", {u"퇴사"_s, u"근무"_s})),
      email_(MakeEdit("email", 20)), note_(MakeEdit("note", 20)),
      managerWorker_(MakeCheck("managerWorker", kManagerWorkerName)), updateOrder_(MakeList("updateOrder"))
{
    passwordBox_->setEchoMode(QLineEdit::Password);
    SetContent(Row({picture_, Form({{u"성명 (USER NAME) :"_s, name_},
                                    {u"아이디 (LOGIN ID) :"_s, login_},
                                    {u"암호 (LOGIN PW) :"_s, passwordBox_},
                                    {u"구분 :"_s, kind_},
                                    {u"소속 :"_s, affiliation_},
                                    {u"사용자 모드 :"_s, status_},
                                    {LabelText("E-MAIL :"), email_},
                                    {u"비고 :"_s, note_},
                                    {{}, managerWorker_},
                                    {{}, updateOrder_}})}));
    openedCompany_ = account_.companyId;
    own_ = account_.id != 0 && account_.id == data_.user.id;
    exists_ = account_.id != 0 && data_.workers.Find(account_.id) != nullptr;
    accounts_ = data_.workers;
    accounts_.insert(accounts_.end(), data_.guests.begin(), data_.guests.end());
    for (const UpdateOrder& order : kUpdateOrders)
        updateOrder_->addItem(TranslateLines(kLabelContext, order.text.toString()));
}

bool CSetWorkerDlg::IsViewerWorker() const
{
    return IsWorkerKind(GetUserKind(data_.user)) && !IsOperator(data_.user);
}

int CSetWorkerDlg::CompanyOfAccount() const
{
    return account_.companyId != 0 ? account_.companyId : data_.currentCompanyId;
}

void CSetWorkerDlg::OnInitDialog()
{
    managerWorker_->hide();
    updateOrder_->hide();
    kind_->addItems({GetUserKindName(UserKind::Member), GetUserKindName(UserKind::Leader)});
    const UserKind kind = GetUserKind(account_);
    if (IsOperator(account_)) {
        kind_->clear();
        kind_->setEnabled(false);
    } else if (kind == UserKind::Manager) {
        kind_->clear();
        kind_->addItem(account_.teamId == kManagerWorkerTeam ? kManagerWorkerName : kManagerName);
        kind_->setCurrentIndex(0);
        OnKindChanged();
        managerWorker_->setChecked(account_.teamId == kManagerWorkerTeam);
    } else {
        kind_->setCurrentIndex(std::min(static_cast<int>(kind), kind_->count() - 1));
        OnKindChanged();
    }
    ApplyRights();
    if (IsOperator(data_.user) && (IsWorkerKind(kind) || account_.teamId == kManagerWorkerTeam))
        updateOrder_->show();
    FillFields();
    connect(kind_, &QComboBox::currentIndexChanged, this, &CSetWorkerDlg::OnKindChanged);
    for (QLineEdit* edit : {name_, login_, passwordBox_})
        connect(edit, &QLineEdit::textChanged, this, &CSetWorkerDlg::UpdateOk);
    connect(affiliation_, &QComboBox::currentIndexChanged, this, &CSetWorkerDlg::UpdateOk);
    connect(status_, &QComboBox::currentIndexChanged, this,
            [this](int index) { account_.userMode = index == kWorkingStatus ? 1 : 0; });
    filled_ = true;
    UpdateOk();
}

void CSetWorkerDlg::ApplyRights()
{
    if (!IsViewerWorker())
        return;
    kind_->setEnabled(false);
    affiliation_->setEnabled(false);
    status_->setEnabled(false);
    if (own_)
        return;
    for (QLineEdit* edit : {name_, login_, passwordBox_, email_, note_})
        edit->setReadOnly(true);
    OkButton()->setEnabled(false);
}

void CSetWorkerDlg::FillFields()
{
    name_->setText(account_.name);
    const bool showLogin =
        own_ || data_.UserKindIs(static_cast<int>(UserKind::Leader), static_cast<int>(UserKind::Manager));
    login_->setText(showLogin ? account_.loginId : kHiddenLogin);
    passwordBox_->clear();
    email_->setText(account_.email);
    note_->setText(account_.reserve);
    status_->setCurrentIndex(account_.userMode > 0 ? kWorkingStatus : kLeftStatus);
    if (IsOperator(data_.user)) {
        const QString prefix = QString::number(account_.regEnd) + kOrderSeparator;
        int index = -1;
        for (int i = 0; i < updateOrder_->count() && index < 0; ++i)
            if (updateOrder_->itemText(i).startsWith(prefix))
                index = i;
        if (index < 0) {
            updateOrder_->addItem(prefix);
            index = updateOrder_->count() - 1;
        }
        updateOrder_->setCurrentIndex(index);
    }
}

void CSetWorkerDlg::OnKindChanged()
{
    if (const std::optional<UserKind> kind = KindOfName(kind_->currentText()))
        account_.kind = ReplaceUserKind(account_.kind, *kind);
    const UserKind kind = GetUserKind(account_);
    affiliation_->setEnabled(
        data_.UserKindIs(static_cast<int>(UserKind::Leader), static_cast<int>(UserKind::Manager)) &&
        (IsWorkerKind(kind) || kind == UserKind::Manager));
    managerWorker_->hide();
    affiliation_->blockSignals(true);
    affiliation_->clear();
    if (kind == UserKind::Supervisor || kind == UserKind::Admin) {
        affiliation_->setCurrentIndex(-1);
        managerWorker_->show();
    } else if (kind == UserKind::Manager) {
        FillCompanies();
        managerWorker_->setVisible(IsOperator(data_.user));
    } else {
        FillTeams();
    }
    affiliation_->blockSignals(false);
    if (filled_)
        UpdateOk();
}

void CSetWorkerDlg::FillCompanies()
{
    for (const CompanyRow& company : data_.companies)
        if (data_.currentCompanyId == 0 || company.id == data_.currentCompanyId)
            affiliation_->addItem(company.name, company.id);
    const CompanyRow* own = data_.FindCompany(account_.companyId);
    const int index = affiliation_->findData(account_.companyId);
    if (index >= 0)
        affiliation_->setCurrentIndex(index);
    else if (own)
        SelectOrAdd(affiliation_, own->name);
}

void CSetWorkerDlg::FillTeams()
{
    for (const TeamRow* team : data_.teams.OfCompany(CompanyOfAccount()))
        affiliation_->addItem(FormatTeamName(team->num), team->id);
    const int index = affiliation_->findData(account_.teamId);
    if (index >= 0)
        affiliation_->setCurrentIndex(index);
    else if (const TeamRow* team = data_.teams.Find(account_.teamId))
        SelectOrAdd(affiliation_, FormatTeamName(team->num));
}

void CSetWorkerDlg::UpdateOk()
{
    if (!filled_ || exists_)
        return;
    ReadBack();
    OkButton()->setEnabled(!account_.name.isEmpty() && !account_.loginId.isEmpty() && !password_.isEmpty() &&
                           (IsOperator(account_) || affiliation_->currentIndex() >= 0));
}

void CSetWorkerDlg::ReadBack()
{
    account_.email = email_->text();
    account_.reserve = note_->text();
    if (!name_->isReadOnly())
        account_.name = name_->text();
    if (!login_->isReadOnly() && login_->text() != kHiddenLogin)
        account_.loginId = login_->text();
    if (!passwordBox_->isReadOnly())
        password_ = passwordBox_->text();
    if (IsOperator(data_.user) && updateOrder_->isVisible())
        account_.regEnd = updateOrder_->currentText().section(kOrderSeparator, 0, 0).toInt();
}

bool CSetWorkerDlg::Refuse(const QString& text, QLineEdit* box)
{
    ShowWarning(this, kProgramCaption, text);
    if (box) {
        box->setFocus();
        box->selectAll();
    }
    return false;
}

bool CSetWorkerDlg::Validate()
{
    ReadBack();
    // A password is present when one is typed or the account has one stored.
    if (account_.name.isEmpty() || account_.loginId.isEmpty() || (password_.isEmpty() && !exists_))
        return false;
    const bool passwordValid = password_.isEmpty()
                                   ? account_.passwordValid
                                   : IsValidPassword(password_, kMinPasswordLength, kMaxAccountTextLength);
    if (!passwordValid)
        return Refuse(GetMessageText(Message::PasswordRule), passwordBox_);
    for (QLineEdit* box : {name_, note_, email_})
        if (box->text().size() > kMaxAccountFieldLength)
            return Refuse(u"The length of the Text must be less than 30."_s, box);
    if (GetUserKind(account_) == UserKind::Manager && !exists_ && !IsOperator(data_.user))
        return Refuse(u"관리자는 SA가 생성할 수 있습니다."_s, nullptr);
    if (!login_->isReadOnly() && !CheckLoginId())
        return false;
    if (IsOperator(account_))
        return true;
    return GetUserKind(account_) == UserKind::Manager ? TakeManager() : TakeWorker();
}

bool CSetWorkerDlg::CheckLoginId()
{
    if (!IsValidAccountText(account_.loginId, kMinLoginIdLength, kMaxAccountTextLength))
        return Refuse(GetMessageText(Message::IdRule), login_);
    if (IsLoginIdTakenHere(data_, account_.loginId, account_.id) ||
        IsLoginIdTakenOnOtherServer(data_, account_.loginId))
        return Refuse(GetMessageText(Message::IdUnavailable), login_);
    return true;
}

bool CSetWorkerDlg::TakeManager()
{
    // A company name added for display only is no choice.
    const QVariant company = affiliation_->currentData();
    if (!company.isValid())
        return false;
    account_.kind = ReplaceUserKind(account_.kind, UserKind::Manager);
    account_.teamId = managerWorker_->isChecked() ? kManagerWorkerTeam : 0;
    account_.companyId = company.toInt();
    return true;
}

bool CSetWorkerDlg::TakeWorker()
{
    const UserKind kind = GetUserKind(account_);
    if (IsWorkerKind(kind) && affiliation_->currentIndex() < 0)
        return Refuse(u"소속을 설정하십시오"_s, nullptr);
    const QVariant team = affiliation_->currentData();
    if (!team.isValid())
        return false;
    const int teamId = team.toInt();
    if (kind == UserKind::Leader) {
        for (const WorkerRow& other : accounts_)
            if (other.id != account_.id && other.teamId == teamId && GetUserKind(other) == UserKind::Leader)
                return Refuse(u"팀장이 중복되었습니다."_s, nullptr);
        account_.kind = ReplaceUserKind(account_.kind, UserKind::Leader);
    } else {
        account_.kind = ReplaceUserKind(account_.kind, UserKind::Member);
        account_.companyId = openedCompany_;
    }
    account_.teamId = teamId;
    return true;
}

} // namespace kestrane
