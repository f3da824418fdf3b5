#include "plugin/module/host_commands.h"

#include "base/exception.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/endpoint_directory.h"
#include "platform/prompts.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/command_window.h"
#include "plugin/ui/progress_display.h"
#include "plugin/module/autoload_list.h"
#include "plugin/module/program_watch.h"
#include "plugin/takeoff/tag_reactor.h"
#include "plugin/takeoff/takeoff_export.h"
#include "plugin/ui/palette.h"

namespace kestrane {
namespace {

using drafter::Editor;

const QString kFatalError =
    QStringLiteral("프로그램의 중대한 오류가 발생했습니다. 종료후 다시 시작하십시오.");
constexpr int kStartFromCommand = 9999;

void RestoreDoubleClickEdit(XCommandWnd& window)
{
    int& saved = window.state.saved.doubleClickEdit;
    if (saved == kNotSaved)
        return;
    if (window.editor.Variables().GetAs<int>(u"DBLCLKEDIT"_s) != saved)
        window.editor.Variables().Set(u"DBLCLKEDIT"_s, saved);
    saved = kNotSaved;
}

/// What every command of the group shares: an error ends in a box, never in the host.
void Dispatch(XCommandWnd& window, const std::function<void(XCommandWnd&)>& handler)
{
    try {
        handler(window);
    } catch (const drafter::CommandError&) {
        throw;
    } catch (const std::exception&) {
        CurrentPrompts().ShowMessage({kFatalError, MessageIcon::Error, MessageButtons::Ok, kCommandGroup});
    } catch (const UcException&) {
        CurrentPrompts().ShowMessage({kFatalError, MessageIcon::Error, MessageButtons::Ok, kCommandGroup});
    }
    RestoreDoubleClickEdit(window);
}

void RunPendingRequest(XCommandWnd& window)
{
    window.RunHostCommand();
}

/// Hands the tags that a mirror turned round to the main program, which draws them anew.
void ResetMirror(XCommandWnd& window)
{
    if (!window.Program().HasStarted())
        return;
    const ObjectIds mirrored = window.TagReactor().TakeMirrored();
    UcEntList records;
    EntityReader(window.editor.Doc().Db(), records,
                 {.application = window.state.nameText, .onlyWithData = true, .tagGroupFirst = true})
        .AddEntities(mirrored, {}, &window.Progress());
    window.state.keptEntities.reset();
    if (records.IsEmpty())
        return;
    window.state.keptEntities = std::move(records);
    window.Notify(window.state.callbackWindow, LinkNotice::MirrorReset, Delivery::Send);
}

void ExportUserTakeoff(XCommandWnd& window)
{
    TakeoffExport(window).ExportTakeoff(TakeoffMode::User, kFormatFromSite);
}

void StartOrShowProgram(XCommandWnd& window)
{
    ProgramWatch& program = window.Program();
    const EndpointToken found = program.FindProgramWindow();
    if (found == EndpointToken::None) {
        window.SetCurrentRequest(kStartFromCommand);
        program.StartProgram(0);
        return;
    }
    const std::optional<EndpointInfo> info = GetEndpointInfo(found);
    if (info && info->visible)
        SendCopyDataText(found, u"Login"_s);
    else if (window.CurrentRequest() != kStartFromCommand)
        window.Palette().TogglePalette();
}

struct HostCommand {
    QString name;
    std::function<void(XCommandWnd&)> run;
    bool needsDrawing = true;
    bool undoable = true;
    bool repeatable = false;
    bool echoed = true;
};

// The program's step runs even when no drawing is open: a window whose drawing was closed under it must
// still be able to end, and its requests then fail one by one. The program types it for each of its
// requests, which the user made in its own windows.
const HostCommand kPendingRequestCommand{
    .name = u"LkCommand"_s, .run = RunPendingRequest, .needsDrawing = false, .echoed = false};

void AddHostCommand(XCommandWnd& window, const HostCommand& command)
{
    window.editor.Commands().Add({.name = command.name,
                                  .run = [&window, run = command.run](Editor&) { Dispatch(window, run); },
                                  .group = kCommandGroup,
                                  .needsDrawing = command.needsDrawing,
                                  .keepsSelection = true,
                                  .undoable = command.undoable,
                                  .repeatable = command.repeatable,
                                  .echoed = command.echoed});
}

} // namespace

void RegisterHostCommands(XCommandWnd& window, const QString& pluginPath)
{
    const auto autoload = [pluginPath](bool add) {
        return [pluginPath, add](XCommandWnd&) {
            if (add)
                RegisterInAutoloadList(drafter::AutoloadListPath(), pluginPath);
            else
                UnregisterFromAutoloadList(drafter::AutoloadListPath(), pluginPath);
        };
    };
    const HostCommand commands[] = {
        kPendingRequestCommand,
        {u"LKResetMirror"_s, ResetMirror},
        {u"qtvxdump"_s, ExportUserTakeoff},
        {u"QoEditRegister"_s, autoload(true), false, false},
        {u"QoEditUnregister"_s, autoload(false), false, false},
        {u"qtv"_s, StartOrShowProgram, false},
        {u"qtv3d"_s, StartOrShowProgram, false},
    };
    for (const HostCommand& command : commands)
        AddHostCommand(window, command);
}

void SetPendingRequestRepeatable(XCommandWnd& window, bool repeatable)
{
    HostCommand command = kPendingRequestCommand;
    command.repeatable = repeatable;
    AddHostCommand(window, command);
    // Armed while the host waits, after the command that asked for it has ended: the next Enter runs it.
    if (repeatable)
        window.editor.RememberIfRepeatable(command.name);
}

void UnregisterHostCommands(XCommandWnd& window)
{
    window.editor.Commands().RemoveGroup(kCommandGroup);
    window.editor.Expressions().Undefine(kLispFunction);
}

void DefineLispFunction(XCommandWnd& window)
{
    window.editor.Expressions().Define(
        kLispFunction, [&window](std::span<const drafter::LispValue> arguments) {
            const int* number = arguments.size() == 1 ? arguments[0].As<int>() : nullptr;
            if (!number || *number == 0 || *number < std::numeric_limits<qint16>::min() ||
                *number > std::numeric_limits<qint16>::max())
                throw drafter::CommandError(u"; error: bad argument type"_s);
            window.NotifyCommand(*number);
            return drafter::LispValue{};
        });
}

} // namespace kestrane
