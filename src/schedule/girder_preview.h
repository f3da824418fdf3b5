/// The sections of a girder type side by side on a preview canvas.
#pragma once

#include <span>

class QRect;

namespace kestrane {

class KtDrawLib;
class StdSettingsDB;
struct MbGirderType;
struct UcPoint;

/// Texts are sized for `target`. `highlight` has indexes of the type's items.
void DrawSectionsOnCanvas(KtDrawLib& canvas, const QRect& target, const StdSettingsDB& settings,
                          const MbGirderType& type, const UcPoint& origin,
                          std::span<const int> highlight = {});

} // namespace kestrane
