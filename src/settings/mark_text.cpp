/*
 * Splits floor prefixes from marks and orders marks. SplitFloorPrefix tries a bracketed list
 * first, otherwise takes characters for as long as BelongsToFloorList accepts them and leaves the
 * rest as the mark. CompareMarks lets the prefix decide before the numbers.
 */
#include "settings/mark_text.h"

#include "base/name_text.h"
#include "base/text_format.h"
#include "settings/floor_text.h"

namespace kestrane {
namespace {

// In "B1~B3G1" both Bs open a floor and the scan stops at G; in "3B1" the B follows a digit, so
// the mark begins there.
bool BelongsToFloorList(QStringView text, qsizetype index)
{
    const QChar character = text[index];
    // Anywhere else a B begins the mark of a beam.
    if (character == u'B')
        return index == 0 || text[index - 1] == u'~' || text[index - 1] == u',';
    return QStringView(u"0123456789-F~,").contains(character) || IsSpecialFloorToken(character);
}

} // namespace

FloorsAndMark SplitFloorPrefix(const QString& text)
{
    const QString whole = text.toUpper().trimmed();
    if (const qsizetype close = whole.indexOf(u')'); whole.startsWith(u'(') && close > 0)
        return {ParseFloorList(NormalizeFloorText(whole.mid(1, close - 1))), whole.mid(close + 1)};

    const QString tokens = NormalizeFloorText(whole).remove(u' ');
    qsizetype length = 0;
    while (length < tokens.size() && BelongsToFloorList(tokens, length))
        ++length;
    // Nothing is left for a mark, so a text such as "B1" is itself the mark, without floors.
    if (length == tokens.size())
        return {{}, whole};

    const UcArrayTemplate<int> floors = ParseFloorList(tokens.left(length));
    const bool hasFloors = !floors.IsEmpty() && floors.GetFirst() != kAllFloors;
    return {floors, hasFloors ? tokens.mid(length).trimmed() : whole};
}

int CompareMarks(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    const MemberNameParts first = ParseMemberName(a);
    const MemberNameParts second = ParseMemberName(b);
    if (first.prefix != second.prefix)
        return second.prefix < first.prefix ? -1 : 1;
    if (first.number != second.number)
        return second.number < first.number ? -1 : 1;
    return second.secondNumber > first.secondNumber ? -1 : 1;
}

QString FormatPieceCount(unsigned count)
{
    return FormatText(u"%d EA", count);
}

} // namespace kestrane
