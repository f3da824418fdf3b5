/// The field that a command-line prompt asks for, as a refusal names it.
#pragma once

#include <QString>

namespace kestrane {

/// "피트 깊이" of "\n>> 피트 깊이를 입력하십시오. <Enter=1500> : ", named in the user's language where the
/// prompt is written in English and the catalogue translates it.
QString PromptFieldName(const QString& prompt);

} // namespace kestrane
