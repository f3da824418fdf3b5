/*
 * Draws a girder's rebar sheet from the top down: an optional row of sections, the plan strip, one
 * strip per bar row that has bars, the stirrup row, then guide lines across them. Draw moves one
 * point down the sheet, and DrawRow builds each strip, collects its corners in a RowFrame and
 * hands that to the dimension or label method for the row. Stations run along the girder and
 * become x by adding origin.x. To draw only a part, SetPartWindow comes first; windowMode then
 * carries a sign that DrawStrip resets per span and later clipping reads.
 */
#include "members/girder/girder_rebar_drawing.h"

#include "drafting/sections/girder_section_drawing.h"
#include "geometry/extents.h"
#include "geometry/segments.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/construction_joints.h"
#include "members/girder/girder_elevation.h"
#include "members/girder/girder_levels.h"
#include "members/girder/girder_standards.h"
#include "members/girder/girder_stations.h"
#include "members/girder/rb_girder.h"
#include "members/girder/stirrup_zones.h"
#include "settings/drawing/drawing_environment.h"

namespace kestrane {

namespace {

constexpr double kWindowSlack = 10;
constexpr double kOutlineSlack = 0.1;
constexpr double kNumberOffset = 3.5;
constexpr double kTitleOffset = 3.5;
constexpr double kBelowOffset = 3.5;
constexpr int kLightGrey = 253;
constexpr int kDarkGrey = 8;
constexpr int kWhite = 7;
constexpr int kKind4Arrangement = 4;
constexpr double kNoFace = -999;
/// The window reaches this far past a joint that the bars project over, and that far on the other side.
constexpr double kWindowNear = 1000;
constexpr double kWindowFar = 3000;
constexpr double kSectionShrink = 0.9;
constexpr int kBottomCenter = 2;
constexpr int kBottomRight = 3;

const QString kTopTitle = QStringLiteral("상부%1단근");
const QString kBottomTitle = QStringLiteral("하부%1단근");
const QString kSideTitle = QStringLiteral("측면근");
const QString kStirrupTitle = QStringLiteral("스터럽근");
const QString kLapLabel = QStringLiteral("이음길이");

// Top groups count up from layer 1, while bottom groups count down towards it: kBottomRow1 itself
// is layer 1 and the group before it is layer 2.
int GetLayerNumber(int group)
{
    return group <= kTopRow3 ? group + 1 : kBottomRow1 - group + 1;
}

} // namespace

/// The plan strip of one row as it was drawn.
struct GirderRebarDrawing::RowFrame {
    UcPoint at;
    double top = 0;
    double scale = 1;
    // Holds the corners of the support blocks after DrawStrip; DrawRow then flattens it to one
    // point per edge along the top, sorted by x. The dimension methods expect that second form.
    PointList outline;
    int firstEntity = 0;
};

GirderRebarDrawing::GirderRebarDrawing(RbGirder& girder) : girder_(girder), generator_(girder) {}

void GirderRebarDrawing::Draw(UcPoint& at, double scale, int pourSegment, bool withSections)
{
    // Shifting by windowStart puts the window's left end where the caller asked. With at.x 0 and a
    // window from 7000, the girder starts at x -7000 and station 7000 falls on 0. origin is taken
    // after the shift because the window tests subtract it.
    if (windowMode != kNoWindow)
        at.x -= windowStart;
    origin = at;
    maker.Clear();
    problems.clear();
    pourSegment_ = pourSegment;
    generator_.pourSegment = pourSegment;
    stirrupsAt_.reset();
    if (withSections)
        DrawSectionRow(at, scale * GetGirderOption(GirderOption::GirderSectionScaleRatio) / 100.0);
    maker.SetScale(scale);
    maker.SetLayer(EntClass::DimensionLine, 0, 0);
    const double h = maker.GetTextHeight();
    // Levels recorded by an earlier windowed run are used up here, one per bar row, so that both
    // runs keep their rows at the same heights. A run that finds the list empty records instead;
    // kept is read before the loop so that such a run does not take back its own levels.
    const int kept = keptLevels.GetCount();
    const int first = maker.GetCount();

    const double top = DrawRow(at, kPlanStripRow, true, false, false);
    const UcPoint strip = at;
    PlaceBelowEntities(at, first, true);

    bool firstOfSet = true;
    for (int code = kFirstBarRow; code <= kSideBarDrawRow; ++code) {
        if (cancelled && cancelled())
            return;
        const int before = maker.GetCount();
        if (RowHasBars(girder_, code - kFirstBarRow)) {
            DrawRow(at, code, firstOfSet, true, false);
            DrawGroupBars(at, code, pourSegment);
            PlaceBelowEntities(at, before, false);
            if (kept > 0 && !keptLevels.IsEmpty()) {
                at.y = keptLevels[0].y;
                keptLevels.RemoveAt(0);
            } else if (windowMode != kNoWindow) {
                keptLevels.Add(at);
            }
            firstOfSet = false;
        }
        // A new set starts after the last top row and after kBottomRow1. The test stands outside
        // the bars check so that an empty row still resets the flag, which then stays true until a
        // row with bars takes the full dimensions.
        if (code == kFirstBarRow + kTopRow3 || code == kFirstBarRow + kBottomRow1)
            firstOfSet = true;
    }

    at.y -= 1.5 * h;
    const double bottom = DrawRow(at, kStirrupRow, true, false, false);
    // DrawStirrups runs with the window off. The saved mode still has the sign that DrawStrip gave
    // the last span, and DrawGuideLines depends on it.
    const int mode = windowMode;
    windowMode = kNoWindow;
    DrawStirrups(at);
    windowMode = mode;
    if (cancelled && cancelled())
        return;
    DrawGuideLines(at, pourSegment, top + h, bottom - h);
    // Adding windowStart undoes the shift made to at.x at the start, so the number stands 3.5 text
    // heights left of the window and not of the girder's hidden start.
    numberPoint = {strip.x - kNumberOffset * h + (windowMode != kNoWindow ? windowStart : 0), strip.y, 0};
}

// Runs vertical lines through the rows at pour joints, when a single segment is drawn, and at
// changes of level in the faces. Interior profile points count for both faces. End points count
// only in the top pass, and only where the neighbouring span's top or bottom level differs, so a
// step is not marked again by the bottom face.
void GirderRebarDrawing::DrawGuideLines(const UcPoint& at, int pourSegment, double top, double bottom)
{
    const RbGirderSpanList& spans = girder_.spans;
    const auto line = [&](double station) {
        maker.AddLine({at.x + station, bottom, 0}, {at.x + station, top, 0}, kDarkGrey);
    };
    if (pourSegment != kAllPourSegments) {
        for (const RbGirderJoint& joint : spans.joints) {
            const double station = joint.GetStation();
            if (windowMode == kNoWindow ||
                (station >= windowStart - kWindowSlack && station <= windowEnd + kWindowSlack))
                line(station);
        }
    }
    for (GirderFace face : {GirderFace::Top, GirderFace::Bottom}) {
        bool visible = windowMode >= 0;
        for (int i = 0; i < spans.GetCount(); ++i) {
            const PointList profile = GetProfiles(spans, i).Get(face);
            for (int k = 0; k < profile.GetCount(); ++k) {
                const bool firstPoint = k == 0;
                const bool lastPoint = k == profile.GetCount() - 1;
                if (firstPoint || lastPoint) {
                    if (face == GirderFace::Bottom)
                        continue;
                    const int other = firstPoint ? i - 1 : i + 1;
                    if (!spans.IsValidIndex(other))
                        continue;
                    const SpanProfiles mine = GetProfiles(spans, i);
                    const SpanProfiles theirs = GetProfiles(spans, other);
                    const auto levelAt = [&](const PointList& points, bool start) {
                        return points.IsEmpty() ? 0.0 : (start ? points.GetFirst().z : points.GetLast().z);
                    };
                    const bool differs =
                        levelAt(mine.top, firstPoint) != levelAt(theirs.top, !firstPoint) ||
                        levelAt(mine.bottom, firstPoint) != levelAt(theirs.bottom, !firstPoint);
                    if (!differs)
                        continue;
                }
                const double station = profile[k].x;
                // With a positive mode lines show up to windowEnd and are hidden past it; with a
                // negative mode they are hidden up to windowStart and show past it.
                if (windowMode != kNoWindow && at.x + station > GetWindowStation(0) + origin.x)
                    visible = windowMode < 1;
                if (visible)
                    line(station);
            }
        }
    }
}

// Runs a full Draw with sections, takes the size of the result and throws the entities away.
// keptLevels is emptied before, so that old levels cannot move the rows, and after, or the next
// Draw would line up with the measured levels. origin and numberPoint stay as the measuring run
// set them.
double GirderRebarDrawing::Measure(double scale, int pourSegment, UcPoint& size)
{
    maker.Clear();
    maker.SetScale(scale);
    maker.SetLayer(EntClass::DimensionLine);
    keptLevels.RemoveAll();
    UcPoint at;
    Draw(at, scale, pourSegment, true);
    keptLevels.RemoveAll();
    const double h = maker.GetTextHeight();
    const Extents box = maker.GetExtents();
    const double height = box.max.y - box.min.y + h;
    size = {box.max.x - box.min.x, height, 10 * h};
    maker.Clear();
    return height;
}

// Picks the stretch of girder for one part, widened past the joints at its ends; the sign of a
// joint's position chooses the margin. With joints at 8000 and -16000 on a girder of 24000, part 0
// runs from 0 to 11000, part 1 from 7000 to 17000 and part 2 from 13000 to 24000, so neighbours
// overlap by 4000. A negative index switches the window off, and the highest usable index is the
// joint count.
void GirderRebarDrawing::SetPartWindow(int support)
{
    windowMode = kNoWindow;
    if (support < 0)
        return;
    const RbGirderSpanList& spans = girder_.spans;
    const double length = std::round(spans.GetTotalLength());
    const double b = support == 0 ? 0 : spans.joints[support - 1].position;
    const double d = support >= spans.joints.GetCount() ? length : spans.joints[support].position;
    windowStart = std::max(std::abs(b) - (b <= 0 ? kWindowFar : kWindowNear), 0.0);
    windowEnd = std::clamp(std::abs(d) + (d < 0 ? kWindowNear : kWindowFar), 0.0, length);
    windowMode = kWindow;
}

// -1 asks for the left end and other non-zero values for the right end. 0 asks for the end where
// the cut is made, which the sign of windowMode tells.
double GirderRebarDrawing::GetWindowStation(int which) const
{
    if (windowMode == kNoWindow)
        return 0;
    if (which == -1)
        return windowStart;
    if (which != 0)
        return windowEnd;
    return windowMode < 0 ? windowStart : windowEnd;
}

// True when an end of the window falls within a to b. It answers false without a window, where
// IsInWindow answers true, and false also for a stretch well inside the window.
bool GirderRebarDrawing::WindowTouches(double a, double b) const
{
    if (windowMode == kNoWindow)
        return false;
    const double low = std::min(a, b) - kWindowSlack;
    const double high = std::max(a, b) + kWindowSlack;
    const auto inside = [&](double x) { return x > low && x < high; };
    return inside(windowStart) || inside(windowEnd);
}

bool GirderRebarDrawing::IsInWindow(double x) const
{
    if (windowMode == kNoWindow)
        return true;
    const double station = x - origin.x;
    return station >= windowStart - kWindowSlack && station <= windowEnd + kWindowSlack;
}

bool GirderRebarDrawing::SpanMeetsWindow(int span) const
{
    if (windowMode == kNoWindow)
        return true;
    const RbGirderSpanList& spans = girder_.spans;
    const double start = spans.GetSpanStart(span);
    const double end = spans.GetSpanEnd(span);
    const auto near = [&](double x) {
        return x >= windowStart - kWindowSlack && x <= windowEnd + kWindowSlack;
    };
    // The middle catches a window lying wholly inside the span, where neither span end is near:
    // for a span from 0 to 20000 and a window from 7000 to 11000, the middle 9000 decides.
    const double middle = (windowStart + windowEnd) / 2;
    return near(start) || near(end) || (middle >= start - kWindowSlack && middle <= end + kWindowSlack);
}

// Draws a polyline cut at one end of the window: windowStart under a negative mode, windowEnd
// otherwise. A line wholly beyond the cut is dropped. The points are expected to run left to
// right, since a positive mode keeps those before the crossing and a negative one those after it.
void GirderRebarDrawing::AddClippedPolyline(PointSpan points)
{
    if (windowMode == kNoWindow || points.size() < 2) {
        maker.AddPolyline(points, false, kCurrentColor, 0);
        return;
    }
    const double cut = origin.x + (windowMode < 0 ? windowStart : windowEnd);
    const Extents box = GetExtents(points);
    if ((windowMode > 0 && box.min.x >= cut) || (windowMode < 0 && box.max.x <= cut))
        return;
    std::vector<std::pair<int, UcPoint>> crossings;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const UcPoint& a = points[i];
        const UcPoint& b = points[i + 1];
        // Skips segments with both ends on one side, and upright ones, which would divide by zero
        // below. From x 6000 to 10000 with the cut at 7000, t is 0.25.
        if ((a.x - cut) * (b.x - cut) > 0 || a.x == b.x)
            continue;
        const double t = (cut - a.x) / (b.x - a.x);
        const UcPoint crossing{cut, a.y + t * (b.y - a.y), 0};
        // A vertex on the cut is one crossing, not one for each of its segments.
        if (crossings.empty() || !IsSamePoint(crossings.back().second, crossing, kOutlineSlack))
            crossings.emplace_back(static_cast<int>(i), crossing);
    }
    // No crossing means the line lies on the kept side; with two or more there is no single part
    // to keep, so the line is drawn whole.
    if (crossings.size() != 1) {
        maker.AddPolyline(points, false, kCurrentColor, 0);
        return;
    }
    const auto [index, crossing] = crossings.front();
    PointList cutPoints;
    const auto add = [&](const UcPoint& p) {
        if (cutPoints.IsEmpty() || !IsSamePoint(cutPoints.GetLast(), p, kOutlineSlack))
            cutPoints.Add(p);
    };
    if (windowMode > 0) {
        for (int i = 0; i <= index; ++i)
            add(points[static_cast<std::size_t>(i)]);
        add(crossing);
    } else {
        add(crossing);
        for (std::size_t i = static_cast<std::size_t>(index) + 1; i < points.size(); ++i)
            add(points[i]);
    }
    maker.AddPolyline(cutPoints, false, kCurrentColor, 0);
}

