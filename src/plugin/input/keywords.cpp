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

int KeywordResult(const QStringList& keywords, const QString& typed)
{
    qsizetype index = keywords.indexOf(typed);
    // Prompts show "U" for the keyword "u", and what they show must work.
    if (index < 0 && typed.size() == 1)
        index = keywords.indexOf(typed.isUpper() ? typed.toLower() : typed.toUpper());
    return static_cast<int>(index) + 1;
}

} // namespace kestrane
