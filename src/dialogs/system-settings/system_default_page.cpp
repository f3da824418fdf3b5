#include "dialogs/system-settings/system_default_page.h"

#include "dialogs/system-settings/password_change_dialog.h"

#include "base/account_rules.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "platform/folders.h"
#include "platform/program_language.h"
#include "platform/shell.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// What the password edit shows in place of the password.
const QString kPasswordMask = u"******"_s;
constexpr QStringView kPasswordChangedText = u"변경했습니다.";
/// The keys the hotkeys take when the user switches one on without choosing: F1 and F5.
constexpr int kUploadManagerFallback = kFirstFunctionKey;
constexpr int kProgramFallback = kFirstFunctionKey + 4;

QStringList FunctionKeyNames()
{
    QStringList names;
    for (int key = 1; key <= kFunctionKeyCount; ++key)
        names << u"F%1"_s.arg(key);
    return names;
}

void ShowHotkey(QCheckBox* on, QComboBox* list, int code)
{
    on->setChecked(code != 0);
    list->setCurrentIndex(code >= kFirstFunctionKey && code < kFirstFunctionKey + kFunctionKeyCount
                              ? code - kFirstFunctionKey
                              : -1);
}

QString LabelText(const QString& label)
{
    return label.trimmed().remove(u':').trimmed();
}

} // namespace

int CSetSysDefaultDlg::HotkeyCode(bool on, int index, int fallback)
{
    if (!on)
        return 0;
    return index < 0 ? fallback : kFirstFunctionKey + index;
}

CSetSysDefaultDlg::CSetSysDefaultDlg(SystemDefaultsHost& host, DrawingEnvironment& environment,
                                     QWidget* parent)
    : OptionPage(parent), host_(host), environment_(environment), workFolder_(MakeEdit("workFolder", 0)),
      browseWorkFolder_(MakeButton("browseWorkFolder", u"..."_s)),
      uploadBuildings_(MakeCheck("uploadBuildings", u"BUILDING DB 서버 업로드"_s)),
      siteListCheck_(MakeCheck("siteListMode", u"현장목록 => 리스트 모드"_s)),
      viewerPreviewCheck_(MakeCheck("viewerPreview", u"Vdxdll"_s)),
      checkThread_(MakeCheck("checkThread", u"서버체크 쓰레드"_s)),
      uploadManagerKeyOn_(MakeCheck("uploadManagerKeyOn", u"업로드 메니저 단축키"_s)),
      uploadManagerKey_(MakeList("uploadManagerKey", FunctionKeyNames())),
      programKeyOn_(MakeCheck("programKeyOn", u"Wkz 프로그램 단축키"_s)),
      programKey_(MakeList("programKey", FunctionKeyNames())), userName_(MakeEdit("userName", 0)),
      affiliation_(MakeEdit("affiliation", 0)), loginId_(MakeEdit("loginId", 0)),
      changeLoginId_(MakeButton("changeLoginId", u"변경"_s)), password_(MakeEdit("password", 0)),
      changePassword_(MakeButton("changePassword", u"변경"_s)), systemText_(MakeLabel("systemText")),
      releasedText_(MakeLabel("releasedText")), updateLatest_(MakeButton("updateLatest", u"업데이트 최신"_s)),
      updateRollback_(MakeButton("updateRollback", u"업데이트 롤백"_s)),
      openInstallFolder_(MakeButton("openInstallFolder", u"설치폴더 열기"_s)),
      uploadManager_(MakeButton("uploadManager", u"업로드 메니저"_s))
{
    loginId_->setReadOnly(true);
    password_->setReadOnly(true);
    // The switch of the keep-alive thread lives in the settings dialog; the page only carries it along.
    checkThread_->hide();
    setLayout(Column({MakeSystemGroup(), MakeHotkeyGroup(), MakeUserGroup(), MakeAboutGroup(), Stretch()}));
    Connect();
}

