/// "태그라인 편집": a tag's line made longer or shorter from its start, or the tag moved with its line and
/// their groups.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

enum class TagLineItem : int { Length = 1, MoveTogether = 2 };

/// `param` names the item to start at; any other value starts at the remembered one.
void TagLineEdit(UcCadLink& link, int param, const QString& title);

} // namespace kestrane
