#include "cadlink/edit_requests.h"

#include "cadlink/link_call.h"
#include "cadlink/read_requests.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kWholeLayers = 999;
constexpr int kMovePause = 100;
constexpr int kCopyPause = 500;
constexpr int kDimensionScaling = 1000;
constexpr int kHighlightAfterMarker = 1000;
constexpr int kHatchesBehind = 999;
constexpr int kByKindAndLayer = -1;
/// Added to a colour, it raises the hatches or restores the previous set.
constexpr int kColorFlag = 1000;

int MarkerMode(const EntSet& set)
{
    return set.IsAfter() ? kAfterMarkerMode : 0;
}

LinkCall& AddSet(LinkCall&& call, const EntSet& set)
{
    return call.WithHandles(set.ids).With(Int5, set.IsGroups());
}

/// For the requests that know no marker.
EntSet ResolveMarker(UcCadLink& link, const EntSet& set)
{
    return set.IsAfter() && !set.IsEmpty() ? EntSet(GetEntsAfter(link, set.ids[0]).value_or(EntIdList()))
                                           : set;
}

bool Scale(UcCadLink& link, const EntSet& set, const UcPoint& base, double factor, int reference)
{
    return set.IsEmpty() || AddSet({link, LinkRequest::ScaleEntities}, set)
                                .With(Int15, MarkerMode(set))
                                .With(base)
                                .With(Real9, factor)
                                .With(Int7, reference)
                                .Succeeds();
}

int ColorCode(const EntProps& props)
{
    // The order rides on the colour's sign and size, so keeping the colour takes a whole flag.
    if (props.hatchOrder == HatchOrder::Back)
        return props.color == 0 ? -kColorFlag : -props.color;
    if (props.hatchOrder == HatchOrder::Front)
        return kColorFlag + (props.color == 0 ? kColorFlag : props.color);
    return props.color;
}

} // namespace

bool EraseEnts(UcCadLink& link, const EntSet& set, const EraseOptions& options)
{
    return set.IsEmpty() || LinkCall(link, LinkRequest::Erase, LinkCheck::Quiet)
                                .With(Int15, MarkerMode(set) + options.purge)
                                .With(Int5, set.IsGroups() ? EraseScope::Groups : options.scope)
                                .With(Int14, 0)
                                .WithHandles(set.ids)
                                .With(Text2, options.layers)
                                .Succeeds();
}

bool EraseEnt(UcCadLink& link, UcEntId id, const EraseOptions& options)
{
    return !id.IsNone() && EraseEnts(link, id, options);
}

bool EraseEntsAfter(UcCadLink& link, UcEntId marker, const EraseOptions& options)
{
    return !marker.IsNone() && EraseEnts(link, EntSet::After(marker), options);
}

bool EraseGroup(UcCadLink& link, UcEntId group, bool purge)
{
    return !group.IsNone() && EraseEnts(link, EntSet::Group(group), {.purge = purge});
}

bool EraseLayer(UcCadLink& link, const QString& layers)
{
    return LinkCall(link, LinkRequest::Erase, LinkCheck::Quiet)
        .With(Int15, 1)
        .With(Int14, kWholeLayers)
        .With(Text2, layers)
        .Succeeds();
}

std::optional<TransformResult> TransformEnts(UcCadLink& link, const EntSet& set,
                                             const EntTransform& transform)
{
    const EntSet listed = ResolveMarker(link, set);
    if (listed.IsEmpty())
        return {};
    const int usualPause = transform.operation == TransformOperation::Move ? kMovePause : kCopyPause;
    const auto answer = AddSet({link, LinkRequest::Transform, LinkCheck::Quiet}, listed)
                            .With(Int15, transform.operation)
                            .With(Int7, transform.copyXData)
                            .With(transform.point)
                            .With(Int14, transform.pause.value_or(usualPause))
                            .WithReals(std::array{transform.base.x, transform.base.y, transform.value})
                            .Ask();
    return answer ? std::optional(TransformResult{answer->handles4, answer->handle3}) : std::nullopt;
}