// Keeps dimension offsets in step with the dimension scale, which DrawRow caps at the same option.
// With a largest scale of 100 and a drawing at 200 the factor is 0.5; up to 100 it is 1.
double GirderRebarDrawing::GetDimFactor() const
{
    const int largest = GetGirderOption(GirderOption::GirderDrawingDimScale);
    return maker.scale <= largest ? 1.0 : double(largest) / maker.scale;
}

// Moves the point down by the room the row needs, draws the strip, then the dimensions, labels and
// title that the row takes. The result is the lowest upper face over the spans, or the lowest
// lower face for the stirrup row. With outlineOnly it returns 0 and moves the point to the bottom
// of the outline.
double GirderRebarDrawing::DrawRow(UcPoint& at, int code, bool firstOfSet, bool scaleWidths, bool outlineOnly)
{
    const RbGirderSpanList& spans = girder_.spans;
    const double h = maker.GetTextHeight();
    const double k = GetDimFactor();
    const double d1 = 0.5 * h * k;
    const double d2 = 1.5 * h * k;
    const double m = scaleWidths ? planSpread : 1;

    double highest = kNoFace;
    for (int i = 0; i < spans.GetCount(); ++i) {
        if (SpanMeetsWindow(i))
            highest = std::max(highest, spans[i].GetFaceOffsets().left * m);
    }
    // A window that meets no span still places the row by the girder's faces, not far above them.
    if (highest == kNoFace) {
        for (int i = 0; i < spans.GetCount(); ++i)
            highest = std::max(highest, spans[i].GetFaceOffsets().left * m);
    }
    // The first row of a set carries full dimensions and needs more room than later rows, which
    // show only a count. With h 100, factor 1 and a face at 200 the drop is 525, against 350 for a
    // later row.
    at.y -= highest + d1 + (firstOfSet ? 1.25 * h + d2 : h);

    RowFrame frame;
    frame.at = at;
    frame.scale = m;
    frame.firstEntity = maker.GetCount();
    DrawStrip(at, code, scaleWidths, outlineOnly, frame);
    if (frame.outline.IsEmpty())
        return at.y;
    const Extents box = GetExtents(frame.outline);
    frame.top = box.max.y;
    if (outlineOnly) {
        at.y = box.min.y;
        return 0;
    }
    // Projects the corners onto one level and drops repeats within kOutlineSlack. Two spans
    // between three supports of some width give twelve corners, which become six points.
    std::vector<UcPoint> tops;
    for (const UcPoint& p : frame.outline)
        tops.push_back({p.x, frame.top, 0});
    tops.push_back({box.min.x, frame.top, 0});
    tops.push_back({box.max.x, frame.top, 0});
    std::ranges::sort(tops, {}, &UcPoint::x);
    frame.outline.RemoveAll();
    for (const UcPoint& p : tops) {
        if (frame.outline.IsEmpty() || p.x - frame.outline.GetLast().x > kOutlineSlack)
            frame.outline.Add(p);
    }

    maker.SetLayer(EntClass::DimensionText, 0);
    maker.current.color = kWhite;
    const double scale = maker.scale;
    const double dimScale = std::min<double>(scale, GetGirderOption(GirderOption::GirderDrawingDimScale));
    const int group = code - kFirstBarRow;
    const auto corner = [&] {
        const Extents drawn = maker.GetExtents(frame.firstEntity);
        return UcPoint{drawn.min.x, at.y + highest, 0};
    };
    if (code == kPlanStripRow) {
        maker.SetScaleValue(dimScale);
        DrawSpanDimensions(frame, d1, d2);
        maker.SetScaleValue(scale);
    } else if (code == kStirrupRow) {
        maker.SetScaleValue(dimScale);
        DrawStirrupDimensions(frame, d1, d2);
        maker.SetScaleValue(scale);
        // windowMode has the sign DrawStrip left for the last span; the title is omitted when the
        // window begins inside that span or the support after it.
        if (windowMode != -kWindow)
            DrawRowTitle(corner(), kStirrupTitle, 0);
    } else if (code == kSideBarDrawRow) {
        maker.SetScaleValue(dimScale);
        DrawSpanDimensions(frame, d1, d2);
        maker.SetScaleValue(scale);
        if (windowMode != -kWindow)
            DrawRowTitle(corner(), kSideTitle, GetSpanLapLength(girder_, GirderBarKind::Side));
    } else if (group >= 0 && group < kSideBarRow) {
        maker.SetScaleValue(dimScale);
        DrawCountLabels(frame, group, firstOfSet, d1, d2);
        maker.SetScaleValue(scale);
        const QString title = (group <= kTopRow3 ? kTopTitle : kBottomTitle).arg(GetLayerNumber(group));
        DrawRowTitle(corner(), title, GetSpanLapLength(girder_, GetRowBarKind(group)));
    }

    double level = 0;
    bool any = false;
    for (int i = 0; i < spans.GetCount(); ++i) {
        const FaceOffsets faces = spans[i].GetFaceOffsets();
        const double face = code == kStirrupRow ? at.y - faces.right * m : at.y + faces.left * m;
        level = any ? std::min(level, face) : face;
        any = true;
    }
    return level;
}

