/*
 * Implements the drawing commands as dialogues that write to the current drawing while they run.
 * Lines and polylines share one loop that collects points and calls back after each step, and the
 * callback brings the drawing in line with the points. Text and boundaries ask their own questions
 * and append entities as the answers come.
 */
#include "host/commands/angle_prompt.h"
#include "host/commands/boundary.h"
#include "host/commands/host_commands.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"

namespace drafter {
namespace {

const QString kClose = u"Close"_s;
const QString kUndo = u"Undo"_s;
const QString kAdvanced = u"Advanced"_s;
const QString kIslands = u"Islands"_s;
const QString kExit = u"eXit"_s;
const QString kNearest = u"Nearest"_s;
constexpr double kLineSpacing = 5.0 / 3.0;

// New entities take the properties that are current at the time of drawing.
ObjectId Draw(Database& database, Shape shape)
{
    return database.Append({std::move(shape), database.CurrentProperties()});
}

/// Asks for a chain of points; `show` brings the drawing up to date after each step.
void AskChain(Editor& editor, const std::function<void(const std::vector<UcPoint>&, bool closed)>& show)
{
    const PointReply first = AskPoint(editor, u"시작점 지정:"_s);
    if (!first) {
        return;
    }
    // The point list alone holds the state, and `show` gets all of it each time. Undo with one
    // point left, or Close with fewer than three, changes nothing but still calls `show`, which
    // must therefore cope with an unchanged list.
    std::vector points{first.value};
    for (;;) {
        const PointReply next = AskPointFrom(editor, u"다음 점 지정 또는 [닫기(C)/명령 취소(U)]:"_s,
                                             points.back(), {kClose, kUndo});
        if (next) {
            points.push_back(next.value);
        } else if (next.status != InputStatus::Keyword) {
            // Any other ending keeps what has been drawn so far.
            return;
        } else if (next.keyword == kUndo && points.size() > 1) {
            points.pop_back();
        } else if (next.keyword == kClose && points.size() > 2) {
            show(points, true);
            return;
        }
        show(points, false);
    }
}

void DrawLines(Editor& editor)
{
    Database& database = editor.Doc().Db();
    ObjectIds lines;
    AskChain(editor, [&](const std::vector<UcPoint>& points, bool closed) {
        if (closed) {
            Draw(database, Line{points.back(), points.front()});
        } else if (lines.size() + 1 < points.size()) {
            // A chain of n points needs n - 1 lines, so the counts tell what happened. With one
            // line and three points a line is missing and is added; with two lines and two points
            // the last point was undone and its line goes. Equal counts mean no change.
            lines.push_back(Draw(database, Line{points[points.size() - 2], points.back()}));
        } else if (lines.size() + 1 > points.size()) {
            database.Erase(lines.back());
            lines.pop_back();
        }
    });
}

void DrawPolyline(Editor& editor)
{
    Database& database = editor.Doc().Db();
    ObjectId id = ObjectId::Null;
    AskChain(editor, [&](const std::vector<UcPoint>& points, bool closed) {
        Polyline polyline{.closed = closed};
        for (const UcPoint& point : points) {
            // A polyline is flat, so all its vertices take the height of the first point.
            polyline.vertices.push_back({{point.x, point.y, points.front().z}});
        }
        if (points.size() < 2) {
            database.Erase(id);
        } else if (!database.Modify(id, [&](Entity& entity) { entity.shape = polyline; })) {
            id = Draw(database, polyline);
        }
    });
}

std::optional<double> AskTextHeight(Editor& editor)
{
    const double usual = *editor.Variables().GetAs<double>(variable::kTextSize);
    const Reply<double> height =
        AskReal(editor, u"높이 지정 <%1>:"_s.arg(usual), {}, kestrane::number_rules::kLength);
    if (!height) {
        return height.status == InputStatus::Enter ? std::optional(usual) : std::nullopt;
    }
    // A typed height becomes the default offered next time; Enter leaves the variable as it is.
    editor.Variables().Set(variable::kTextSize, height.value);
    return height.value;
}

void DrawText(Editor& editor)
{
    const PointReply start = AskPoint(editor, u"문자의 시작점 지정:"_s);
    // Each question is asked only if the one before was answered, so the single test of `angle`
    // below covers all three.
    const std::optional<double> height = start ? AskTextHeight(editor) : std::nullopt;
    const std::optional<double> angle = height ? AskAngle(editor, start.value) : std::nullopt;
    if (!angle) {
        return;
    }
    // One step down at right angles to the text. At angle 0 and height 3 it is (0, -5); at 90° it
    // points along x.
    const UcPoint nextLine = UcPoint(std::sin(*angle), -std::cos(*angle)) * (*height * kLineSpacing);
    for (UcPoint position = start.value;; position += nextLine) {
        const Reply<QString> line = AskString(editor, u"문자 입력:"_s);
        // An empty line is the only way out of the loop outside a script.
        if (line.value.isEmpty()) {
            return;
        }
        Draw(editor.Doc().Db(),
             Text{.text = line.value, .position = position, .height = *height, .rotation = *angle});
        // A script gives one line, and goes on with its next command.
        if (editor.IsRunningScript()) {
            return;
        }
    }
}

void EditText(Editor& editor)
{
    Database& database = editor.Doc().Db();
    const ObjectIds selection = editor.Doc().Selection();
    // A single selected entity is taken without a question.
    const ObjectId id =
        selection.size() == 1 ? selection.front() : AskEntity(editor, u"문자 선택:"_s).value.id;
    const Text* text = database.FindShape<Text>(id);
    // An entity that is not a text gives an empty string here, and so ends like an empty answer:
    // nothing is changed.
    const QString edited = text != nullptr ? AskString(editor, u"문자 입력:"_s, text->text).value : QString();
    if (!edited.isEmpty()) {
        database.Modify(id, [&](Entity& entity) { entity.As<Text>()->text = edited; });
    }
}

/// The outer edge is always the nearest curve round the point; the question keeps the answers of a
/// script that would choose another way in step.
void AskOuterSearch(Editor& editor)
{
    AskKeyword(editor, u"바깥 경계 찾기 [가장 가까운(N)] <가장 가까운>:"_s, {kNearest});
}

/// Until Enter or eXit.
void AskBoundaryOptions(Editor& editor, Islands& islands)
{
    for (;;) {
        const Reply<QString> option =
            AskKeyword(editor, u"옵션 입력 [고립영역 탐지(I)/종료(X)] <종료>:"_s, {kIslands, kExit});
        if (!option || option.value == kExit) {
            return;
        }
        const Reply<bool> detect = AskYesNo(editor, u"고립영역을 탐지합니까? [예(Y)/아니오(N)]:"_s);
        // Leaving this question unanswered keeps the earlier setting.
        if (!detect) {
            return;
        }
        islands = detect.value ? Islands::Detect : Islands::Ignore;
        if (!detect.value) {
            AskOuterSearch(editor);
        }
    }
}

/// Closed polylines round each point that the user gives, with the islands inside when asked.
void DrawBoundaries(Editor& editor)
{
    // Islands are detected until the options say otherwise, and a choice holds for the later
    // points of the same command.
    Islands islands = Islands::Detect;
    for (;;) {
        const PointReply point = AskPoint(editor, u"내부 점 지정 또는 [고급 옵션(A)]:"_s, {kAdvanced});
        // Must come before the test for a missing point, because a keyword reply carries no point
        // either and would end the command.
        if (point.status == InputStatus::Keyword) {
            AskBoundaryOptions(editor, islands);
            continue;
        }
        if (!point) {
            return;
        }
        const std::vector<Polyline> outlines = TraceBoundary(editor.Doc().View(), point.value, islands);
        // A point without a boundary only brings a message, and the command goes on to ask for the
        // next one.
        if (outlines.empty()) {
            editor.Print(u"점을 둘러싼 닫힌 경계가 없습니다."_s);
        }
        for (const Polyline& outline : outlines) {
            Draw(editor.Doc().Db(), outline);
        }
    }
}

} // namespace

void AddDrawCommands(CommandTable& table)
{
    table.Add({u"LINE"_s, DrawLines});
    table.Add({u"PLINE"_s, DrawPolyline});
    table.Add({u"TEXT"_s, DrawText});
    table.Add({u"TEXTEDIT"_s, EditText});
    table.Add({u"-BOUNDARY"_s, DrawBoundaries});
}

} // namespace drafter
