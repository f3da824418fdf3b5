/// "문자 유틸리티": texts split at their double blanks, or joined into one.
#pragma once

namespace kestrane {

class UcCadLink;

enum class TextSplitJoinItem : int { Split = 1, Join = 2 };

/// `param` names the item to start at; any other value starts at the remembered one.
void TextSplitJoin(UcCadLink& link, int param);

} // namespace kestrane
