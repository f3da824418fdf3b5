// The prefabricated wall's plan: the walls with their bar dots, the module outlines and their number labels.
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "settings/drawing/draw_category.h"
#include "shop/wall/vy_prefab_wall.h"

#include <numbers>

namespace kestrane {
namespace {

constexpr int kPlanColor = 7;
constexpr int kModuleColor = 1;
constexpr double kModuleWidth = 2.5;
constexpr int kHighlightColor = 6;
constexpr double kHighlightWidth = 10;
// Distance of the label's centre from the face and radius of its ring, both in scaled text
// heights.
constexpr double kLabelDistance = 2.5;
constexpr double kRingFactor = 1.25;
constexpr double kDotRadius = 10;
/// Bar dots stand this far inside the face cover.
constexpr double kDotInset = 10;
constexpr double kDividedOutlineSpacing = -1000;
const QString kUnnumbered = QStringLiteral("-");

void MovePoints(PointList& points, const UcPoint& base)
{
    for (UcPoint& p : points)
        p = p + base;
}

} // namespace

// Draws the number in a ring beside the middle of the line from a to b, on the side given by the
// module. Except in plain mode it also draws a pointer and stores the ring in the module, so
// drawing a label changes the module although the wall is const.
void VyPrefabWall::DrawModuleLabel(QoEntMake& maker, const UcPoint& a, const UcPoint& b, VyPrefabModule& module,
                                   ModuleLabelMode mode) const
{
    const double size = maker.GetTextSize();
    // Sizes are kept on paper and scaled here: a text of 3 at scale 50 gives t = 150, so the
    // centre stands 375 from the line and the ring's radius is 187.5.
    const double t = size * maker.scale;
    const double angle = GetAngle(a, b);
    const UcPoint middle = GetMidPoint(a, b);
    // The side is a sign: 1 turns a quarter circle to the left of the direction from a to b, and
    // -1 to the right.
    const double outward = module.side * std::numbers::pi / 2 + angle;
    const bool highlighted = mode == ModuleLabelMode::Highlighted;
    const int color = highlighted ? kHighlightColor : kCurrentColor;
    const double width = highlighted ? kHighlightWidth : 0;
    if (mode != ModuleLabelMode::Plain) {
        // The pointer is a triangle with its tip on the line and its base at t from it, reaching
        // half of t to either side.
        const UcPoint p1 = GetPolarPoint(middle, outward, t);
        const UcPoint p2 = GetPolarPoint(p1, angle, 0.5 * t);
        const UcPoint p3 = GetPolarPoint(p2, angle, -t);
        maker.AddPolyline4(p3, p2, middle, middle, true, color, width);
    }
    const UcPoint centre = GetPolarPoint(middle, outward, kLabelDistance * t);
    const QString text = module.number != 0 ? QString::number(module.number) : kUnnumbered;
    // The highlight colour applies to this label alone, so the maker's colour is put back after
    // the text.
    const int savedColor = maker.current.color;
    if (highlighted)
        maker.current.color = kHighlightColor;
    maker.AddEncircledText(text, centre, size, highlighted ? -kRingFactor : kRingFactor);
    maker.current.color = savedColor;
    // The ring is stored with its radius in z and in the coordinates of this drawing, base
    // included.
    if (mode != ModuleLabelMode::Plain)
        module.labelCircle = UcPoint(centre.x, centre.y, kRingFactor * t);
}

// Uses a mode with a pointer in both cases, so each call renews the stored ring, also in the trial
// drawings of PlaceModuleLabels. The latest drawing decides where the label is taken to be.
void VyPrefabWall::DrawModuleNumber(QoEntMake& maker, const UcPoint& base, VyPrefabModule& module,
                                    bool selected) const
{
    const UcCurve& face = GetLabelledFace(module);
    DrawModuleLabel(maker, face.start + base, face.end + base, module,
                    selected ? ModuleLabelMode::Highlighted : ModuleLabelMode::Marked);
}

void VyPrefabWall::DrawPlanModules(QoEntMake& maker, const UcPoint& base, const std::vector<int>* selected) const
{
    maker.SetLayer(EntClass::Structure);
    maker.current.color = kPlanColor;
    for (std::size_t i = 0; i < modules.size(); ++i) {
        VyPrefabModule& module = *modules[i];
        PointList outline = GetModuleDrawnFaces(module).GetDividedOutline(kDividedOutlineSpacing);
        MovePoints(outline, base);
        maker.AddPolyline(outline, true, kModuleColor, kModuleWidth);
        // `selected` holds row numbers counted from 1, so the module at index 0 is looked up as 1.
        // A null list highlights nothing.
        const int row = static_cast<int>(i) + 1;
        const bool isSelected = selected && std::ranges::find(*selected, row) != selected->end();
        DrawModuleNumber(maker, base, module, isSelected);
    }
}

void VyPrefabWall::DrawPlan(QoEntMake& maker, const UcPoint& base, bool withModules) const
{
    maker.SetLayer(EntClass::Structure);
    maker.current.color = kPlanColor;
    for (const auto& piece : pieces) {
        // Wall outlines are drawn together with the modules and not for crossings, while the bar
        // dots below are drawn for every piece.
        if (withModules && !piece->IsCrossing()) {
            PointList outline = piece->outline.GetDividedOutline(kDividedOutlineSpacing);
            MovePoints(outline, base);
            maker.AddPolyline(outline, false, kCurrentColor, 0);
        }
        // Rows 0 and 1 are the two faces. The bars of the end rows are not drawn from here, which
        // leaves a corner bar that stands in two rows to its face row.
        for (int row = 0; row < 2; ++row) {
            // With a face cover of 30 the dots are placed on the row offset by 40.
            for (const UcPoint& p : piece->GetRowBarPoints(row, piece->GetFaceCover(row) + kDotInset))
                maker.AddCircle(p + base, kDotRadius, kCurrentColor);
        }
    }
    if (withModules)
        DrawPlanModules(maker, base, nullptr);
}

} // namespace kestrane
