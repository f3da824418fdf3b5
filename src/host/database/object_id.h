/// The two names of an object: its id while the program runs, and its handle in the drawing file.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace drafter {

/// Names an entity or a group. Unique among all databases of the process, never reused, never -1.
enum class ObjectId : std::int64_t { Null = 0 };
using ObjectIds = std::vector<ObjectId>;

/// Names an object within one drawing, across saving and loading.
enum class Handle : std::uint64_t { Null = 0 };

/// Upper-case hexadecimal digits.
QString HandleText(Handle handle);
/// Null for a text that is not hexadecimal.
Handle ParseHandle(QStringView text);

} // namespace drafter
