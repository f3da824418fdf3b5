/*
 * Turns text into nested values in one pass, by recursive descent. `ReadItems` collects the items
 * of a list and `ReadItem` picks the reader for each by its first character, going back to
 * `ReadItems` for a parenthesis. They share one position that moves forward and never back. Each
 * leaves it just behind what it has read.
 */
#include "host/editor/lisp_reader.h"

#include "host/editor/command_table.h"
#include "host/editor/typed_input.h"
#include "platform/strings.h"

namespace drafter {
namespace {

// Bounds the recursion, and with it the call stack. The text itself is depth 0, so 100 nested
// lists are read and the 101st throws.
constexpr int kDeepestNesting = 100;

[[noreturn]] void ThrowMalformed()
{
    throw CommandError(u"식의 괄호나 따옴표가 맞지 않습니다."_s);
}

class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    /// The items up to the parenthesis that closes them, or at depth 0 to the end of the text.
    LispValue::List ReadItems(int depth)
    {
        if (depth > kDeepestNesting) {
            ThrowMalformed();
        }
        LispValue::List items;
        for (SkipBlanks(); !AtEnd() && text_[at_] != u')'; SkipBlanks()) {
            items.push_back(ReadItem(depth));
        }
        // The loop stops at the end or at a closing parenthesis, and just one of them is right for
        // each depth: `(a` reaches the end at depth 1, `a)` stops short of it at depth 0, and both
        // throw.
        if (AtEnd() != (depth == 0)) {
            ThrowMalformed();
        }
        ++at_;
        return items;
    }

private:
    [[nodiscard]] bool AtEnd() const { return at_ >= text_.size(); }

    void SkipBlanks()
    {
        for (bool comment = false; !AtEnd(); ++at_) {
            // A semicolon hides the rest of its line. The line feed ends the comment and is then
            // skipped as a blank.
            comment = text_[at_] == u';' || (comment && text_[at_] != u'\n');
            if (!comment && !text_[at_].isSpace()) {
                return;
            }
        }
    }

    // Expects to stand on a character that is neither blank nor `)`, as the loop in `ReadItems`
    // sees to.
    LispValue ReadItem(int depth)
    {
        if (text_[at_] == u'(') {
            ++at_;
            return {ReadItems(depth + 1)};
        }
        return text_[at_] == u'"' ? ReadString() : ReadAtom();
    }

    LispValue ReadString()
    {
        QString value;
        for (++at_; !AtEnd(); ++at_) {
            if (text_[at_] == u'"') {
                ++at_;
                return {value};
            }
            // A backslash keeps the next character as it is, so `\"` does not end the string; `\n`
            // alone becomes a line feed. Paths therefore need each backslash doubled.
            const bool escaped = text_[at_] == u'\\' && at_ + 1 < text_.size();
            at_ += escaped ? 1 : 0;
            value += escaped && text_[at_] == u'n' ? QChar(u'\n') : text_[at_];
        }
        ThrowMalformed();
    }

    LispValue ReadAtom()
    {
        QString word;
        for (; !AtEnd() && !text_[at_].isSpace() && !QStringView(u"()\";").contains(text_[at_]); ++at_) {
            word += text_[at_].toUpper();
        }
        bool isInteger = false;
        // Whole numbers are tried first, so `5` is an `int`. One too large for `int`, such as
        // 3000000000, goes on to `ParseNumber`.
        if (const int integer = word.toInt(&isInteger); isInteger) {
            return {integer};
        }
        if (const std::optional<double> real = ParseNumber(word)) {
            return {*real};
        }
        // `NIL` becomes the empty list, so that it and `()` are the same value.
        return word == u"NIL" ? LispValue{} : LispValue{LispSymbol{word}};
    }

    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

LispValue::List ReadLisp(const QString& text)
{
    return Reader(text).ReadItems(0);
}

} // namespace drafter
