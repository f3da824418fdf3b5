/*
 * Builds the elevation drawing of one column on a canvas and collects the ids of the properties
 * that apply to it. The column supplies its geometry as numbered point lists, and each drawing
 * step decides from a list's point count whether that item is drawn. Outlines come first because
 * the text size is derived from their extents, and every dimension offset is a multiple of that
 * size. Bars, hoops and dimensions follow, sharing one Preview. A dimension that is drawn also
 * reports its property as active, so drawing and the active list stay in step.
 */
#include "members/column/ui/column_elevation_preview.h"

#include "members/column/column_elevation.h"
#include "members/column/column_standards.h"
#include "members/column/rb_column.h"
#include "records/canvas/canvas.h"
#include "schedule/column_type.h"
#include "settings/option_keys.h"

#include <algorithm>
#include <array>
#include <functional>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;
namespace Item = ColumnElevationItem;

constexpr double kPreviewMarginRatio = 0.25;
constexpr int kTextPixels = 14;
constexpr double kMultiEditExtent = 100;
constexpr double kMultiEditTextHeight = 10;
// Height in millimetres that SizeTexts adds to the drawing before it settles the text size.
constexpr double kUpperColumnRoom = 1000;
// How far below their points the two part widths of a four-point width item are dimensioned.
constexpr double kSetBackSpanDrop = 1000;

constexpr int kOutlineColour = kCanvasYellow;
constexpr int kBarColour = kCanvasRed;
constexpr int kSelectedColour = kCanvasMagenta;
constexpr int kDimensionColour = kCanvasWhite;
constexpr int kConstructionColour = kCanvasGrey;
constexpr int kDowelColour = 11;
constexpr int kUnusedColour = 12;
constexpr int kSlabColour = 13;
constexpr std::array<std::pair<int, Rgb>, 3> kExtraColours{{
    {kDowelColour, {0x80, 0x00, 0x00}},
    {kUnusedColour, {0x44, 0x44, 0x44}},
    {kSlabColour, {0x5A, 0x59, 0x2D}},
}};

/// The coupler clearance beside a lap dimension: no row sets it.
constexpr int kCouplerClearanceTag = 13;
// Marks a dimension that belongs to no property. Being negative it is dropped by Activate, and it
// differs from the -1 that Preview::selected starts with, so that default highlights nothing.
constexpr int kNoProperty = -3;

// DrawBars tries these items in this order and skips those with fewer than two points, so the list
// need not depend on the floor kind.
constexpr std::array kLeftRightBars{Item::kLowerBar,      Item::kCranked,      Item::kStraight,
                                    Item::kHooked,        Item::kTopStorey,    Item::kEndTie,
                                    Item::kThroughDowel,  20,                  21,
                                    22,                   23,                  25,
                                    26,                   27,                  Item::kAnchoredInside,
                                    Item::kStraightInside, Item::kCrankedInside, Item::kHookedInside,
                                    Item::kUBarCap};

int Id(ColumnProperty property)
{
    return static_cast<int>(property);
}

// State of a single drawing pass. It holds references to the caller's canvas, column and list, so
// it must not outlive the call. The floor kind is a copy taken at the start, and t, the text
// height in drawing units, stays 0 until SizeTexts has run.
struct Preview {
    KtDrawLib& canvas;
    RbColumn& column;
    int selected = -1;
    std::vector<int>& active;
    int kind = 0;
    double t = 0;

    PointList Item(int item) const
    {
        PointList points;
        column.BuildElevationPolyline({}, item, &points);
        return points;
    }
    PointList Bars(int item) const
    {
        PointList points;
        column.BuildDowelPolyline({}, item, &points);
        return points;
    }
    bool IsKind(ColumnFloorKind k) const { return kind == static_cast<int>(k); }
    int Pick(bool selectedRow, int otherwise) const { return selectedRow ? kSelectedColour : otherwise; }
    bool IsSelected(std::initializer_list<int> ids) const
    {
        return std::ranges::find(ids, selected) != ids.end();
    }
    // Ids of 0 or less are ignored and a repeated id is kept once, so callers may activate the
    // same property from several places.
    void Activate(int property)
    {
        if (property > 0 && std::ranges::find(active, property) == active.end())
            active.push_back(property);
    }

