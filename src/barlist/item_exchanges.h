/// What a schedule item shows in the drawing: its tags found and outlined, and the sheet of a bent bar's
/// arc with its length, radius, chord and height in millimetres. These run in the host's command context.
#pragma once

#include "rebar/rebar.h"

#include <optional>

namespace kestrane {

struct ArcFigures {
    int length = 0; ///< L, the arc.
    int radius = 0; ///< R.
    int chord = 0;  ///< B.
    int height = 0; ///< H, from the chord's middle to the arc.
};

/// Nothing when the arc is longer than its full circle, or has no radius.
std::optional<ArcFigures> ComputeArcFigures(int arcLength, int radius);
/// Whether the shape has exactly one curved segment.
bool HasSingleArcSegment(int shapeCode);
/// The arc of the item's single arc segment; nothing for another shape.
std::optional<ArcFigures> GetItemArcFigures(const UcRebar& item);

/// The texts of the sheet's placeholders "$A", "$R", "$B", "$H" and "$N"; others keep theirs.
QString FillArcPlaceholder(const QString& text, const ArcFigures& figures, const QString& mark);

inline const QString kArcInfoBlock = QStringLiteral("ArcInfo");

enum class ExchangeResult { Done, Cancelled, Failed, NothingToShow };

/// Zooms to the item's tags, outlines them and waits for Enter; `Cancelled` after Escape.
ExchangeResult FindItemTags(const UcRebar& item);
/// Whether the item's shape can be drawn as a dimensioned sketch.
bool CanDrawActualShape(int shapeCode);
/// The bar's shape drawn to its dimensions where the user places it; it stays in the drawing.
ExchangeResult DrawActualShape(const UcRebar& item);
/// Places the arc sheet, scaled as the user drags it from `scale`, which keeps the last scale.
ExchangeResult DrawArcInfo(const UcRebar& item, double& scale);

} // namespace kestrane
