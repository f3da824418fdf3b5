/// The titles of the member managers' windows, which go on with the floor they show.
#pragma once

#include <QString>

namespace kestrane::test {

inline const QString kColumnManagerTitle = QStringLiteral("부재관리 - 기둥 .*");
inline const QString kGirderManagerTitle = QStringLiteral("부재관리 - 보 .*");

} // namespace kestrane::test
