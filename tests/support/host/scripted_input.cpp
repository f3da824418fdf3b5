/*
 * Plays a script back as user input. The calls that build the script queue closures, and Wait
 * records the prompt's message, takes the front closure and returns what it yields. Hover and Do
 * yield no event, while an exhausted script yields the same default event as Escape.
 */
#include "support/host/scripted_input.h"

namespace drafter::test {

ScriptedInput& ScriptedInput::Add(Step step)
{
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedInput& ScriptedInput::Type(const QString& text)
{
    return Add([text](const Prompt&) { return InputEvent{InputEvent::Kind::Text, text}; });
}

ScriptedInput& ScriptedInput::Escape()
{
    return Add([](const Prompt&) { return InputEvent{}; });
}

ScriptedInput& ScriptedInput::Click(const kestrane::UcPoint& point, Qt::KeyboardModifiers modifiers)
{
    // The closure holds `this`, so the script must stay where it is while steps are queued.
    return Add([this, point, modifiers](const Prompt& prompt) {
        modifiers_ = modifiers;
        MoveTo(point, prompt);
        return InputEvent{InputEvent::Kind::Click, {}, point};
    });
}

ScriptedInput& ScriptedInput::Hover(const kestrane::UcPoint& point)
{
    return Add([this, point](const Prompt& prompt) {
        MoveTo(point, prompt);
        return std::nullopt;
    });
}

ScriptedInput& ScriptedInput::Do(std::function<void()> action)
{
    return Add([action = std::move(action)](const Prompt&) {
        action();
        return std::nullopt;
    });
}

void ScriptedInput::MoveTo(const kestrane::UcPoint& point, const Prompt& prompt)
{
    cursor_ = point;
    // A prompt without a sampler leaves the last drag picture as it was.
    if (prompt.sampler) {
        picture_ = prompt.sampler(point);
    }
}

std::optional<InputEvent> ScriptedInput::Wait(const Prompt& prompt)
{
    messages_.append(prompt.message);
    if (steps_.empty()) {
        return InputEvent{};
    }
    // Taken off the queue before it runs, so that an action which adds steps or prompts again
    // meets only the rest.
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    return step(prompt);
}

} // namespace drafter::test
