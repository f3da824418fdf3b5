// Placing a shape of segments with the cursor: boxes, offset lines, the side of a line and outlines.
#include "host/editor/document.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/entity_text.h"
#include "plugin/command_window.h"
#include "plugin/input/drag_shape.h"
#include "plugin/input/keywords.h"
#include "plugin/input/snap_modes.h"
#include "plugin/requests/entity_sets.h"
#include "plugin/requests/executor.h"
#include "records/ent_file.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kPlaced = static_cast<int>(PointOutcome::Point);
constexpr double kSideTolerance = 0.1;
constexpr double kArcStep = -100;
constexpr std::size_t kMostOutlines = 31;
constexpr int kSideColor = 6;
const QString kNextDatumPrompt = QStringLiteral("\n>> Input next datum point <Enter:Default> : ");

DragShape ShapeFor(const Request& request, const QStringList& keywords)
{
    DragShape shape;
    shape.SetLayer(request.args.text8);
    shape.SetKeywords(keywords);
    return shape;
}

void AnswerPlaced(Request& request, const PointInput& placed)
{
    request.Result(placed.result);
    request.AnswerInputStatus();
    if (placed.result != 0)
        request.answer.AddKeyPoint(Point10, placed.point);
}

void DragBox(Request& request)
{
    const UcLinkArgs& args = request.args;
    const KeywordPrompt prompt = SplitPrompt(args.text1);
    UnlockSystemLayers(request.Db());
    if (args.reals12.size() != 3) {
        request.Result(0);
        return;
    }
    const double width = args.reals12[0];
    const double height = args.reals12[1];
    const int alignment = static_cast<int>(std::trunc(args.reals12[2] + 0.0005));
    DragShape box = ShapeFor(request, prompt.keywords);
    box.AddAlignedRectangle(width, height, alignment);
    const PointInput placed = box.Run(request.input, prompt.text, DragMode::Move);
    if (request.code == LinkRequest::DragBox || placed.result == 0 ||
        (!prompt.keywords.isEmpty() && placed.result != kPlaced)) {
        AnswerPlaced(request, placed);
        if (placed.result != 0)
            request.answer.AddKeyDouble(Real9, 1);
        return;
    }
    DragShape scaling = ShapeFor(request, {});
    scaling.AddSegment({width, height}, {});
    const PointInput next = scaling.Run(request.input, kNextDatumPrompt, DragMode::ScaleBox, placed.point);
    double scale = 1;
    UcPoint answer = placed.point;
    int result = 1;
    if (next.IsPoint()) {
        // The same box as the drag showed; a side of no length does not scale.
        const UcPoint p = placed.point;
        const ScaledBox scaled = ScaleBoxTowards(p, {width, height}, next.point);
        scale = scaled.scale;
        const UcPoint far{p.x + scaled.diagonal.x, p.y + scaled.diagonal.y};
        const UcPoint low{std::min(p.x, far.x), std::min(p.y, far.y)};
        const UcPoint high{std::max(p.x, far.x), std::max(p.y, far.y)};
        answer = alignment == 3   ? UcPoint{high.x, low.y}
                 : alignment == 7 ? UcPoint{low.x, high.y}
                 : alignment == 9 ? high
                                  : low;
    } else if (next.result == 0 && request.input.WasCancelled()) {
        result = 0;
    }
    request.Result(result);
    request.AnswerInputStatus();
    if (result != 0) {
        request.answer.AddKeyPoint(Point10, answer);
        request.answer.AddKeyDouble(Real9, scale);
    }
}

void AddRequestedSnaps(Request& request, SnapModeGuard& snaps)
{
    if (request.Has(Int14))
        snaps.SetOsnapMode(SnapChange::Add, request.args.int14);
}

void DragOffsetLine(Request& request)
{
    const auto& points = request.args.points11;
    const KeywordPrompt prompt = SplitPrompt(request.args.text1);
    SnapModeGuard snaps(request.editor);
    AddRequestedSnaps(request, snaps);
    UnlockSystemLayers(request.Db());
    DragShape shape = ShapeFor(request, prompt.keywords);
    DragMode mode;
    if (points.size() == 6) {
        for (std::size_t i = 0; i < 6; i += 2)
            shape.AddSegment(points[i], points[i + 1]);
        mode = DragMode::ParallelBetween;
    } else if (points.size() == 2) {
        shape.AddSegment(points[0], points[1]);
        mode = DragMode::OffsetWithArrow;
    } else {
        request.Result(0);
        return;
    }
    const PointInput placed = shape.Run(request.input, prompt.text, mode);
    request.Result(placed.result);
    if (placed.result != 0)
        request.answer.AddKeyPoint(Point10, placed.point);
}

