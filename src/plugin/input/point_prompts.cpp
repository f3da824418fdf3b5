#include "plugin/input/point_prompts.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/prompts.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "plugin/cad/editor/views.h"
#include "plugin/input/input_colors.h"
#include "plugin/input/keywords.h"
#include "plugin/input/selections.h"
#include "plugin/input/snap_modes.h"

#include <algorithm>

namespace kestrane {
namespace {

using drafter::InputStatus;
using drafter::Prompt;

/// In pick tolerances.
constexpr double kCrossHalfSize = 1.5;
constexpr int kWipeColor = 0;

PointInput GetPointEx(UserInput& input, Prompt prompt)
{
    if (prompt.message.isEmpty())
        prompt.message = PromptText("point: ");
    const drafter::PointReply reply = drafter::AskPoint(input.editor, prompt);
    input.status = reply.status == InputStatus::Cancelled ? LinkInputStatus::Cancelled
                   : reply.status == InputStatus::Enter   ? LinkInputStatus::EnterAlone
                                                          : LinkInputStatus::Normal;
    if (reply.status == InputStatus::Keyword)
        return {KeywordResult(prompt.keywords, reply.keyword)};
    return reply ? PointInput{PointInput::kPoint, {reply.value.x, reply.value.y}} : PointInput{};
}

void DrawCross(Editor& editor, const UcPoint& center, double halfSize, int color)
{
    for (const UcPoint arm : {UcPoint(halfSize, halfSize), UcPoint(halfSize, -halfSize)})
        editor.Doc().View().DrawTempVector({center - arm, center + arm, color});
}

bool IsWantedKind(KindSpan kinds, EntKind kind)
{
    return kinds.empty() || kinds.front() == EntKind::Any || std::ranges::count(kinds, kind) > 0;
}

} // namespace

PointInput GetPoint(UserInput& input, const QString& prompt, const QStringList& keywords)
{
    return GetPointEx(input, {Prompt::Kind::Point, prompt, keywords});
}

PointInput GetPointFrom(UserInput& input, const QString& prompt, const UcPoint& base,
                        const QStringList& keywords)
{
    return GetPointEx(input, {Prompt::Kind::Point, prompt, keywords, base});
}

PointInput GetCornerFrom(UserInput& input, const QString& prompt, const UcPoint& base)
{
    return GetPointEx(input, {Prompt::Kind::Corner, prompt, {}, base});
}

bool WaitForPoint(UserInput& input, const QString& prompt, bool snapsOff)
{
    SnapModeGuard modes(input.editor);
    if (snapsOff)
        modes.SetOsnapMode(SnapChange::Suspend);
    return GetPoint(input, u'\n' + prompt).IsPoint();
}

bool PromptAtMarker(UserInput& input, const UcPoint& point, const QString& prompt)
{
    const double halfSize = kCrossHalfSize * GetPickTolerance(input.editor);
    DrawCross(input.editor, point, halfSize, kMarkColor);
    const bool clicked = WaitForPoint(input, prompt);
    DrawCross(input.editor, point, halfSize, kWipeColor);
    return clicked;
}

ObjectId PickEntity(UserInput& input, const QString& prompt, KindSpan kinds, const QStringList& keywords)
{
    // Also for the kept selection, or it would be answered with the fate of an earlier question.
    input.status = LinkInputStatus::Normal;
    input.keywordIndex = -1;
    if (const ObjectIds kept = TakeKeptSelection(input, kinds); !kept.empty())
        return kept.front();

    const QString message = prompt.isEmpty() ? PromptText("\nSelect an entity: ") : prompt;
    for (;;) {
        const auto reply = drafter::AskEntity(input.editor, message, keywords);
        if (reply.status == InputStatus::Cancelled)
            input.status = LinkInputStatus::Cancelled;
        else if (reply.status == InputStatus::NothingPicked)
            input.status = LinkInputStatus::EnterAlone;
        else if (reply.status == InputStatus::Keyword)
            input.keywordIndex = KeywordResult(keywords, reply.keyword);
        if (!reply)
            return ObjectId::Null;
        if (IsWantedKind(kinds, GetEntKind(input.editor.Doc().Db(), reply.value.id))) {
            input.pickPoint = reply.value.point;
            return reply.value.id;
        }
    }
}

} // namespace kestrane
