#include "model/scheduled_mark.h"

#include "cadlink/text_picks.h"
#include "cadlink/window_requests.h"
#include "model/missing_type_notice.h"

namespace kestrane {

std::optional<QString> AskScheduledMark(UcCadLink& link, QString proposed, const MarkQuestion& question)
{
    for (;;) {
        // The input checks no kind of its own: that check would end the question on a typed mark
        // without a type, where this one tells it with the floor and asks again.
        const std::optional<QString> typed = InputText(link, proposed);
        if (!typed || (question.emptyEnds && typed->trimmed().isEmpty()))
            return std::nullopt;
        proposed = typed->trimmed();
        if (question.isScheduled(proposed))
            return proposed;
        MessageBox(link, FormatMissingTypeNotice(question.floor, proposed));
    }
}

} // namespace kestrane
