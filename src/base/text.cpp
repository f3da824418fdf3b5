/*
 * Small helpers that cut, split and trim texts, with `kFromEnd` switching a position to the text's
 * end.
 */
#include "base/text.h"

#include <QList>

namespace kestrane {

void TrimString(QString& text)
{
    text = std::move(text).trimmed();
}

QString GetStringPart(const QString& text, int start, QChar character, TextSide side)
{
    // `kFromEnd` is tested first, since `indexOf` would take -1 as a start at the last character.
    const qsizetype at = start == kFromEnd ? text.lastIndexOf(character) : text.indexOf(character, start);
    if (at < 0)
        return side == TextSide::After ? QString() : text;
    return side == TextSide::Before ? text.first(at) : text.sliced(at + 1);
}

UcArrayTemplate<QString> SplitString(QStringView text, QChar separator, bool trim)
{
    UcArrayTemplate<QString> parts;
    for (QStringView part : text.split(separator)) {
        // Only the front is trimmed: "a, b " split at commas gives "a" and "b ".
        while (trim && !part.isEmpty() && part.front().isSpace())
            part = part.sliced(1);
        parts.Add(part.toString());
    }
    return parts;
}

QString DeleteStringPart(QString text, int position, int count)
{
    if (position == kFromEnd)
        text.chop(count);
    else
        text.remove(position, count);
    return text;
}

} // namespace kestrane
