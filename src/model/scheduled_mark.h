/// The mark of a new member, asked in the drawing until the floor's member schedule holds it.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kestrane {

class UcCadLink;

struct MarkQuestion {
    int floor = 0;
    /// Whether the schedule holds the mark on the floor.
    std::function<bool(const QString& mark)> isScheduled;
    /// An empty mark ends the input as Escape does; else it is a mark that the schedule lacks.
    bool emptyEnds = false;
};

/// Picked, typed or, on Enter, the one proposed, and trimmed. A mark that the schedule lacks is told with
/// its notice and asked again; nothing when the user ends the input.
std::optional<QString> AskScheduledMark(UcCadLink& link, QString proposed, const MarkQuestion& question);

} // namespace kestrane
