/*
 * Rewrites one property of the bars in place, in the caller's span; an empty span changes nothing.
 */
#include "shop/area/bar_list_edits.h"

#include "rebar/shape_codes.h"

namespace kestrane {

using namespace Qt::StringLiterals;

void SetBarMultiplierCodes(std::span<UcRebar> bars, int places)
{
    for (UcRebar& bar : bars)
        bar.head.SetMultiplier(places);
}

void SetBarNames(std::span<UcRebar> bars, const QString& name)
{
    QString text = name;
    text.remove(u';');
    if (text.isEmpty())
        text = u" "_s;
    for (UcRebar& bar : bars)
        bar.memberName = text;
}

void FlipStraightBarFlags(std::span<UcRebar> bars)
{
    for (UcRebar& bar : bars) {
        // The flag is toggled, so a second call on the same bars undoes the first.
        if (bar.shapeCode == kShapeL || bar.shapeCode == kShapeAngledL)
            bar.SetMirrored(!bar.IsMirrored());
    }
}

} // namespace kestrane
