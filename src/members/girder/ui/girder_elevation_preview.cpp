#include "members/girder/ui/girder_elevation_preview.h"

#include "geometry/outlines.h"
#include "geometry/polygon.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_elevation.h"
#include "members/girder/rb_girder.h"
#include "members/girder/stirrup_zones.h"
#include "records/canvas/canvas.h"
#include "schedule/girder_type.h"

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kFaceColour = kCanvasYellow;
constexpr int kBarColour = kCanvasRed;
constexpr int kStirrupTabBarColour = kCanvasGrey;
constexpr int kTextColour = kCanvasWhite;
constexpr int kMarkColour = kCanvasMagenta;
/// Two colours of the preview's own, beyond those that every canvas has.
constexpr int kSectionFillColour = 11;
constexpr int kElevationFillColour = 12;
constexpr Rgb kSectionFill{100, 100, 100};
constexpr Rgb kElevationFill{90, 89, 45};

constexpr int kTextPixels = 16;
constexpr double kMultiEditTextHeight = 20;
/// How far above the higher of the two faces a joint mark stands.
constexpr double kJointMarkLift = 1000;
constexpr double kSameLevel = 0.1;

/// The preview's text height B and the offsets that follow from it.
struct Sizes {
    double text = 0;
    double dimOffset = 0; ///< F
    double dimLine = 0;   ///< G
};

UcPolySet Preview(const RbGirder& girder, GirderPreview kind)
{
    UcPolySet set;
    BuildPreview(girder, UcPoint{}, kind, set);
    return set;
}

const PointList* SpanPolyline(const UcPolySet& set, int span)
{
    return span >= 0 && span < set.GetCount() ? &set[span] : nullptr;
}

bool Contains(const std::vector<int>& spans, int span)
{
    return std::ranges::find(spans, span) != spans.end();
}

void DrawMultiEdit(KtDrawLib& canvas)
{
    canvas.AddLine({0, 0}, {0, 0});
    canvas.AddLine({100, 100}, {100, 100});
    canvas.AddText({50, 50}, u"MULTI-EDIT"_s, kMultiEditTextHeight, kCanvasGrey, 0, Keypad::MiddleCentre);
}

void DrawOutlines(KtDrawLib& canvas, const RbGirder& girder)
{
    if (const std::optional<PointList> area = GetElevationOutline(girder, UcPoint{}))
        canvas.AddFilledPolygon(*area, kElevationFillColour);
    for (GirderPreview kind : {GirderPreview::Ends, GirderPreview::TopFaces, GirderPreview::BottomFaces}) {
        const UcPolySet set = Preview(girder, kind);
        for (const PointList& line : set)
            canvas.AddPolyline(line, false, kFaceColour);
        // A small girder's ends are its supports, drawn as sections; the last two are the end lines.
        if (kind == GirderPreview::Ends && girder.isSmallGirder != 0 && set.GetCount() > 2) {
            for (int i = 0; i + 2 < set.GetCount(); ++i)
                canvas.AddFilledPolygon(set[i], kSectionFillColour);
        }
    }
    for (PointList box : Preview(girder, GirderPreview::Crossings)) {
        if (!IsPolygonCCW(box))
            ReversePointList(box);
        canvas.AddFilledPolygon(box, kSectionFillColour);
        canvas.AddPolyline(box, true, kFaceColour);
    }
}

Sizes FitTextSize(KtDrawLib& canvas, const QRect& target)
{
    const Extents& box = canvas.extents;
    const double first = canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width(), box.Height());
    const double grown = 3 * first;
    const double text =
        canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width() + 2 * grown, box.Height() + 2 * grown);
    const UcPoint low = box.min;
    const UcPoint high = box.max;
    canvas.AddLine({low.x - text, low.y - text}, {low.x - text, low.y - text});
    canvas.AddLine({high.x + text, high.y + text}, {high.x + text, high.y + text});
    return {text, 2 * text, 1.5 * text};
}

