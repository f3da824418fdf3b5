/// Text that waits for the command line, and how it divides into answers.
#pragma once

#include <QString>

#include <optional>

namespace drafter {

/// In queued text this character is the Escape key.
inline constexpr char16_t kEscape = 27;

/// One piece of queued text.
struct CommandToken {
    enum class Kind { Text, Form, Escape };
    Kind kind = Kind::Text;
    /// Empty for a bare Enter. A `Form` holds an expression with its parentheses.
    QString text;
};

/// A blank or a line feed is Enter; text that has no Enter yet stays in the queue.
class CommandQueue {
public:
    enum class Ending { BlankOrLine, Line };

    /// Adds text for whatever asks next.
    void Append(const QString& text);
    /// Adds text that must not answer the prompts of the running command.
    void Hold(const QString& text);
    /// Keeps all waiting text away from the running command.
    void HoldAll();
    /// Puts the held text in front, once nothing runs any more.
    void Release();
    void Clear();

    [[nodiscard]] bool IsEmpty() const;
    std::optional<CommandToken> Take(Ending ending);
    /// A held expression: unlike a command it may run while a prompt waits.
    std::optional<CommandToken> TakeHeldForm();

private:
    QString text_;
    QString held_;
};

} // namespace drafter
