/*
 * Shows a schedule item in the drawing in one of three ways: outlines around its tags, a sketch of
 * its shape at a picked point, or the arc sheet filled with figures. The arc path goes from the
 * shape code to its single arc segment, from the item's dimensions to figures by circle geometry,
 * and then into the texts of the sheet's entities before they are drawn. The interactive functions
 * report through ExchangeResult, and a cancelled placement returns before the sketch or the sheet
 * is drawn.
 */
#include "barlist/item_exchanges.h"

#include "barlist/schedule_table_maker.h"
#include "base/messages.h"
#include "base/missing_file.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/ent_forms.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/shape_sketch.h"

#include <QFileInfo>

#include <cmath>

namespace kestrane {
namespace {

// One degree in radians, the unit of the angles compared here.
constexpr double kAxisTolerance = 0.0174532925199433;
constexpr double kOutlineWidth = 100;
constexpr double kBandHalfWidth = 200;
constexpr double kZoomMargin = 2000;
constexpr int kLowerLeft = 1;

// Not the nearest integer: the fraction is dropped unless it is within about 0.05 of the next
// number. 517.94 gives 517 and 517.96 gives 518.
int RoundFigure(double value)
{
    return static_cast<int>(std::trunc(value + 0.05));
}

bool IsAlongAnAxis(double angle)
{
    return CompareDirections(angle, 0, kAxisTolerance) != DirectionMatch::None ||
           CompareDirections(angle, M_PI / 2, kAxisTolerance) != DirectionMatch::None;
}

} // namespace

std::optional<ArcFigures> ComputeArcFigures(int arcLength, int radius)
{
    // The radius is tested first because the angle below divides by it. With radius 500 the full
    // circle is 3141.59, so an arc of 3141 passes and 3142 does not.
    if (radius <= 0 || arcLength > 2 * M_PI * radius)
        return std::nullopt;
    // The arc is laid evenly about the upward axis with its centre at the origin. Length 1000 and
    // radius 500 give a half angle of 1 radian, a chord of 841.47 shown as 841, and a height of
    // 229.85 shown as 229. Past a half circle the height exceeds the radius.
    const double halfAngle = arcLength / static_cast<double>(radius) / 2;
    const UcPoint left = GetPolarPoint({0, 0, 0}, M_PI / 2 - halfAngle, radius);
    const UcPoint right = GetPolarPoint({0, 0, 0}, M_PI / 2 + halfAngle, radius);
    const UcPoint top{0, static_cast<double>(radius), 0};
    const double chord = GetDistance(left, right);
    const double height = GetDistance(GetMidPoint(left, right), top);
    return ArcFigures{arcLength, radius, RoundFigure(chord), RoundFigure(height)};
}

namespace {

// 0 stands for no arc segment, and also for a code that cannot be set or a shape that cannot be
// loaded, so callers cannot tell these apart.
int SingleArcSegmentOf(int shapeCode)
{
    XShapeCode shape;
    if (!shape.SetCode(shapeCode) || !GetShapeCatalogue().ReloadShape(shape))
        return 0;
    return shape.GetSingleArcSegment();
}

} // namespace

bool HasSingleArcSegment(int shapeCode)
{
    return SingleArcSegmentOf(shapeCode) != 0;
}

std::optional<ArcFigures> GetItemArcFigures(const UcRebar& item)
{
    const int segment = SingleArcSegmentOf(item.shapeCode);
    if (segment == 0)
        return std::nullopt;
    // Both inputs are the item's own dimensions, so items of one shape can give different figures,
    // and a radius of 0 gives none.
    return ComputeArcFigures(item.GetSegment(segment), item.GetRValue(1));
}

// The whole text has to be the placeholder: "$R" is replaced, "R=$R" stays as it is.
QString FillArcPlaceholder(const QString& text, const ArcFigures& figures, const QString& mark)
{
    if (text == u"$A"_s)
        return QString::number(figures.length);
    if (text == u"$R"_s)
        return QString::number(figures.radius);
    if (text == u"$B"_s)
        return QString::number(figures.chord);
    if (text == u"$H"_s)
        return QString::number(figures.height);
    if (text == u"$N"_s)
        return mark;
    return text;
}

namespace {

/// The sheet as read to be drawn again, where a text holds its style beside it.
void FillArcPlaceholders(UcEntList& sheet, const ArcFigures& figures, const QString& mark)
{
    for (UcEnt& ent : sheet) {
        if (ent.kind != EntKind::Text)
            continue;
        if (std::optional<TextInfo> text = ReadText(ent)) {
            text->text = FillArcPlaceholder(text->text, figures, mark);
            // `text` is a separate value, so the entity changes only through this call.
            SetText(ent, *text);
        }
    }
}

} // namespace

ExchangeResult FindItemTags(const UcRebar& item)
{
    EntIdList tags;
    for (const TagReference& reference : GetTagReferences(item))
        tags.Add(reference.tag);
    if (tags.IsEmpty())
        return ExchangeResult::NothingToShow;
    UcCadLink& link = GetCadLink();
    const std::optional<UcEntList> read = ReadEnts(link, tags);
    if (!read)
        return ExchangeResult::Failed;

    const int color = GetDrawingEnvironment().GetEntColor(EntClass::TagText, MemberKind::Any, 2);
    UcEntList outlines;
    outlines.current.layer = kTemporaryLayer;
    for (const UcEnt& tag : *read) {
        // The fourth point is read below. A tag with fewer points gets no outline but is still
        // highlighted and counted in the zoom, which work from `tags`.
        if (tag.points.GetCount() <= 3)
            continue;
        // The z of this point carries the rotation in radians, not a height.
        const double rotation = tag.points[3].z;
        if (IsAlongAnAxis(rotation)) {
            outlines.AddRectangle(tag.points[1], tag.points[2], color, kOutlineWidth);
            continue;
        }
        const UcPoint start = tag.points[3];
        // The band is as long as the distance between points 1 and 2: if they lie 800 by 600
        // apart, it runs 1000 from point 3 along the rotation, with 200 on either side.
        const UcPoint end = GetPolarPoint(start, rotation, GetDistance(tag.points[1], tag.points[2]));
        const LineSegment left = OffsetSegment(start, end, kBandHalfWidth);
        const LineSegment right = OffsetSegment(start, end, -kBandHalfWidth);
        // The corners go out along one side and back along the other; another order would make the
        // outline cross itself.
        outlines.AddPolyline4(left.start, left.end, right.end, right.start, true, color, kOutlineWidth);
    }
    const std::optional<Extents> box = GetEntsExtents(link, tags);
    if (box && !box->IsEmpty()) {
        const LineSegment view = ExtendSegment(box->min, box->max, kZoomMargin);
        ZoomWindow(link, view.start, view.end);
    }
    HighlightEnts(link, EntSet(EntIdSpan(tags)));
    const std::optional<UcEntId> marker = DrawEntList(link, outlines);
    const bool entered = WaitForEnter(link, u"\n>> Enter to continue."_s, true);
    // The highlight and the outlines are taken away before `entered` is looked at, so Escape
    // cleans up just as Enter does.
    HighlightEnts(link, EntSet(EntIdSpan(tags)), HighlightMode::Off);
    if (marker)
        EraseEntsAfter(link, *marker);
    return entered ? ExchangeResult::Done : ExchangeResult::Cancelled;
}

// DrawActualShape does not repeat the letter and M0001 tests, so keeping those shapes out rests on
// the caller asking here first.
bool CanDrawActualShape(int shapeCode)
{
    XShapeCode shape;
    if (!shape.SetCode(shapeCode) || !GetShapeCatalogue().ReloadShape(shape))
        return false;
    const char16_t letter = shape.letter;
    return letter != u'S' && letter != u'B' && letter != u'D' && !shape.IsCodeM0001();
}

ExchangeResult DrawActualShape(const UcRebar& item)
{
    XShapeCode shape;
    if (!shape.SetCode(item.shapeCode) || !GetShapeCatalogue().ReloadShape(shape))
        return ExchangeResult::Failed;
    UcRebar bar = item;
    // Works on a copy because the item is const. It has to come before the sketch, since
    // BuildShapeSketch is handed only the shape.
    shape.PrepareWorkBar(bar);
    QoEntMake maker;
    if (!BuildShapeSketch(shape, maker)) {
        CurrentPrompts().ShowMessage(
            {u"Failed."_s, MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
        return ExchangeResult::Failed;
    }
    Extents box;
    for (UcEnt& ent : maker) {
        ent.UpdateExtents();
        UpdateExtents(box, ent.extents.min);
        UpdateExtents(box, ent.extents.max);
    }
    UcCadLink& link = GetCadLink();
    const PointReply placed =
        DragBox(link, box.Width(), box.Height(), kLowerLeft, GetPromptText(Message::PickBasePoint));
    if (!placed.point)
        return ExchangeResult::Cancelled;
    // Brings the lower left of the sketch to the picked point: with a box minimum of (-50, 20) and
    // a pick at (1000, 500), the shift is (1050, 480).
    maker.Move(*placed.point - box.min);
    DrawEntList(link, maker);
    WaitForEnter(link, u"\n>> Enter to continue."_s, false);
    return ExchangeResult::Done;
}

ExchangeResult DrawArcInfo(const UcRebar& item, double& scale)
{
    // A shape without a single arc is an ordinary case and stays silent; an arc whose figures
    // cannot be computed gets a message below.
    if (!HasSingleArcSegment(item.shapeCode))
        return ExchangeResult::NothingToShow;
    const std::optional<ArcFigures> figures = GetItemArcFigures(item);
    if (!figures) {
        CurrentPrompts().ShowMessage(
            {u"failed - Arc Info"_s, MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
        return ExchangeResult::Failed;
    }
    const QString sheet = GetSupportDrawingPath(kArcInfoBlock);
    if (!QFileInfo::exists(sheet)) {
        CurrentPrompts().ShowMessage(
            {FileNotFoundText(sheet), MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
        return ExchangeResult::Failed;
    }
    UcCadLink& link = GetCadLink();
    // A stored scale below 1, such as 0, starts the drag at 1.
    const std::optional<BoxPlacement> placed =
        DragBlockBox(link, sheet, kArcInfoBlock, kLowerLeft, std::max(scale, 1.0));
    if (!placed)
        return ExchangeResult::Cancelled;
    // Written back only after a placement, so cancelling leaves the caller's last scale alone.
    scale = placed->scale;
    // Read in the form that is drawn again: the host takes the placed pieces out once it has read them.
    std::optional<UcEntList> ents =
        ReadBlockEntsPlaced(link, sheet, kArcInfoBlock, {placed->point, 0, placed->scale}, ReadForm::Maker);
    if (!ents)
        return ExchangeResult::Failed;
    FillArcPlaceholders(*ents, *figures, item.mark);
    // Must be taken before drawing: the group is made of what comes after this entity. In a
    // drawing without a last entity the sheet stays ungrouped.
    const std::optional<UcEntId> marker = GetLastEnt(link);
    if (!DrawEntList(link, *ents))
        return ExchangeResult::Failed;
    if (marker)
        MakeGroupAfter(link, *marker);
    return ExchangeResult::Done;
}

} // namespace kestrane
