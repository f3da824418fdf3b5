/*
 * Changes what part of the drawing the view shows, or redraws it, without touching the database.
 * ZOOM reads one raw input event and decides from its kind and text whether it is a window corner,
 * a keyword or a factor.
 */
#include "host/commands/host_commands.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/editor/prompts.h"
#include "host/editor/typed_input.h"

namespace drafter {
namespace {

void ZoomWindowFrom(Editor& editor, const UcPoint& corner)
{
    if (const PointReply opposite = AskCorner(editor, u"반대 구석 지정:"_s, corner)) {
        editor.Doc().View().ZoomWindow(corner, opposite.value);
    }
}

/// "2x" magnifies the present view, a bare "2" the view of everything.
bool ZoomByFactor(Scene& scene, const QString& typed)
{
    const bool relative = typed.endsWith(u'x', Qt::CaseInsensitive);
    // Text that is not a number becomes 0 and is refused along with zero and negative factors.
    // "2x" is parsed as "2" once the last letter is gone.
    const double factor = ParseNumber(relative ? typed.chopped(1) : typed).value_or(0);
    if (factor <= 0) {
        return false;
    }
    // The view of everything has to be set first, as the factor is applied to whatever view is
    // present.
    if (!relative) {
        scene.ZoomExtents();
    }
    scene.ZoomBy(factor);
    return true;
}

void Zoom(Editor& editor)
{
    const Prompt prompt{Prompt::Kind::Pick,
                        u"윈도우 구석 또는 배율(nX) 지정 [전체(A)/범위(E)/윈도우(W)]:"_s,
                        {u"Window"_s, u"All"_s, u"Extents"_s}};
    const InputEvent event = editor.NextInput(prompt);
    // The order of the tests below matters: keywords go before coordinates, and text is tried as a
    // factor only when it is neither. All and Extents lead to the same view.
    const std::optional<int> keyword = MatchKeyword(prompt.keywords, event.text);
    if (event.kind == InputEvent::Kind::Escape || event.IsEnter()) {
        return;
    }
    if (event.kind == InputEvent::Kind::Click) {
        ZoomWindowFrom(editor, event.point);
    } else if (keyword && prompt.keywords[*keyword] == u"Window") {
        if (const PointReply corner = AskPoint(editor, u"첫 번째 구석 지정:"_s)) {
            ZoomWindowFrom(editor, corner.value);
        }
    } else if (keyword) {
        editor.Doc().View().ZoomExtents();
    } else if (const std::optional<UcPoint> corner = ParseCoordinates(event.text, {})) {
        ZoomWindowFrom(editor, *corner);
    } else if (!ZoomByFactor(editor.Doc().View(), event.text)) {
        throw CommandError(u"점, 배율 또는 옵션 키워드가 필요합니다: "_s + event.text);
    }
}

void Redraw(Editor& editor)
{
    editor.Doc().View().Redraw();
}

} // namespace

// These commands leave the entities alone, so a selection made beforehand can stay. REGEN and
// REDRAW run the same function.
void AddViewCommands(CommandTable& table)
{
    table.Add({.name = u"ZOOM"_s, .run = Zoom, .keepsSelection = true});
    table.Add({.name = u"REGEN"_s, .run = Redraw, .keepsSelection = true});
    table.Add({.name = u"REDRAW"_s, .run = Redraw, .keepsSelection = true});
}

} // namespace drafter
