/*
 * Repeats one prompt until it gets an angle or Escape; a click, typed coordinates and the dragged
 * preview all pass through the same direction formula about the base point.
 */
#include "host/commands/angle_prompt.h"

#include "host/database/transform.h"
#include "host/editor/aim.h"
#include "host/editor/editor.h"
#include "host/editor/typed_input.h"

#include <QtMath>

namespace drafter {

std::optional<double> AskAngle(Editor& editor, const UcPoint& base, const ObjectIds& turned)
{
    // From -pi to pi, whereas typed degrees are not wrapped: 450 gives about 7.85 radians.
    const auto angleTo = [&](const UcPoint& point) { return std::atan2(point.y - base.y, point.x - base.x); };
    const Prompt prompt{
        Prompt::Kind::Point, u"회전 각도 지정 <0>:"_s, {}, base, turned, [&](const UcPoint& cursor) {
            return DragPicture{Rotation(base, angleTo(cursor))};
        }};
    for (;;) {
        const InputEvent event = editor.NextInput(prompt);
        if (event.kind == InputEvent::Kind::Escape) {
            return std::nullopt;
        }
        if (event.kind == InputEvent::Kind::Click) {
            return angleTo(AimAt(editor, prompt, event.point).point);
        }
        // A plain number is tried before coordinates, so it is read as degrees and not as a point.
        if (const std::optional<double> degrees = event.IsEnter() ? 0.0 : ParseNumber(event.text)) {
            return qDegreesToRadians(*degrees);
        }
        if (const std::optional<UcPoint> point = ParseCoordinates(event.text, base)) {
            return angleTo(*point);
        }
        editor.Fail(u"각도 또는 점이 필요합니다: "_s + event.text);
    }
}

} // namespace drafter