    /// The dimension of a property, in magenta when its row is selected.
    void AddPropertyDimension(const UcPoint& from, const UcPoint& to, const UcPoint& line, const QString& text,
                              int property)
    {
        // The colours are canvas state that AddDimension works with, so they are set anew before
        // each dimension; otherwise the magenta of a selected row would carry over to the next
        // one.
        canvas.currentColour = property == selected ? kSelectedColour : kDimensionColour;
        canvas.dimensionTextColour = canvas.currentColour;
        Activate(property);
        canvas.AddDimension(from, to, line, text, t);
    }
};

/// Strokes: a point whose z is not 0 starts a new one.
void DrawStrokes(KtDrawLib& canvas, const PointList& points, bool close, int colour)
{
    for (int i = 1; i < points.GetCount(); ++i) {
        // With five points and a non-zero z on the fourth, the lines are 1-2, 2-3 and 4-5; nothing
        // joins 3 to 4.
        if (points[i].z == 0)
            canvas.AddLine(points[i - 1], points[i], colour);
    }
    // The closing line runs from the last point to the first whatever their z, and needs at least
    // three points, as two would only retrace the same line.
    if (close && points.GetCount() > 2)
        canvas.AddLine(points[points.GetCount() - 1], points[0], colour);
}

// Each two successive points form one hoop line, coloured by its first point; an odd point at the
// end is ignored.
void DrawPairs(KtDrawLib& canvas, const PointList& pairs, const std::function<int(const UcPoint&)>& colourOf,
               bool spiral, double spiralTop)
{
    for (int i = 0; i + 1 < pairs.GetCount(); i += 2) {
        const int colour = colourOf(pairs[i]);
        canvas.AddLine(pairs[i], pairs[i + 1], colour);
        if (spiral && i >= 2 && pairs[i].y < spiralTop)
            canvas.AddLine(pairs[i], pairs[i - 1], colour);
    }
}

void DrawOutlines(Preview& p)
{
    const bool dowel = p.IsKind(ColumnFloorKind::Dowel);
    // Relies on the outline items being numbered without a gap from kSlabTop to kFootingBottom.
    // Only the slab top is closed into a loop, and not for the Dowel kind.
    for (int item = Item::kSlabTop; item <= Item::kFootingBottom; ++item)
        DrawStrokes(p.canvas, p.Item(item), item == Item::kSlabTop && !dowel, kOutlineColour);
}

/// Sizes the texts for the drawing widened to take them, and widens the extents by a text.
void SizeTexts(Preview& p, const QRect& target)
{
    KtDrawLib& canvas = p.canvas;
    const Extents box = canvas.extents;
    if (box.IsEmpty())
        return;
    // The text height depends on the scale, and the scale on the room the texts need, so a first
    // height for the bare box serves to estimate the widened one. A box of 2000 by 4000 with t0 =
    // 100 is sized as 2500 by 5300.
    const double t0 = canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width(), box.Height());
    p.t = canvas.PixelsToDrawingUnits(kTextPixels, target, box.Width() + 5 * t0,
                                      box.Height() + 3 * t0 + kUpperColumnRoom);
    canvas.GrowExtents({box.min.x - p.t, box.min.y - p.t, 0});
    canvas.GrowExtents({box.max.x + p.t, box.max.y + p.t, 0});
}

void DrawBars(Preview& p)
{
    // The fill is added ahead of the bars, so that a canvas painting in order of addition leaves
    // the bars visible.
    const PointList band = p.Item(Item::kSlabBand);
    if (band.GetCount() > 2)
        p.canvas.AddFilledPolygon(band, kSlabColour);
    for (const int item : kLeftRightBars) {
        const PointList bar = p.Item(item);
        if (bar.GetCount() >= 2)
            p.canvas.AddPolyline(bar, false, kBarColour);
    }
    // The upper dowel has one item per face, the second numbered kRightFace higher.
    for (const int item : {Item::kUpperDowel, Item::kUpperDowel + Item::kRightFace}) {
        const PointList bar = p.Item(item);
        if (bar.GetCount() >= 2)
            p.canvas.AddPolyline(bar, false, kDowelColour);
    }
}

