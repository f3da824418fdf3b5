#include "plugin/input/value_prompts.h"

#include "host/editor/prompts.h"

namespace kestrane {
namespace {

template <class T>
std::optional<T> TakeValue(UserInput& input, const drafter::Reply<T>& reply, const T& defaultValue)
{
    const bool cancelled = reply.status == drafter::InputStatus::Cancelled;
    input.status = cancelled ? LinkInputStatus::Cancelled : LinkInputStatus::Normal;
    return cancelled ? std::nullopt : std::optional(reply ? reply.value : defaultValue);
}

} // namespace

std::optional<QString> GetText(UserInput& input, const QString& prompt, const QString& defaultText)
{
    const std::optional<QString> text =
        TakeValue(input, drafter::AskString(input.editor, prompt), defaultText);
    return text && text->isEmpty() ? defaultText : text;
}

std::optional<QString> GetKeyword(UserInput& input, const QString& prompt, const QStringList& keywords,
                                  const QString& defaultKeyword)
{
    const std::optional<QString> word =
        TakeValue(input, drafter::AskKeyword(input.editor, prompt, keywords), defaultKeyword);
    return word ? word->toLower() : word;
}

std::optional<double> GetRealValue(UserInput& input, const QString& prompt, double defaultValue)
{
    return TakeValue(input, drafter::AskReal(input.editor, prompt), defaultValue);
}

std::optional<int> GetIntValue(UserInput& input, const QString& prompt, int defaultValue)
{
    return TakeValue(input, drafter::AskInteger(input.editor, prompt), defaultValue);
}

} // namespace kestrane
