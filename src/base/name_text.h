/// The parts of member names, and the prefixes that names carry.
#pragma once

#include <QString>

namespace kestrane {

struct NumberedText {
    QString prefix;
    int number = 0;
};

/// HD13 gives HD and 13; without trailing digits the number is 0.
NumberedText SplitTrailingNumber(const QString& text);

enum class MemberNameForm {
    Hyphenated = -1, ///< G1-2: the prefix keeps the hyphen.
    Empty = 0,
    Plain = 1, ///< G12, (A)G12 or G12(2F)
    Pair = 2,  ///< G1+2
};

struct MemberNameParts {
    MemberNameForm form = MemberNameForm::Empty;
    QString prefix;
    int number = 0;
    int secondNumber = 0;
};

MemberNameParts ParseMemberName(const QString& name);

QString QuoteWithBackslashes(const QString& text);
/// Puts `name`, framed by backslashes, in front of `text`.
void AddBackslashPrefix(QString& text, const QString& name);
/// Removes such a prefix and returns its name; empty when there is none.
QString TakeBackslashPrefix(QString& text);

/// A leading star hides a name in the drawing.
QString RemoveStarPrefix(const QString& text);
QString BlankIfStarred(const QString& text);

} // namespace kestrane
