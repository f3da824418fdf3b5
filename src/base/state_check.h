/// Impossible states: what only a fault of the program can bring about, such as a rebar object of another
/// kind where the model guarantees its own. They are told, never passed over: the user learns the file and
/// line where the state was found, and `UcException` ends the command while the program goes on. What the
/// user can cause is answered with returned values instead.
#pragma once

#include "base/exception.h"

#include <source_location>

namespace kestrane {

/// Tells the user where, and throws `UcException`.
[[noreturn]] void ThrowImpossibleState(std::source_location where = std::source_location::current());

inline void CheckState(bool holds, std::source_location where = std::source_location::current())
{
    if (!holds)
        ThrowImpossibleState(where);
}

/// A downcast that the program's own structure guarantees.
template <class Derived, class Base>
Derived& CheckedCast(Base& object, std::source_location where = std::source_location::current())
{
    auto* derived = dynamic_cast<Derived*>(&object);
    if (!derived)
        ThrowImpossibleState(where);
    return *derived;
}

} // namespace kestrane
