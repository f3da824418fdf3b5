// Placing one girder's rebar drawing in the host, with its tags linked to their leaders.
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "members/girder/girder_rebar_drawing.h"
#include "members/girder/rb_girder.h"
#include "tags/tag_leaders.h"
#include "tags/tag_xdata.h"

namespace kestrane {

namespace {

constexpr double kPlacingScale = 200;
constexpr int kTopLeft = 7;
constexpr double kLeftMargin = 10;

} // namespace

bool DrawGirderRebarAtPoint(UcCadLink& link, RbGirder& girder, int pourSegment, QStringList* problems)
{
    GirderRebarDrawing drawing(girder);
    drawing.maker.SetScale(kPlacingScale);
    UcPoint size;
    // Measured at the scale it is drawn with, so the box the user drags has the size of the
    // drawing.
    const double height = drawing.Measure(kPlacingScale, pourSegment, size);
    const PointReply picked = DragBox(link, size.x, height, kTopLeft);
    // Without a picked point nothing is drawn and `problems` stays untouched.
    if (!picked.point)
        return false;
    drawing.identicalCount = 1;
    drawing.SetPartWindow(-1);
    const double h = drawing.maker.GetTextHeight();
    // The margin is counted in text heights: a height of 300 moves the drawing 3000 to the right.
    UcPoint at{picked.point->x + kLeftMargin * h, picked.point->y, 0};
    drawing.Draw(at, kPlacingScale, pourSegment, true);
    // Handed over before the host is asked to draw, so the caller has them even when that fails.
    if (problems)
        *problems = drawing.problems;
    const std::optional<UcEntId> marker = DrawEntListWithEnv(link, drawing.maker);
    if (!marker)
        return false;
    // The marker limits the reading to what was just placed. If the reading fails, the drawing
    // stands without links and still counts as a success.
    if (std::optional<UcEntList> drawn = ReadEntsAfter(link, *marker, kTagApplication, false, kTagXLineKinds))
        LinkTagXLines(link, *drawn);
    drawing.maker.Clear();
    return true;
}

} // namespace kestrane
