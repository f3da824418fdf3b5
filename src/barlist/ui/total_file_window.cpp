/*
 * Gathers a list of drawings and runs the tons totals over it. The list comes from a folder
 * search, from added files or from text typed into the box; list_ holds it, ShowFileList copies it
 * to the box, and listEdited_ tells OnOK that the box is newer and must be read back. Regenerating
 * exports each drawing's rebar data through the CAD link, with ShowProgress pumping messages so
 * that Cancel works meanwhile. OpenWindow holds the current window, which the two functions at the
 * end replace or close.
 */
#include "barlist/ui/total_file_window.h"

#include "barlist/drawn_tables.h"
#include "barlist/sheet_file.h"
#include "barlist/ui/total_bom_view.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/host_requests.h"
#include "cadlink/xdata_requests.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace kestrane {
namespace {

const QString kSettingsName = u"totalfile"_s;
const QString kCaption = u"총물량 집계"_s;
constexpr int kPumpMilliseconds = 200;
constexpr int kTotalFileWindowId = 30453;
const QString kUnreadNotice = u"다음 도면의 물량파일을 읽지 못해 집계에서 뺐습니다."_s;
const QString kNoFolderNotice = u"폴더를 찾을 수 없습니다.\n%1"_s;
const QString kNoFilesNotice = u"집계할 물량파일이 없습니다. 폴더를 고르거나 파일을 추가하십시오."_s;

// The QPointer turns null by itself when the window is destroyed. The returned reference lets
// callers assign it.
QPointer<CTotalFilePathDlg>& OpenWindow()
{
    static QPointer<CTotalFilePathDlg> window;
    return window;
}

} // namespace

CTotalFilePathDlg::CTotalFilePathDlg(QWidget* parent)
    : QDialog(parent), folder_(Make<QLineEdit>("folder")),
      includeSubfolders_(Make<QCheckBox>("includeSubfolders", u"하위폴더 포함"_s)),
      browse_(Make<QPushButton>("browse", u"..."_s)),
      refresh_(Make<QPushButton>("refresh", u"리스트 재갱신"_s)),
      regenerate_(Make<QPushButton>("regenerate", u"물량파일 재생성 .."_s)),
      files_(Make<QPlainTextEdit>("files")), addFiles_(Make<QPushButton>("addFiles", u"파일추가 .."_s)),
      clear_(Make<QPushButton>("clear", u"전체제거"_s)),
      byStructure_(Make<QCheckBox>("byStructure", u"구조물 구분"_s)),
      run_(Make<QPushButton>("ok", u"실행"_s)), cancel_(Make<QPushButton>("cancel", u"취소"_s)),
      progress_(Make<QProgressBar>("progress"))
{
    setWindowTitle(kCaption);
    // Typed, the folder is searched on Enter, which then does not run the totals.
    folder_->installEventFilter(this);
    run_->setDefault(true);
    progress_->hide();
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(u"폴더에서 파일검색"_s), 0, 0, 1, 2);
    layout->addWidget(includeSubfolders_, 0, 4);
    layout->addWidget(folder_, 1, 0, 1, 5);
    layout->addWidget(browse_, 1, 5);
    layout->addWidget(new QLabel(u"물량파일 리스트"_s), 2, 0, 1, 2);
    layout->addWidget(refresh_, 2, 3);
    layout->addWidget(regenerate_, 2, 4, 1, 2);
    layout->addWidget(files_, 3, 0, 1, 6);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(addFiles_);
    bottom->addWidget(clear_);
    bottom->addWidget(progress_, 1);
    bottom->addStretch(1);
    bottom->addWidget(byStructure_);
    bottom->addWidget(run_);
    bottom->addWidget(cancel_);
    layout->addLayout(bottom, 4, 0, 1, 6);
    resize(680, 420);

    connect(browse_, &QPushButton::clicked, this, &CTotalFilePathDlg::OnBrowseFolder);
    connect(addFiles_, &QPushButton::clicked, this, &CTotalFilePathDlg::OnAddFiles);
    connect(clear_, &QPushButton::clicked, this, &CTotalFilePathDlg::OnClearList);
    connect(refresh_, &QPushButton::clicked, this, &CTotalFilePathDlg::OnRefreshList);
    connect(regenerate_, &QPushButton::clicked, this, &CTotalFilePathDlg::OnRegenerate);
    connect(byStructure_, &QCheckBox::clicked, this, &CTotalFilePathDlg::OnStructureCheck);
    connect(files_, &QPlainTextEdit::textChanged, this, [this] { listEdited_ = true; });
    connect(run_, &QPushButton::clicked, this, &CTotalFilePathDlg::OnOK);
    connect(cancel_, &QPushButton::clicked, this, &CTotalFilePathDlg::reject);
    // Without a building the settings path stays empty: the window works, but no settings are
    // loaded or saved.
    if (const BuildingObject* building = GetCurrentBuilding())
        SetSettingsPath(building->GetCfgFilePath(kSettingsName));
}

