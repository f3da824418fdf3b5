#include "base/state_check.h"

#include <QFileInfo>
#include <QString>

using namespace Qt::StringLiterals;

namespace kestrane {

void ThrowImpossibleState(std::source_location where)
{
    const QString file = QFileInfo(QString::fromUtf8(where.file_name())).fileName();
    throw UcException(u"fatal error - impossible state in %1, line %2."_s.arg(file).arg(where.line()));
}

} // namespace kestrane
