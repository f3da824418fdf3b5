#include "plugin/input/drag_shape.h"

#include "geometry/extents.h"
#include "host/database/transform.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/prompts.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/cad/symbols.h"
#include "plugin/input/input_colors.h"
#include "plugin/input/keywords.h"
#include "plugin/input/snap_modes.h"

#include <QScopeGuard>

namespace kestrane {
namespace {

namespace variable = drafter::variable;

/// Where the dragged lines lie, so that the user neither sees them there nor snaps to them.
UcPoint PointOutOfSight(const Editor& editor)
{
    const Extents view = GetViewCorners(editor);
    return view.max + (view.max - view.min) * 3;
}

UcPoint MakeOrthogonal(const UcPoint& base, const UcPoint& p)
{
    return std::abs(p.x - base.x) > std::abs(p.y - base.y) ? UcPoint(p.x, base.y) : UcPoint(base.x, p.y);
}

} // namespace

UcPoint GetAlignedPoint(const UcPoint& min, const UcPoint& max, int alignment)
{
    const UcPoint middle = GetMidPoint(min, max);
    const int column = alignment % 3;
    return {column == 2   ? middle.x
            : column == 0 ? max.x
                          : min.x,
            alignment > 6   ? max.y
            : alignment > 3 ? middle.y
                            : min.y};
}

void DragShape::AddSegment(const UcPoint& first, const UcPoint& second)
{
    // A z may be the bulge of an outline.
    segments_.push_back({{first.x, first.y}, {second.x, second.y}});
}

void DragShape::AddPointChain(PointSpan points)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        AddSegment(points[i - 1], points[i]);
}

void DragShape::AddAlignedRectangle(double width, double height, int alignment)
{
    PointList corners{{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}};
    TranslatePointList(corners, -GetAlignedPoint({}, {width, height}, alignment));
    AddPointChain(corners);
}

void DragShape::Move(const UcPoint& offset)
{
    const UcPoint step(offset.x, offset.y);
    for (LineSegment& segment : segments_)
        segment = {segment.start + step, segment.end + step};
}

void DragShape::SetLayer(const QString& layer)
{
    if (!layer.isEmpty())
        layer_ = layer;
}

ObjectIds DragShape::AddLines(Database& db, const UcPoint& origin) const
{
    CadEntityMaker maker(db);
    maker.properties.layer = layer_;
    maker.properties.color = kDraggedColor;
    ObjectIds lines;
    for (const LineSegment& segment : segments_) {
        if (const ObjectId id = maker.AddLine(origin + segment.start, origin + segment.end);
            id != ObjectId::Null)
            lines.push_back(id);
    }
    return lines;
}

PointInput DragShape::Run(UserInput& input, const QString& prompt, DragMode mode, const UcPoint& base,
                          const UcPoint& second) const
{
    Editor& editor = input.editor;
    Database& db = editor.Doc().Db();
    SnapModeGuard settings(editor);
    settings.Set(variable::kCursorSize, 1);
    settings.Set(variable::kPickBox, 1);
    CreateLayer(db, layer_, drafter::kDefaultColor);
    if (IsLayerOff(db, layer_))
        SetLayerOn(db, layer_, true);

    DragSampler sampler;
    sampler.mode = mode;
    sampler.segments = segments_;
    sampler.base = base;
    sampler.second = second;
    sampler.pickTolerance = GetPickTolerance(editor);
    sampler.callback = callback_;

    const UcPoint origin = moveFromBase ? base : PointOutOfSight(editor);
    const ObjectIds lines = sampler.MovesShape() ? AddLines(db, origin) : ObjectIds();
    const auto eraseLines = qScopeGuard([&] { EraseEntities(db, lines); });
    const auto constrain = [&](const UcPoint& p) {
        const bool ortho =
            moveFromBase && sampler.MovesShape() && editor.Variables().Int(variable::kOrthoMode);
        return ortho ? MakeOrthogonal(base, p) : UcPoint(p.x, p.y);
    };
    const auto picture = [&](const UcPoint& cursor) -> drafter::DragPicture {
        return {drafter::Translation(constrain(cursor) - origin), sampler.Sample(cursor)};
    };

    const drafter::PointReply reply = drafter::AskDrag(editor, prompt, lines, picture, keywords_);
    input.status = reply.status == drafter::InputStatus::Cancelled ? LinkInputStatus::Cancelled
                                                                   : LinkInputStatus::Normal;
    if (reply)
        return {PointInput::kPoint, constrain(reply.value)};
    return {KeywordResult(keywords_, reply.keyword), constrain(editor.Cursor())};
}

} // namespace kestrane