void DrawTypeMarks(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes)
{
    const UcPolySet tops = Preview(girder, GirderPreview::TopLevels);
    for (int i = 0; i < girder.spans.GetCount(); ++i) {
        const MbGirderType* type = girder.spans.GetType(i);
        const PointList* top = SpanPolyline(tops, i);
        if (!type || !top || top->GetCount() < 2)
            continue;
        const UcPoint& first = (*top)[0];
        const UcPoint& last = top->GetLast();
        const UcPoint at{(first.x + last.x) / 2, std::min(first.y, last.y) - type->depth / 2.0};
        canvas.AddText(at, type->mark, sizes.text, kTextColour, 0, Keypad::MiddleCentre);
    }
}

void DrawBars(KtDrawLib& canvas, RbGirder& girder, const GirderPreviewView& view)
{
    GirderBarGenerator generator(girder);
    generator.preview = true;
    generator.pourSegment = view.pourPart;
    const bool sideBars = view.tab == GirderDetailTab::SideBars;
    const int colour = view.tab == GirderDetailTab::Stirrups ? kStirrupTabBarColour : kBarColour;
    const std::vector<int> groups =
        sideBars ? std::vector<int>{kSideBarRow} : std::vector<int>{kTopRow1, kBottomRow1};
    for (int group : groups) {
        UcPolySet bars;
        generator.SetRunCounter(0);
        generator.GenerateBarGroup(UcPoint{}, kElevationBarsMode + group, bars);
        for (int i = 0; i < bars.GetCount(); ++i) {
            if (const std::optional<BulgePolyline> bar = bars.GetPolyline(i))
                canvas.AddPolylineEx(bar->points, bar->bulges, false, sideBars ? kBarColour : colour);
        }
    }
    canvas.currentColour = kTextColour;
}

void AddDimension(KtDrawLib& canvas, const UcPoint& from, const UcPoint& to, double lineOffset, double height,
                  DimPlacement placement = DimPlacement::Outside)
{
    canvas.AddDimension(from, to, {to.x, to.y + lineOffset}, u"#"_s, height, placement);
}

void DrawSpanDimensions(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes, bool top,
                        const std::vector<int>* only)
{
    const UcPolySet levels = Preview(girder, top ? GirderPreview::TopLevels : GirderPreview::BottomLevels);
    const double d = top ? 1 : -1;
    for (int span = 0; span < levels.GetCount(); ++span) {
        if (only && !Contains(*only, span))
            continue;
        const PointList& line = levels[span];
        for (int k = 0; k + 1 < line.GetCount(); ++k) {
            const UcPoint p{line[k].x, line[k].y + d * sizes.dimOffset};
            const UcPoint q{line[k + 1].x, line[k + 1].y + d * sizes.dimOffset};
            AddDimension(canvas, p, q, d * sizes.dimLine, sizes.text);
        }
    }
}

void DrawStirrupZones(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes,
                      const std::vector<int>& selected)
{
    const UcPolySet bottoms = Preview(girder, GirderPreview::BottomLevels);
    for (const PointList& legs : Preview(girder, GirderPreview::Stirrups)) {
        if (legs.GetCount() < 2)
            continue;
        const int span = girder.spans.FindSpanIndexAt(legs[0].x);
        const MbGirderType* type = girder.spans.GetType(span);
        if (!type || !Contains(selected, span))
            continue;
        const std::optional<int> stirrup = type->bars.FindByType(bar_letter::kMain);
        const bool spiral = stirrup && type->bars[*stirrup].IsShape4405Or4406();
        canvas.SetTag(kDisplayTag.toString(), u"AFTER"_s);
        for (int k = 0; k + 1 < legs.GetCount(); k += 2) {
            canvas.AddLine(legs[k], legs[k + 1], kBarColour);
            if (spiral && k + 2 < legs.GetCount())
                canvas.AddLine(legs[k + 1], legs[k + 2], kBarColour);
        }
        canvas.tagging = false;

        const PointList* bottom = SpanPolyline(bottoms, span);
        if (!bottom || bottom->GetCount() < 2)
            continue;
        canvas.currentColour = kTextColour;
        const UcPoint s{(*bottom)[1].x, (*bottom)[1].y - sizes.text};
        const UcPoint end{(*bottom)[bottom->GetCount() - 2].x, s.y};
        const UcPoint leftEnd{s.x + GetZoneLength(girder, span, GirderSide::Left), s.y};
        const UcPoint rightStart{s.x + GetZoneLength(girder, span, GirderSide::Right), s.y};
        const double line = -2.5 * sizes.text;
        AddDimension(canvas, s, leftEnd, line, sizes.text);
        AddDimension(canvas, leftEnd, rightStart, line, sizes.text);
        AddDimension(canvas, rightStart, end, line, sizes.text);
    }
}

