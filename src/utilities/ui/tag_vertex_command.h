/// "태그정점 편집": vertex dots added along a rebar tag's line, or deleted from it, the line lengthened or
/// shortened where the new or the last vertex asks for it.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

enum class TagVertexItem : int { Add = 1, Delete = 2 };

/// `param` names the item to start at; any other value starts at the remembered one.
void TagVertexEdit(UcCadLink& link, int param, const QString& title);

} // namespace kestrane