// Draws supports, faces, marks and piece joints span by span. The corners of a support go into
// frame.outline even where the window hides its lines, so users of the outline test the window
// themselves. Each support is drawn with the span that follows it; the one after the last span is
// added at the end.
void GirderRebarDrawing::DrawStrip(UcPoint& at, int /*code*/, bool scaleWidths, bool outlineOnly,
                                   RowFrame& frame)
{
    const RbGirderSpanList& spans = girder_.spans;
    const double m = frame.scale;
    maker.SetLayer(EntClass::Structure);
    const int faceColor = scaleWidths ? kCurrentColor : kLightGrey;
    const bool lone4 =
        spans.GetCount() == 1 && spans[0].GetType() && spans[0].GetType()->kind == kKind4Arrangement;
    const auto upper = [&](int i) { return at.y + spans[i].GetFaceOffsets().left * m; };
    const auto lower = [&](int i) { return at.y - spans[i].GetFaceOffsets().right * m; };
    const auto drawSide = [&](double x, double top, double bottom, int color) {
        if (IsInWindow(x))
            maker.AddLine({x, top, 0}, {x, bottom, 0}, color);
    };
    const auto drawBlock = [&](double near, double far, double top, double bottom, bool girderEnd) {
        if (!outlineOnly) {
            drawSide(near, top, bottom, kLightGrey);
            if (!(lone4 && girderEnd))
                drawSide(far, top, bottom, girderEnd ? kWhite : kLightGrey);
            if (IsInWindow(near) && IsInWindow(far)) {
                maker.AddLine({near, top, 0}, {far, top, 0});
                maker.AddLine({near, bottom, 0}, {far, bottom, 0});
            }
        }
        for (const UcPoint& p :
             {UcPoint{near, top, 0}, UcPoint{far, top, 0}, UcPoint{near, bottom, 0}, UcPoint{far, bottom, 0}})
            frame.outline.Add(p);
    };

    for (int i = 0; i < spans.GetCount(); ++i) {
        const double start = at.x + spans.GetSpanStart(i);
        const double end = at.x + spans.GetSpanEnd(i);
        const double far = at.x + spans.GetSpanEnd(i, true);
        const double extended = spans.GetSpanEnd(i, true);
        bool visible = true;
        if (windowMode != kNoWindow) {
            const double spanStart = spans.GetSpanStart(i);
            // This sets the member, not a local: negative where the window begins inside this
            // span, positive elsewhere. What runs after the strip therefore sees the value of the
            // last span.
            windowMode = windowStart > spanStart && windowStart < extended ? -kWindow : kWindow;
            visible = extended >= windowStart - kWindowSlack && extended <= windowEnd + kWindowSlack;
        }
        if (!scaleWidths && !outlineOnly) {
            const MbGirderType* type = spans[i].GetType();
            const UcPoint middle{(start + end) / 2, (upper(i) + lower(i)) / 2, 0};
            if (type && IsInWindow(middle.x)) {
                maker.SetLayer(EntClass::DimensionText, 0);
                maker.AddText(type->mark, middle, maker.GetTextSize(), kMiddleCenter);
                maker.SetLayer(EntClass::Structure);
            }
        }
        // The support before the span.
        const double blockStart = at.x + spans.GetSpanStart(i, true);
        const double top = i == 0 ? upper(i) : std::max(upper(i - 1), upper(i));
        const double bottom = i == 0 ? lower(i) : std::min(lower(i - 1), lower(i));
        drawBlock(start, blockStart, top, bottom, i == 0);

        const auto faces = [&](double from, double to) {
            maker.AddLine({from, upper(i), 0}, {to, upper(i), 0}, faceColor);
            maker.AddLine({from, lower(i), 0}, {to, lower(i), 0}, faceColor);
        };
        if (!outlineOnly) {
            if (WindowTouches(spans.GetSpanStart(i), extended)) {
                const double cutStart = at.x + windowStart;
                const double cutEnd = at.x + windowEnd;
                if (windowMode < 0)
                    faces(cutStart, IsInWindow((cutStart + end) / 2) ? end : far);
                else
                    faces(start, cutEnd);
            } else if (visible) {
                faces(start, end);
            }
        }
        if (i == spans.GetCount() - 1 && visible)
            drawBlock(end, far, upper(i), lower(i), true);
        if (!outlineOnly) {
            const UcDblLineArray pieces = spans[i].GetPieces();
            for (int j = 0; j < pieces.GetCount(); ++j) {
                // A part of the girder shows only the joints of its own members.
                const double x = end - SumDblLineLengths(pieces, j, true);
                if (IsInWindow(x))
                    maker.AddLine({x, upper(i), 0}, {x, lower(i), 0}, kLightGrey);
            }
        }
    }
}

