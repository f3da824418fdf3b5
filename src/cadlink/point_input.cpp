/*
 * Asks for points, outlines and typed values over the link. Requests for points go through
 * InputPointCore, which packs a PointRequest into the link's keys, and each public function
 * unpacks the number of points that it promises. Typed values travel as text through InputValue
 * and are parsed on this side, so InputDouble and InputChoice can explain a refusal and ask again
 * until an answer fits or none comes. InputInt builds on InputDouble, and GetRectSides on
 * GetRegionCorners and GetLongSides.
 */
#include "cadlink/point_input.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/prompt_field.h"
#include "cadlink/link_call.h"
#include "geometry/extents.h"
#include "geometry/rounding.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

using enum LinkKey;

// Tells the receiver that a base point comes with the request. It travels in Int15 for points but
// in Int7 for polylines, where Int15 already holds the outline mode; in point requests Int7 is
// taken by ortho.
constexpr int kFromBasePoint = 100;

std::optional<UcLinkArgs> InputPointCore(UcCadLink& link, LinkRequest code, const PointRequest& request,
                                         const QString& prompt, const QString& secondPrompt = {})
{
    LinkCall call(link, code, LinkCheck::Activate);
    call.With(Int5, 1)
        .With(Int14, request.snap)
        .With(Int7, request.ortho)
        .With(Text1, prompt)
        .With(Text2, secondPrompt);
    // The mark and the point are sent together or not at all, so a request without a base carries
    // neither.
    if (request.base)
        call.With(Int15, kFromBasePoint).With(*request.base);
    return call.With(Real9, request.snapOff).AskUser();
}

// The kind shapes the prompt only; the reply is text for integers and reals too, and the callers
// must parse it.
std::optional<QString> InputValue(UcCadLink& link, ValueKind kind, const QString& prompt,
                                  const QString& proposed)
{
    return AnswerField(LinkCall(link, LinkRequest::InputValue)
                           .With(Int15, kind)
                           .With(Text1, prompt)
                           .With(Text2, proposed)
                           .AskUser(),
                       &UcLinkArgs::text2);
}

/// The host answers an integer prompt with a whole number, and with what was typed where it reads none.
bool IsWholeText(QStringView text)
{
    const std::optional<double> value = ReadNumberText(text);
    // A value such as 3.0 passes, while 3.5 truncates to 3 and fails, as does -2.5, which
    // truncates to -2. Text without a number fails as well.
    return value && *value == std::trunc(*value);
}

/// The number of an answer that `rule` takes; an integer prompt takes no fraction.
std::optional<double> ReadAnswer(const QString& text, const NumberRule& rule)
{
    const std::optional<double> value = ReadNumber(text, rule);
    // The fraction is looked for in the text itself and not in the value, so the test does not
    // depend on what ReadNumber makes of the number under this rule. Under a whole rule 2.5 gives
    // nothing.
    return value && (!rule.whole || IsWholeText(text)) ? value : std::nullopt;
}

} // namespace

PointReply GetPoint(UcCadLink& link, const PointRequest& request)
{
    return AnsweredPoint(InputPointCore(link, LinkRequest::InputPoint, request,
                                        PromptOr(request.prompt, Message::PickNextPoint)));
}

PointReply GetPointKeywords(UcCadLink& link, PointRequest request, const QStringList& keywords)
{
    // The prompt "Next" with the keywords A and B becomes "Next|A B", and choosing B is reported
    // as keyword 2. Blanks separate the keywords, so none may contain one. The request is the
    // function's own copy, so the caller's prompt is not lengthened.
    if (!keywords.isEmpty())
        request.prompt += u'|' + keywords.join(u' ');
    return GetPoint(link, request);
}

std::optional<LineSegment> GetTwoPoints(UcCadLink& link, const PointRequest& request)
{
    return AnsweredPointPair(InputPointCore(link, LinkRequest::InputTwoPoints, request, request.prompt,
                                            GetMessageText(Message::PickEndPoint)));
}

std::optional<std::array<UcPoint, 3>> GetThreePoints(UcCadLink& link, const PointRequest& request)
{
    const auto answer = InputPointCore(link, LinkRequest::InputThreePoints, request, request.prompt);
    // The count is checked before the list is indexed; any other number of points counts as no
    // answer.
    if (!answer || answer->points11.GetCount() != 3)
        return {};
    return std::array{answer->points11[0], answer->points11[1], answer->points11[2]};
}

std::optional<LineSegment> GetRegionCorners(UcCadLink& link, const PointRequest& request)
{
    // The usual second prompt is sent only along with the usual first one. A caller's own prompt
    // goes with an empty second text, so the two never mix.
    return AnsweredPointPair(InputPointCore(
        link, LinkRequest::InputRectangle, request, PromptOr(request.prompt, Message::PickRegionStart),
        request.prompt.isEmpty() ? GetMessageText(Message::PickRegionEnd) : QString()));
}

