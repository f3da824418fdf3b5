#include "project/ui/folder_names.h"

#include "base/path_text.h"

using namespace Qt::StringLiterals;

namespace kestrane {

bool IsValidFolderName(const QString& name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && trimmed != u"."_s && trimmed != u".."_s && IsValidFileName(trimmed);
}

QString DescribeForbiddenNameCharacters()
{
    return u"String is invalid !\n\nnot allowed string =  \\ / : * \" < >"_s;
}

} // namespace kestrane
