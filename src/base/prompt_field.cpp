#include "base/prompt_field.h"

#include "platform/program_language.h"

namespace kestrane {

using namespace Qt::StringLiterals;

QString PromptFieldName(const QString& prompt)
{
    // The field is named as the command line shows the prompt, in the user's language.
    QString name = TranslateLines(kPromptContext, prompt).section(u'|', 0, 0).trimmed();
    if (name.startsWith(u">>"))
        name = name.mid(2).trimmed();
    for (const QStringView end : {u"를 입력", u"을 입력", u"를 선택", u"을 선택", u"를 지정", u"을 지정",
                                  u" 지정", u" <", u" [", u" (", u" :", u":"})
        if (const qsizetype at = name.indexOf(end); at > 0)
            name.truncate(at);
    return name.trimmed();
}

} // namespace kestrane
