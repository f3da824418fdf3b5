#include "launchers/viewer/viewer_argument.h"

namespace kestrane {

QString GetViewerArgument(const QStringList& arguments)
{
    const QString text = arguments.mid(1).join(u' ').trimmed();
    // The quotes may reach us whole, or already taken off by the shell that started us.
    if (text.startsWith(u'"'))
        return text.size() > 2 ? text.mid(1, text.size() - 2) : QString();
    return text;
}

} // namespace kestrane