// The main hoops are requested for every kind. The footing hoops are a separate item in the two
// combined kinds: DowelAndMiddle takes them from the elevation items, DowelAndTop from the dowel
// items. Support hoops and support bars follow from the Dowel kind upwards.
void DrawHoops(Preview& p)
{
    const RbColumn& c = p.column;
    const bool spiral = c.ownType && c.ownType->barItems.HasShape4405MainItem();
    // Spiral joins stop at the underside of the beam: a storey height of 4000 with a beam depth of
    // 700 gives 3300.
    const double spiralTop = c.storeyHeight - c.beamDepth;
    const bool beamSelected = p.IsSelected({Id(ColumnProperty::CrossingHoopType), Id(ColumnProperty::CrossingHoopCount)});
    const bool footingSelected = p.selected == Id(ColumnProperty::FootingHoopCount);
    // Yields a colour function for DrawPairs. It refers to locals of DrawHoops, so it must be used
    // before this method returns.
    const auto colourFor = [&](bool alwaysPlain) {
        return [&, alwaysPlain](const UcPoint& first) {
            // The z of a pair's first point is no height here but the negated zone number, which
            // is how beam hoops are told apart from the rest.
            if (first.z == -static_cast<double>(HoopZone::Beam))
                return p.Pick(beamSelected, kBarColour);
            return alwaysPlain ? kBarColour : p.Pick(footingSelected, kBarColour);
        };
    };
    const bool middle = p.IsKind(ColumnFloorKind::DowelAndMiddle);
    const bool dowelTop = p.IsKind(ColumnFloorKind::DowelAndTop);
    // In the combined kinds the main hoops stay plain when the footing hoop count is selected,
    // since the separately drawn footing hoops take the highlight. In the Dowel kind the main
    // hoops take it themselves.
    DrawPairs(p.canvas, p.Item(Item::kMainHoops), colourFor(dowelTop || middle), spiral, spiralTop);
    if (middle)
        DrawPairs(p.canvas, p.Item(Item::kFootingHoops), colourFor(false), spiral, spiralTop);

    const int fixed = p.Pick(footingSelected, kBarColour);
    if (dowelTop)
        DrawPairs(p.canvas, p.Bars(Item::Dowel::kFootingHoops), [fixed](const UcPoint&) { return fixed; }, false, 0);
    // The comparison relies on the kinds with a footing being numbered from Dowel upwards, as does
    // ActivateFixed.
    if (p.kind < static_cast<int>(ColumnFloorKind::Dowel))
        return;
    const int support = p.Pick(p.selected == Id(ColumnProperty::SupportHoopCount), kConstructionColour);
    DrawPairs(p.canvas, p.Bars(Item::Dowel::kSupportHoops), [support](const UcPoint&) { return support; }, false,
              0);
    const bool barSelected =
        p.IsSelected({Id(ColumnProperty::SupportBarDiameter), Id(ColumnProperty::SupportBarCount),
                      Id(ColumnProperty::SupportBarLength1), Id(ColumnProperty::SupportBarLength2)});
    for (const int item : {Item::Dowel::kSupportBar1, Item::Dowel::kSupportBar2}) {
        const PointList bar = p.Bars(item);
        if (bar.GetCount() == 2)
            p.canvas.AddLine(bar[0], bar[1], p.Pick(barSelected, kConstructionColour));
    }
}

// A column without a type of its own counts as having no side bars.
bool HasSideBars(const RbColumn& c)
{
    return c.ownType && (c.ownType->wallSide != kNoWallSide || c.ownType->HasSurfaceBars());
}

