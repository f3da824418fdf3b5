/*
 * Gives the translated message that tells the user a name is invalid and lists the characters it
 * may not contain.
 */
#include "project/ui/folder_names.h"

#include "platform/program_language.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kestrane {

QString DescribeForbiddenNameCharacters()
{
    return QCoreApplication::translate(kMessageContext,
                                       "String is invalid !\n\nnot allowed string =  \\ / : * \" < >");
}

} // namespace kestrane
