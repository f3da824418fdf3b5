/*
 * Lets the user drag shapes in the host and turns the answer into a point, a placement or a side
 * of a line. Box requests share DragBoxCore, to which the block variants bring a measured and
 * scaled size, while the other drags build their own LinkCall. Each request names the temporary
 * layer.
 */
#include "cadlink/drag_input.h"

#include "cadlink/link_call.h"
#include "cadlink/read_requests.h"
#include "records/ent_list.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr double kMarkLine = 10;

std::optional<UcLinkArgs> DragBoxCore(UcCadLink& link, LinkRequest code, double width, double height,
                                      int justification, const QString& prompt)
{
    // An empty or negative size ends here without asking the host, and callers see the same empty
    // result as for a missing answer.
    if (width <= 0 || height <= 0)
        return {};
    // The justification travels in the same list of reals as the size, hence the cast to double.
    return LinkCall(link, code, LinkCheck::Quiet)
        .With(Text1, prompt)
        .WithReals(std::array{width, height, static_cast<double>(justification)})
        .With(Text8, kTemporaryLayer)
        .AskUser();
}

std::optional<BoxPlacement> DragBlock(UcCadLink& link, LinkRequest code, const QString& file,
                                      const QString& blockName, int justification, double scale)
{
    // The extents are read through the link, so it is checked first; a block without extents
    // cannot be dragged.
    const std::optional<Extents> box =
        link.CheckLink() ? GetBlockExtents(link, file, blockName) : std::nullopt;
    if (!box)
        return {};
    const double width = box->Width() * scale;
    const double height = box->Height() * scale;
    const auto answer = DragBoxCore(link, code, width, height, justification, {});
    if (!answer)
        return {};
    // Justifications 1 to 3 are row 0, 4 to 6 row 1 and 7 to 9 row 2. The point moves down half
    // the height for each row: with height 40, justification 5 lowers it by 20 and justification 8
    // by 40.
    const int keypadRow = (justification - 1) / 3;
    // The dragged factor multiplies the scale asked for, so 2 with a factor of 1.5 gives 3. Width
    // and height keep the size from before the drag.
    return BoxPlacement{answer->point10 - UcPoint(0, keypadRow * height / 2),
                        code == LinkRequest::DragBoxAndScale ? scale * answer->real9 : scale, width, height};
}

LinkCall& AddDragKeys(LinkCall& call, const PointRequest& request)
{
    // Int15 tells whether `base` holds a point. The same call is returned, so the caller can go on
    // to ask.
    return call.With(Text8, kTemporaryLayer)
        .With(Int14, request.snap)
        .With(request.base)
        .With(Int15, request.base.has_value());
}

} // namespace

PointReply DragBox(UcCadLink& link, double width, double height, int justification, const QString& prompt)
{
    return AnsweredPoint(DragBoxCore(link, LinkRequest::DragBox, width, height, justification, prompt));
}

std::optional<BoxPlacement> DragBoxDirection(UcCadLink& link, double width, double height, int justification,
                                             const QString& prompt)
{
    const auto answer = DragBoxCore(link, LinkRequest::DragBoxAndScale, width, height, justification, prompt);
    // Unlike in DragBlock, the point is not lowered for the justification, and real9 is the scale
    // itself.
    return answer ? std::optional(BoxPlacement{answer->point10, answer->real9, width, height}) : std::nullopt;
}

std::optional<BoxPlacement> DragBlockBox(UcCadLink& link, const QString& file, const QString& blockName,
                                         int justification, double scale)
{
    // A scale below 1 is raised to 1, so 0.5 drags the box at full size. DragBlockBoxFixed takes
    // the scale as given, and 0 there ends in DragBoxCore's size check.
    return DragBlock(link, LinkRequest::DragBoxAndScale, file, blockName, justification,
                     std::max(scale, 1.0));
}

std::optional<BoxPlacement> DragBlockBoxFixed(UcCadLink& link, const QString& file, const QString& blockName,
                                              int justification, double scale)
{
    return DragBlock(link, LinkRequest::DragBox, file, blockName, justification, scale);
}

PointReply DragSegment(UcCadLink& link, const UcPoint& start, const UcPoint& end, const PointRequest& request)
{
    return DragSegments(link, PointList{start, end}, request);
}

PointReply DragSegments(UcCadLink& link, PointSpan points, const PointRequest& request)
{
    // Only the prompt and the snap of `request` are used here; its base point is not sent.
    return AnsweredPoint(LinkCall(link, LinkRequest::DragOffsetLine, LinkCheck::Quiet)
                             .With(Text1, PromptOr(request.prompt, Message::PickBarPosition))
                             .WithPoints(points)
                             .With(Text8, kTemporaryLayer)
                             .With(Int14, request.snap)
                             .Ask());
}

PointReply DragPoints(UcCadLink& link, PointSpan points, const PointRequest& request)
{
    LinkCall call(link, LinkRequest::DragOutline, LinkCheck::Quiet);
    call.With(Text1, PromptOr(request.prompt, Message::PickBasePoint)).WithPoints(points);
    return AnsweredPoint(AddDragKeys(call, request).Ask());
}

PointReply DragEntList(UcCadLink& link, const UcEntList& list, const PointRequest& request)
{
    LinkCall call(link, LinkRequest::DragEntList, LinkCheck::Quiet);
    // The list travels in a file under Text1, so the prompt moves to Text2, unlike in the other
    // drags.
    call.WithFile(Text1, kShareFileName, [&](UcTextFile& file) { list.WriteFile(file); })
        .With(Text2, PromptOr(request.prompt, Message::PickBasePoint));
    return AnsweredPoint(AddDragKeys(call, request).AskUser());
}

std::optional<LineSide> PickLineSide(UcCadLink& link, const UcPoint& start, const UcPoint& end,
                                     const QString& prompt, bool mark)
{
    // Real9 carries 10 when `mark` is set and 0 when it is not.
    const auto answer = LinkCall(link, LinkRequest::DragLineSide, LinkCheck::Quiet)
                            .WithPoints(PointList{start, end})
                            .With(Text1, PromptOr(prompt, Message::SelectBaseFace))
                            .With(Text8, kTemporaryLayer)
                            .With(Real9, mark ? kMarkLine : 0)
                            .Ask();
    // The side comes from the answer's `result`, not from a keyed field; a missing answer stays
    // empty and so cannot pass for side 0.
    return answer ? std::optional(LineSide{answer->result}) : std::nullopt;
}

} // namespace kestrane
