/// Picking a rebar tag together with its tag line, from either of the two, for the tag line edits.
#pragma once

#include "records/ent.h"

#include <optional>

namespace kestrane {

class UcCadLink;
struct NumberedPrompt;

struct TagAndLine {
    UcEnt tag;
    UcEnt line;
    /// The layer of the tag line.
    QString lineLayer;
};

/// A tag with its line, or a 14-point line with its tag; anything else is asked again. A keyword marks its
/// item and asks again; nothing picked gives nothing.
std::optional<TagAndLine> PickTagAndLine(UcCadLink& link, NumberedPrompt& prompt);

} // namespace kestrane
