/*
 * Edits a copy of the per-user settings in a form and keeps the result in settings_. ShowValues
 * and ReadControls are the two halves of one round trip between settings_ and the controls. A
 * handler whose choice affects other controls reads everything first, changes settings_ and shows
 * it again, so what was typed elsewhere is kept. Validate reads the controls once more and makes
 * sure that the work folder exists, after which Settings() gives the values to the caller.
 */
#include "dialogs/system/system_settings_dialog.h"

#include "base/messages.h"
#include "platform/folders.h"
#include "platform/program_language.h"
#include "platform/shell.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_prompts.h"

#include <QDir>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// The kinds are listed in the order of their stored numbers, so that every stored kind shows.
const QStringList kCadKindNames = {u"AutoCAD"_s, u"Drafter"_s, u"ZWCAD"_s, u"CADian"_s, u"BricsCAD"_s};
// These are only suggestions, since the list is editable: any text that ParseUploadChunk turns
// into a positive number is taken.
const QStringList kUploadChunks = {u"0.25"_s, u"0.5"_s, u"1.0"_s, u"1.5"_s, u"2.0"_s, u"2.5"_s, u"3.0"_s};
const QStringList kUploadModes = {u"HTTP"_s};
// The position in this list is what is stored as downloadMode and compared with TransferMode::Ftp,
// so the order must stay that of the enum.
const QStringList kDownloadModes = {u"HTTP"_s, u"FTP"_s};
const QStringList kOstrelLayers = {u"Tvo"_s, u"집계표"_s};

constexpr double kTenthsPerMegabyte = 10.0;
constexpr double kRoundUp = 0.05;
constexpr double kSlack = 0.000001;