void CTotalFilePathDlg::SetSettingsPath(const QString& path)
{
    settingsPath_ = path;
    // The reset goes before the load, so nothing of the former file remains where the load sets
    // nothing.
    settings_ = {};
    LoadTotalFileSettings(path, settings_);
    folder_->setText(settings_.folder);
    includeSubfolders_->setChecked(settings_.includeSubfolders);
    // setChecked does not emit clicked, which OnStructureCheck listens to, so loading does not
    // save the settings again.
    byStructure_->setChecked(settings_.byStructure);
    list_.Clear();
    // A drive root or nothing is not searched on opening: it may hold a whole disk.
    constexpr int kRootLength = 3;
    // "C:/" has 3 characters and is skipped, "C:/A" has 4 and is searched.
    if (settings_.folder.size() > kRootLength)
        list_.SearchFolder(settings_.folder, settings_.includeSubfolders);
    ShowFileList();
}

void CTotalFilePathDlg::SaveSettings() const
{
    // An empty path skips the save silently. The cast is there because the message box takes a
    // non-const parent.
    if (!settingsPath_.isEmpty() && !SaveTotalFileSettings(settingsPath_, settings_))
        ShowWarning(const_cast<CTotalFilePathDlg*>(this), kProgramCaption, u"설정을 저장하지 못했습니다."_s);
}

void CTotalFilePathDlg::ShowFileList()
{
    // Without the blocker, setPlainText would emit textChanged and mark the list as edited by
    // hand.
    const QSignalBlocker quiet(files_);
    files_->setPlainText(list_.ToText());
    listEdited_ = false;
}

void CTotalFilePathDlg::OnBrowseFolder()
{
    FilePrompt prompt{FilePrompt::Kind::Folder};
    prompt.fileName = settings_.folder.isEmpty() ? StartingFolder() : settings_.folder;
    prompt.caption = GetMessageText(Message::SelectWorkFolder);
    prompt.owner = this;
    if (const std::optional<QString> folder = CurrentPrompts().ChoosePath(prompt))
        ChooseFolder(*folder);
}

QString CTotalFilePathDlg::StartingFolder()
{
    // The drawings whose tons are totalled lie beside the one open in the host, most often.
    const QString drawings = theCore ? GetOpenDrawingFolder(GetCadLink()) : QString();
    return drawings.isEmpty() ? GetDocumentsFolder() : drawings;
}

// Browsing, Enter in the folder box and a refresh with a new path all end here. It does not clear
// list_ itself; OnRefreshList does that first when the old entries are to go.
void CTotalFilePathDlg::ChooseFolder(const QString& folder)
{
    settings_.folder = folder;
    folder_->setText(folder);
    settings_.includeSubfolders = includeSubfolders_->isChecked();
    {
        // The block ends the progress display before the list is shown and before SaveSettings can
        // raise a warning.
        const std::unique_ptr<Progress> progress =
            CurrentPrompts().BeginProgress(GetMessageText(Message::InternalProcess), 0);
        progress->SetText(GetMessageText(Message::InternalProcessRunning));
        list_.SearchFolder(folder, settings_.includeSubfolders);
    }
    ShowFileList();
    SaveSettings();
}

std::optional<QString> CTotalFilePathDlg::TypedFolder()
{
    const QString typed = folder_->text().trimmed();
    if (!QFileInfo(typed).isDir()) {
        ShowWarning(this, kProgramCaption, kNoFolderNotice.arg(typed));
        folder_->setFocus();
        return std::nullopt;
    }
    // A relative path is resolved against the working directory, so the settings keep a full path.
    return QFileInfo(typed).absoluteFilePath();
}

void CTotalFilePathDlg::ChooseTypedFolder()
{
    if (const std::optional<QString> folder = TypedFolder())
        ChooseFolder(*folder);
}