bool MoveEnts(UcCadLink& link, const EntSet& set, const UcPoint& displacement, std::optional<int> pause)
{
    return TransformEnts(link, set,
                         {.operation = TransformOperation::Move, .point = displacement, .pause = pause})
        .has_value();
}

bool RotateEnts(UcCadLink& link, const EntSet& set, const UcPoint& center, double angle,
                std::optional<int> pause)
{
    return TransformEnts(
               link, set,
               {.operation = TransformOperation::Rotate, .base = center, .value = angle, .pause = pause})
        .has_value();
}

bool ScaleEnts(UcCadLink& link, const EntSet& set, const UcPoint& base, double factor)
{
    return Scale(link, set, base, factor, 0);
}

bool ScaleEntsAbout(UcCadLink& link, const EntSet& set, double factor, int justification)
{
    return Scale(link, set, {}, factor, justification);
}

bool ScaleDimensions(UcCadLink& link, EntIdSpan ids, DimensionScaling operation, double factor)
{
    return Scale(link, ids, {}, factor, kDimensionScaling + static_cast<int>(operation));
}

bool HighlightEnts(UcCadLink& link, const EntSet& set, HighlightMode mode, const EntKinds& kinds)
{
    const int code = static_cast<int>(mode);
    const int marker = set.IsAfter() ? kHighlightAfterMarker : 0;
    return !set.IsEmpty() && AddSet({link, LinkRequest::Highlight, LinkCheck::Quiet}, set)
                                 .With(Int15, code < 0 ? code - marker : code + marker)
                                 .WithKinds(kinds)
                                 .Succeeds();
}

bool ShowEnts(UcCadLink& link, const EntSet& set, ShowMode mode, const QString& layer)
{
    return !set.IsEmpty() && AddSet({link, LinkRequest::ShowOrHide, LinkCheck::Quiet}, set)
                                 .With(Int15, MarkerMode(set) + (mode != ShowMode::Hide))
                                 .With(Int7, mode == ShowMode::ShowWithHatchesBehind ? kHatchesBehind : 0)
                                 .With(Text2, layer)
                                 .Succeeds();
}

bool SendToBack(UcCadLink& link, const EntSet& set)
{
    // This request knows no groups.
    std::vector<UcEntId> ids = set.ids;
    if (set.IsGroups() && !set.IsEmpty()) {
        ids.clear();
        for (const UcEntList& members : ReadEntsEach(link, set.ids).value_or(std::vector<UcEntList>()))
            std::ranges::copy(members.GetHandles(), std::back_inserter(ids));
    }
    return !ids.empty() && LinkCall(link, LinkRequest::SendToBack, LinkCheck::Quiet)
                               .WithHandles(ids)
                               .With(Int15, MarkerMode(set))
                               .Succeeds();
}

bool SendKindToBack(UcCadLink& link, const QString& layer, EntKind kind, std::optional<double> transparency)
{
    return LinkCall(link, LinkRequest::SendToBack)
        .With(Int15, kByKindAndLayer)
        .With(Text2, layer)
        .With(Int5, kind)
        .With(Real13, transparency)
        .Succeeds();
}

bool ChangeEntProps(UcCadLink& link, const EntSet& set, const EntProps& props)
{
    return !set.IsEmpty() && AddSet({link, LinkRequest::SetProperties, LinkCheck::Quiet}, set)
                                 .With(Int7, ColorCode(props))
                                 .With(Int14, props.plainColor + kColorFlag * props.restorePrevious)
                                 .With(Real9, props.width)
                                 .With(Int15, MarkerMode(set))
                                 .With(Text8, props.layerText)
                                 .With(Real13, props.hatchTransparency)
                                 .Succeeds();
}

bool SetHatchTransparency(UcCadLink& link, const EntSet& set, double transparency)
{
    return ChangeEntProps(link, set, {.hatchTransparency = transparency});
}

bool SetPolylinePoints(UcCadLink& link, UcEntId polyline, PointSpan points, BulgeSpan bulges)
{
    return LinkCall(link, LinkRequest::SetProperties, LinkCheck::Quiet)
        .With(polyline)
        .WithPoints(points)
        .WithReals(bulges)
        .Succeeds();
}

} // namespace kestrane