// Selects the text in an editable list, adding it when it is missing, so that a stored value
// outside the suggestions still shows. A chunk stored as 2 is shown as "0.2", which is not among
// kUploadChunks and becomes an extra entry. A second call finds that entry and adds nothing.
void SelectText(QComboBox* list, const QString& text)
{
    int index = list->findText(text);
    if (index < 0) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// A number outside the list selects nothing. ReadControls skips an index of -1, so such a stored
// number survives the dialog until the user picks an entry.
void SelectIndex(QComboBox* list, int index)
{
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

} // namespace

// Text that is not a number gives 0, which ReadControls takes as "keep the stored size".
int ParseUploadChunk(const QString& text)
{
    bool isNumber = false;
    const double megabytes = text.trimmed().toDouble(&isNumber);
    if (!isNumber)
        return 0;
    // Cuts down to whole tenths, except that a remainder of 0.95 of a tenth or more goes up:
    // "0.96" gives 9.65 and so 9, "0.995" gives 10. The slack keeps a sum that should land exactly
    // on a whole number from falling just below it in binary arithmetic.
    return static_cast<int>(std::floor(megabytes * kTenthsPerMegabyte + kRoundUp + kSlack));
}

QString FormatUploadChunk(int tenths)
{
    return QString::number(tenths / kTenthsPerMegabyte, 'f', 1);
}

CSetSystemDlg::CSetSystemDlg(SystemSettings settings, SystemSettingsContext context, QWidget* parent)
    : FormDialog(u"설정"_s, parent), settings_(std::move(settings)), context_(std::move(context)),
      workFolder_(MakeEdit("workFolder", 0)), browseWorkFolder_(MakeButton("browseWorkFolder", u"..."_s)),
      cadProgram_(MakeEdit("cadProgram", 0)), userProgram_(MakeCheck("userProgram", u"사용자 수정"_s)),
      cadKind_(MakeList("cadKind", kCadKindNames)), sd60Uhd_(MakeRadio("sd60Uhd", u"UHD"_s)),
      sd60Td_(MakeRadio("sd60Td", u"TD"_s)), shapeCodeSet_(Editable(MakeList("shapeCodeSet"))),
      uploadChunk_(Editable(MakeList("uploadChunk", kUploadChunks))),
      uploadMode_(MakeList("uploadMode", kUploadModes)),
      speedTest_(MakeButton("speedTest", u"인터넷 속도측정"_s)),
      ostrelLayer_(Editable(MakeList("ostrelLayer", kOstrelLayers))),
      downloadMode_(MakeList("downloadMode", kDownloadModes)),
      passiveFtp_(MakeCheck("passiveFtp", LabelText("passive"))),
      keepAliveThread_(MakeCheck("keepAliveThread", u"서버체크 쓰레드"_s))
{
    QLabel* shapeCodeNote = MakeLabel("shapeCodeNote", u"* 프로젝트 생성시 적용되는 설정값."_s);
    QLabel* chunkNote = MakeLabel("chunkNote", u"* 버퍼크기 : 느린 회선일수록 낮은 숫자를 사용"_s);
    QLabel* layerNote = MakeLabel("layerNote", u"* Ostrel 집계표에 사용된 레이어 이름"_s);
    speedTest_->setStyleSheet(u"color: blue"_s);
    // The member is read here, not the parameter, which has already been moved from.
    speedTest_->setEnabled(!context_.speedTestAddress.isEmpty());
    for (const QString& name : context_.shapeCodeSets)
        shapeCodeSet_->addItem(name);

    SetContent(Column({
        Group(u"작업환경"_s, Form({{u"작업폴더 :"_s, workFolder_, browseWorkFolder_},
                                {u"CAD 프로그램 :"_s, cadProgram_, userProgram_},
                                {u"CAD 종류 :"_s, cadKind_},
                                {u"SD60 표시 :"_s, Row({sd60Uhd_, sd60Td_, Stretch()})}})),
        Group(u"프로젝트"_s, Form({{u"철근 형상코드 :"_s, shapeCodeSet_}, {{}, shapeCodeNote},
                                {u"Ostrel 레이어 :"_s, ostrelLayer_}, {{}, layerNote}})),
        Group(u"서버"_s, Form({{u"업로드 모드 :"_s, uploadMode_, speedTest_},
                              {u"버퍼크기(MB) :"_s, uploadChunk_}, {{}, chunkNote},
                              {u"다운로드 모드 :"_s, downloadMode_, passiveFtp_},
                              {{}, keepAliveThread_}})),
    }));

    // The signals clicked and activated come from the user's actions, not from setChecked or
    // setCurrentIndex, so ShowValues can set the controls inside a handler without calling the
    // handlers again.
    connect(browseWorkFolder_, &QPushButton::clicked, this, &CSetSystemDlg::BrowseWorkFolder);
    connect(userProgram_, &QCheckBox::clicked, this, &CSetSystemDlg::OnUserProgramToggled);
    connect(downloadMode_, &QComboBox::activated, this, &CSetSystemDlg::OnDownloadModeChanged);
    connect(speedTest_, &QPushButton::clicked, this, &CSetSystemDlg::OpenSpeedTest);
}

void CSetSystemDlg::OnInitDialog()
{
    ShowValues();
}

// Overwrites every input control from settings_. Once the user may have changed something,
// ReadControls has to run first, or those changes are lost.
void CSetSystemDlg::ShowValues()
{
    workFolder_->setText(settings_.workFolder);
    const bool hasProgram = !settings_.cadProgram.isEmpty();
    userProgram_->setChecked(hasProgram);
    // An empty program stands for the desktop's own; it is shown as kSystemProgram, read-only and
    // with the box unticked. ReadControls turns it back into an empty string.
    cadProgram_->setText(hasProgram ? settings_.cadProgram : kSystemProgram);
    cadProgram_->setReadOnly(!hasProgram);

    sd60Uhd_->setChecked(settings_.sd60 == static_cast<int>(Sd60Display::Uhd));
    sd60Td_->setChecked(settings_.sd60 == static_cast<int>(Sd60Display::Td));

    // The stored number is a position in context_.shapeCodeSets, which may be shorter than when
    // the number was saved, hence the check of both bounds.
    if (settings_.shapeCodeSet >= 0 && settings_.shapeCodeSet < context_.shapeCodeSets.size())
        SelectText(shapeCodeSet_, context_.shapeCodeSets[settings_.shapeCodeSet]);

    SelectIndex(uploadMode_, settings_.uploadMode);
    SelectText(uploadChunk_, FormatUploadChunk(settings_.uploadChunk));
    SelectText(ostrelLayer_, settings_.ostrelLayer);
    SelectIndex(downloadMode_, settings_.downloadMode);
    passiveFtp_->setChecked(settings_.passiveFtp);
    // Depends on the stored mode and not on the list's selection, so a new choice must reach
    // settings_ before this runs.
    passiveFtp_->setEnabled(settings_.downloadMode == static_cast<int>(TransferMode::Ftp));
    SelectIndex(cadKind_, settings_.cadKind);
    keepAliveThread_->setChecked(settings_.keepAliveThread);
}

// Takes over what the controls hold. Where a control has no usable value, the stored one stays.
void CSetSystemDlg::ReadControls()
{
    settings_.workFolder = workFolder_->text().trimmed();
    settings_.cadProgram = userProgram_->isChecked() ? cadProgram_->text().trimmed() : QString();
    // The placeholder typed by hand, in upper or lower case, also means the desktop's program and
    // is not stored as a path.
    if (settings_.cadProgram.compare(kSystemProgram, Qt::CaseInsensitive) == 0)
        settings_.cadProgram.clear();

    // A display that is neither stays as stored, since neither button is on for it.
    if (sd60Uhd_->isChecked())
        settings_.sd60 = static_cast<int>(Sd60Display::Uhd);
    else if (sd60Td_->isChecked())
        settings_.sd60 = static_cast<int>(Sd60Display::Td);

    // The list is editable, so its text may name no known set; indexOf then gives -1 and the
    // stored set stays.
    if (const int set = static_cast<int>(context_.shapeCodeSets.indexOf(shapeCodeSet_->currentText())); set >= 0)
        settings_.shapeCodeSet = set;

    if (uploadMode_->currentIndex() >= 0)
        settings_.uploadMode = uploadMode_->currentIndex();
    // "abc", "0" and "0.05" all come out as 0 and leave the stored size alone.
    if (const int chunk = ParseUploadChunk(uploadChunk_->currentText()); chunk > 0)
        settings_.uploadChunk = chunk;
    settings_.ostrelLayer = ostrelLayer_->currentText().trimmed();
    if (downloadMode_->currentIndex() >= 0)
        settings_.downloadMode = downloadMode_->currentIndex();
    settings_.passiveFtp = passiveFtp_->isChecked();
    if (cadKind_->currentIndex() >= 0)
        settings_.cadKind = cadKind_->currentIndex();
    settings_.keepAliveThread = keepAliveThread_->isChecked();
}

void CSetSystemDlg::BrowseWorkFolder()
{
    const QString start = workFolder_->text().isEmpty() ? QDir::homePath() : workFolder_->text();
    // Without a chosen folder the edit keeps its text. A chosen one goes into the edit alone and
    // reaches settings_ with the next ReadControls.
    if (const std::optional<QString> folder = SelectFolder(GetMessageText(Message::SelectWorkFolder), start, this))
        workFolder_->setText(*folder);
}

void CSetSystemDlg::OnUserProgramToggled()
{
    // Runs with the box already in its new state, so an unticked box has emptied cadProgram by the
    // time the branches below look at it.
    ReadControls();
    if (userProgram_->isChecked()) {
        // A registered program takes precedence over whatever the edit held.
        if (!context_.registeredCadProgram.isEmpty())
            settings_.cadProgram = context_.registeredCadProgram;
        else if (settings_.cadProgram.isEmpty())
            settings_.cadProgram = cadProgram_->text() == kSystemProgram ? QString() : cadProgram_->text();
    } else {
        settings_.cadProgram.clear();
    }
    ShowValues();
    // Ticked without a program to show: the user is to type one.
    if (userProgram_->isChecked() != !settings_.cadProgram.isEmpty()) {
        userProgram_->setChecked(true);
        cadProgram_->setReadOnly(false);
        cadProgram_->clear();
    }
}

void CSetSystemDlg::OnDownloadModeChanged()
{
    // The round trip switches the passive box on or off for the new mode. It also brings typed
    // values into their stored form: a chunk typed as "1.27" is read as 12 and shown again as
    // "1.2".
    ReadControls();
    ShowValues();
}

void CSetSystemDlg::OpenSpeedTest()
{
    OpenWithShell(context_.speedTestAddress);
}

bool CSetSystemDlg::Validate()
{
    ReadControls();
    // An empty work folder is accepted as it is; EnsureFolder is asked only about a named one.
    if (settings_.workFolder.isEmpty() || EnsureFolder(settings_.workFolder))
        return true;
    ShowWarning(this, kProgramCaption, u"작업폴더를 만들 수 없습니다.\n%1"_s.arg(settings_.workFolder));
    return false;
}

} // namespace kestrane
