/// What the last loader or command has to say beyond success or failure.
#pragma once

namespace kestrane {

/// The last result after a file that is damaged or comes from a newer version.
inline constexpr int kUnreadableData = -999;

inline int AppLastResult = 0;

} // namespace kestrane
