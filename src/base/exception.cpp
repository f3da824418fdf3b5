/*
 * Reports a fault while the exception is being constructed, so the report comes before any stack
 * unwinding, and copying or rethrowing it reports nothing more.
 */
#include "base/exception.h"

#include "platform/prompts.h"
#include "platform/strings.h"

namespace kestrane {

void (*ArrayErrorCallback)(int code) = nullptr;

UcException::UcException(int code)
{
    if (ArrayErrorCallback)
        ArrayErrorCallback(code);
    else
        CurrentPrompts().ShowMessage({.text = u"fatal error - Access violation on array."_s});
}

UcException::UcException(const QString& fault)
{
    // The callback gets only the code; the words are shown only when no callback is set.
    if (ArrayErrorCallback)
        ArrayErrorCallback(kNamedFault);
    else
        CurrentPrompts().ShowMessage({.text = fault});
}

void ThrowArrayFault()
{
    throw UcException();
}

} // namespace kestrane
