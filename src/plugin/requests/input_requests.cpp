// Asking the user of the host for points, corners, outlines and values on behalf of the main program.
#include "base/number_parse.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "host/editor/document.h"
#include "platform/program_language.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/editor/views.h"
#include "plugin/cad/entity_edits.h"
#include "plugin/cad/entity_maker.h"
#include "plugin/command_window.h"
#include "plugin/input/boundary_input.h"
#include "plugin/input/keywords.h"
#include "plugin/input/point_prompts.h"
#include "plugin/input/snap_modes.h"
#include "plugin/input/value_prompts.h"
#include "plugin/requests/executor.h"

#include <numbers>

namespace kestrane {
namespace {

using enum LinkKey;

// A value of key 15: the first point comes from key 10 instead of from the user. The next constant
// is also 100 but is a value of key 7, so the two can't stand in for each other.
constexpr int kFromBasePoint = 100;
constexpr int kStartWithPoint = 100;
constexpr int kEnterAloneResult = static_cast<int>(PointOutcome::EnterAlone);
// Compared with a cross product, which is twice the area of a triangle, so this is no distance. It
// decides on which side of the first edge a slanted rectangle lies.
constexpr double kSideTolerance = 0.1;
// Compared with the gap in x and in y separately, in drawing units.
constexpr double kClosedTolerance = 0.1;

/// Puts the snaps of keys 14 and 9 and the ORTHOMODE of key 7 into effect until the request ends.
class InputSwitches {
public:
    // Requests that read key 7 for something else, or not at all, pass false for ortho, so that
    // their key 7 never reaches ORTHOMODE.
    explicit InputSwitches(Request& request, bool ortho = true) : snaps_(request.editor)
    {
        if (request.Has(Int14))
            snaps_.SetOsnapMode(SnapChange::Add, request.args.int14);
        // Key 9 is a real that carries a whole number. The small addition keeps a value such as
        // 127.9999995 from being cut to 127: it becomes 128.0000005 and then 128. Zero removes
        // nothing.
        if (const int off = static_cast<int>(std::trunc(request.args.real9 + 1e-6)); off != 0)
            snaps_.SetOsnapMode(SnapChange::Remove, off);
        if (ortho && request.Has(Int7))
            snaps_.Set(u"ORTHOMODE"_s, request.args.int7);
    }

private:
    // Holds every change made above, so the switches last exactly as long as this object. A
    // handler creates it before it asks its first question.
    SnapModeGuard snaps_;
};

// The common end of the requests that answer with a list. The result and the input status go out
// in any case, and key 11 only with a nonzero result, so a caller may hand over an empty list
// together with 0.
void AnswerPoints(Request& request, int result, const PointList& points)
{
    request.Result(result);
    request.AnswerInputStatus();
    if (result != 0)
        request.answer.AddKeyPointList(Points11, points);
}

/// The caller's text, followed by "Enter to continue." unless it ends its line, and the Escape when it is
/// offered: one sentence of the catalogue, with the caller's text translated as the command line would.
QString EnterPrompt(const QString& text, bool offerEscape)
{
    // With no text of its own the prompt begins with a line break, so it starts on a fresh line.
    if (text.isEmpty())
        return offerEscape ? PromptText("\n>> Enter to continue. <Esc : Cancel> :")
                           : PromptText("\n>> Enter to continue.");
    // The translated text goes into the sentence as an argument, while the test for a line break
    // looks at the text as it was sent. "Pick" with Escape offered becomes "Pick>> Enter to
    // continue. <Esc : Cancel> :", but "Pick" with a line break after it gets just the Escape
    // part.
    const QString asked = TranslateLines(kPromptContext, text);
    if (text.endsWith(u'\n'))
        return offerEscape ? PromptText("%1 <Esc : Cancel> :").arg(asked) : asked;
    return offerEscape ? PromptText("%1>> Enter to continue. <Esc : Cancel> :").arg(asked)
                       : PromptText("%1>> Enter to continue.").arg(asked);
}

// Answers 1 unless the wait was cancelled, and sends no input status. Key 7 decides merely whether
// the prompt mentions Escape.
void WaitForEnter(Request& request)
{
    const QString prompt = EnterPrompt(request.args.text1, request.args.int7 != 0);
    // Clears what an earlier question left in the status before the new wait begins.
    request.input.status = LinkInputStatus::Normal;
    WaitForPoint(request.input, prompt, true);
    request.Result(!request.input.WasCancelled());
}

void InputPoint(Request& request)
{
    const KeywordPrompt prompt = SplitPrompt(request.args.text1);
    InputSwitches switches(request);
    PointInput point = request.args.int15 == kFromBasePoint
                           ? GetPointFrom(request.input, prompt.text, request.args.point10, prompt.keywords)
                           : GetPoint(request.input, prompt.text, prompt.keywords);
    // Enter alone gives result 0, as a failed input does. When keywords were offered it gets a
    // result of its own, so that the main program can take it as the default choice; without
    // keywords it stays 0.
    if (point.result == 0 && request.input.status == LinkInputStatus::EnterAlone &&
        !prompt.keywords.isEmpty())
        point.result = kEnterAloneResult;
    request.Result(point.result);
    request.AnswerInputStatus();
    // Every nonzero result brings key 10 along, one that stands for a keyword or for Enter
    // included.
    if (point.result != 0)
        request.answer.AddKeyPoint(Point10, point.point);
}

/// The first of two or three points: key 10, or the user's.
std::optional<UcPoint> FirstPoint(Request& request)
{
    if (request.args.int15 == kFromBasePoint)
        return request.args.point10;
    // Nothing but a real point passes; a cancelled or otherwise pointless input ends the request
    // in the callers.
    const PointInput first = GetPoint(request.input, request.args.text1);
    return first.IsPoint() ? std::optional(first.point) : std::nullopt;
}

// Serves both the two points and the rectangle. They differ in how the second point is asked for:
// from the first point, or as the corner opposite to it.
void InputTwoPoints(Request& request)
{
    InputSwitches switches(request);
    const std::optional<UcPoint> first = FirstPoint(request);
    if (!first) {
        AnswerPoints(request, 0, {});
        return;
    }
    const PointInput second = request.code == LinkRequest::InputRectangle
                                  ? GetCornerFrom(request.input, request.args.text2, *first)
                                  : GetPointFrom(request.input, request.args.text2, *first);
    AnswerPoints(request, second.result, {*first, second.point});
}

void InputThreePoints(Request& request)
{
    InputSwitches switches(request);
    const std::optional<UcPoint> first = FirstPoint(request);
    // Without a first point the second is not asked for. The empty PointInput then fails the test
    // below, which also protects the later use of *first.
    const PointInput second = first ? GetPointFrom(request.input, request.args.text2, *first) : PointInput();
    if (!second.IsPoint()) {
        AnswerPoints(request, 0, {});
        return;
    }
    Database& db = request.Db();
    // A real line in the drawing shows the first leg while the user looks for the third point. It
    // is erased straight after that input, before the result is looked at, so a cancelled third
    // point leaves no line behind either.
    const ObjectId guide = CadEntityMaker(db).AddLine(*first, second.point);
    const PointInput third = GetPointFrom(request.input, request.args.text2, second.point);
    EraseEntities(db, {&guide, 1});
    AnswerPoints(request, third.IsPoint(), {*first, second.point, third.point});
}

// The first two points give an edge, the third gives the width and the side. The finished outline
// is previewed and must be confirmed, and it is answered as five points with the first repeated at
// the end.
void InputSlantedRectangle(Request& request)
{
    InputSwitches switches(request, false);
    UserInput& input = request.input;
    const QString& prompt = request.args.text1;
    const PointInput p1 = GetPoint(input, prompt);
    const PointInput p2 = p1.IsPoint() ? GetPointFrom(input, prompt, p1.point) : PointInput();
    if (!p2.IsPoint()) {
        AnswerPoints(request, 0, {});
        return;
    }
    BoundaryInput boundary(input);
    // Shows the first edge while the third point is being asked for.
    boundary.Points() = {p1.point, p2.point};
    boundary.ShowPreview();
    const PointInput p3 = GetPointFrom(input, prompt, p2.point);
    if (!p3.IsPoint()) {
        AnswerPoints(request, 0, {});
        return;
    }
    const UcPoint a = p1.point;
    const UcPoint b = p2.point;
    const UcPoint c = p3.point;
    // The width is the distance of the third point from the line through the edge, so the point
    // needn't lie opposite an end of it.
    const UcPoint foot = ProjectPointOnLine(c, a, b);
    const double width = std::hypot(c.x - foot.x, c.y - foot.y);
    const double angle = GetAngle(a, b);
    // Positive when c lies left of the direction from a to b. For a (0,0), b (10,0) and c (4,3)
    // the foot is (4,0), the width 3 and the cross product 30, so side is -1 and the direction is
    // the edge's angle plus a quarter turn. That gives q1 (0,3) and q2 (10,3).
    const double cross = (a.y - b.y) * (c.x - a.x) + (c.y - a.y) * (b.x - a.x);
    const int side = cross > kSideTolerance ? -1 : (cross < -kSideTolerance ? 1 : 0);
    const double towards = angle - side * std::numbers::pi / 2;
    const UcPoint q1{a.x + width * std::cos(towards), a.y + width * std::sin(towards)};
    const UcPoint q2 = b + (q1 - a);
    boundary.Points() = {a, b, q2, q1, a};
    boundary.ShowPreview();
    const bool confirmed = boundary.Confirm();
    AnswerPoints(request, confirmed, boundary.Points());
}

void InputPolyline(Request& request)
{
    // Key 7 says here whether key 10 is the first vertex, so it must not be taken for ORTHOMODE.
    InputSwitches switches(request, false);
    const UcLinkArgs& args = request.args;
    BoundaryInput boundary(request.input);
    // Any negative width is passed on as -1.
    boundary.previewWidth = args.real9 < 0 ? -1 : args.real9;
    if (!args.text1.isEmpty())
        PrintMessage(request.editor, args.text1);
    if (args.int7 == kStartWithPoint)
        boundary.Points() = {args.point10};
    // Key 15 holds two things: the last two digits are the mode, and anything from the hundreds up
    // asks for a confirmation. 101 is mode 1 with confirmation.
    int count =
        boundary.Draw(static_cast<BoundaryMode>(args.int15 % 100), args.real13, args.int5 != 0, false);
    // A refused outline counts as none. The user is asked just when there is something drawn to
    // confirm.
    if (count > 0 && args.int15 / 100 != 0 && !boundary.Confirm())
        count = 0;
    // Answers 1 or 0, not the count of points.
    request.Result(count > 0);
    request.AnswerInputStatus();
    if (count > 0) {
        request.answer.AddKeyPointList(Points11, boundary.Points());
        request.answer.AddKeyPoint(Point10, request.editor.Cursor());
    }
}

// The kind of value is in key 15 and the default in key 2, which also carries the value back as
// text. A kind outside the three leaves result 0 and no text.
void InputValue(Request& request)
{
    UserInput& input = request.input;
    const UcLinkArgs& args = request.args;
    const KeywordPrompt prompt = SplitPrompt(args.text1);
    int result = 0;
    QString text;
    switch (static_cast<ValueKind>(args.int15)) {
    case ValueKind::Text:
        // The sign of the result tells the two apart: -1 for free text and 1 for a keyword, which
        // is sent in lower case. Free text may be empty and still counts as given.
        if (prompt.keywords.isEmpty()) {
            const std::optional<QString> typed = GetText(input, prompt.text, args.text2);
            result = typed ? -1 : 0;
            text = typed.value_or(QString());
        } else {
            const std::optional<QString> typed = GetKeyword(input, prompt.text, prompt.keywords, args.text2);
            result = typed ? 1 : 0;
            text = typed.value_or(QString()).toLower();
        }
        break;
    case ValueKind::Real:
        // The value comes back as text and is sent on unchanged, without being parsed again here.
        if (const std::optional<QString> value = GetRealValue(input, prompt.text, ParseDouble(args.text2))) {
            result = 1;
            text = *value;
        }
        break;
    case ValueKind::Integer:
        if (const std::optional<QString> value = GetIntValue(input, prompt.text, ParseInt(args.text2))) {
            result = 1;
            text = *value;
        }
        break;
    }
    request.Result(result);
    request.AnswerInputStatus();
    if (result != 0)
        request.answer.AddKeyString(Text2, text);
}

// A gap of 0.05 in both x and y still counts as closed, while 0.2 in x alone is open. An empty
// list is not open, nor is a single point, being its own first and last.
bool IsOpenOutline(PointSpan points)
{
    return !points.empty() && (std::abs(points.front().x - points.back().x) >= kClosedTolerance ||
                               std::abs(points.front().y - points.back().y) >= kClosedTolerance);
}

void InputBoundary(Request& request)
{
    const UcLinkArgs& args = request.args;
    const BoundaryMode mode{args.int15 % 100};
    const bool confirm = args.int15 / 100 != 0;
    // Rounds to whole numbers, but up just from .95 on: 2.96 becomes 3 and 2.9 becomes 2. The sign
    // is put back afterwards, so -2.96 gives -3.
    const double magnitude = std::trunc(std::abs(args.real13) + 0.05);
    const double chord = args.real13 < 0 ? -magnitude : magnitude;
    if (!args.text1.isEmpty())
        PrintMessage(request.editor, args.text1);
    BoundaryInput boundary(request.input);
    // Zero is raised to 1 so that the checks below decide by the points themselves. A negative
    // result skips those checks and is answered as it is, with the points as they stand.
    int result = boundary.Select(mode, chord, SplitKeywords(args.text2), args.int7 == kStartWithPoint);
    if (result == 0)
        result = 1;
    PointList points = boundary.Points();
    if (result > 0) {
        // An area needs three points, and they are counted before the user is asked to confirm. In
        // the other modes the confirmation is not asked for.
        if (mode == BoundaryMode::Area && (points.size() < 3 || (confirm && !boundary.Confirm())))
            result = 0;
        if (result > 0 && IsOpenOutline(points))
            points.push_back(points[0]);
        // A refused area stays refused.
        if (result > 0)
            result = !request.input.WasCancelled() && points.size() > 1 ? 1 : 0;
    }
    request.Result(result);
    request.AnswerInputStatus();
    // Sent with a refusal too, so the caller can tell in each case whether the outline was drawn.
    request.answer.AddKeyInt(Int7, boundary.WasDrawn() ? 1 : 0);
    if (result != 0) {
        request.answer.AddKeyPointList(Points11, points);
        request.answer.AddKeyPoint(Point10, request.input.pickPoint);
        request.answer.AddKeyDouble(Real9, GetPickTolerance(request.editor));
    }
}

// Each handler reads its keys from the request and writes its own answer. Two codes lead to
// InputTwoPoints, which tells them apart by request.code.
constexpr RequestHandler kHandlers[] = {
    {LinkRequest::WaitForEnter, WaitForEnter},
    {LinkRequest::InputPoint, InputPoint},
    {LinkRequest::InputTwoPoints, InputTwoPoints},
    {LinkRequest::InputThreePoints, InputThreePoints},
    {LinkRequest::InputRectangle, InputTwoPoints},
    {LinkRequest::InputSlantedRectangle, InputSlantedRectangle},
    {LinkRequest::InputPolyline, InputPolyline},
    {LinkRequest::InputValue, InputValue},
    {LinkRequest::InputBoundary, InputBoundary},
};

} // namespace

// The table has static storage, so what is returned can refer to it for as long as the program
// runs.
RequestFamily InputRequests()
{
    return kHandlers;
}

} // namespace kestrane