QWidget* CSetSysDefaultDlg::MakeSystemGroup()
{
    return Group(
        u"시스템 설정"_s,
        Column({Row({u"작업폴더  :"_s, Grow(workFolder_), browseWorkFolder_}),
                Row({uploadBuildings_, siteListCheck_, viewerPreviewCheck_, checkThread_, Stretch()})}));
}

QWidget* CSetSysDefaultDlg::MakeHotkeyGroup()
{
    return Group(u"단축키 설정"_s,
                 Form({{uploadManagerKeyOn_, uploadManagerKey_}, {programKeyOn_, programKey_}}));
}

QWidget* CSetSysDefaultDlg::MakeUserGroup()
{
    return Group(u"사용자 정보"_s, Form({{u"성명 : "_s, userName_},
                                         {u"소속 : "_s, affiliation_},
                                         {u"아이디 : "_s, loginId_, changeLoginId_},
                                         {u"암호 : "_s, password_, changePassword_}}));
}

QWidget* CSetSysDefaultDlg::MakeAboutGroup()
{
    return Panel(
        Column({Row({LabelText("System :"), systemText_, Stretch()}),
                Row({LabelText("Released :"), releasedText_, Stretch()}),
                Row({updateLatest_, updateRollback_, openInstallFolder_, uploadManager_, Stretch()})}));
}

