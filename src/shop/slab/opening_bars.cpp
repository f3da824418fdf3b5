/*
 * Draws the bars, tags and leaders of slab openings, each from a local frame of its own. MakeFrame
 * derives directions and paper-size offsets from the first four outline points and the maker's
 * text height, so the scale has to be set on the maker before. Tags and leaders both measure from
 * the middle of the right side p1-p2 with the same shift g and have to be changed together.
 * AddLeaders needs the second diagonal that AddDiagonalBars answers and so runs after it.
 */
#include "shop/slab/opening_bars.h"

#include "cadlink/ent_make.h"
#include "drafting/multi_rebar.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "records/archive.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "tags/rebar_tag.h"

#include <numbers>

namespace kestrane {

namespace {

constexpr int kDefaultDiameter = 13;
constexpr double kIntersectionTolerance = 0.1;
/// The tags stand halfway along their tag line, justified middle left, at the environment's width.
constexpr double kTagLineFraction = 0.5;
constexpr int kTagJustification = 4;
constexpr double kEnvironmentWidth = -1;
/// Paper sizes of the tag layout, in text heights.
constexpr double kTagStart = 4.2;
constexpr double kLeaderEnd = 4.7;
constexpr double kLeaderKnee = 3;
constexpr double kDiagonalLeaderRise = 6;
/// Each tag stands one text height below the end of its own leader.
constexpr double kTagStep = kLeaderKnee;
constexpr double kDiagonalTagRise = kDiagonalLeaderRise;
/// A drawing at 1/200 or smaller draws the tags of an opening at most this high one text height closer.
constexpr int kCloseTagScale = 200;
constexpr double kCloseTagHeight = 3000;
const QString kMemberName = QStringLiteral("-");

// Corners and directions of one opening: for an upright counter-clockwise outline p0 is lower
// left, p1 lower right, p2 upper right and p3 upper left, u points right and v up.
struct Frame {
    UcPoint p0, p1, p2, p3;
    UcPoint u, v, n;
    double angle = 0;
    /// Text height, the bars' offset from the outline, the tags' shift.
    double e = 0, f = 0, g = 0;
};

Frame MakeFrame(PointSpan outline, const QoEntMake& maker, const OpeningBarSettings& settings)
{
    Frame r{outline[0], outline[1], outline[2], outline[3]};
    r.u = GetUnitVector(r.p3, r.p2);
    r.v = GetUnitVector(r.p0, r.p3);
    r.angle = GetAngle(r.p3, r.p2);
    // For an upright opening n points down.
    r.n = GetPolarPoint({}, r.angle - std::numbers::pi / 2, 1);
    r.e = maker.GetTextHeight();
    r.f = 0.25 * r.e;
    // The height is the difference in y between p1 and p2, and both limits count as close: at
    // 1/200 an opening 3000 high gets g = e, one 3001 high gets 0.
    const bool close = settings.drawingScale >= kCloseTagScale && r.p2.y - r.p1.y <= kCloseTagHeight;
    r.g = close ? r.e : 0;
    return r;
}

void AddBar(QoEntMake& maker, const LineSegment& bar, int color, double width)
{
    maker.AddPolyline4(bar.start, bar.end, bar.end, bar.end, false, color, width);
}

// Extends each side by L1 at both ends, then moves it outward by f: an opening 1000 wide with L1 =
// 600 gets horizontal bars of 2200. The sides p0-p1 and p1-p2 have the opening on their left and
// so take a negative offset.
void AddStraightBars(QoEntMake& maker, const Frame& r, const OpeningBarSettings& settings, int color,
                     double width)
{
    // Each side, outside the opening: a positive offset lies left of the direction.
    const struct {
        UcPoint start, end;
        double offset;
    } sides[] = {{r.p3, r.p2, r.f}, {r.p0, r.p1, -r.f}, {r.p0, r.p3, r.f}, {r.p1, r.p2, -r.f}};
    for (const auto& side : sides) {
        const LineSegment longer = ExtendSegment(side.start, side.end, settings.lengthL1);
        AddBar(maker, OffsetSegment(longer.start, longer.end, side.offset), color, width);
    }
}

LineSegment Mirror(const LineSegment& line, const UcPoint& a, const UcPoint& b)
{
    return {MirrorPoint(line.start, a, b), MirrorPoint(line.end, a, b)};
}

/// The four diagonals from the upper left corner round; answers the second, which leader 3 points at.
LineSegment AddDiagonalBars(QoEntMake& maker, const Frame& r, const OpeningBarSettings& settings, int color,
                            double width)
{
    // The diagonal passes through the crossing of the upper and left bars, f outside the corner
    // both ways.
    const UcPoint corner = r.p3 - r.u * r.f + r.v * r.f;
    const UcPoint w = GetPolarPoint({}, r.angle + std::numbers::pi / 4, 1);
    // This crossing is the middle of the bar, so L2 = 600 to either side gives a bar of 1200.
    const LineSegment first{corner - w * settings.lengthL2, corner + w * settings.lengthL2};
    const UcPoint across1 = GetMidPoint(r.p0, r.p1), across2 = GetMidPoint(r.p3, r.p2);
    const UcPoint along1 = GetMidPoint(r.p0, r.p3), along2 = GetMidPoint(r.p1, r.p2);
    // Mirroring across the upright centre line gives the upper right bar, then across the level
    // one the lower right, then across the upright one again the lower left.
    const LineSegment second = Mirror(first, across1, across2);
    const LineSegment third = Mirror(second, along1, along2);
    const LineSegment fourth = Mirror(third, across1, across2);
    for (const LineSegment& diagonal : {first, second, third, fourth})
        AddBar(maker, diagonal, color, width);
    return second;
}

UcRebar MakeTagBar(const OpeningBarSettings& settings)
{
    UcBarSize size = settings.bar1;
    if (size.grade == kGradeAuto)
        if (const BuildingBarRules* building = BarContext::Current().GetBuilding())
            building->AssignSteelGrade(size, MemberKind::Any, 0);
    UcRebar bar(UcBarHead(), size, kOpeningBarShape, 0);
    bar.SetMemberName(kMemberName);
    bar.ShowMemberName(settings.tagMark != 0);
    return bar;
}

void AddTag(QoEntMake& maker, UcRebar bar, int length, int count, const UcPoint& t, const UcPoint& u)
{
    bar.SetSegment(1, length);
    bar.count = count;
    UcSRebarTag tag(bar, maker);
    tag.BuildOnLine(t, u, kTagLineFraction, kTagJustification, kEnvironmentWidth);
    maker.Append(tag.maker);
}

// In text heights below the middle of the right side, without the shift, the tags stand at 1, 4
// and -2 and their leaders at 0, 3 and -3. With g = e they close up to 1, 3 and -1 against 0, 2
// and -2.
void AddTags(QoEntMake& maker, const Frame& r, const OpeningBarSettings& settings)
{
    const UcRebar bar = MakeTagBar(settings);
    const UcPoint middle = GetMidPoint(r.p1, r.p2);
    const UcPoint t1 = middle + r.u * (kTagStart * r.e) + r.n * r.e;
    const UcPoint u1 = t1 + r.u * r.e;
    const UcPoint down = r.n * (kTagStep * r.e - r.g);
    // The rise starts from the lowered position of the second tag, so it holds g twice: once to
    // undo that tag's shift and once for its own.
    const UcPoint up = r.n * (kDiagonalTagRise * r.e - 2 * r.g);
    // A straight tag stands for two opposite sides, so 2 bars a side are tagged as 4; the diagonal
    // tag stands for four corners, so 2 become 8.
    AddTag(maker, bar, GetStraightTagLength(GetDistance(r.p1, r.p2), settings), 2 * settings.bar1Count, t1,
           u1);
    AddTag(maker, bar, GetStraightTagLength(GetDistance(r.p3, r.p2), settings), 2 * settings.bar1Count,
           t1 + down, u1 + down);
    UcRebar diagonal = bar;
    diagonal.barSize.diameter = settings.bar2Diameter;
    AddTag(maker, diagonal, GetDiagonalTagLength(settings), 4 * settings.bar2Count, t1 + down - up,
           u1 + down - up);
}

/// Where leader 3 meets the second diagonal: straight up from its knee, or else straight to the left.
std::optional<UcPoint> FindDiagonalTip(const Frame& r, const UcPoint& knee, const LineSegment& diagonal)
{
    // Each probe is half the opening's height or width long, and the first that meets the bar
    // wins. With e = 300, f = 75, g = 0, L2 = 600 and an opening 3000 high, the knee stands 900
    // above the middle and the bar passes at 1275, so the upward probe hits. At a height of 2000
    // the bar passes at 775, below the knee, and the leftward probe finds it 125 away.
    const UcPoint probes[] = {knee - r.n * (0.5 * GetDistance(r.p1, r.p2)),
                              knee - r.u * (0.5 * GetDistance(r.p0, r.p1))};
    for (const UcPoint& probe : probes) {
        if (DoSegmentsIntersect(knee, probe, diagonal.start, diagonal.end, kIntersectionTolerance))
            return GetLineIntersection(knee, probe, diagonal.start, diagonal.end, LineExtent::Infinite,
                                       kIntersectionTolerance);
    }
    return std::nullopt;
}

void AddLeaders(QoEntMake& maker, const Frame& r, const LineSegment& diagonal)
{
    maker.SetLayer(EntClass::DimensionLine);
    const UcPoint middle = GetMidPoint(r.p1, r.p2);
    maker.AddPolyline(PointList{middle + r.u * r.f, middle + r.u * (kLeaderEnd * r.e)});

    const UcPoint drop = r.n * (kLeaderKnee * r.e - r.g);
    const UcPoint v2 = middle + r.u * r.f + r.u * r.e + drop;
    const UcPoint w2 = middle + r.u * (kLeaderEnd * r.e) + drop;
    PointList second{v2, w2};
    // Adds the leg to the lower bar at the front, where the leader starts. The 100 only gives a
    // direction, because the lines are met as infinite ones; r.f moves the hit from the outline to
    // the bar.
    if (const auto x =
            GetLineIntersection(v2, v2 + r.n * 100, r.p0, r.p1, LineExtent::Infinite, kIntersectionTolerance))
        second.InsertAt(0, *x + r.n * r.f);
    maker.AddPolyline(second);

    const UcPoint rise = r.n * (kDiagonalLeaderRise * r.e - 2 * r.g);
    const UcPoint v3 = v2 - rise;
    PointList third{v3, w2 - rise};
    if (const std::optional<UcPoint> tip = FindDiagonalTip(r, v3, diagonal))
        third.InsertAt(0, *tip);
    maker.AddPolyline(third);
}

} // namespace

int GetOpeningBarLength(const StdSettingsDB& settings, int diameter)
{
    return settings.openingBarLengths.Lookup(diameter);
}

int GetOpeningDiagonalLength(const StdSettingsDB& settings, int diameter)
{
    return settings.openingDiagonalLengths.Lookup(diameter);
}

OpeningBarSettings MakeDefaultOpeningBarSettings(const StdSettingsDB& settings)
{
    OpeningBarSettings defaults;
    const int diameter = GetBarTable().GetNearestDiameter(kDefaultDiameter);
    defaults.bar1 = UcBarSize(kGradeAuto, diameter);
    defaults.bar2Diameter = diameter;
    defaults.lengthL1 = GetOpeningBarLength(settings, diameter);
    defaults.lengthL2 = GetOpeningDiagonalLength(settings, diameter);
    return defaults;
}

// An existing width survives a check but not an uncheck: 25 becomes 0, and checking again gives
// 15.
void ApplyLineWidthCheck(OpeningBarSettings& settings, bool checked)
{
    if (!checked)
        settings.lineWidth = 0;
    else if (settings.lineWidth == 0)
        settings.lineWidth = kCheckedLineWidth;
}

// A side of 1250 with L1 = 600 makes 2450, tagged 2500 at module 100. Rounding to a whole number
// first keeps a tiny excess such as 2200.0001 from climbing to 2300; the drawn bar keeps its true
// length.
int GetStraightTagLength(double side, const OpeningBarSettings& settings)
{
    return RoundToModule(RoundToInt(side + 2.0 * settings.lengthL1), settings.roundingModule,
                         RoundDirection::Up);
}

int GetDiagonalTagLength(const OpeningBarSettings& settings)
{
    return RoundToModule(2 * settings.lengthL2, settings.roundingModule, RoundDirection::Up);
}

void DrawOpening(QoEntMake& maker, PointSpan outline, const OpeningBarSettings& settings)
{
    constexpr int kCorners = 4;
    if (static_cast<int>(outline.size()) < kCorners)
        return;
    const Frame r = MakeFrame(outline, maker, settings);
    QoMultiRebar bars(maker);
    // The width in hundredths becomes a factor, 25 giving 0.25, and must be set before the drawn
    // width is asked for.
    bars.symbolSize = settings.lineWidth / 100.0;
    const double width = bars.GetSymbolSize();
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const int color = environment.GetBarColor(settings.bar1);
    maker.current.layer = environment.GetTagTextLayerName(settings.bar1.diameter);
    AddStraightBars(maker, r, settings, color, width);
    const LineSegment diagonal = AddDiagonalBars(maker, r, settings, color, width);
    AddTags(maker, r, settings);
    AddLeaders(maker, r, diagonal);
}

void DrawAllOpeningBars(QoEntMake& maker, const std::vector<PointList>& outlines,
                        const OpeningBarSettings& settings)
{
    maker.SetScale(settings.drawingScale);
    for (const PointList& outline : outlines)
        DrawOpening(maker, outline, settings);
}

bool LoadOpeningBarSettings(const QString& path, OpeningBarSettings& settings)
{
    ArchiveReader reader = ArchiveReader::FromFile(path);
    // Read into a copy, so that a file that breaks off halfway leaves the caller's settings whole.
    OpeningBarSettings read = settings;
    if (reader.ReadHeader(kOpeningBarHeader)) {
        reader.Read(read.bar2Diameter, read.bar1Count, read.bar2Count, read.lengthL1, read.lengthL2,
                    read.drawingScale, read.roundingModule, read.threePointMode, read.tagMark, read.lineWidth,
                    read.bar1.grade, read.bar1.diameter);
    }
    if (!reader.IsOk())
        return false;
    settings = read;
    return true;
}

bool SaveOpeningBarSettings(const QString& path, const OpeningBarSettings& s)
{
    ArchiveWriter writer;
    writer.WriteString(kOpeningBarHeader);
    // The order has to match LoadOpeningBarSettings: swapped values of one type would load without
    // an error but into the wrong fields.
    writer.Write(s.bar2Diameter, s.bar1Count, s.bar2Count, s.lengthL1, s.lengthL2, s.drawingScale,
                 s.roundingModule, s.threePointMode, s.tagMark, s.lineWidth, s.bar1.grade, s.bar1.diameter);
    return writer.SaveToFile(path);
}

} // namespace kestrane