bool CTotalFilePathDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != folder_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    ChooseTypedFolder();
    // Returning true ends the key press here; otherwise it could go on to the dialog's default
    // button, run_.
    return true;
}

void CTotalFilePathDlg::OnAddFiles()
{
    FilePrompt prompt{FilePrompt::Kind::Open, u".dxf"_s, settings_.folder, u"DXF Files(*.dxf)|*.dxf||"_s,
                      this};
    AddFiles(CurrentPrompts().ChooseFiles(prompt));
}

void CTotalFilePathDlg::AddFiles(const QStringList& drawings)
{
    if (drawings.isEmpty())
        return;
    const int excluded = list_.AddFiles(drawings);
    ShowFileList();
    if (excluded > 0)
        ShowWarning(this, kProgramCaption, FormatMessageText(Message::CountFilesSkipped, excluded));
}

void CTotalFilePathDlg::OnClearList()
{
    list_.Clear();
    ShowFileList();
}

void CTotalFilePathDlg::OnRefreshList()
{
    // A folder typed without Enter is the one the user means to list.
    if (folder_->text().trimmed() != settings_.folder) {
        if (const std::optional<QString> folder = TypedFolder()) {
            // The clear waits for a valid folder, so a mistyped path leaves the old list in place.
            list_.Clear();
            ChooseFolder(*folder);
        }
        return;
    }
    list_.Clear();
    list_.SearchFolder(settings_.folder, settings_.includeSubfolders);
    ShowFileList();
}

void CTotalFilePathDlg::OnStructureCheck()
{
    settings_.byStructure = byStructure_->isChecked();
    SaveSettings();
}

void CTotalFilePathDlg::OnRegenerate()
{
    UcCadLink& link = GetCadLink();
    // Inside a CAD command the work runs at once and without the question, with the stored
    // includeUngrouped. Otherwise the user is asked first and the work is handed to the host as a
    // command.
    if (link.inCadCommand) {
        RegenerateInCommand();
        return;
    }
    CTotalFileMakeDlg ask(settings_.includeUngrouped, this);
    if (ask.exec() != QDialog::Accepted)
        return;
    if (ask.IncludesUngrouped() != settings_.includeUngrouped) {
        settings_.includeUngrouped = ask.IncludesUngrouped();
        SaveSettings();
    }
    link.RunCommandInCad(
        this, [this] { RegenerateInCommand(); }, true);
}

void CTotalFilePathDlg::RegenerateInCommand()
{
    const QStringList drawings = FindDrawings(settings_.folder, settings_.includeSubfolders);
    // A negative count opens the bar: 12 drawings send -12 and give a range of 0 to 12. With no
    // drawings the argument is 0, which is the closing call and opens nothing.
    ShowProgress(-static_cast<int>(drawings.size()));
    UcCadLink& link = GetCadLink();
    for (const QString& drawing : drawings) {
        if (cancelRequested_)
            break;
        ShowProgress(1);
        // A drawing whose export fails keeps its old sheet file.
        if (ExportRebarData(link, drawing))
            ConvertTakeoffFile(drawing, settings_.includeUngrouped);
        // The test is for the sheet file, not for the export's success, so a drawing with an older
        // file is listed as well. HasFile keeps out duplicates.
        if (QFileInfo::exists(SheetFilePathOf(drawing)) && !list_.HasFile(drawing))
            list_.Append(drawing);
    }
    ShowProgress(0);
    ShowFileList();
}

// The sign of n picks the step: negative opens the bar with -n as its maximum, positive advances
// it by n, zero closes it and gives the buttons back. A run must end with 0, or the buttons stay
// hidden and disabled and reject goes on treating Cancel as a stop request.
void CTotalFilePathDlg::ShowProgress(int n)
{
    if (n < 0) {
        for (QWidget* widget : std::initializer_list<QWidget*>{addFiles_, clear_, byStructure_})
            widget->hide();
        // Messages are pumped during the run, so a click on one of these could start a second run
        // or the totals in the middle of it.
        for (QWidget* widget : std::initializer_list<QWidget*>{regenerate_, browse_, run_})
            widget->setEnabled(false);
        progress_->setRange(0, -n);
        progress_->setValue(0);
        progress_->show();
        progressPos_ = 0;
        cancelRequested_ = false;
    } else if (n > 0) {
        progressPos_ += n;
        progress_->setValue(progressPos_);
    } else {
        for (QWidget* widget : std::initializer_list<QWidget*>{addFiles_, clear_, byStructure_})
            widget->show();
        for (QWidget* widget : std::initializer_list<QWidget*>{regenerate_, browse_, run_})
            widget->setEnabled(true);
        progress_->hide();
    }
    PumpMessages(kPumpMilliseconds);
    activateWindow();
}

