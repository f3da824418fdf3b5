/// The exception of program faults, such as a bad index. It ends the command, never the program.
#pragma once

namespace kestrane {

/// When set, it is told of a fault in place of the user.
extern void (*ArrayErrorCallback)(int code);

/// Making one reports the fault, so whoever catches it has nothing more to say.
class UcException {
public:
    explicit UcException(int code = 0);
};

/// Reports a bad index and throws `UcException`.
[[noreturn]] void ThrowArrayFault();

} // namespace kestrane
