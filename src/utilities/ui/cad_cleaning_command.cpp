/*
 * Works in two runs: one that asks, and one that loads the script in the host and then starts the
 * program with elevated rights. Both runs check the two files first.
 */
#include "utilities/ui/cad_cleaning_command.h"

#include "base/messages.h"
#include "base/missing_file.h"
#include "cadlink/host_requests.h"
#include "cadlink/window_requests.h"
#include "platform/shell.h"
#include "widgets/windows/window_tools.h"

#include <QFileInfo>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kScriptName = u"cadvirusclear.lkx"_s;
// The host window goes in as a decimal number: 1234 gives "#1234_&Virus".
const QString kProgramArgument = u"#%1_&Virus"_s;
constexpr int kSettleMs = 100;

/// False, after naming the first file that is not there.
bool BothThere(UcCadLink& link, const CleaningTools& tools)
{
    for (const QString& path : {tools.script, tools.program}) {
        if (!QFileInfo::exists(path)) {
            MessageBox(link, FileNotFoundText(path));
            return false;
        }
    }
    return true;
}

} // namespace

QString CleaningScriptPath(const QString& configured, const QString& supportFolder)
{
    return configured.isEmpty() ? supportFolder + u'/' + kScriptName : configured;
}

bool CadVirusClean(UcCadLink& link, const CleaningTools& tools, bool ask)
{
    if (!BothThere(link, tools))
        return false;
    // A yes cleans nothing yet; it is returned so that the caller can run the command again
    // without the question.
    if (ask)
        return AskYesNo(link, GetMessageText(Message::CleanCadViruses));
    LoadLisp(link, tools.script);
    // Handles pending messages for a moment between the script and the program.
    PumpMessages(kSettleMs);
    // Started without waiting; its outcome is its own to report.
    RunElevated(tools.program, {kProgramArgument.arg(tools.hostWindow)});
    return true;
}

} // namespace kestrane
