#include "cadlink/face_input.h"

#include "base/last_result.h"
#include "base/messages.h"
#include "cadlink/link_call.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

using enum LinkKey;

constexpr double kOnePickSize = -1;
constexpr int kStartDrawing = 100;

} // namespace

FaceReply PickFaceSegment(UcCadLink& link, const QString& prompt)
{
    const auto answer = LinkCall(link, LinkRequest::PickEdge, LinkCheck::Quiet)
                            .With(Real9, kOnePickSize)
                            .With(Text1, prompt.isEmpty() ? u"\n>> Select face : "_s : prompt)
                            .Ask();
    if (!answer)
        return {};
    const EdgeOutcome outcome{answer->result};
    if (answer->result > 0 && outcome != EdgeOutcome::Dimension)
        return {.keyword = answer->result};
    const PointList& points = answer->points11;
    if (points.GetCount() != 3)
        return {};
    return {outcome, 0, points[0], {points[1], points[2]}, AnsweredEntity(answer).value_or(UcEntId())};
}

PointReply PickFace(UcCadLink& link, const LineSegment& line, const QString& prompt)
{
    return AnsweredPoint(LinkCall(link, LinkRequest::PickFaceSide, LinkCheck::Quiet)
                             .WithPoints(PointList{line.start, line.end})
                             .With(Text1, prompt)
                             .With(Text8, kTemporaryLayer)
                             .AskUser());
}

LineSegment MoveLineThrough(const LineSegment& line, const UcPoint& point)
{
    const UcPoint shift = point - ProjectPointOnLine(point, line.start, line.end);
    return {line.start + shift, line.end + shift};
}

std::optional<std::array<LineSegment, 2>> PickFacePair(UcCadLink& link)
{
    const FaceReply face = PickFaceSegment(link, GetMessageText(Message::SelectBaseFace));
    if (!face.HasSegment())
        return {};
    const std::optional<UcPoint> opposite =
        PickFace(link, face.segment, GetMessageText(Message::SelectOppositeFace)).point;
    if (!opposite)
        return {};
    return std::array{face.segment, MoveLineThrough(face.segment, *opposite)};
}

std::optional<BoundaryReply> InputBoundary(UcCadLink& link, const BoundaryRequest& request)
{
    link.lastAnswer = {};
    const auto answer = LinkCall(link, LinkRequest::InputBoundary, LinkCheck::Quiet)
                            .With(Int15, static_cast<int>(request.mode) + kConfirmOutline * request.closed)
                            .With(Real13, request.chord)
                            .With(Int7, kStartDrawing * request.startDrawing)
                            .With(Text1, request.prompt)
                            .With(Text2, request.keywords.join(u' '))
                            .AskUser();
    AppLastResult = link.lastAnswer.int7;
    if (!answer)
        return {};
    const int keyword = std::max(-answer->result, 0);
    return BoundaryReply{keyword == 0 ? answer->points11 : PointList(), keyword, answer->point10,
                         answer->real9};
}

} // namespace kestrane