int SideOf(const UcPoint& a, const UcPoint& b, const UcPoint& c)
{
    const double cross = (a.y - b.y) * (c.x - a.x) + (c.y - a.y) * (b.x - a.x);
    return cross > kSideTolerance ? -1 : 1;
}

void DragLineSide(Request& request)
{
    const auto& points = request.args.points11;
    if (points.size() != 2) {
        request.Result(0);
        return;
    }
    if (request.args.real9 > 0)
        DrawTempPolyline(request.editor, std::array{points[0], points[1]}, kSideColor);
    SnapModeGuard snaps(request.editor);
    snaps.SetOsnapMode(SnapChange::Suspend);
    DragShape shape = ShapeFor(request, {});
    shape.AddSegment(points[0], points[1]);
    const PointInput placed = shape.Run(request.input, request.args.text1, DragMode::ArrowToMiddle);
    request.Result(placed.IsPoint() ? SideOf(points[0], points[1], placed.point) : 0);
    if (request.args.real9 > 0)
        request.editor.Execute(u"REDRAW"_s);
}

void DragOutline(Request& request)
{
    const KeywordPrompt prompt = SplitPrompt(request.args.text1);
    DragShape shape = ShapeFor(request, prompt.keywords);
    shape.AddPointChain(PointList(request.args.points11.begin(), request.args.points11.end()));
    SnapModeGuard snaps(request.editor);
    AddRequestedSnaps(request, snaps);
    UnlockSystemLayers(request.Db());
    const DragMode mode = request.args.int15 != 0 ? DragMode::MoveAlternate : DragMode::Move;
    const PointInput placed = shape.Run(request.input, prompt.text, mode, request.args.point10);
    request.Result(placed.result);
    if (placed.result != 0)
        request.answer.AddKeyPoint(Point10, placed.point);
}

PointList OutlineOf(const Database& db, const UcEnt& record)
{
    const ObjectId id = ToObjectId(record.handle);
    const drafter::Entity* entity = db.Find(id);
    if (!entity)
        return {};
    switch (GetEntKind(db, id)) {
    case EntKind::Line:
    case EntKind::Arc:
    case EntKind::Circle:
    case EntKind::LwPolyline:
        return GetEntityPoints(db, *entity, kArcStep);
    case EntKind::Text: {
        PointList box = GetTextBox(*entity);
        if (!box.empty())
            box.push_back(box[0]);
        return box;
    }
    case EntKind::Insert:
        return GetEntityPoints(db, *entity, 0, true);
    default:
        if (const std::optional<Extents> box = GetEntExtents(db, *entity))
            return {box->min, {box->max.x, box->min.y}, box->max, {box->min.x, box->max.y}, box->min};
        return {};
    }
}

void DragEntList(Request& request)
{
    const UcLinkArgs& args = request.args;
    UcEntList list;
    if (!LoadEntListFile(list, args.text1)) {
        request.Result(0);
        return;
    }
    const Database& db = request.Db();
    Extents box;
    for (const UcEnt& record : list) {
        UpdateExtents(box, record.extents.min);
        UpdateExtents(box, record.extents.max);
    }
    const KeywordPrompt prompt = SplitPrompt(args.text2);
    DragShape shape = ShapeFor(request, prompt.keywords);
    if (static_cast<std::size_t>(list.GetCount()) < kMostOutlines) {
        for (const UcEnt& record : list) {
            PointList outline = OutlineOf(db, record);
            for (UcPoint& point : outline)
                point = {point.x - box.min.x, point.y - box.min.y};
            shape.AddPointChain(outline);
        }
    } else {
        shape.AddAlignedRectangle(box.Width(), box.Height(), 1);
    }
    shape.Move(box.min - args.point10);
    shape.moveFromBase = true;
    SnapModeGuard snaps(request.editor);
    AddRequestedSnaps(request, snaps);
    UnlockSystemLayers(request.Db());
    const DragMode mode = args.int15 != 0 ? DragMode::MoveAlternate : DragMode::Move;
    AnswerPlaced(request, shape.Run(request.input, prompt.text, mode, args.point10));
}

constexpr RequestHandler kHandlers[] = {
    {LinkRequest::DragBox, DragBox},
    {LinkRequest::DragBoxAndScale, DragBox},
    {LinkRequest::DragOffsetLine, DragOffsetLine},
    {LinkRequest::DragLineSide, DragLineSide},
    {LinkRequest::DragOutline, DragOutline},
    {LinkRequest::DragEntList, DragEntList},
};

} // namespace

RequestFamily DragRequests()
{
    return kHandlers;
}

} // namespace kestrane
