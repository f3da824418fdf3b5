/// Text is `QString` everywhere; this brings in its literal, u"..."_s.
#pragma once

#include <QString>

namespace kestrane {

using Qt::Literals::StringLiterals::operator""_s;

} // namespace kestrane
