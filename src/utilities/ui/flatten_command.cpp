/*
 * Builds a line of Lisp and has the host type it, so the flattening itself runs in the host and
 * not here. The registered command finds the support folder, FlattenZ asks if needed, and
 * MakeFlattenInput writes the line. Success means only that the host took the input, not that the
 * routine has finished.
 */
#include "utilities/ui/flatten_command.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "platform/strings.h"
#include "records/program_message.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {
namespace {

const QString kRoutineFile = u"SuperFlatten.lsp"_s;
const QString kCommandName = u"Z값 삭제하기"_s;

} // namespace

QString MakeFlattenInput(const QString& routinePath)
{
    // Only the path can bring in backslashes, so replacing over the whole line is enough: C:\sup
    // becomes C:/sup.
    QString input = u"(if (not c:SuperFlatten) (load \"%1\")) (c:SuperFlatten) "_s.arg(routinePath);
    // The host reads a backslash as an escape; forward slashes name the same file.
    return input.replace(u'\\', u'/');
}

bool FlattenZ(UcCadLink& link, const QString& supportFolder, bool ask)
{
    if (ask && !AskYesNo(link, GetMessageText(Message::FlattenEntities)))
        return false;
    const QString input = MakeFlattenInput(supportFolder + u'/' + kRoutineFile);
    return SendCopyDataText(link.GetPartnerWnd(), input, CopyDataKind::CancelAndType).has_value();
}

void RegisterFlattenCommand(CommandTable& table)
{
    const auto flatten = [](const CommandCall& call) {
        const QString support = theCore ? theCore->GetSupportPath() : QString();
        // A call with kFlattenAsked has had its question already, so it is not put twice.
        FlattenZ(UtilityLink(), support, call.param1 != kFlattenAsked);
    };
    table.Register(MakeUtilityCommand(kFlattenDrawingCommand, kCommandName, flatten, CommandNeed::CadLink));
}

} // namespace kestrane
