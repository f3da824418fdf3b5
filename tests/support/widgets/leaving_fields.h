/// Leaving a field that was just typed into, in each of the ways a user does, beside a message box that
/// takes the focus as the desktop's do.
#pragma once

#include "platform/prompts.h"

#include <QLineEdit>
#include <QStringList>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace kestrane::test {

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
    /// The texts of the messages shown, in order.
    const QStringList& Texts() const { return texts_; }
    std::optional<QString> ChoosePath(const FilePrompt& prompt) override;
    std::unique_ptr<Progress> BeginProgress(const QString& title, int steps) override;

private:
    Prompts* previous_;
    std::function<void()> whileShown_;
    QLineEdit box_;
    QStringList texts_;
};

/// A mouse click into the control, which takes the focus as a click does.
void ClickInto(QWidget& control);

/// A way of leaving the edit `typed` of `window` after typing into it.
struct LeavingWay {
    std::string name;
    std::function<void(QWidget& window, QWidget& typed)> leave;
    /// A click on OK while the refusal's message is up.
    bool okWhileShown = false;
};

/// By Tab, by Enter, by a click on the field `other`, by a click on the control `picture`, and by a click on
/// `other` with one on OK while the message is up.
std::vector<LeavingWay> LeavingWays(const char* other, const char* picture);

/// A window whose number field refuses a text as soon as the field is left.
struct LeftField {
    /// Opens and shows the window; null when it did not open.
    std::function<QWidget*()> open;
    /// Closes the window again.
    std::function<void()> close;
    /// Runs a step of the user's where the window takes it, as in the drawing host's command context.
    std::function<void(const std::function<void()>&)> inCommand = [](const std::function<void()>& step) { step(); };
    const char* field;
    /// Another field, and a control beside the fields that holds no number, to click.
    const char* other;
    const char* picture;
    QString wrong;
    /// What the window edits is as it was opened.
    std::function<bool()> unchanged;
    /// Enter leaves an edit for the next control, but stays in a list, which takes it as its own.
    bool enterLeaves = true;
};

/// For each way of leaving the field with the wrong text typed: every message shown is the refusal that
/// names the field and its range, the text stays as typed and selected with the focus, and nothing
/// changes; OK then refuses it once more and the window stays open. The messages go on to the prompts
/// installed before, which must not wait for the user.
void ExpectRefusedWhenLeft(const LeftField& left);

} // namespace kestrane::test
