/*
 * Turns one section of a girder type into drawing entities and works out the room it takes.
 * DrawGirderTypeSection builds a single GirderSection about the origin and hands it to the
 * helpers, which take their points from it and add to the shared maker. The maker's current layer
 * is state that carries over from one step to the next, so the order of the calls matters.
 * MeasureGirderSection repeats the distances used for dimensions and title, and has to change
 * together with them. DrawSectionTexts stands apart and writes the schedule lines for the same
 * section.
 */
#include "drafting/sections/girder_section_drawing.h"

#include "base/names.h"
#include "cadlink/ent_make.h"
#include "platform/keypad.h"
#include "platform/strings.h"
#include "schedule/girder_section.h"

namespace kestrane {
namespace {

using enum GirderSectionPart;

constexpr int kBarColor = 1;
constexpr int kStirrupColor = 2;
constexpr int kMarksColor = 2;
constexpr int kSideBarColor = 3;
constexpr int kConcreteColor = 4;
constexpr int kPrecastFillColor = 8;
constexpr int kPrecastColor = 9;

constexpr double kBarSize = 25;
constexpr int kBarCorners = 32;

// In text heights.
constexpr double kDimensionGap = 0.5;
constexpr double kDimensionDistance = 2.5;
constexpr double kLinePitch = 1.5;
// From the middle of a value leftwards to the right end of its caption.
constexpr double kCaptionIndent = 6.5;

void AddSolidHatch(QoEntMake& maker, PointSpan boundary, int color)
{
    maker.AddHatch(boundary, u"SOLID"_s, 1, 0, color);
}

void DrawConcrete(QoEntMake& maker, const GirderSection& view, bool precast)
{
    maker.SetLayer(EntClass::Structure);
    maker.AddPolyline(view.GetSectionPoints(SlabLine), false, kConcreteColor);
    maker.AddPolyline(view.GetSectionPoints(precast ? CastPart : Outline), false, kConcreteColor);
    // The fill goes in before the outline, stirrup and bars so that it does not end up on top of
    // them.
    if (precast) {
        AddSolidHatch(maker, view.GetSectionPoints(PrecastPart), kPrecastFillColor);
        maker.AddPolyline(view.GetSectionPoints(PrecastPart), true, kPrecastColor);
    }
    const BulgePolyline stirrup = view.GetRoundedStirrup();
    maker.AddPolylineBulge(stirrup.points, stirrup.bulges, false, kStirrupColor);
}

void DrawDimensions(QoEntMake& maker, const GirderSection& view, double top)
{
    // These distances reach below the section and to its right, where MeasureGirderSection adds
    // its room.
    const double gap = -kDimensionGap * maker.GetTextHeight();
    const double distance = -kDimensionDistance * maker.GetTextHeight();
    const double right = view.GetSectionPoints(Outline).GetLast().x;
    maker.SetLayer(EntClass::DimensionLine);
    maker.AddAlignedDim({right, view.GetBottomRight().y}, {right, top}, gap, distance);
    maker.AddAlignedDim(view.GetBottomLeft(), view.GetBottomRight(), gap, distance);
}

void DrawBars(QoEntMake& maker, const GirderSection& view, bool precast)
{
    maker.SetLayer(EntClass::Rebar);
    for (int row = 0; row < kGirderRowCount; ++row) {
        for (const UcPoint& bar : view.GetRowPoints(row)) {
            // A bar is a filled polygon of 32 corners with radius 12.5, the same for each bar
            // whatever its diameter.
            AddSolidHatch(maker,
                          MakeRegularPolygon(bar, kBarCorners, kBarSize / 2, 0, PolygonSize::CornerRadius),
                          precast && row >= kBottomRow3 ? kPrecastColor : kBarColor);
        }
    }
    // Side bars are told apart from main bars by a cross: the two diagonals of a square of 25.
    for (const UcPoint& bar : view.GetSectionPoints(SideBars)) {
        const PointList square = MakeRectAroundPoint(bar, kBarSize / 2, kBarSize / 2);
        maker.AddLine(square[0], square[2], kSideBarColor);
        maker.AddLine(square[1], square[3], kSideBarColor);
    }
}

void DrawItems(QoEntMake& maker, const SectionBarList& items, int section)
{
    // No layer is set here, so the outlines land on the rebar layer that DrawBars leaves behind.
    // Each item gets the whole list to build its outline; hoops are left out.
    for (const SectionBarItem& item : items) {
        const PointList points = item.BuildOutline(items, {}, SectionKind::Rectangle, kBarSize);
        if (item.InSection(section) && !item.IsHoop() && !points.IsEmpty())
            maker.AddPolyline(points, false, kBarColor);
    }
}

} // namespace

void DrawGirderTypeSection(QoEntMake& maker, const StdSettingsDB& settings, const MbGirderType& type,
                           const UcPoint& origin, int section)
{
    const GirderSection view(type, origin, section);
    DrawConcrete(maker, view, type.IsPrecast());
    DrawDimensions(maker, view, origin.y);
    const double height = maker.GetTextHeight();
    if (view.ShowsOuterEndMarks()) {
        maker.AddText(type.outerEndMarks, origin - UcPoint(0, type.depth + 0.75 * height), height / 2,
                      static_cast<int>(Keypad::BottomCentre), 0, maker.textStyle, kMarksColor);
    }
    DrawBars(maker, view, type.IsPrecast());
    DrawItems(maker, view.BuildOutlines(), section);
    maker.SetLayer(EntClass::DimensionText);
    maker.AddText(type.GetSectionTitle(settings, section), origin + UcPoint(0, kLinePitch * height),
                  maker.GetTextSize(), kMiddleCenter);
}

Extents MeasureGirderSection(const QoEntMake& maker, const MbGirderType& type, const UcPoint& origin,
                             int section)
{
    const double height = maker.GetTextHeight();
    Extents box = GetExtents(GirderSection(type, origin, section).GetSectionPoints(Outline));
    // At a text height of 100 the box grows by 400 below, 350 to the right and 200 above. The 200
    // holds the title, whose middle lies 150 above the top face.
    box.min.y -= (kDimensionGap + kDimensionDistance + 1) * height;
    box.max += UcPoint((kDimensionDistance + 1) * height, 2 * height);
    return box;
}

GirderSectionSizes GetSectionExtents(const QoEntMake& maker, const MbGirderType& type)
{
    GirderSectionSizes sizes;
    // The position count must not exceed kGirderPositionCount, the size of the array. Widths are
    // kept for each section, but the height is the largest of all, so that views side by side can
    // share one row.
    for (int section = 0; section < type.GetPositionCount(); ++section) {
        const Extents box = MeasureGirderSection(maker, type, {}, section);
        sizes.widths[section] = box.Width();
        sizes.height = std::max(sizes.height, box.Height());
    }
    return sizes;
}

void DrawSectionTexts(QoEntMake& maker, const StdSettingsDB& settings, const MbGirderType& type,
                      const UcPoint& origin, int section, bool withCaptions, double widthFactor)
{
    const std::pair<Label, QString> lines[] = {
        {Label::TopBars, type.GetMainBarText(settings, section, GirderFace::Top)},
        {Label::BottomBars, type.GetMainBarText(settings, section, GirderFace::Bottom)},
        {Label::Stirrups, type.GetStirrupText(settings, section)}};
    maker.SetLayer(EntClass::DimensionText);
    const double height = maker.GetTextHeight();
    const auto addText = [&](const QString& text, const UcPoint& at, Keypad justification) {
        maker.AddText(text, at, height, static_cast<int>(justification), 0, maker.textStyle, kCurrentColor,
                      widthFactor);
    };
    // At a text height of 100 the middles of the lines lie 100, 250 and 400 below the origin.
    UcPoint at = origin - UcPoint(0, height);
    for (const auto& [caption, text] : lines) {
        addText(text, at, Keypad::MiddleCentre);
        if (withCaptions)
            addText(GetLabelText(caption), at - UcPoint(kCaptionIndent * height, 0), Keypad::MiddleRight);
        at.y -= kLinePitch * height;
    }
}

} // namespace kestrane
