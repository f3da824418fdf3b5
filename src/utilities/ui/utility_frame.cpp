/*
 * Gives the drawing utilities their common frame: the link to the CAD host, the command bar,
 * yes/no questions and selections with numbered modes. MakeUtilityCommand wraps each handler so
 * that the bar is closed when it ends.
 */
#include "utilities/ui/utility_frame.h"

#include "cadlink/cad_link.h"
#include "cadlink/host_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "platform/strings.h"
#include "utilities/ui/utility_commands.h"

#include <QScopeGuard>

namespace kestrane {
namespace {

const QString kPickStyle = u"PICKSTYLE"_s;
constexpr int kSinglePick = 0;
constexpr int kGroupPick = 1;
const QString kYesNoTail = u" yes/no : <y> |y n"_s;
const QString kYes = u"y"_s;

} // namespace

// Falls back to the global link while no core exists.
UcCadLink& UtilityLink()
{
    return theCore ? theCore->GetLink() : GetCadLink();
}

QString UtilityBarTitle()
{
    return GetCommandTable().GetGroupTitle(utility_command::kGroup);
}

Command MakeUtilityCommand(int number, const QString& name, CommandHandler handler, CommandNeed needs)
{
    auto framed = [handler = std::move(handler)](const CommandCall& call) {
        // The guard also closes the bar when the handler returns early or throws.
        const auto closeBar = qScopeGuard([] { CloseCommandBar(UtilityLink()); });
        handler(call);
    };
    return {number, name, utility_command::kGroup, needs, std::move(framed)};
}

bool AskYesNoOnCommandLine(UcCadLink& link, const QString& question)
{
    const std::optional<QString> answer = InputString(link, question + kYesNoTail, kYes);
    // Answers starting with y in either case, such as "Yes", count as yes; a cancelled input
    // counts as no.
    return answer && answer->startsWith(kYes, Qt::CaseInsensitive);
}

// PICKSTYLE 0 turns group selection off for as long as the object lives, so it must outlive the
// selection.
SinglePicks::SinglePicks(UcCadLink& link) : link_(link)
{
    SetCadVarInt(link_, kPickStyle, kSinglePick);
}

SinglePicks::~SinglePicks()
{
    SetCadVarInt(link_, kPickStyle, kGroupPick);
}

// A mode keyword updates prompt.current and asks again, so the caller reads the final mode from
// prompt. A cancel ends the loop even when empty selections are asked again.
UserSelection SelectWithItems(UcCadLink& link, NumberedPrompt& prompt, const QString& message,
                              const EntKinds& kinds, const ReadOptions& options, bool askAgainWhenEmpty)
{
    for (;;) {
        ShowCommandBar(link, prompt.title, prompt.items.Items(), prompt.current);
        UserSelection selection = SelectEnts(link, message + prompt.items.PromptKeywords(), kinds, options);
        if (prompt.items.IsItem(selection.keyword)) {
            prompt.current = selection.keyword;
            continue;
        }
        if (selection || !askAgainWhenEmpty || link.WasCancelled())
            return selection;
    }
}

} // namespace kestrane
