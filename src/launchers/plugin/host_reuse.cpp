#include "launchers/plugin/host_reuse.h"

#include "launchers/plugin/cad_hosts.h"
#include "launchers/plugin/command_delivery.h"
#include "platform/endpoint_directory.h"
#include "platform/messenger.h"
#include "records/program_message.h"

#include <QFileInfo>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kOpenCommand = u"OPEN"_s;
/// The plug-in's command that starts the main program; for one that runs it shows or hides the palette.
const QString kStartProgramCommand = u"qtv"_s;
/// Ends each answer as Enter does; a file prompt takes the whole line, blanks and all.
constexpr QChar kEnter = u'\n';

bool HoldsControlCharacter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

/// The first host of a kind that runs here, and its kind.
std::optional<std::pair<CadHostKind, EndpointToken>> FindRunningHost()
{
    for (const CadHostRow& row : CadHostRows()) {
        const std::vector<EndpointToken> windows = ListCadMainWindows(row.kind);
        if (!windows.empty())
            return std::pair{row.kind, windows.front()};
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> MakeReuseCommand(const QStringList& drawings, bool startProgram)
{
    QString text;
    for (const QString& drawing : drawings) {
        const QString path = QFileInfo(drawing).absoluteFilePath();
        if (HoldsControlCharacter(path))
            return std::nullopt;
        text += kOpenCommand + kEnter + path + kEnter;
    }
    return startProgram ? text + kStartProgramCommand + kEnter : text;
}

HostReuse ReuseRunningHost(const QStringList& drawings)
{
    const std::optional<std::pair<CadHostKind, EndpointToken>> host = FindRunningHost();
    if (!host)
        return HostReuse::NoHostRunning;
    const auto [kind, window] = *host;
    const bool startProgram = FindMainProgramWindow(window) == EndpointToken::None;
    const std::optional<QString> command = MakeReuseCommand(drawings, startProgram);
    if (!command) {
        std::cerr << "Kestrane: a drawing's path holds a control character, which the running host cannot be "
                     "given; rename the file."
                  << std::endl;
        return HostReuse::Refused;
    }
    Post(window, {.id = kRaiseWindowMessage});
    if (!command->isEmpty())
        DeliverCadCommand(nullptr, kind, window, *command);
    return HostReuse::HandedOver;
}

} // namespace kestrane
