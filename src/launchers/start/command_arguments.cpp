#include "launchers/start/command_arguments.h"

using namespace Qt::StringLiterals;

namespace kestrane {

QString GetCommandArguments(const QStringList& arguments)
{
    QString text = arguments.mid(1).join(u' ');
    text.remove(u'"');
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

} // namespace kestrane
