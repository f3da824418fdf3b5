/// The user at the window as the editor's input source.
#pragma once

#include "host/editor/input_source.h"

namespace drafter {

class DrawingView;
class Editor;

class WindowInput : public InputSource {
public:
    WindowInput(Editor& editor, DrawingView& view) : editor_(editor), view_(view) {}

    std::optional<InputEvent> Wait(const Prompt& prompt) override;
    void Interrupt() override;
    [[nodiscard]] Qt::KeyboardModifiers Modifiers() const override;
    [[nodiscard]] kestrane::UcPoint Cursor() const override;

    /// Answers the innermost open prompt.
    void Deliver(const InputEvent& event);

private:
    struct Waiter;

    std::optional<InputEvent> WaitInEventLoop();

    Editor& editor_;
    DrawingView& view_;
    Waiter* waiter_ = nullptr;
};

} // namespace drafter