void GirderRebarDrawing::DrawSpanDimensions(const RowFrame& frame, double d1, double d2)
{
    const RbGirderSpanList& spans = girder_.spans;
    PointList points = frame.outline;
    const bool lone4 =
        spans.GetCount() == 1 && spans[0].GetType() && spans[0].GetType()->kind == kKind4Arrangement;
    // With four points the first is the outer edge of the start support; without it the clear span
    // and the end support are still dimensioned.
    if (lone4 && points.GetCount() == 4)
        points.RemoveAt(0);
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        if (IsInWindow(points[i].x) && IsInWindow(points[i + 1].x))
            maker.AddAlignedDim(points[i], points[i + 1], d1, d2 - d1);
    }
}

// Counts the stirrups of each zone from the generated lines and writes spacing and count over it.
// Points come in pairs: the first z holds the zone number from 1, its sign ignored, and the second
// z the spacing, so -2 and 150 mean zone index 1 at 150. The line index runs on through the spans,
// which relies on the lines being ordered by x.
void GirderRebarDrawing::DrawStirrupDimensions(const RowFrame& frame, double d1, double d2)
{
    const RbGirderSpanList& spans = girder_.spans;
    const UcPolySet& stirrups = GetStirrupLines(frame.at);
    const double k = GetDimFactor();
    const double h = maker.GetTextHeight();
    const double lineOffset = d2 + 1.75 * h * k;
    const double y = frame.top;
    int line = 0;
    for (int i = 0; i < spans.GetCount(); ++i) {
        const RbGirderSpan& span = spans[i];
        const MbGirderType* type = span.GetType();
        if (!type || span.GetLength() <= 0)
            continue;
        std::array<int, kSpanZoneCount> counts{};
        std::array<int, kSpanZoneCount> spacings{};
        const double spanStart = frame.at.x + spans.GetSpanStart(i);
        const double spanEnd = frame.at.x + spans.GetSpanEnd(i);
        for (; line < stirrups.GetCount(); ++line) {
            const PointList& points = stirrups[line];
            if (points.GetCount() < 2 || points[0].x > spanEnd + kOutlineSlack)
                break;
            if (points[0].x < spanStart - kOutlineSlack)
                continue;
            for (int p = 0; p + 1 < points.GetCount(); p += 2) {
                const int zone = std::abs(static_cast<int>(std::round(points[p].z))) - 1;
                if (zone < 0 || zone >= kSpanZoneCount)
                    continue;
                if (counts[zone]++ == 0 || p == 0 || std::abs(points[p - 2].z - points[p].z) > 0.5)
                    spacings[zone] = static_cast<int>(std::round(points[p + 1].z));
            }
        }
        if (windowMode != kNoWindow && !(IsInWindow(spanStart) && IsInWindow(spanEnd)))
            continue;
        const auto dim = [&](double from, double to, int spacing, int count, bool empty) {
            if (to - from <= 0)
                return;
            const QString text = empty ? QString() : QStringLiteral("\n@%1\n(%2Ea)").arg(spacing).arg(count);
            maker.AddDimWithText({from, y, 0}, {to, y, 0}, DimOrder::Forward, d1, lineOffset - d1, text);
        };
        const int arrangement = type->GetPositionCount();
        if (arrangement == 1) {
            dim(spanStart, spanEnd, type->stirrupSpacing[0], counts[0] + counts[1] + counts[2], false);
            continue;
        }
        const double left = spanStart + GetZoneLength(girder_, i, GirderSide::Left);
        const double right = spanStart + GetZoneLength(girder_, i, GirderSide::Right);
        // Spacings read from the lines serve the end zones only when all three zones have
        // stirrups; otherwise the type's own are used, and with two positions the right end takes
        // the first spacing.
        const bool all = counts[0] > 0 && counts[1] > 0 && counts[2] > 0;
        const int leftSpacing = all ? spacings[0] : type->stirrupSpacing[0];
        const int rightSpacing = all ? spacings[2] : type->stirrupSpacing[arrangement == 2 ? 0 : 2];
        dim(spanStart, left, leftSpacing, counts[0], counts[0] == 0);
        dim(left, right, type->stirrupSpacing[1], counts[1], false);
        dim(right, spanEnd, rightSpacing, counts[2], counts[2] == 0);
    }
}

