/// "도면 엔티티": a selection copied into a clip drawing and pasted back from it, into this drawing or
/// another that the host has open, and the z values of drawing elements removed.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

enum class ClipItem : int { Copy = 1, Paste = 2, Flatten = 3 };
/// The parameter of the paste's second stage, which places the clip inside the host's command.
inline constexpr int kPlaceClip = 9;

/// "$QtvCLIP.dxf" of the private folder.
QString GetClipDrawingPath();

/// `param` names the item to start at, or is `kPlaceClip`; any other value starts at the copy.
void DrawingEntities(UcCadLink& link, int param, const QString& title);

} // namespace kestrane
