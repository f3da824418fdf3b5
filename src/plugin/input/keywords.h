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

/// The place, from 1, of the keyword that was typed; 0 for none. A word must be typed just as it is
/// offered, a single letter in either case.
int KeywordResult(const QStringList& keywords, const QString& typed);

} // namespace kestrane
