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

void ThrowArrayFault()
{
    throw UcException();
}

} // namespace kestrane