/// The properties that apply whatever the preview dimensions.
void ActivateFixed(Preview& p)
{
    RbColumn& c = p.column;
    const bool withFooting = p.kind >= static_cast<int>(ColumnFloorKind::Dowel);
    if (withFooting) {
        for (const ColumnProperty id : {ColumnProperty::FootingHoopCount, ColumnProperty::SupportHoopCount,
                                        ColumnProperty::SupportBarCount, ColumnProperty::SupportBarDiameter,
                                        ColumnProperty::SupportBarLength1, ColumnProperty::SupportBarLength2})
            p.Activate(Id(id));
    }
    if (!p.IsKind(ColumnFloorKind::Dowel)) {
        if (withFooting)
            p.Activate(Id(ColumnProperty::FootingHoopCount));
        p.Activate(Id(ColumnProperty::Seismic));
        // The flag is cleared in the column itself, and before the crossing hoop test below, so
        // that test and the drawing that follows see a seismic column as not exterior.
        if (c.seismic)
            c.exteriorColumn = 0;
        else
            p.Activate(Id(ColumnProperty::ExteriorColumn));
        if (IsTopFloorKind(p.kind))
            p.Activate(Id(ColumnProperty::TopTieMethod));
        if (c.seismic || c.exteriorColumn) {
            p.Activate(Id(ColumnProperty::CrossingHoopType));
            // A hoop count means nothing while the crossing hoop type is None, so its row is left
            // out then.
            if (c.crossingHoopType != static_cast<int>(CrossingHoopType::None))
                p.Activate(Id(ColumnProperty::CrossingHoopCount));
        }
        if (c.seismic)
            p.Activate(Id(ColumnProperty::EndZone));
    }
    p.Activate(Id(ColumnProperty::SpliceCode));
    // Added directly because Activate drops ids of 0 or less; the search keeps the entry single.
    if (std::ranges::find(p.active, Id(ColumnProperty::FloorKind)) == p.active.end())
        p.active.push_back(Id(ColumnProperty::FloorKind));
    if (p.IsKind(ColumnFloorKind::Ordinary) || p.IsKind(ColumnFloorKind::Dowel) ||
        p.IsKind(ColumnFloorKind::DowelAndMiddle))
        p.Activate(Id(ColumnProperty::EndBend));
    // A negative length makes neither splice row active here. The lower splice height also needs a
    // splice code other than 0 and a kind other than Dowel and DowelAndMiddle.
    if (c.upperSpliceLength >= 0) {
        p.Activate(Id(ColumnProperty::UpperSpliceLength));
        if (c.spliceCode != 0 && !p.IsKind(ColumnFloorKind::Dowel) && !p.IsKind(ColumnFloorKind::DowelAndMiddle))
            p.Activate(Id(ColumnProperty::LowerSpliceHeight));
    }
    // With spliceCode 1 and sideSpliceCode 0 both side rows apply; with both codes 0 only the lap
    // length does.
    if (HasSideBars(c)) {
        if (c.spliceCode != 0)
            p.Activate(Id(ColumnProperty::SideSpliceCode));
        if (c.sideSpliceCode == 0)
            p.Activate(Id(ColumnProperty::SideLapLength));
    }
}

// Resets z to 0, because z in the column's point lists can carry a stroke or zone mark rather than
// a coordinate.
UcPoint Shift(const UcPoint& p, double dx, double dy)
{
    return {p.x + dx, p.y + dy, 0};
}

/// A dimension of the item's first two points moved by (dx, dy), its line a further (lx, ly) away.
void AddMoved(Preview& p, int item, int property, double dx, double dy, double lx, double ly,
              const QString& text = u"#"_s)
{
    const PointList points = p.Item(item);
    // An item without exactly two points gives no dimension, and its property is not activated
    // either, as that happens in AddPropertyDimension.
    if (points.GetCount() != 2)
        return;
    const UcPoint a = Shift(points[0], dx, dy);
    const UcPoint b = Shift(points[1], dx, dy);
    p.AddPropertyDimension(a, b, Shift(a, lx, ly), text, property);
}

/// A dimension whose first point moves right and whose second follows to the same x.
void AddAlignedRight(Preview& p, int item, int property)
{
    const PointList points = p.Item(item);
    if (points.GetCount() != 2)
        return;
    const UcPoint a = Shift(points[0], p.t, 0);
    // Taking the x of the first point keeps the measured distance vertical even when the item's
    // two points stand at different x.
    const UcPoint b{a.x, points[1].y, 0};
    p.AddPropertyDimension(a, b, Shift(a, 2 * p.t, 0), u"#"_s, property);
}

/// Beside a lap with couplers: how far the couplers of the right face stand higher.
void AddCouplerClearance(Preview& p, int item, double dx, double lx)
{
    const PointList points = p.Item(item);
    const int clearance = GetColumnOption(ColumnOption::ColumnCouplerOffsetHeight);
    // Lapped columns, with splice code 0, and an option value of 0 or less get no clearance
    // dimension. Otherwise it starts at the lap's second point and runs upwards by the option
    // value.
    if (points.GetCount() != 2 || p.column.spliceCode == 0 || clearance <= 0)
        return;
    const UcPoint a = Shift(points[1], dx, 0);
    const UcPoint b = Shift(a, 0, clearance);
    p.AddPropertyDimension(a, b, Shift(a, lx, 0), u"#"_s, kCouplerClearanceTag);
}

// Widens the drawing to a point dy from the item's first point, so that a dimension line placed
// outside the outline, and its text, still fit in view.
void GrowBeyond(Preview& p, int item, double dy)
{
    const PointList points = p.Item(item);
    if (points.GetCount() == 2)
        p.canvas.GrowExtents(Shift(points[0], 0, dy));
}

