/// The exception of program faults, such as a bad index. It ends the command, never the program.
#pragma once

class QString;

namespace kestrane {

/// When set, it is told of a fault in place of the user, with the code `kNamedFault` for one that names
/// itself.
extern void (*ArrayErrorCallback)(int code);
inline constexpr int kNamedFault = -1;

/// Making one reports the fault, so whoever catches it has nothing more to say.
class UcException {
public:
    explicit UcException(int code = 0);
    /// Reports a fault of its own words in place of the bad index's.
    explicit UcException(const QString& fault);
};

/// Reports a bad index and throws `UcException`.
[[noreturn]] void ThrowArrayFault();

} // namespace kestrane
