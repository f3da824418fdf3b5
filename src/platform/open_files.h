/// How many files and sockets the process may hold open at once.
#pragma once

namespace kestrane {

/// Raises the soft limit of open descriptors to the hard one, as a server that holds many connections
/// wants; the limit in force afterwards.
long long RaiseOpenFileLimit();

/// The soft limit of open descriptors in force.
long long OpenFileLimit();

} // namespace kestrane
