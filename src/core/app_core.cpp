/*
 * Sets up and takes down the program's core, and does the work that must wait for the current step
 * to end. A core that is not temporary puts its environment, text measurer, project and services
 * in the program-wide places on construction, and its destructor gives back what stood there
 * before. Between the two, Initialize loads what the program needs and, outside local mode, checks
 * the server. Delayed messages, commands, re-arms and the drawing's relink all go through Defer,
 * which counts them until they start. The remaining methods build paths from the folders or answer
 * the service interfaces from the project, the host link and the windows.
 */
#include "core/app_core.h"

#include "core/model_parts.h"
#include "core/pictures.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/ent_environment.h"
#include "cadlink/host_requests.h"
#include "core/progress_displays.h"
#include "platform/processes.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/user_folders.h"
#include "rebar/shape_catalogue.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kSupportFolder = u"support"_s;
const QString kImageFolder = u"image"_s;
const QString kPagePictureFile = u"page.svg"_s;
/// The program that the second function key starts.
constexpr QStringView kSiblingProgram = u"wkz64";
/// Marks a deferred notice that wants the information icon.
const QString kInformationMark = u"$^$"_s;
constexpr int kBaseDotsPerInch = 96;
/// The caption of what the updates say.
constexpr QStringView kUpdateCaption = u"Qtv";
/// After a save from a dialog, the drawing's copy follows once the dialog has closed.
constexpr int kRelinkDelayMs = 500;

} // namespace

// The settings context gets a function, not a building, so it follows whichever building is
// current at the time it asks.
CAppCore::CAppCore(RunMode runMode, int serverIndex)
    : runMode_(runMode), serverIndex_(serverIndex), programFolder_(GetModuleFolder()),
      settingsContext_([this] { return static_cast<const BuildingView*>(project.GetCurrentBuilding()); }),
      modelParts_(std::make_unique<ModelParts>())
{
    // The rules are looked up at each call and are null while no building is current.
    bars_.SetBuildingSource([this] {
        const BuildingObject* building = project.GetCurrentBuilding();
        return building ? static_cast<const BuildingBarRules*>(&building->settings) : nullptr;
    });
    // Each call hands back what was installed before, which the destructor needs. The project is
    // installed by its address, so the core has to stay where it was constructed.
    if (runMode_ != RunMode::Temporary) {
        environment_ = std::make_unique<DrawingEnvironment>();
        previousEnvironment_ = InstallDrawingEnvironment(environment_.get());
        previousMeasurer_ = InstallTextMeasurer(MakeTextMeasurer());
        previousProject_ = SetCurrentProject(&project);
        previousServices_ = InstallServices(this);
        previousModelServices_ = InstallModelServices(this);
    }
}

// Timers and windows go first, while the services they may call are still installed. The installed
// objects then go back in the reverse order of the constructor, under the same run mode test, and
// the buildings are dropped last.
CAppCore::~CAppCore()
{
    StopKeepAlive();
    DestroyModelessDialogs(0);
    DestroyParkedDialogs();
    CloseCommandWindow();
    if (runMode_ != RunMode::Temporary) {
        InstallModelServices(previousModelServices_);
        InstallServices(previousServices_);
        SetCurrentProject(previousProject_);
        InstallTextMeasurer(std::move(previousMeasurer_));
        InstallDrawingEnvironment(previousEnvironment_);
    }
    project.ClearBuildings();
}

void CAppCore::ReportUnreadableFile(const QString& path, QWidget* owner) const
{
    CurrentPrompts().ShowMessage(
        {.text = QCoreApplication::translate(kMessageContext, "Faile to read file - %1\n")
                     .arg(QFileInfo(path).fileName()),
         .icon = MessageIcon::Error,
         .caption = kProgramCaption,
         .owner = owner});
}

