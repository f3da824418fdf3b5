/*
 * Asks the user for points, texts, numbers, keywords and entities, and returns each answer with a
 * status. The public functions build a `Prompt` and pass it to one loop, `Ask`, with a reader that
 * turns an input event into a value or refuses it. Functions for points all end in the `AskPoint`
 * that takes a prompt, which also records the last point. Some then adapt the reply, for instance
 * by making Enter or a keyword a normal answer.
 */
#include "host/editor/prompts.h"

#include "base/prompt_field.h"
#include "host/display/picking.h"
#include "host/editor/aim.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/typed_input.h"
#include "platform/strings.h"

#include <functional>

namespace drafter {
namespace {

using kestrane::NumberRule;
using kestrane::UcPoint;

/// What the command line says of a typed text that answers nothing.
using Complaint = std::function<QString(const QString& typed)>;

Complaint Needing(const QString& needed)
{
    // The text is captured by value, as the complaint may be called long after the caller's
    // argument is gone.
    return [needed](const QString& typed) { return needed + u": "_s + typed; };
}

/// Asks until `read` makes a value of an event; Enter, Escape and keywords end the question too.
template <class T, class Read>
Reply<T> Ask(Editor& editor, const Prompt& prompt, const Complaint& complaint, Read read)
{
    for (;;) {
        const InputEvent event = editor.NextInput(prompt);
        // The order matters: Escape and Enter come first, and a keyword is matched before `read`
        // sees the text, so it wins over a value that is written the same way.
        if (event.kind == InputEvent::Kind::Escape) {
            return {InputStatus::Cancelled};
        }
        if (event.IsEnter()) {
            return {InputStatus::Enter};
        }
        if (const std::optional<int> index = MatchKeyword(prompt.keywords, event.text)) {
            return {InputStatus::Keyword, {}, prompt.keywords[*index], event.text};
        }
        // Tests whether there is a value, not what it is: a `false` from `AskYesNo` or a 0 is an
        // answer as well.
        if (const std::optional<T> value = read(event)) {
            return {InputStatus::Normal, *value};
        }
        // A click or other event that means nothing here is passed over without a message, and the
        // prompt is put again.
        if (event.kind == InputEvent::Kind::Text) {
            editor.Fail(complaint(event.text));
        }
    }
}

// Takes whatever is typed, so the complaint is never reached with this reader and its callers pass
// an empty one.
std::optional<QString> ReadText(const InputEvent& event)
{
    return event.kind == InputEvent::Kind::Text ? std::optional(event.text) : std::nullopt;
}

/// A number of the typed text that `rule` allows; a refusal names the prompt's field and the range,
/// whether the text held no number or one outside it.
template <class T, class Parse>
Reply<T> AskNumber(Editor& editor, const QString& message, const QStringList& keywords,
                   const NumberRule& rule, Parse parse)
{
    // Made once, as it depends on the prompt and the rule alone; the typed text does not appear in
    // it.
    const QString refusal = kestrane::NumberRefusal(kestrane::PromptFieldName(message), rule);
    return Ask<T>(
        editor, {Prompt::Kind::Word, message, keywords}, [refusal](const QString&) { return refusal; },
        [&](const InputEvent& event) {
            const std::optional<T> value = parse(event.text);
            return value && rule.Allows(*value) ? value : std::nullopt;
        });
}

std::optional<UcPoint> PointAtDistance(const Editor& editor, const Prompt& prompt, const QString& typed)
{
    const std::optional<double> distance = ParseNumber(typed);
    // A distance needs a point to start from. The second corner of a selection box has one, but a
    // lone number is no answer there.
    if (!distance || !prompt.base || prompt.kind == Prompt::Kind::SelectionCorner) {
        return std::nullopt;
    }
    // From base (10,0) with the aim at (10,5), the direction is (0,1), and a typed 3 gives (10,3).
    // With the aim on the base itself there is no direction, and the text is refused.
    UcPoint direction = AimAt(editor, prompt, editor.Cursor()).point - *prompt.base;
    return direction.Normalize() > 0 ? std::optional(*prompt.base + direction * *distance) : std::nullopt;
}

std::optional<UcPoint> ReadPoint(const Editor& editor, const Prompt& prompt, const InputEvent& event)
{
    if (event.kind == InputEvent::Kind::Click) {
        return AimAt(editor, prompt, event.point).point;
    }
    // Relative coordinates count from the prompt's base or else from the last point. The variable
    // is read in both cases, so it must always hold a point.
    const UcPoint last = prompt.base.value_or(*editor.Variables().GetAs<UcPoint>(variable::kLastPoint));
    const std::optional<UcPoint> typed = ParseCoordinates(event.text, last);
    // Coordinates are tried first; a text is read as a distance when they do not fit.
    return typed ? typed : PointAtDistance(editor, prompt, event.text);
}

} // namespace

PointReply AskPoint(Editor& editor, const Prompt& prompt)
{
    PointReply reply =
        Ask<UcPoint>(editor, prompt, Needing(u"점 또는 옵션 키워드가 필요합니다"_s),
                     [&](const InputEvent& event) { return ReadPoint(editor, prompt, event); });
    // The next prompt without a base measures from here. Corners, drags and entity picks pass
    // through this line too, whereas Enter, keywords and Escape leave the variable alone.
    if (reply) {
        editor.Variables().Set(variable::kLastPoint, reply.value);
    }
    return reply;
}

PointReply AskPoint(Editor& editor, const QString& message, const QStringList& keywords)
{
    return AskPoint(editor, {Prompt::Kind::Point, message, keywords});
}

PointReply AskPointFrom(Editor& editor, const QString& message, const UcPoint& base,
                        const QStringList& keywords)
{
    return AskPoint(editor, {Prompt::Kind::Point, message, keywords, base});
}

PointReply AskCorner(Editor& editor, const QString& message, const UcPoint& base)
{
    return AskPoint(editor, {Prompt::Kind::Corner, message, {}, base});
}

PointReply AskDrag(Editor& editor, const QString& message, ObjectIds entities, DragSampler sampler,
                   const QStringList& keywords)
{
    // The base stays empty, so a lone number is not taken as a distance while dragging.
    return AskPoint(editor,
                    {Prompt::Kind::Drag, message, keywords, {}, std::move(entities), std::move(sampler)});
}

Reply<QString> AskString(Editor& editor, const QString& message, const QString& suggestion)
{
    const Reply<QString> reply =
        Ask<QString>(editor, {.kind = Prompt::Kind::Line, .message = message, .suggestion = suggestion},
                     Needing({}), ReadText);
    // Enter becomes a normal reply with an empty value. The suggestion is not filled in, so a
    // caller that wants it as the default must do so itself.
    return reply.status == InputStatus::Enter ? Reply<QString>{InputStatus::Normal} : reply;
}

Reply<QString> AskFile(Editor& editor, Prompt::Kind kind, const QString& message, const QString& suggestion)
{
    Reply<QString> reply = Ask<QString>(editor, {.kind = kind, .message = message, .suggestion = suggestion},
                                        Needing({}), ReadText);
    // Blanks go first, so that quotes around a path are found at its very ends; blanks inside the
    // quotes stay. Unlike in `AskString`, the status `Enter` is passed on.
    reply.value = reply.value.trimmed();
    if (reply.value.startsWith(u'"') && reply.value.endsWith(u'"')) {
        reply.value = reply.value.mid(1, reply.value.size() - 2);
    }
    return reply;
}

Reply<bool> AskYesNo(Editor& editor, const QString& message)
{
    // Starts as `Enter` to get into the loop, which then repeats for as long as the user answers
    // with Enter. Escape ends it as `Cancelled`.
    Reply<bool> reply{InputStatus::Enter};
    while (reply.status == InputStatus::Enter) {
        reply = Ask<bool>(editor, {Prompt::Kind::YesNo, message}, Needing(u"Y 또는 N이 필요합니다"_s),
                          [](const InputEvent& event) {
                              // Matched here rather than as keywords of the prompt, so that the
                              // answer comes back as a normal value: index 0 is true, 1 is false.
                              const std::optional<int> index = MatchKeyword({u"Yes"_s, u"No"_s}, event.text);
                              return index ? std::optional(*index == 0) : std::nullopt;
                          });
    }
    return reply;
}

Reply<QString> AskKeyword(Editor& editor, const QString& message, const QStringList& keywords)
{
    Reply<QString> reply =
        Ask<QString>(editor, {Prompt::Kind::Word, message, keywords}, Needing(u"옵션 키워드가 필요합니다"_s),
                     [](const InputEvent&) { return std::optional<QString>(); });
    // The value is the keyword as it was offered, not as it was typed, so callers can compare it
    // with their own list.
    if (reply.status == InputStatus::Keyword) {
        reply.status = InputStatus::Normal;
        reply.value = reply.keyword;
    }
    return reply;
}

Reply<double> AskReal(Editor& editor, const QString& message, const QStringList& keywords,
                      const NumberRule& rule)
{
    return AskNumber<double>(editor, message, keywords, rule, ParseNumber);
}

Reply<int> AskInteger(Editor& editor, const QString& message, const QStringList& keywords,
                      const NumberRule& rule)
{
    return AskNumber<int>(editor, message, keywords, rule, ParseInteger);
}

Reply<QString> AskNumberText(Editor& editor, const QString& message)
{
    return Ask<QString>(editor, {Prompt::Kind::Word, message}, Needing({}), ReadText);
}

Reply<PickedEntity> AskEntity(Editor& editor, const QString& message, const QStringList& keywords)
{
    const PointReply reply = AskPoint(editor, {Prompt::Kind::Pick, message, keywords});
    // A keyword, Enter or Escape is handed on with its texts, though the reply has another value
    // type.
    if (!reply) {
        return {reply.status, {}, reply.keyword, reply.typed};
    }
    // The answer is a point first, so typed coordinates pick as well as a click. On a miss the
    // point is still returned, beside an empty id.
    const std::optional<ObjectId> id = PickAt(editor.Doc().View(), reply.value, PickAperture(editor));
    return {id ? InputStatus::Normal : InputStatus::NothingPicked, {id.value_or(ObjectId{}), reply.value}};
}

} // namespace drafter
