/// Which of the drawing's entities a request takes, and what it reads of them.
#pragma once

#include "base/array.h"
#include "records/ent_id.h"
#include "records/ent_kind.h"
#include <QString>

namespace kestrane {

using EntKinds = std::vector<EntKind>;
using EntIdList = UcArrayTemplate<UcEntId>;
using EntIdSpan = std::span<const UcEntId>;

struct ReadOptions {
    /// Whose extended data the records get.
    QString application{};
    /// Leaves out the entities that have none of it.
    bool onlyWithXData = false;
    /// Decides which of an entity's two groups its record names first.
    bool groupOrder = true;
};

} // namespace kestrane
