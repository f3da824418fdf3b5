/// What the entities of a file bring beyond their handles, shared among those that bring the same.
#pragma once

#include <array>
#include <variant>

#include "host/database/entity.h"

namespace drafter {

/// The file data of the last entity of each kind that brought more than a handle. Those read on a thread
/// are best shared on that thread, which frees the copies in the room that it took them from.
class LoadedRests {
public:
    /// Lets the entity share what its file gave with the last of its kind that gave the same.
    void Share(Entity& entity);

private:
    std::array<FileData, std::variant_size_v<Shape>> last_;
};

} // namespace drafter