void AddDowelDimensions(Preview& p)
{
    const double t = p.t;
    AddMoved(p, Item::Dowel::kDepthDimension, Id(ColumnProperty::FootingDepth), -t, 0, -2 * t, 0);
    AddMoved(p, Item::Dowel::kHookDimension, Id(ColumnProperty::DowelHookLength), 0, -t, 0, -2 * t);
    // The hook's dimension line lies 3 t below the item, so 4.5 t leaves one and a half text
    // heights beyond it: with t = 100, the line is at 300 and the edge at 450.
    GrowBeyond(p, Item::Dowel::kHookDimension, -4.5 * t);
    AddAlignedRight(p, Item::Dowel::kCoverDimension, Id(ColumnProperty::BottomCover));
    AddMoved(p, Item::Dowel::kLapDimension, Id(ColumnProperty::UpperSpliceLength), -t, 0, -2 * t, 0);
    AddCouplerClearance(p, Item::Dowel::kLapDimension, -t, -2 * t);
    AddMoved(p, Item::Dowel::kWidthDimension, kNoProperty, 0, 2 * t, 0, 2 * t);
    // Here the line lies 4 t above the item, again with 1.5 t to spare.
    GrowBeyond(p, Item::Dowel::kWidthDimension, 5.5 * t);
}

// A width of two points is one span, dimensioned above the column on top floors and below it
// otherwise. Four points are two spans, 0-1 and 2-3, each with its own dimension, plus the whole
// width from 0 to 3.
void AddWidthDimensions(Preview& p)
{
    const double t = p.t;
    const PointList width = p.Item(Item::kWidthDimension);
    if (width.GetCount() == 2) {
        if (IsTopFloorKind(p.kind))
            AddMoved(p, Item::kWidthDimension, kNoProperty, 0, 2 * t, 0, 2 * t);
        else
            AddMoved(p, Item::kWidthDimension, kNoProperty, 0, -t, 0, 0.5 * t);
        return;
    }
    if (width.GetCount() != 4)
        return;
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{2, 3}}) {
        const UcPoint a = Shift(width[from], 0, -kSetBackSpanDrop);
        const UcPoint b = Shift(width[to], 0, -kSetBackSpanDrop);
        p.AddPropertyDimension(a, b, Shift(a, 0, t), u"#"_s, kNoProperty);
    }
    // The overall width goes 3 t below the points with its line t higher, at 2 t below them, apart
    // from the part widths 1000 mm down.
    const UcPoint a = Shift(width[0], 0, -3 * t);
    const UcPoint b = Shift(width[3], 0, -3 * t);
    p.AddPropertyDimension(a, b, Shift(a, 0, t), u"#"_s, kNoProperty);
}

void AddHoopDimensions(Preview& p)
{
    const double t = p.t;
    const RbColumn& c = p.column;
    const PointList chain = p.Item(Item::kHoopChain);
    // The first and last gaps of the chain are dimensioned from four points on. Six points mean
    // that end zones are present, and these run from 0 to 2 and from 3 to 5.
    if (chain.GetCount() > 3) {
        const auto add = [&](int from, int to, int property, double line) {
            const UcPoint a = Shift(chain[from], 1.5 * t, 0);
            const UcPoint b = Shift(chain[to], 1.5 * t, 0);
            p.AddPropertyDimension(a, b, Shift(a, line, 0), u"#"_s, property);
        };
        const int n = chain.GetCount();
        add(0, 1, kNoProperty, 1.5 * t);
        // For a seismic column the top gap is still shown but belongs to no row.
        add(n - 2, n - 1, c.seismic ? kNoProperty : Id(ColumnProperty::HoopTopClearance), 1.5 * t);
        if (n == 6) {
            add(0, 2, Id(ColumnProperty::EndZone), 3.75 * t);
            add(3, 5, Id(ColumnProperty::EndZone), 3.75 * t);
        }
    }
    // The text is the spacing stored in the type, so a column without a type has no such
    // dimension.
    if (c.ownType)
        AddMoved(p, Item::kHoopSpace, kNoProperty, 1.5 * t, 0, 1.5 * t, 0, QString::number(c.ownType->hoopSpacing));
}

