/*
 * Settles the point a cursor position stands for: an object snap comes first, then the orthogonal
 * constraint, then the cursor itself. Prompts that ask for no point get the cursor unchanged.
 */
#include "host/editor/aim.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"

namespace drafter {
namespace {

using kestrane::UcPoint;

constexpr double kSnapAperturePixels = 10.0;

// Keeps the longer of the two offsets: from (0, 0), (5, 3) becomes (5, 0). A tie keeps y.
UcPoint Orthogonal(const UcPoint& base, const UcPoint& p)
{
    return std::abs(p.x - base.x) > std::abs(p.y - base.y) ? UcPoint(p.x, base.y, base.z)
                                                           : UcPoint(base.x, p.y, base.z);
}

} // namespace

Aim AimAt(const Editor& editor, const Prompt& prompt, const UcPoint& cursor)
{
    using Kind = Prompt::Kind;
    if (prompt.kind != Kind::Point && prompt.kind != Kind::Corner && prompt.kind != Kind::Drag) {
        return {cursor};
    }
    const Scene& scene = editor.Doc().View();
    const SnapQuery query{cursor, kSnapAperturePixels * scene.Eye().PixelSize(),
                          editor.Variables().Int(variable::kOsMode), prompt.base};
    if (const std::optional<Snap> snap = FindSnap(scene, query)) {
        return {snap->point, snap->mode};
    }
    // A corner is exempt, since on one axis with the base it would span no area.
    const bool ortho =
        prompt.base && prompt.kind != Kind::Corner && editor.Variables().Int(variable::kOrthoMode) != 0;
    return {ortho ? Orthogonal(*prompt.base, cursor) : cursor};
}

double PickAperture(const Editor& editor)
{
    // A pick box of 0 counts as 1, so the aperture does not vanish.
    return std::max(editor.Variables().Int(variable::kPickBox), 1) * editor.Doc().View().Eye().PixelSize();
}

} // namespace drafter