void CSetSysDefaultDlg::Connect()
{
    for (QCheckBox* box :
         {uploadBuildings_, checkThread_, viewerPreviewCheck_, uploadManagerKeyOn_, programKeyOn_})
        connect(box, &QCheckBox::clicked, this, &CSetSysDefaultDlg::Rework);
    // The site list takes its mode at once; the sheet rebuilds the tree on apply.
    connect(siteListCheck_, &QCheckBox::clicked, this, &CSetSysDefaultDlg::Rework);
    for (QComboBox* list : {uploadManagerKey_, programKey_})
        connect(list, &QComboBox::activated, this, &CSetSysDefaultDlg::Rework);
    connect(workFolder_, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(userName_, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(affiliation_, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(browseWorkFolder_, &QPushButton::clicked, this, &CSetSysDefaultDlg::BrowseWorkFolder);
    connect(changeLoginId_, &QPushButton::clicked, this, &CSetSysDefaultDlg::ChangeLoginId);
    connect(changePassword_, &QPushButton::clicked, this, &CSetSysDefaultDlg::ChangePassword);
    connect(updateLatest_, &QPushButton::clicked, this, [this] { CloseWith(UpdateLatest); });
    connect(updateRollback_, &QPushButton::clicked, this, [this] { CloseWith(UpdateRollback); });
    connect(uploadManager_, &QPushButton::clicked, this, [this] { CloseWith(UploadManager); });
    connect(openInstallFolder_, &QPushButton::clicked, this,
            [] { OpenWithShell(QApplication::applicationDirPath()); });
}

void CSetSysDefaultDlg::Load(const std::any&, qint64)
{
    working_ = host_.GetDefaults();
    siteListModeAtLoad_ = siteListMode_ = environment_.GetInt(DrawingOption::SiteListMode);
    viewerPreview_ = environment_.GetInt(DrawingOption::PreviewWithViewer);
    loadedAccount_ = host_.IsServerMode() ? host_.GetAccount() : std::nullopt;
    account_ = loadedAccount_.value_or(UserAccount{});
    systemText_->setText(host_.SystemText());
    releasedText_->setText(host_.ReleasedText());
    ShowValues();
    SetModified(false);
    Enable();
}

void CSetSysDefaultDlg::Shown(int subPage)
{
    OptionPage::Shown(subPage);
    Enable();
}

void CSetSysDefaultDlg::ShowValues()
{
    workFolder_->setText(working_.workFolder);
    uploadBuildings_->setChecked(working_.uploadBuildings == 1);
    checkThread_->setChecked(working_.checkThread != 0);
    siteListCheck_->setChecked(siteListMode_ != 0);
    viewerPreviewCheck_->setChecked(viewerPreview_ != 0);
    ShowHotkey(uploadManagerKeyOn_, uploadManagerKey_, working_.uploadManagerKey);
    ShowHotkey(programKeyOn_, programKey_, working_.programKey);
    userName_->setText(account_.name);
    affiliation_->setText(account_.affiliation);
    loginId_->setText(account_.loginId);
    password_->setText(loadedAccount_ ? kPasswordMask : QString());
}

void CSetSysDefaultDlg::StoreControls()
{
    working_.workFolder = workFolder_->text().trimmed();
    if (working_.uploadBuildings != kUploadSuspended)
        working_.uploadBuildings = uploadBuildings_->isChecked() ? 1 : 0;
    working_.checkThread = checkThread_->isChecked() ? 1 : 0;
    working_.uploadManagerKey = HotkeyCode(uploadManagerKeyOn_->isChecked(),
                                           uploadManagerKey_->currentIndex(), kUploadManagerFallback);
    working_.programKey =
        HotkeyCode(programKeyOn_->isChecked(), programKey_->currentIndex(), kProgramFallback);
    siteListMode_ = siteListCheck_->isChecked() ? 1 : 0;
    environment_.SetInt(DrawingOption::SiteListMode, siteListMode_);
    viewerPreview_ = viewerPreviewCheck_->isChecked() ? 1 : 0;
    account_.name = userName_->text();
    account_.affiliation = affiliation_->text();
}

void CSetSysDefaultDlg::Enable()
{
    const bool server = host_.IsServerMode() && loadedAccount_.has_value();
    const bool ownAccount = server && !host_.IsSiblingServer();
    uploadBuildings_->setEnabled(server && working_.uploadBuildings != kUploadSuspended);
    affiliation_->setEnabled(server);
    affiliation_->setReadOnly(!account_.guest);
    userName_->setEnabled(ownAccount);
    loginId_->setEnabled(server);
    password_->setEnabled(server);
    changeLoginId_->setEnabled(ownAccount);
    changePassword_->setEnabled(ownAccount);
    uploadManagerKeyOn_->setEnabled(server);
    programKeyOn_->setEnabled(server);
    uploadManagerKey_->setEnabled(server && uploadManagerKeyOn_->isChecked());
    programKey_->setEnabled(server && programKeyOn_->isChecked());
    // Updates come from the server's patch folder.
    updateLatest_->setEnabled(server && !AnyPageModified());
    updateRollback_->setEnabled(server);
    uploadManager_->setEnabled(server);
}

void CSetSysDefaultDlg::Rework()
{
    StoreControls();
    ShowValues();
    SetModified();
    Enable();
}

void CSetSysDefaultDlg::BrowseWorkFolder()
{
    const QString start = workFolder_->text().isEmpty() ? QDir::homePath() : workFolder_->text();
    if (const std::optional<QString> folder =
            SelectFolder(GetMessageText(Message::SelectWorkFolder), start, this)) {
        workFolder_->setText(*folder);
        SetModified();
        Enable();
    }
}

void CSetSysDefaultDlg::ChangeLoginId()
{
    QString id = account_.loginId;
    for (;;) {
        CSetDlg box(InputMode::Text, LabelText(u"아이디 : "_s), id, this);
        if (box.exec() != QDialog::Accepted)
            return;
        id = box.value.trimmed();
        if (!IsValidAccountText(id, kMinLoginIdLength, kMaxAccountTextLength)) {
            ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::IdRule), MessageIcon::Warning);
        } else if (id.compare(loadedAccount_->loginId, Qt::CaseInsensitive) != 0 &&
                   !host_.IsLoginIdFree(id)) {
            ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::IdUnavailable),
                             MessageIcon::Warning);
        } else {
            break;
        }
    }
    account_.loginId = id;
    loginId_->setText(id);
    SetModified();
    Enable();
}

