#include "plugin/input/keywords.h"

#include "base/text.h"

namespace kestrane {

QStringList SplitKeywords(const QString& blankSeparated)
{
    return blankSeparated.split(u' ', Qt::SkipEmptyParts);
}

KeywordPrompt SplitPrompt(const QString& text)
{
    return {GetStringPart(text, 0, u'|', TextSide::Before),
            SplitKeywords(GetStringPart(text, 0, u'|', TextSide::After))};
}

int KeywordResult(const QStringList& keywords, const QString& chosen)
{
    return static_cast<int>(keywords.indexOf(chosen)) + 1;
}

} // namespace kestrane