// Splits each span at its two cut-off points and writes the bar count of each zone. In a span of
// 8000 cut at 2000 and 6000 with counts 5, 3 and 5, the labels cover 2000, 4000 and 2000. Cut-offs
// are clamped to the span, and a label needs both its ends in the window.
void GirderRebarDrawing::DrawCountLabels(const RowFrame& frame, int group, bool firstOfSet, double d1,
                                         double d2)
{
    const RbGirderSpanList& spans = girder_.spans;
    GirderRowLayout layout(girder_, group);
    const double y = frame.top;
    const auto label = [&](double from, double to, int count) {
        if (to - from <= 0 || !(IsInWindow(from) && IsInWindow(to)))
            return;
        if (firstOfSet) {
            maker.AddDimWithText({from, y, 0}, {to, y, 0}, DimOrder::Forward, d1, d2 - d1,
                                 QStringLiteral("%1\n%2").arg(std::round(to - from)).arg(count));
        } else {
            maker.AddText(QString::number(count), {(from + to) / 2, y + d1, 0}, maker.GetTextSize(),
                          kBottomCenter);
        }
        ApplyCountTextRatio();
    };
    for (int i = 0; i < spans.GetCount() && i < layout.GetCount(); ++i) {
        const ZoneCounts& counts = layout[i].counts;
        const double start = frame.at.x + spans.GetSpanStart(i);
        const double end = frame.at.x + spans.GetSpanEnd(i);
        const double left = frame.at.x + std::clamp(GetCutoffPoint(girder_, i, group, GirderSide::Left),
                                                    spans.GetSpanStart(i), spans.GetSpanEnd(i));
        const double right = frame.at.x + std::clamp(GetCutoffPoint(girder_, i, group, GirderSide::Right),
                                                     spans.GetSpanStart(i), spans.GetSpanEnd(i));
        // Cut-offs that meet or cross leave no centre zone, so one label with the right zone's
        // count covers the span.
        if (right <= left) {
            label(start, end, counts[kRightZone]);
            continue;
        }
        label(start, left, counts[kLeftZone]);
        label(left, right, counts[kCentreZone]);
        label(right, end, counts[kRightZone]);
    }
}

