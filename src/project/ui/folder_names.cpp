#include "project/ui/folder_names.h"

using namespace Qt::StringLiterals;

namespace kestrane {

QString DescribeForbiddenNameCharacters()
{
    return u"String is invalid !\n\nnot allowed string =  \\ / : * \" < >"_s;
}

} // namespace kestrane
