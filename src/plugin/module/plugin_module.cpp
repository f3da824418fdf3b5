#include "plugin/module/plugin_module.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/command_window.h"
#include "plugin/module/click_handler.h"
#include "plugin/module/host_commands.h"
#include "plugin/module/program_watch.h"
#include "plugin/takeoff/tag_reactor.h"
#include "plugin/takeoff/takeoff_export.h"
#include "widgets/windows/window_prompts.h"

#include <QFileInfo>

namespace kestrane {
namespace {

constexpr int kAutoStartDelay = 200;
/// The host's quit closes the main program from this version on.
constexpr int kNewHostVersion = 20;

/// What the plug-in needs of every drawing: picks that take groups whole and texts that mirror true.
constexpr std::pair<QStringView, int> kDrawingSettings[] = {
    {u"PICKSTYLE", 1},        {u"QPMODE", 0},     {u"MIRRTEXT", 0},
    {u"SELECTIONCYCLING", 0}, {u"DBLCLKEDIT", 1}, {u"FILLMODE", 1},
};

} // namespace

QoEditModule::QoEditModule() = default;
QoEditModule::~QoEditModule() = default;

void QoEditModule::Load(drafter::Editor& editor, const QString& path)
{
    Prompts* installed = InstallPrompts(nullptr);
    InstallPrompts(installed);
    if (!installed)
        prompts_ = std::make_unique<WindowPrompts>();
    window_ = std::make_unique<XCommandWnd>(editor, QFileInfo(path).absolutePath());
    RegisterHostCommands(*window_, QFileInfo(path).absoluteFilePath());
    FocusCadFrame(editor);
}

void QoEditModule::Unload()
{
    if (!window_)
        return;
    window_->NotifyDocument(DrawingEvent::PluginUnloaded);
    UnregisterHostCommands(*window_);
    window_.reset();
    prompts_.reset();
}

void QoEditModule::DrawingLoaded(drafter::Document& document)
{
    if (!window_)
        return;
    XCommandWnd& window = *window_;
    DefineLispFunction(window);
    for (const auto& [name, value] : kDrawingSettings)
        window.editor.Variables().Set(name.toString(), value);
    window.Frame().Refresh();
    if (window.state.settings.autoStart && window.Program().FindProgramWindow() == EndpointToken::None)
        window.StartTimer(WindowTimer::AutoStart, kAutoStartDelay);
    if (window.state.settings.watchTags)
        window.TagReactor().Attach(document.Db());
    window.state.commands.Clear();
    window.state.hostMajorVersion = GetHostVersion(window.editor);
    window.NotifyDocument(DrawingEvent::Loaded);
}

void QoEditModule::DrawingUnloaded(drafter::Document& document)
{
    if (window_)
        window_->TagReactor().Detach(&document.Db());
}

void QoEditModule::DrawingSaving(drafter::Document&)
{
    if (!window_ || window_->state.commands.IsEmpty())
        return;
    window_->NotifyDocument(DrawingEvent::Saving);
    TakeoffExport(*window_).ExportTakeoff(TakeoffMode::Save, kFormatFromSite);
}

void QoEditModule::DocumentActivated(drafter::Document*)
{
    if (!window_)
        return;
    window_->Frame().Refresh();
    window_->NotifyDocument(DrawingEvent::Activated);
}

void QoEditModule::Quitting()
{
    if (window_ && window_->state.hostMajorVersion > kNewHostVersion)
        window_->Program().CloseProgram(false);
}

void QoEditModule::CommandStarted(const QString& name)
{
    if (!window_)
        return;
    // A command of the user's own ends the repeat of the program's armed one, as Escape does.
    if (window_->state.commands.IsEmpty() && name.compare(kHostCommandText.trimmed(), Qt::CaseInsensitive) != 0)
        window_->DisarmCallBack();
    window_->state.commands.Push(name);
}

void QoEditModule::CommandFinished(const QString& name, drafter::CommandOutcome outcome)
{
    if (!window_)
        return;
    window_->state.commands.Remove(name);
    if (outcome != drafter::CommandOutcome::Ended)
        return;
    // Not while the host waits for a dialog of the main program.
    if (window_->IsIdle() && window_->Frame().IsEnabled() && window_->Program().HasStarted())
        window_->TagReactor().OnCommandEnded(window_->editor.Doc().Db());
    window_->FlushPendingHandles();
    window_->ResetInputMethod();
}

void QoEditModule::SelectionChanged()
{
    if (window_ && window_->HasDrawing())
        window_->Clicks().OnSelectionChanged();
}

void QoEditModule::DoubleClicked(const kestrane::UcPoint& point)
{
    if (window_ && window_->HasDrawing())
        window_->Clicks().OnDoubleClick(point);
}

void QoEditModule::RightClicked(const kestrane::UcPoint& point)
{
    if (window_ && window_->HasDrawing())
        window_->Clicks().OnRightClick(point);
}

bool QoEditModule::FilterKey(Qt::Key key)
{
    return window_ && window_->KeyFilter(key);
}

} // namespace kestrane
