/// Leaving a field that was just typed into, in each of the ways a user does, beside a message box that
/// takes the focus as the desktop's do.
#pragma once

#include "platform/prompts.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace kestrane::test {

/// Long enough for the events that leaving a field posts to be handled.
inline constexpr int kSettleMs = 100;

/// A message box as the desktop shows one: it takes the focus from the field that the user moved to while it
/// is shown, and gives it back when it closes. `whileShown` runs once while the first message is up, as a
/// click that the user makes beside the box.
class FocusTakingPrompts final : public Prompts {
public:
    explicit FocusTakingPrompts(std::function<void()> whileShown = {});
    ~FocusTakingPrompts() override;
    FocusTakingPrompts(const FocusTakingPrompts&) = delete;
    FocusTakingPrompts& operator=(const FocusTakingPrompts&) = delete;

    Answer ShowMessage(const MessagePrompt& prompt) override;
    std::optional<QString> ChoosePath(const FilePrompt& prompt) override;
    std::unique_ptr<Progress> BeginProgress(const QString& title, int steps) override;

private:
    Prompts* previous_;
    std::function<void()> whileShown_;
    QLineEdit box_;
};

/// A mouse click into the control, which takes the focus as a click does.
void ClickInto(QWidget& control);

/// A way of leaving `field` of `window` after typing into it.
struct LeavingWay {
    std::string name;
    std::function<void(QWidget& window, QWidget& field)> leave;
    /// A click on OK while the refusal's message is up.
    bool okWhileShown = false;
};

/// By Tab, by Enter, by a click on the field `other`, by a click on the control `picture`, and by a click on
/// `other` with one on OK while the message is up.
std::vector<LeavingWay> LeavingWays(const char* other, const char* picture);

} // namespace kestrane::test