void GirderRebarDrawing::DrawRowTitle(const UcPoint& corner, const QString& text, int lapLength)
{
    const double c = maker.GetTextHeight();
    const UcPoint at{corner.x - kTitleOffset * c, corner.y + 0.25 * c, 0};
    UcEnt* title = maker.AddText(text, at, maker.GetTextSize(), kBottomRight);
    const double width = title ? GetDrawingEnvironment().GetTextWidth(text, c, 1) : 0;
    maker.AddLine({at.x - width - 0.25 * c, corner.y, 0}, {at.x + 0.25 * c, corner.y, 0}, kWhite);
    if (lapLength != 0)
        maker.AddText(QStringLiteral("%1: %2").arg(kLapLabel).arg(lapLength), {at.x, at.y - 2 * c, 0},
                      maker.GetTextSize(), kBottomRight);
}

// Works on the last entity in the maker, so it has to follow the add directly. The option is a
// percentage: at 80 the text gets 0.8 of the text height and is raised by a third of that height.
// An entity without readable text stays as it is.
void GirderRebarDrawing::ApplyCountTextRatio()
{
    const double ratio = GetGirderOption(GirderOption::GirderCountTextScale) / 100.0;
    if (ratio == 1 || maker.IsEmpty())
        return;
    UcEnt& last = maker[maker.GetCount() - 1];
    std::optional<TextInfo> text = ReadText(last);
    if (!text)
        return;
    const double h = maker.GetTextHeight();
    text->point.y += h / 3;
    text->height = h * ratio;
    SetText(last, *text);
}