std::optional<std::array<LineSegment, 2>> GetLongSides(const UcPoint& corner1, const UcPoint& corner2)
{
    // Taking the extents first makes the order of picking irrelevant. Corners (5,2) and (1,10)
    // give a box 4 wide and 8 high, hence the left side from (1,2) to (1,10) and the right side
    // from (5,2) to (5,10).
    const Extents box = GetExtents(PointList{corner1, corner2});
    const UcPoint lowerLeft(box.min.x, box.min.y);
    const UcPoint lowerRight(box.max.x, box.min.y);
    const UcPoint upperLeft(box.min.x, box.max.y);
    const UcPoint upperRight(box.max.x, box.max.y);
    // Only a box without extent in both directions is refused. One that is 10 wide and 0 high
    // passes, and gives two sides of length 10 that coincide.
    if (lowerLeft == upperRight)
        return {};
    // The comparison is strict, so a square of 4 by 4 falls through to its left and right sides.
    if (box.Width() > box.Height())
        return std::array{LineSegment{upperLeft, upperRight}, LineSegment{lowerLeft, lowerRight}};
    return std::array{LineSegment{lowerLeft, upperLeft}, LineSegment{lowerRight, upperRight}};
}

std::optional<std::array<LineSegment, 2>> GetRectSides(UcCadLink& link, const PointRequest& request)
{
    const std::optional<LineSegment> corners = GetRegionCorners(link, request);
    return corners ? GetLongSides(corners->start, corners->end) : std::nullopt;
}

std::optional<int> InputLineLength(UcCadLink& link)
{
    const std::optional<UcPoint> start =
        GetPoint(link, {.prompt = GetMessageText(Message::PickStartPoint)}).point;
    if (!start)
        return {};
    const std::optional<UcPoint> end =
        GetPoint(link, {.prompt = GetMessageText(Message::PickEndPoint), .base = start}).point;
    return end ? std::optional(GetRoundedDistance(*start, *end)) : std::nullopt;
}

std::optional<PolylineReply> InputPolyline(UcCadLink& link, const PolylineRequest& request)
{
    LinkCall call(link, LinkRequest::InputPolyline, LinkCheck::Quiet);
    // One integer carries both settings, since closed counts as 0 or 1 in the product: an open
    // Polygon sends 1, a closed one 1 + kConfirmOutline. A new OutlineMode value must not coincide
    // with any of these sums.
    call.With(Int15, static_cast<int>(request.mode) + kConfirmOutline * request.closed)
        .With(Int14, request.snap)
        .With(Real13, request.chord)
        .With(Int5, request.offerSelection)
        .With(Real9, request.previewWidth)
        .With(Text1, request.prompt);
    if (request.base)
        call.With(Int7, kFromBasePoint).With(*request.base);
    const auto answer = call.AskUser();
    return answer ? std::optional(PolylineReply{answer->points11, answer->point10}) : std::nullopt;
}

std::optional<QString> InputString(UcCadLink& link, const QString& prompt, const QString& proposed)
{
    return InputValue(link, ValueKind::Text, prompt, proposed);
}

std::optional<double> InputDouble(UcCadLink& link, const QString& prompt, double proposed,
                                  const NumberRule& rule)
{
    const ValueKind kind = rule.whole ? ValueKind::Integer : ValueKind::Real;
    // The proposal must match the kind of prompt, so under a whole rule its fraction is cut off:
    // 2.7 is proposed as 2. Each new round offers this same text and not the refused answer.
    const QString proposal = rule.whole ? FormatInt(static_cast<int>(proposed)) : FormatDouble(proposed);
    for (;;) {
        const std::optional<QString> text = InputValue(link, kind, prompt, proposal);
        if (!text)
            return std::nullopt;
        if (const std::optional<double> value = ReadAnswer(*text, rule))
            return value;
        link.Printf(NumberRefusal(PromptFieldName(prompt), rule));
    }
}

std::optional<int> InputInt(UcCadLink& link, const QString& prompt, int proposed, const NumberRule& rule)
{
    // The rule passes through Whole first, so fractions are refused while asking and the cast
    // below has none to drop.
    const std::optional<double> value = InputDouble(link, prompt, proposed, Whole(rule));
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<int> InputChoice(UcCadLink& link, const QString& prompt, const std::vector<int>& values)
{
    if (values.size() < 2)
        return values.empty() ? std::nullopt : std::optional(values.front());
    QStringList listed;
    for (const int value : values)
        listed << FormatInt(value);
    for (;;) {
        const std::optional<QString> text = InputValue(link, ValueKind::Integer, prompt, listed.front());
        if (!text)
            return std::nullopt;
        // Whole numbers are demanded before the cast, or 150.5 would become 150 and pass as a
        // listed value. With 100, 150 and 200 to choose from, 150 is returned, while 120 and 150.5
        // are both refused.
        if (const std::optional<double> answer = ReadAnswer(*text, number_rules::kAnyWhole);
            answer && std::ranges::find(values, static_cast<int>(*answer)) != values.end())
            return static_cast<int>(*answer);
        // Both texts are filled in by one arg call, so a percent sign with a digit in the field
        // name is not taken for a further placeholder.
        link.Printf(u"%1: %2 중 하나를 입력하십시오."_s.arg(PromptFieldName(prompt), listed.join(u", "_s)));
    }
}

} // namespace kestrane
