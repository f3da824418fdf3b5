/// The words that a prompt offers beside its usual answer.
#pragma once

#include <QStringList>

namespace kestrane {

struct KeywordPrompt {
    QString text;
    QStringList keywords;
};

QStringList SplitKeywords(const QString& blankSeparated);
/// Of "prompt|first second"; a text without a bar is all prompt.
KeywordPrompt SplitPrompt(const QString& text);

/// The place, from 1, of the keyword that the host took the user's input for, as it was offered; 0 for
/// none. The host takes a keyword in either case and by its beginning, as "5" for "5.".
int KeywordResult(const QStringList& keywords, const QString& chosen);

} // namespace kestrane
