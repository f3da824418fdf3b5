/*
 * Asks in the host for the shape of a pour area, moves it by the base point into the set's own
 * coordinates and passes it to the matching edit of the set. AskOutline serves the two functions
 * that take a closed outline, and Report turns the edit's result into the answer.
 */
#include "dialogs/object-manager/pour_area_input.h"

#include "base/messages.h"
#include "cadlink/window_requests.h"
#include "geometry/plane.h"
#include "model/pour_area_edits.h"

namespace kestrane {
namespace {

std::optional<PointList> AskOutline(UcCadLink& link, RegionMethod method, const QString& prompt,
                                    const UcPoint& base)
{
    const std::optional<XBoundPoly> given =
        InputBoundPoly(link, method, {.closed = true, .prompt = prompt});
    if (!given)
        return {};
    PointList outline = given->points;
    // With the base at (1000, 500), a point picked at (1200, 800) is stored as (200, 300).
    TranslatePointList(outline, -base);
    return outline;
}

/// Tells the user why an area was refused; true when it was taken.
bool Report(UcCadLink& link, PourAreaEdit result)
{
    // Only an overlap is explained to the user; any other refusal just answers false.
    if (result == PourAreaEdit::Overlaps)
        MessageBox(link, GetMessageText(Message::CannotAddRegion));
    return result == PourAreaEdit::Done;
}

} // namespace

bool InputPourBoundary(UcCadLink& link, PourAreaSet& areas, RegionMethod method, const UcPoint& base)
{
    const std::optional<PointList> outline =
        AskOutline(link, method, GetMessageText(Message::PickOverallOutline), base);
    // A cancelled input ends here, before the set is touched.
    return outline && Report(link, DefineBoundary(areas, *outline));
}

bool InputSinglePourArea(UcCadLink& link, PourAreaSet& areas, RegionMethod method, const UcPoint& base)
{
    const QString prompt = areas.IsEmpty() ? GetMessageText(Message::PickOverallOutline) : QString();
    const std::optional<PointList> outline = AskOutline(link, method, prompt, base);
    return outline && Report(link, AddSingleArea(areas, *outline));
}

bool InputPourAreaInOutline(UcCadLink& link, PourAreaSet& areas, RegionMethod method, const UcPoint& base)
{
    if (!areas.HasBoundary())
        return false;
    // A copy goes out to the host's coordinates by adding the base, and the chosen part comes back
    // by subtracting it; the stored boundary itself does not move.
    PointList whole = areas.boundary.points;
    TranslatePointList(whole, base);
    const std::optional<PointList> part = InputRegionOne(link, method, whole);
    if (!part)
        return false;
    PointList own = *part;
    TranslatePointList(own, -base);
    return Report(link, DivideByPolyline(areas, own));
}

} // namespace kestrane
