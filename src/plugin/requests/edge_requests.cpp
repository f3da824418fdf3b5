// Picking an edge: the segment of a line, polyline, block or circle under the cursor, or two points.
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "host/editor/document.h"
#include "platform/program_language.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/command_window.h"
#include "plugin/input/keywords.h"
#include "plugin/input/point_prompts.h"
#include "plugin/input/selections.h"
#include "plugin/input/snap_modes.h"
#include "plugin/requests/default_prompts.h"
#include "plugin/requests/executor.h"

namespace kestrane {
namespace {

using enum LinkKey;

const QString kTwoPointKeyword = QStringLiteral("P");
constexpr double kOnSegment = 0.1;
constexpr double kFootSlack = 1;

enum class SegmentHit { None = 0, Line = 1, Polyline = 2, HalfCircles = 3, Circle = 5 };

struct FoundSegment {
    SegmentHit hit = SegmentHit::None;
    UcPoint start;
    UcPoint end;
};

FoundSegment FindSegmentAt(const Database& db, ObjectId id, const UcPoint& p, double aperture)
{
    const drafter::Entity* entity = db.Find(id);
    if (!entity)
        return {};
    switch (GetEntKind(*entity)) {
    case EntKind::Line: {
        const std::optional<LineSegment> ends = GetLineEnds(*entity);
        if (ends && !ends->start.IsWithin(ends->end, 1e-9) &&
            IsPointOnSegment(p, ends->start, ends->end, kOnSegment))
            return {SegmentHit::Line, ends->start, ends->end};
        return {};
    }
    case EntKind::Circle: {
        const auto* circle = db.FindShape<drafter::Circle>(id);
        const double distance = std::hypot(p.x - circle->center.x, p.y - circle->center.y);
        if (std::abs(distance - circle->radius) <= aperture)
            return {SegmentHit::Circle, circle->center, circle->center + UcPoint{circle->radius, 0}};
        return {};
    }
    case EntKind::LwPolyline:
    case EntKind::Insert: {
        const PointList points = GetEntityPointsById(db, id, 0, true);
        if (GetEntKind(*entity) == EntKind::LwPolyline && points.size() == 3 && points[0].z == -1 &&
            points[1].z == -1) {
            const UcPoint middle = GetMidPoint(points[0], points[1]);
            const double radius = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
            if (std::hypot(p.x - middle.x, p.y - middle.y) - radius <= aperture)
                return {SegmentHit::HalfCircles, points[0], points[1]};
            return {};
        }
        if (const std::optional<int> segment = FindSegmentAtPoint(p, points, aperture))
            return {SegmentHit::Polyline, points[*segment], points[(*segment + 1) % points.size()]};
        return {};
    }
    default:
        return {};
    }
}

/// Scanned from the last: segments whose line passes the point, and dimensions, stay; a circle under the
/// point ends the scan with all not yet scanned. The first that stays, in the order of the selection.
std::optional<std::size_t> FirstStaying(const Database& db, const ObjectIds& around, const UcPoint& point,
                                        double aperture)
{
    std::vector<bool> stays(around.size(), false);
    for (std::size_t i = around.size(); i-- > 0;) {
        const FoundSegment found = FindSegmentAt(db, around[i], point, aperture);
        if (found.hit == SegmentHit::Circle) {
            std::fill(stays.begin(), stays.begin() + static_cast<std::ptrdiff_t>(i) + 1, true);
            break;
        }
        if (found.hit != SegmentHit::None) {
            const UcPoint foot = ProjectPointOnLine(point, found.start, found.end);
            stays[i] = std::hypot(foot.x - point.x, foot.y - point.y) <= kFootSlack;
        } else {
            stays[i] = GetEntKind(db, around[i]) == EntKind::Dimension;
        }
    }
    const auto found = std::ranges::find(stays, true);
    return found == stays.end() ? std::nullopt : std::optional(std::size_t(found - stays.begin()));
}

/// Two points from the user, the first given or asked for.
int AskTwoPoints(Request& request, std::optional<UcPoint> first, PointList& points)
{
    SnapModeGuard snaps(request.editor);
    snaps.SetOsnapMode(SnapChange::Replace, kSnapCorners);
    if (!first) {
        const PointInput start = GetPoint(request.input, kStartPointPrompt);
        if (!start.IsPoint())
            return 0;
        first = start.point;
    }
    const PointInput next = GetPointFrom(request.input, kNextPointPrompt, *first);
    if (!next.IsPoint())
        return 0;
    points = {*first, next.point, next.point};
    return static_cast<int>(EdgeOutcome::TwoPoints);
}

void PickEdge(Request& request)
{
    const QString& text = request.args.text1;
    const bool defaultKeywords = !text.contains(u'|');
    const KeywordPrompt split = SplitPrompt(text);
    const QStringList keywords = defaultKeywords ? QStringList{kTwoPointKeyword} : split.keywords;
    const QString asked = TranslateLines(kPromptContext, split.text);
    const QString prompt = defaultKeywords ? PromptText("%1 [+Control Key=two point / P=two Point] : ").arg(asked)
                                           : PromptText("%1 [+Control Key=two point] : ").arg(asked);
    const double aperture = request.args.real9 > 0 ? request.args.real9 : GetPickTolerance(request.editor);
    SnapModeGuard snaps(request.editor);
    const bool controlAtStart = request.editor.Modifiers().testFlag(Qt::ControlModifier);
    snaps.SetOsnapMode(SnapChange::Replace, controlAtStart ? kSnapCorners : kSnapNearest);
    snaps.Set(u"PICKSTYLE"_s, 0);

    int result = 0;
    PointList points;
    ObjectId picked = ObjectId::Null;
    while (true) {
        const PointInput input = GetPoint(request.input, prompt, keywords);
        if (!input.IsPoint()) {
            if (input.result > 0 && defaultKeywords)
                result = AskTwoPoints(request, std::nullopt, points);
            else
                result = input.result > 0 ? input.result : 0;
            break;
        }
        if (request.editor.Modifiers().testFlag(Qt::ControlModifier)) {
            result = AskTwoPoints(request, input.point, points);
            break;
        }
        const Database& db = request.Db();
        ObjectIds around = SelectAround(request.input, input.point, request.Kinds(), aperture);
        if (around.empty())
            continue;
        const std::optional<std::size_t> first = FirstStaying(db, around, input.point, aperture);
        if (!first)
            continue;
        picked = around[*first];
        if (GetEntKind(db, picked) == EntKind::Dimension) {
            result = static_cast<int>(EdgeOutcome::Dimension);
            points = {input.point, input.point, input.point};
        } else {
            const FoundSegment found = FindSegmentAt(db, picked, input.point, aperture);
            result = found.hit != SegmentHit::None ? static_cast<int>(EdgeOutcome::Segment) : 0;
            points = {input.point, found.start, found.end};
        }
        break;
    }
    request.Result(result);
    if (result != 0) {
        request.answer.AddKeyPointList(Points11, points);
        request.AnswerEntity(result == static_cast<int>(EdgeOutcome::TwoPoints) ? ObjectId::Null : picked);
    }
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::PickEdge, PickEdge},
};

} // namespace

RequestFamily EdgeRequests()
{
    return kHandlers;
}

} // namespace kestrane