// The order matters: the shape table and the settings come before the server check, whose outcome
// may change the upload setting. An unreachable server does not end the start, but an unreadable
// table, failed settings or an outdated program does.
bool CAppCore::Initialize(QWidget* parent)
{
    XShapeCodeDB& catalogue = bars_.GetCatalogue();
    // A table that is already loaded is kept, and the file is read only when there is none.
    if (!catalogue.GetBtlTable() && !catalogue.LoadBtlTable()) {
        ReportUnreadableFile(catalogue.GetBtlFilePath(), parent);
        return false;
    }
    if (!PrepareSettings())
        return false;
    bars_.SetStandard(BarStandard::KS);
    // Cleared before the server check, so that the test further down sees only a value set during
    // this start.
    siteData.outdatedFlag = 0;
    if (!siteData.IsLocalMode()) {
        ProgressDisplays& displays = GetProgressDisplays();
        displays.OpenProcessWindow(kProgramCaption, GetMessageText(Message::SystemInitializing), parent);
        displays.UpdateProcessWindow(GetMessageText(Message::ConnectingToServer));
        const bool reached = siteData.CheckServer();
        displays.CloseProcessWindow();
        if (!reached) {
            CurrentPrompts().ShowMessage({.text = GetMessageText(Message::FileServerUnreachable),
                                          .icon = MessageIcon::Error,
                                          .caption = kProgramCaption,
                                          .owner = parent});
            // Only uploading that is switched on becomes suspended; a setting of 0 stays 0.
            if (siteData.settings.svUpload != 0)
                siteData.settings.svUpload = kUploadSuspended;
        }
        if (siteData.settings.svThread != 0)
            StartKeepAlive();
    }
    if (siteData.outdatedFlag == kProgramOutdated) {
        CurrentPrompts().ShowMessage({.text = GetMessageText(Message::ProgramDisabled),
                                      .icon = MessageIcon::Error,
                                      .caption = kUpdateCaption.toString(),
                                      .owner = parent});
        return false;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 120 dots per inch give 120 / 96 * 100 = 125, and 96 give 100. Without a screen the scale is
    // 100 too.
    screenScale = screen ? static_cast<int>(screen->logicalDotsPerInchX() / kBaseDotsPerInch * 100) : 100;
    return true;
}

// The query is made once, from the session as it stands now, so a new session needs a new start.
// The core owns the returned object, which is gone after the next start or stop.
KeepAlive* CAppCore::StartKeepAlive(int periodMilliseconds)
{
    StopKeepAlive();
    const QUrl query = KeepAlive::MakeQuery(siteData.GetAgentPageUrl(), siteData.Agent().Session());
    const QString sibling = QFileInfo(GetSiblingProgramPath()).fileName();
    keepAlive_ = std::make_unique<KeepAlive>(query, siteData.Agent().GetHttpSettings(),
                                             [sibling] { return CountProcesses(sibling, true); });
    keepAlive_->Start(periodMilliseconds);
    return keepAlive_.get();
}

// Stops before destroying, and leaves a null pointer, so calling it again does nothing.
void CAppCore::StopKeepAlive()
{
    if (keepAlive_)
        keepAlive_->Stop();
    keepAlive_.reset();
}

QString CAppCore::GetSupportPath() const
{
    return GetDataFolder() + u'/' + kSupportFolder;
}

QString CAppCore::GetImagePath(const QString& file) const
{
    const QString folder = GetDataFolder() + u'/' + kImageFolder;
    // Without a file name the folder comes back with no slash at its end.
    return file.isEmpty() ? folder : folder + u'/' + file;
}

QString CAppCore::MakeProgramPath(const QString& file) const
{
    return programFolder_ + u'/' + file;
}

QString CAppCore::GetSiblingProgramPath() const
{
    return MakeProgramPath(kSiblingProgram.toString());
}

QWidget* CAppCore::GetDialogParent() const
{
    return mainWindow_;
}

void CAppCore::SetCommandWindow(std::unique_ptr<CommandWindow> window)
{
    // An earlier window is destroyed here without its classification being remembered or the
    // settings written; CloseCommandWindow does both.
    commandWindow_ = std::move(window);
}

void CAppCore::CloseCommandWindow()
{
    // The settings are written while the window still exists, and not at all when there is none,
    // so a second close leaves the file alone.
    if (commandWindow_) {
        RememberClassification();
        WriteSettings();
    }
    commandWindow_.reset();
}

void CAppCore::EnableCommandWindow(bool enable)
{
    if (commandWindow_)
        commandWindow_->EnableControls(enable);
}

void CAppCore::SetCommandWindowFloor(int floor)
{
    if (commandWindow_)
        commandWindow_->SetFloor(floor);
}

void CAppCore::Defer(int delayMs, std::function<void()> step)
{
    ++deferredSteps_;
    // The timer is tied to a member of the core, so a step still pending when the core is
    // destroyed never runs on a dead `this`.
    QTimer::singleShot(delayMs, &deferrals_, [this, step = std::move(step)] {
        // Counted off first: the step may defer another, or run a loop of its own until the user answers.
        --deferredSteps_;
        step();
    });
}

void CAppCore::PostDeferredMessage(const QString& text, int delayMs)
{
    Defer(delayMs, [text] {
        // "$^$Saved" shows "Saved" with the information icon; a text without the mark is shown
        // whole as a warning.
        const bool information = text.startsWith(kInformationMark);
        CurrentPrompts().ShowMessage({.text = information ? text.mid(kInformationMark.size()) : text,
                                      .icon = information ? MessageIcon::Information : MessageIcon::Warning,
                                      .caption = kProgramCaption});
    });
}

void CAppCore::PostCadRequestLater(QWidget* target, int command, int param, int delayMs)
{
    // Remembered apart from the guarded pointer, which is null both when no window was given and
    // when the window has since been destroyed. Only the second case drops the command.
    const bool hasTarget = target != nullptr;
    Defer(delayMs, [this, hasTarget, target = QPointer(target), command, param] {
        if (hasTarget && !target)
            return;
        if (commandRunner_)
            commandRunner_({command, param, 0, target.data()});
        else
            qWarning("No dispatcher runs the command %d that was posted for later.", command);
    });
}

void CAppCore::PostCadRequestEndLater(QObject* owner, std::function<void()> step, int delayMs)
{
    Defer(delayMs, [this, owner = QPointer(owner), step = std::move(step)] {
        // The host takes the keyboard only for the repeat: a step that the user asked for meanwhile keeps it.
        if (owner && link_.DeferCommand(owner, step))
            FocusCad(link_);
    });
}

QWidget* CAppCore::MainWindow()
{
    return mainWindow_ ? mainWindow_.data() : ApplicationServices::MainWindow();
}

QString CAppCore::CfgFilePath(const QString& name)
{
    // The building is looked up at each call, so the path changes with the current building; with
    // none open, the base class answers.
    const BuildingObject* building = project.GetCurrentBuilding();
    return building ? building->GetCfgFilePath(name) : ApplicationServices::CfgFilePath(name);
}

QPixmap CAppCore::LoadPicture(const QString& name)
{
    return LoadImageFile(GetImagePath(), name);
}

const QPixmap& CAppCore::GetPagePicture()
{
    // The flag, not the picture, says whether the file was read, so a missing file is tried once
    // and not at every paint.
    if (!pagePictureRead_) {
        // Drawn at the screen's own resolution, so that it stays sharp on a scaled screen.
        QImageReader reader(GetImagePath(kPagePictureFile));
        const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        // At a ratio of 1.5 a 40 by 40 picture is drawn with 60 by 60 pixels. Setting the same
        // ratio on the pixmap below keeps it at 40 by 40 on the screen.
        reader.setScaledSize(reader.size() * ratio);
        pagePicture_ = QPixmap::fromImageReader(&reader);
        pagePicture_.setDevicePixelRatio(ratio);
        pagePictureRead_ = true;
    }
    return pagePicture_;
}

QColor CAppCore::PanelColor()
{
    return QColor::fromRgb(kPanelColor);
}

bool CAppCore::IsInCadContext()
{
    return link_.inCadCommand;
}

void CAppCore::RequestCadContext(std::function<void()> step)
{
    // Inside a host command the step runs at once and has ended when this returns. Otherwise it is
    // handed to the link, and callers should not count on its results yet.
    if (link_.inCadCommand) {
        step();
        return;
    }
    link_.RunCommandInCad(nullptr, std::move(step));
}

void CAppCore::OpenModeless(QWidget* window, int id)
{
    OpenModelessDialog(window, id, Placement::InProgram);
}

void CAppCore::CloseModeless(int id)
{
    CloseModelessDialog(id);
}

void CAppCore::SetOpenOptionSheet(COptionMainDlg* sheet)
{
    openSettingsWindow_ = sheet;
}

void CAppCore::AfterBuildingSaved(BuildingObject& building)
{
    // The drawing keeps a copy of the building file.
    const int id = building.GetId();
    // The id is captured, not the building, which may be gone when the delay ends. If another
    // building is current by then, or the link fails its check, nothing is copied; floor 0 stands
    // for the building's own file.
    Defer(kRelinkDelayMs, [this, id] {
        const BuildingObject* current = project.GetCurrentBuilding();
        if (current && current->GetId() == id && link_.CheckLink())
            LinkDrawingToFloor(0);
    });
}

} // namespace kestrane
