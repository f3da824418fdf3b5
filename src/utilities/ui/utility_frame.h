/// What the drawing utilities share: their registration, which closes the command bar after the handler,
/// the numbered item loop of the bar and the prompt, the command-line yes/no, and single picks.
#pragma once

#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "core/commands.h"
#include "utilities/numbered_items.h"

namespace kestrane {

class UcCadLink;

/// The core's link, or the current one where there is no core.
UcCadLink& UtilityLink();

/// "[도면 유틸리티]".
QString UtilityBarTitle();

/// In the group of the utilities, with what a command of the host needs; the bar closes when it returns.
Command MakeUtilityCommand(int number, const QString& name, CommandHandler handler,
                           CommandNeed needs = CommandNeed::CadLink | CommandNeed::CadContext);

/// The question with " yes/no : <y> |y n", asked as a text whose default is "y": yes when the answer
/// begins with "y"; any other answer and a cancel are no.
bool AskYesNoOnCommandLine(UcCadLink& link, const QString& question);

/// Grouped tag entities are picked one at a time while it lives.
class SinglePicks {
public:
    explicit SinglePicks(UcCadLink& link);
    ~SinglePicks();
    SinglePicks(const SinglePicks&) = delete;
    SinglePicks& operator=(const SinglePicks&) = delete;

private:
    UcCadLink& link_;
};

/// A bar of numbered items and a request that offers their keywords.
struct NumberedPrompt {
    QString title;
    const NumberedItems& items;
    /// The item marked; a keyword makes its item current.
    int current = 1;
};

/// Shows the bar and selects until the user gives a selection or cancels; a keyword marks its item and
/// asks again, and so does an empty selection when `askAgainWhenEmpty`. The prompt gets the keywords.
UserSelection SelectWithItems(UcCadLink& link, NumberedPrompt& prompt, const QString& message,
                              const EntKinds& kinds, const ReadOptions& options = {},
                              bool askAgainWhenEmpty = true);

} // namespace kestrane
