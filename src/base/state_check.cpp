/*
 * Turns a source location into a `UcException` whose message names the file, without its folders,
 * and the line.
 */
#include "base/state_check.h"

#include <QFileInfo>
#include <QString>

using namespace Qt::StringLiterals;

namespace kestrane {

void ThrowImpossibleState(std::source_location where)
{
    const QString file = QFileInfo(QString::fromUtf8(where.file_name())).fileName();
    throw UcException(u"fatal error - %1 %2행에서 있을 수 없는 상태입니다."_s.arg(file).arg(where.line()));
}

} // namespace kestrane
