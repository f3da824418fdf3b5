/*
 * Writes a spacing or a count as one text, lets the user edit it in a box, and splits the accepted
 * text back into numbers. A `@` parts the diameter from the rest and an `x` parts the optional
 * count. Cancel travels back as an empty optional. The order length box loops instead, until its
 * number is in range.
 */
#include "dialogs/link/count_boxes.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {
namespace {

// An empty `second` compares as less than 0, so it is dereferenced only when set. A count of 0 is
// left out: {200, 0} gives "200".
QString FormatCounts(const CountInput& counts)
{
    const QString first = FormatInt(counts.first);
    return counts.first > 0 && counts.second > 0 ? first + u'x' + FormatInt(*counts.second) : first;
}

CountInput ParseCounts(const QString& text)
{
    // From "200x4" come 200 and 4; "200" alone has no `x`, so `second` stays empty rather than 0.
    return {ParseInt(text.section(u'x', 0, 0)),
            text.contains(u'x') ? std::optional(ParseInt(text.section(u'x', 1))) : std::nullopt};
}

std::optional<QString> Edit(const QString& text, QWidget* parent)
{
    CSetDlg box(InputMode::Text, kProgramCaption, text, parent);
    return box.exec() == QDialog::Accepted ? std::optional(box.value) : std::nullopt;
}

} // namespace

std::optional<SpacingInput> InputSpacingBox(const SpacingInput& current, QWidget* parent)
{
    const auto text =
        Edit(FormatInt(current.diameter) + u'@' + FormatCounts({current.spacing, current.count}), parent);
    if (!text)
        return {};
    const CountInput numbers = ParseCounts(text->section(u'@', 1));
    return SpacingInput{ParseInt(text->section(u'@', 0, 0)), numbers.first, numbers.second};
}

std::optional<CountInput> InputCountBox(const CountInput& current, QWidget* parent)
{
    const std::optional<QString> text = Edit(FormatCounts(current), parent);
    return text ? std::optional(ParseCounts(*text)) : std::nullopt;
}

std::optional<int> AskOrderLength(const QString& caption, std::optional<int> current, QWidget* parent)
{
    QString text = current ? QString::number(*current) : QString();
    for (;;) {
        CSetDlg box(InputMode::Text, caption, text, parent);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        // Kept outside the loop's box, so that a refused text is shown again.
        text = box.value.trimmed();
        if (const int value = ParseInt(text); value >= kLeastOrderLength && value <= kLongestOrderLength)
            return value;
        ShowWarning(parent, kProgramCaption, kOrderLengthRefusal);
    }
}

} // namespace kestrane
