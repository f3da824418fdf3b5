/*
 * Finds the traits of a dialog variant in a table built on first use, with the variant's number as
 * index, so the rows must follow the enum's order.
 */
#include "shop/area/ui/area_rebar_dialog.h"

#include <array>

namespace kestrane {

namespace {

const std::array<AreaDialogTraits, 3>& Traits()
{
    static const std::array<AreaDialogTraits, 3> traits{{
        {AreaDialogVariant::Area, QStringLiteral("영역배근"), 30028},
        {AreaDialogVariant::Mat, QStringLiteral("MAT 배근"), 335},
        {AreaDialogVariant::Polygon, QStringLiteral("POLY 배근"), 30161},
    }};
    return traits;
}

} // namespace

const AreaDialogTraits& GetAreaDialogTraits(AreaDialogVariant variant)
{
    // A number outside the table throws std::out_of_range.
    return Traits().at(static_cast<std::size_t>(variant));
}

} // namespace kestrane
