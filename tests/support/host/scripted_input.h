/// A user whose every action is written down beforehand.
#pragma once

#include "host/editor/input_source.h"

#include <deque>

namespace drafter::test {

/// When the script has run out, every prompt is cancelled.
class ScriptedInput : public InputSource {
public:
    /// One answer, with its Enter.
    ScriptedInput& Type(const QString& text);
    ScriptedInput& Enter() { return Type({}); }
    ScriptedInput& Escape();
    /// Snaps and ORTHOMODE apply. The modifiers stay down until the next click.
    ScriptedInput& Click(const kestrane::UcPoint& point, Qt::KeyboardModifiers modifiers = {});
    /// Moves the cursor, which a drag samples.
    ScriptedInput& Hover(const kestrane::UcPoint& point);
    /// Runs `action` while the prompt is open.
    ScriptedInput& Do(std::function<void()> action);

    [[nodiscard]] bool IsSpent() const { return steps_.empty(); }
    /// The prompt that each step met.
    [[nodiscard]] const QStringList& Messages() const { return messages_; }
    [[nodiscard]] const DragPicture& LastDragPicture() const { return picture_; }

    std::optional<InputEvent> Wait(const Prompt& prompt) override;
    /// Its steps never wait for text, so there is nothing to interrupt.
    void Interrupt() override {}
    [[nodiscard]] Qt::KeyboardModifiers Modifiers() const override { return modifiers_; }
    [[nodiscard]] kestrane::UcPoint Cursor() const override { return cursor_; }

private:
    using Step = std::function<std::optional<InputEvent>(const Prompt&)>;

    ScriptedInput& Add(Step step);
    void MoveTo(const kestrane::UcPoint& point, const Prompt& prompt);

    std::deque<Step> steps_;
    QStringList messages_;
    DragPicture picture_;
    kestrane::UcPoint cursor_;
    Qt::KeyboardModifiers modifiers_;
};

} // namespace drafter::test