void GirderRebarDrawing::PlaceBelowEntities(UcPoint& at, int first, bool extraGap)
{
    double b = maker.GetTextHeight();
    if (maker.scale > 100)
        b *= 100 / maker.scale;
    if (first >= maker.GetCount())
        return;
    const Extents box = maker.GetExtents(first);
    at.y = box.min.y - kBelowOffset * b - (extraGap ? 2 * b : 0);
}

// Sets the schedule sections of each span side by side, centred on the span's length. x moves on
// for spans outside the window too, as the next span starts from it. The first span without a type
// ends the row.
void GirderRebarDrawing::DrawSectionRow(UcPoint& at, double scale)
{
    const RbGirderSpanList& spans = girder_.spans;
    const StdSettingsDB& settings = GetGirderStandards();
    maker.SetScale(scale);
    maker.SetLayer(EntClass::DimensionLine);
    const double a = maker.GetTextHeight();
    const double y = at.y - 2 * a;
    double x = at.x + spans.GetEndLength(0);
    double tallest = 0;
    for (int j = 0; j < spans.GetCount(); ++j) {
        const RbGirderSpan& span = spans[j];
        const MbGirderType* type = span.GetType();
        if (!type)
            break;
        const double length = span.GetLength();
        const int n = std::clamp(type->GetPositionCount(), 1, kGirderPositionCount);
        const GirderSectionSizes sizes = GetSectionExtents(maker, *type);
        std::array<double, kGirderPositionCount> widths{};
        double sum = 0;
        for (int k = 0; k < n; ++k)
            sum += widths[static_cast<std::size_t>(k)] = sizes.widths[static_cast<std::size_t>(k)];
        double gap = 2 * a;
        // Three sections of 1000 with a text height of 100 need 3400, more than the 3200 allowed
        // for a span of 3000. The widths shrink to 900 each, and the 300 left gives two gaps of
        // 150. A single section has no gap, which also avoids dividing by zero.
        if (sum + (n - 1) * gap > length + 2 * a) {
            sum = 0;
            for (int k = 0; k < n; ++k)
                sum += widths[static_cast<std::size_t>(k)] *= kSectionShrink;
            gap = n > 1 ? std::max(2 * a, length - sum) / (n - 1) : 0;
        }
        const double middle = x + length / 2 - origin.x;
        if (windowMode == kNoWindow ||
            (middle >= windowStart - kWindowSlack && middle <= windowEnd + kWindowSlack)) {
            tallest = std::max(tallest, sizes.height);
            const bool leftOuter = girder_.GetStartEndCode(j) != SpanEndCode::Inner;
            const bool rightOuter = girder_.GetFinishEndCode(j) != SpanEndCode::Inner;
            const bool leftRight = GetGirderOption(GirderOption::GirderLeftRightEnds) != 0;
            double centre = x + (length - sum - (n - 1) * gap) / 2 + widths[0] / 2;
            for (int k = 0; k < n; ++k) {
                // With three positions and the left-right option off, an end section depends on
                // the span's end code: 2 where the code is not Inner, 0 where it is. The centre
                // keeps section 1.
                int section = k;
                if (n == 3 && k == 0)
                    section = leftRight ? 0 : (leftOuter ? 2 : 0);
                else if (n == 3 && k == 2)
                    section = leftRight ? 2 : (rightOuter ? 2 : 0);
                DrawGirderTypeSection(maker, settings, *type, {centre, y, 0}, section);
                DrawSectionTexts(maker, settings, *type, {centre, at.y - sizes.height - a, 0}, section, true,
                                 0.75);
                if (k + 1 < n)
                    centre += widths[static_cast<std::size_t>(k)] / 2 + gap +
                              widths[static_cast<std::size_t>(k + 1)] / 2;
            }
        }
        x += length + spans.GetEndLength(j + 1 < spans.GetCount() ? j + 1 : kLastSpan);
    }
    at.y -= tallest + 10 * a;
}

} // namespace kestrane