// Items that do not occur in a floor kind drop out through their point count, so one sequence of
// calls serves all kinds but Dowel.
void AddStoreyDimensions(Preview& p)
{
    const double t = p.t;
    const double h = 0.5 * t;
    const RbColumn& c = p.column;
    AddMoved(p, Item::kSlabDimension, Id(ColumnProperty::SlabThickness), -h, 0, -t, 0);
    // With t = 100 the measured points move 250 to the left and the line lies 200 further, 450
    // from the item. That clears the splice dimension, whose line is 50 + 200 = 250 away.
    AddMoved(p, Item::kStoreyDimension, Id(ColumnProperty::StoreyHeight), -2.5 * t, 0, -2 * t, 0);
    AddMoved(p, Item::kFootingDimension, Id(ColumnProperty::FootingDepth), -2.5 * t, 0, -2 * t, 0);
    // The same dimension stands for the lower splice height when the splice code is not 0, and for
    // the lap length when it is.
    AddMoved(p, Item::kSpliceDimension,
             Id(c.spliceCode != 0 ? ColumnProperty::LowerSpliceHeight : ColumnProperty::UpperSpliceLength), -h, 0,
             -2 * t, 0);
    // Activated on its own so that the beam depth row applies even where the girder item yields no
    // dimension.
    p.Activate(Id(ColumnProperty::BeamDepth));
    AddMoved(p, Item::kGirderDimension, Id(ColumnProperty::BeamDepth), -h, 0, -2 * t, 0);
    AddMoved(p, Item::kUpperLapDimension, Id(ColumnProperty::UpperSpliceLength), -h, 0, -2 * t, 0);
    if (p.IsKind(ColumnFloorKind::DowelAndMiddle))
        AddCouplerClearance(p, Item::kUpperLapDimension, -h, -2 * t);
    AddWidthDimensions(p);
    AddHoopDimensions(p);
    AddMoved(p, Item::kTopClearanceDimension, Id(ColumnProperty::TopClearance), h, 0, 1.5 * t, 0);
    AddMoved(p, Item::kTopHookDimension, Id(ColumnProperty::MainHookLength), 0, h, 0, t);
    AddMoved(p, Item::kEndTieDimension, Id(ColumnProperty::EndTieLength), -t, 0, -h, 0);
    AddMoved(p, Item::kAnchorageDimension, Id(ColumnProperty::DowelDevLength1), -0.25 * t, 0, -h, 0);
    const PointList dowel = p.Item(Item::kDowelDimension);
    if (dowel.GetCount() == 2) {
        // A dowel dimension starting left of x = 0 is moved to the right with its line on that
        // side; any other goes to the left.
        const bool right = dowel[0].x < 0;
        AddMoved(p, Item::kDowelDimension, Id(ColumnProperty::DowelDevLength2), right ? 0.25 * t : -0.25 * t, 0,
                 right ? 1.5 * t : -h, 0);
    }
    AddMoved(p, Item::kDowelHookDimension, Id(ColumnProperty::DowelHookLength), 0, -t, 0, -2 * t);
    GrowBeyond(p, Item::kDowelHookDimension, -4.5 * t);
    AddAlignedRight(p, Item::kBottomCoverDimension, Id(ColumnProperty::BottomCover));
}

} // namespace

void DrawColumnElevationPreview(KtDrawLib& canvas, const QRect& target, RbColumn& column, int selectedProperty,
                                std::vector<int>& activeProperties)
{
    canvas.RemoveAll();
    for (const auto& [index, colour] : kExtraColours)
        canvas.SetColour(index, colour);
    // This branch leaves before activeProperties is cleared, so the caller's list keeps its former
    // contents.
    if (column.HasNoBars()) {
        canvas.GrowExtents({0, 0, 0});
        canvas.GrowExtents({kMultiEditExtent, kMultiEditExtent, 0});
        canvas.AddText({kMultiEditExtent / 2, kMultiEditExtent / 2, 0}, u"MULTI-EDIT"_s, kMultiEditTextHeight,
                       kCanvasGrey, 0, Keypad::MiddleCentre);
        return;
    }
    // Set before any item is requested, so that all point lists are built with the same margins.
    // The value stays in the column after the call.
    column.marginRatio = kPreviewMarginRatio;
    activeProperties.clear();
    Preview p{canvas, column, selectedProperty, activeProperties, column.GetFloorKind()};
    DrawOutlines(p);
    SizeTexts(p, target);
    DrawBars(p);
    DrawHoops(p);
    ActivateFixed(p);
    if (p.IsKind(ColumnFloorKind::Dowel))
        AddDowelDimensions(p);
    else
        AddStoreyDimensions(p);
}

} // namespace kestrane