void DrawJointMarks(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes, const std::vector<int>& spans)
{
    const UcPolySet tops = Preview(girder, GirderPreview::TopLevels);
    for (int span : spans) {
        const PointList* left = SpanPolyline(tops, span);
        const PointList* right = SpanPolyline(tops, span + 1);
        if (!left || !right || left->GetCount() < 2 || right->IsEmpty())
            continue;
        const UcPoint& p = left->GetLast();
        const UcPoint& q = (*right)[0];
        const UcPoint apex{(p.x + q.x) / 2, std::max(p.y, q.y) + kJointMarkLift};
        const PointList mark{apex,
                             {apex.x + 0.75 * sizes.text, apex.y + sizes.text},
                             {apex.x - 0.75 * sizes.text, apex.y + sizes.text}};
        canvas.AddFilledPolygon(mark, kMarkColour);
        canvas.AddPolyline(mark, true, kFaceColour);
    }
}

void DrawConstructionJoints(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes, int highlighted)
{
    const Extents extents = GetPreviewExtents(girder);
    const double height = extents.max.y - extents.min.y;
    for (int k = 0; k < girder.spans.joints.GetCount(); ++k) {
        const RbGirderJoint& joint = girder.spans.joints[k];
        const double x = joint.GetStation();
        const bool chosen = k == highlighted;
        canvas.AddLine({x, extents.min.y - 3 * sizes.text}, {x, extents.max.y + 3 * sizes.text},
                       chosen ? kMarkColour : kBarColour);
        if (!chosen)
            continue;
        canvas.AddDimension({0, -height}, {x, -height}, {x, -height - sizes.dimOffset}, u"#"_s, sizes.text);
        const double side = joint.position < 0 ? -1 : 1;
        const UcPoint from{x + side * 0.25 * sizes.text, -height + 0.25 * sizes.text};
        const UcPoint to{x + side * 2 * sizes.text, -height + 0.25 * sizes.text};
        canvas.AddPolyline(MakeSymbolOutline(from, to, SymbolType::BlockArrow, 0.5 * sizes.text), true,
                           kTextColour);
    }
}

void DrawStepHeights(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes,
                     const std::vector<int>& selected)
{
    const UcPolySet lines = Preview(girder, GirderPreview::StepLines);
    const int colourBefore = canvas.dimensionTextColour;
    canvas.dimensionTextColour = kCanvasGrey;
    for (int span : selected) {
        const PointList* points = SpanPolyline(lines, span);
        if (!points)
            continue;
        for (int k = 0; k + 3 < points->GetCount(); k += 2) {
            const UcPoint& p0 = (*points)[k];
            const UcPoint& p1 = (*points)[k + 1];
            const UcPoint& p2 = (*points)[k + 2];
            const UcPoint& p3 = (*points)[k + 3];
            if (std::abs(p1.x - p3.x) < kSameLevel || std::abs(p1.y - p3.y) > kSameLevel)
                continue;
            const UcPoint from = GetMidPoint(p1, p3);
            const UcPoint to = GetMidPoint(p0, p2);
            canvas.AddDimension(from, to, {to.x - 0.1 * sizes.text, to.y}, u"#"_s, sizes.text);
        }
    }
    canvas.dimensionTextColour = colourBefore;
}

