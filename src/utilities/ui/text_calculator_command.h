/// "문자 계산기": the numbers of picked texts added or subtracted, or an expression typed, and the result
/// written at a point and put on the clipboard.
#pragma once

namespace kestrane {

class UcCadLink;

void TextCalculator(UcCadLink& link);

} // namespace kestrane