void CTotalFilePathDlg::OnOK()
{
    if (listEdited_) {
        // The list is emptied before the text is read, so lines the user deleted do not survive
        // from the old entries.
        list_.Clear();
        list_.ReadText(files_->toPlainText());
    }
    if (list_.GetFiles().isEmpty()) {
        ShowWarning(this, kProgramCaption, kNoFilesNotice);
        return;
    }
    {
        // The totals window lives only inside this block. showTotals, which takes the place of
        // exec when set, must not keep the reference.
        CTotalManager totals(parentWidget());
        totals.View().Collect(list_.GetFiles(), settings_.byStructure);
        totals.View().Fill();
        if (const QStringList& unread = totals.View().Totals().GetUnread(); !unread.isEmpty())
            ShowWarning(this, kProgramCaption, kUnreadNotice + u"\n"_s + unread.join(u'\n'));
        if (showTotals)
            showTotals(totals);
        else
            totals.exec();
    }
    accept();
    // Goes last, as it gives this window up for deletion.
    CloseTotalFileWindow();
}

void CTotalFilePathDlg::reject()
{
    // A visible bar means a regeneration is running in this object, so the window stays open and
    // the loop sees the flag before its next drawing.
    if (progress_->isVisible()) {
        cancelRequested_ = true;
        return;
    }
    QDialog::reject();
    CloseTotalFileWindow();
}

CTotalFileMakeDlg::CTotalFileMakeDlg(bool includeUngrouped, QWidget* parent)
    : QDialog(parent), includeUngrouped_(Make<QCheckBox>("includeUngrouped", u"그룹이 해체된 집계표 포함"_s))
{
    setWindowTitle(u"물량파일 재생성"_s);
    includeUngrouped_->setChecked(includeUngrouped);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(u"확인"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"ok"_s);
    buttons->addButton(u"취소"_s, QDialogButtonBox::RejectRole)->setObjectName(u"cancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"지정한 폴더에서 물량파일을 재생성 합니다."_s));
    layout->addWidget(new QLabel(u"주의) 작업중인 도면을 모두 닫고 빈도면에서 실행하십시오."_s));
    layout->addWidget(includeUngrouped_);
    layout->addWidget(new QLabel(u"( 해체된 집계표는 무결성이 보장되지 않음 )"_s));
    layout->addWidget(buttons);
}

bool CTotalFileMakeDlg::IncludesUngrouped() const
{
    return includeUngrouped_->isChecked();
}

CTotalFilePathDlg* OpenTotalFileWindow(QWidget* parent)
{
    CloseTotalFileWindow();
    auto* window = new CTotalFilePathDlg(parent);
    // Closing deletes the window, so the caller must neither delete it nor use the pointer after
    // the close.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Stored before the core is asked, and null again by itself if the window is destroyed there.
    OpenWindow() = window;
    if (theCore) {
        // Without a usable link to the host the window is gone and nothing opens.
        if (!theCore->OpenModelessDialog(window, kTotalFileWindowId, Placement::OverCad, false))
            return nullptr;
        CentreWindow(GetOwnerRect(*window), *window);
    }
    window->show();
    return window;
}

void CloseTotalFileWindow()
{
    if (theCore)
        theCore->EnableCommandWindow(true);
    if (CTotalFilePathDlg* window = OpenWindow()) {
        // The pointer is emptied first, because closing a visible dialog calls reject, which calls
        // this function again; the second call then finds no window.
        OpenWindow() = nullptr;
        // Number and pointer must both match, so another dialog registered under that number is
        // left alone. A window the core does not know is closed directly.
        if (theCore && theCore->FindModelessDialog(kTotalFileWindowId) == window) {
            theCore->CloseModelessDialog(kTotalFileWindowId);
            return;
        }
        window->close();
        // deleteLater waits for the event loop, so OnOK and reject can still return from the
        // window they run in.
        window->deleteLater();
    }
}

} // namespace kestrane
