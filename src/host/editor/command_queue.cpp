/*
 * Splits queued text into expressions, answers and Escapes. Text waits in two strings: Take reads
 * from `text_`, while `held_` stays out of its reach until Release, except that TakeHeldForm may
 * draw an expression from its front. Whatever has no end yet is left in place for later text to
 * complete.
 */
#include "host/editor/command_queue.h"

#include <algorithm>

namespace drafter {
namespace {

/// The length of the expression that opens `text`; none while its parentheses are unbalanced.
std::optional<qsizetype> FormLength(QStringView text)
{
    // Parentheses inside a quoted string do not count: `(princ ")") L` gives 11. A backslash in a
    // string skips the next character, so an escaped quote does not close it.
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted && c == u'\\') {
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'(') {
            ++depth;
        } else if (!quoted && c == u')' && --depth == 0) {
            return i + 1;
        }
    }
    return std::nullopt;
}

std::optional<CommandToken> TakeForm(QString& text)
{
    const std::optional<qsizetype> length = text.startsWith(u'(') ? FormLength(text) : std::nullopt;
    if (!length) {
        return std::nullopt;
    }
    CommandToken token{CommandToken::Kind::Form, text.left(*length)};
    text.remove(0, *length);
    // The blank or line feed behind an expression goes with it; left behind, it would be taken as
    // an Enter of its own.
    if (text.startsWith(u' ') || text.startsWith(u'\n')) {
        text.remove(0, 1);
    }
    return token;
}

QString WithoutReturns(QString text)
{
    return text.remove(u'\r');
}

} // namespace

void CommandQueue::Append(const QString& text)
{
    text_ += WithoutReturns(text);
}

void CommandQueue::Hold(const QString& text)
{
    held_ += WithoutReturns(text);
}

void CommandQueue::HoldAll()
{
    // Goes behind what is held already, which keeps the order in which the text came.
    held_ += text_;
    text_.clear();
}

void CommandQueue::Release()
{
    text_.prepend(held_);
    held_.clear();
}

void CommandQueue::Clear()
{
    text_.clear();
    held_.clear();
}

bool CommandQueue::IsEmpty() const
{
    return text_.isEmpty() && held_.isEmpty();
}

std::optional<CommandToken> CommandQueue::Take(Ending ending)
{
    if (ending == Ending::BlankOrLine) {
        if (std::optional<CommandToken> form = TakeForm(text_)) {
            return form;
        }
    }
    // An unbalanced expression is taken whole, so that its words never run as commands.
    const bool blankEnds = ending == Ending::BlankOrLine && !text_.startsWith(u'(');
    const auto end = std::find_if(text_.cbegin(), text_.cend(), [blankEnds](QChar c) {
        return c == u'\n' || c == QChar(kEscape) || (blankEnds && c == u' ');
    });
    if (end == text_.cend()) {
        return std::nullopt;
    }
    const qsizetype length = end - text_.cbegin();
    CommandToken token = *end == QChar(kEscape) ? CommandToken{CommandToken::Kind::Escape, {}}
                                                : CommandToken{CommandToken::Kind::Text, text_.left(length)};
    // The extra one removes the character that ended the token.
    text_.remove(0, length + 1);
    return token;
}

std::optional<CommandToken> CommandQueue::TakeHeldForm()
{
    return TakeForm(held_);
}

} // namespace drafter