void DrawSteps(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes, const GirderPreviewView& view)
{
    if (view.steps.empty())
        DrawSpanDimensions(canvas, girder, sizes, true, &view.selectedSpans);
    std::vector<int> supports;
    const UcPolySet tops = Preview(girder, GirderPreview::TopLevels);
    const UcPolySet bottoms = Preview(girder, GirderPreview::BottomLevels);
    for (const GirderPreviewStep& step : view.steps) {
        if (step.distance == GirderPreviewStep::kStepAtSupport) {
            supports.push_back(step.span);
            continue;
        }
        const PointList* face = SpanPolyline(step.bottom ? bottoms : tops, step.span);
        if (!face || face->GetCount() < 2)
            continue;
        if (step.distance == 0 && step.length == 0) {
            DrawSpanDimensions(canvas, girder, sizes, !step.bottom, &view.selectedSpans);
            continue;
        }
        const double d = step.bottom ? -1 : 1;
        const UcPoint s{(*face)[1].x, (*face)[1].y + d * sizes.dimOffset};
        const UcPoint at{s.x + step.distance, s.y};
        AddDimension(canvas, s, at, d * sizes.dimLine, sizes.text);
        if (step.length != 0) {
            // A negative height keeps the text between the extension lines.
            AddDimension(canvas, at, {at.x + step.length, at.y}, d * sizes.dimLine, -sizes.text,
                         step.bottom ? DimPlacement::Inside : DimPlacement::Outside);
        }
    }
    DrawJointMarks(canvas, girder, sizes, supports);
    DrawStepHeights(canvas, girder, sizes, view.selectedSpans);
}

void DrawAnnotations(KtDrawLib& canvas, const RbGirder& girder, const Sizes& sizes, const GirderPreviewView& view)
{
    switch (view.tab) {
    case GirderDetailTab::MemberInfo:
        DrawSpanDimensions(canvas, girder, sizes, true, &view.selectedSpans);
        break;
    case GirderDetailTab::MainBars:
        DrawSpanDimensions(canvas, girder, sizes, true, nullptr);
        break;
    case GirderDetailTab::Stirrups:
        DrawSpanDimensions(canvas, girder, sizes, true, &view.selectedSpans);
        DrawStirrupZones(canvas, girder, sizes, view.selectedSpans);
        break;
    case GirderDetailTab::Connections:
        DrawJointMarks(canvas, girder, sizes, view.connectionSpans);
        break;
    case GirderDetailTab::ConstructionJoints:
        DrawSpanDimensions(canvas, girder, sizes, true, nullptr);
        DrawConstructionJoints(canvas, girder, sizes, view.highlightedJoint);
        break;
    case GirderDetailTab::Steps:
        DrawSteps(canvas, girder, sizes, view);
        break;
    case GirderDetailTab::SideBars:
    case GirderDetailTab::RebarOptions:
        break;
    }
}

} // namespace

void DrawGirderElevationPreview(KtDrawLib& canvas, const QRect& target, RbGirder& girder,
                                const GirderPreviewView& view)
{
    canvas.RemoveAll();
    canvas.dimensionTextColour = kTextColour;
    canvas.SetColour(kSectionFillColour, kSectionFill);
    canvas.SetColour(kElevationFillColour, kElevationFill);
    if (girder.IsBarSizeTableCollapsed()) {
        DrawMultiEdit(canvas);
        return;
    }
    DrawOutlines(canvas, girder);
    const Sizes sizes = FitTextSize(canvas, target);
    if (view.tab != GirderDetailTab::Steps)
        DrawTypeMarks(canvas, girder, sizes);
    DrawBars(canvas, girder, view);
    DrawAnnotations(canvas, girder, sizes, view);
}

} // namespace kestrane
