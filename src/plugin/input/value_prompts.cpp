#include "plugin/input/value_prompts.h"

#include "base/number_format.h"
#include "host/editor/prompts.h"
#include "host/editor/typed_input.h"

namespace kestrane {
namespace {

template <class T>
std::optional<T> TakeValue(UserInput& input, const drafter::Reply<T>& reply, const T& defaultValue)
{
    const bool cancelled = reply.status == drafter::InputStatus::Cancelled;
    input.status = cancelled ? LinkInputStatus::Cancelled : LinkInputStatus::Normal;
    return cancelled ? std::nullopt : std::optional(reply ? reply.value : defaultValue);
}

/// What was typed, empty for Enter alone.
std::optional<QString> GetNumberText(UserInput& input, const QString& prompt)
{
    return TakeValue(input, drafter::AskNumberText(input.editor, prompt), QString());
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

std::optional<QString> GetRealValue(UserInput& input, const QString& prompt, double defaultValue)
{
    const std::optional<QString> typed = GetNumberText(input, prompt);
    if (!typed)
        return std::nullopt;
    const std::optional<double> value = typed->isEmpty() ? defaultValue : drafter::ParseNumber(*typed);
    return value ? FormatDouble(*value) : *typed;
}

std::optional<QString> GetIntValue(UserInput& input, const QString& prompt, int defaultValue)
{
    const std::optional<QString> typed = GetNumberText(input, prompt);
    if (!typed)
        return std::nullopt;
    const std::optional<int> value = typed->isEmpty() ? defaultValue : drafter::ParseInteger(*typed);
    return value ? QString::number(*value) : *typed;
}

} // namespace kestrane