void CSetSysDefaultDlg::ChangePassword()
{
    // The server takes the change at once, and only with the current password; the page never holds either.
    PasswordChangeDialog box([this](const QString& current, const QString& password) {
        return host_.ChangePassword(current, password);
    },
                             this);
    if (box.exec() == QDialog::Accepted)
        ShowMessageBoxAt(this, kProgramCaption, kPasswordChangedText.toString(), MessageIcon::Information);
}

void CSetSysDefaultDlg::CloseWith(Result result)
{
    if (IsModified())
        return;
    if (auto* sheet = qobject_cast<QDialog*>(window()))
        sheet->done(result);
}

bool CSetSysDefaultDlg::AnyPageModified() const
{
    const auto* sheet = qobject_cast<const COptionMainDlg*>(window());
    if (!sheet)
        return IsModified();
    return std::ranges::any_of(
        sheet->Pages(), [](const OptionPageEntry& entry) { return entry.page && entry.page->IsModified(); });
}

bool CSetSysDefaultDlg::Check()
{
    if (!RefuseWrongNumbers())
        return false;
    // The working copy takes the folder typed. The user agrees to make it now, but it is made only when
    // every page of the sheet has passed, so that a refusal elsewhere leaves the disk as it was.
    StoreControls();
    return AgreeToWorkFolder();
}

bool CSetSysDefaultDlg::Store()
{
    StoreControls();
    if (!MakeWorkFolder())
        return false;
    ApplyDefaults();
    const bool accountWritten = ApplyAccount();
    // What the server did not take stays to be applied again.
    SetModified(!accountWritten);
    if (siteListMode_ != siteListModeAtLoad_) {
        host_.RebuildSiteTree();
        siteListModeAtLoad_ = siteListMode_;
    }
    environment_.SetInt(DrawingOption::PreviewWithViewer, viewerPreview_);
    Enable();
    return accountWritten;
}

bool CSetSysDefaultDlg::AgreeToWorkFolder()
{
    folderToMake_.clear();
    if (working_.workFolder.isEmpty() || QDir(working_.workFolder).exists())
        return true;
    const QString question = u"%1\n\n%2"_s.arg(working_.workFolder, GetMessageText(Message::CreateFolder));
    if (!AskYesNo(this, kProgramCaption, question))
        return false;
    folderToMake_ = working_.workFolder;
    return true;
}

bool CSetSysDefaultDlg::MakeWorkFolder()
{
    const QString folder = std::exchange(folderToMake_, QString());
    if (folder.isEmpty() || CreateFolderPath(folder))
        return true;
    ShowMessageBoxAt(this, kProgramCaption, folder, MessageIcon::Error);
    return false;
}

void CSetSysDefaultDlg::ApplyDefaults()
{
    const SystemDefaults before = host_.GetDefaults();
    if (before == working_)
        return;
    // The plug-in stops watching a key that is no longer taken, and then watches both hotkeys.
    for (const auto& [old, now] : {std::pair{before.uploadManagerKey, working_.uploadManagerKey},
                                   std::pair{before.programKey, working_.programKey}}) {
        if (old != 0 && old != now)
            host_.WatchFunctionKey(old, false);
    }
    host_.WatchFunctionKey(working_.uploadManagerKey, true);
    host_.WatchFunctionKey(working_.programKey, true);
    if (!host_.SetDefaults(working_))
        ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed),
                         MessageIcon::Error);
}

bool CSetSysDefaultDlg::ApplyAccount()
{
    if (!loadedAccount_)
        return true;
    const bool changed = account_.name != loadedAccount_->name ||
                         account_.loginId != loadedAccount_->loginId ||
                         (account_.guest && account_.affiliation != loadedAccount_->affiliation);
    if (!changed)
        return true;
    if (!host_.WriteAccount(account_)) {
        ShowMessageBoxAt(this, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed),
                         MessageIcon::Error);
        return false;
    }
    loadedAccount_ = account_;
    return true;
}

void CSetSysDefaultDlg::Export()
{
    environment_.ExportZip(this);
}

void CSetSysDefaultDlg::Import(bool)
{
    if (environment_.ImportZip(this))
        window()->close();
}

} // namespace kestrane
