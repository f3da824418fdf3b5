/*
 * Copies part of a drawing and writes the copies out as a drawing file of their own. A marker
 * entity is the key to it: whatever comes after the marker in the drawing is the copy, to be
 * written or erased as one. One path takes a region the user picks and hands the marker to the
 * caller; the other goes through a list of regions and clears up after each itself.
 */
#include "dialogs/member-settings/drawings/member_drawing_steps.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/text_picks.h"
#include "platform/prompts.h"
#include "records/link_modes.h"
#include "schedule/member_drawings.h"

namespace kestrane {
namespace {

/// The region is taken a little wider, so that lines on its border come along.
constexpr double kRegionMargin = 1;
constexpr int kMarkerColour = 6;
const QString kCutProgressTitle = u"일람표 스캔"_s;

// The corners may come in either order: (10, 10) and (0, 0) give a ring from (-1, -1) to (11, 11).
// It starts and ends at the lower left, which callers use as the base point.
PointList RegionOutline(const UcPoint& a, const UcPoint& b)
{
    const Extents box = GetExtents(PointList{a, b});
    const UcPoint low(box.min.x - kRegionMargin, box.min.y - kRegionMargin);
    const UcPoint high(box.max.x + kRegionMargin, box.max.y + kRegionMargin);
    return {low, {high.x, low.y}, high, {low.x, high.y}, low};
}

/// Writes what follows `marker` into a scratch file of the folder and puts it in place as `title`.
bool WriteAfterMarker(UcCadLink& link, UcEntId marker, const UcPoint& base, const MemberDrawingFolder& folder,
                      const QString& title)
{
    const std::optional<QString> scratch = folder.ScratchPathFor(title);
    if (!scratch)
        return false;
    const WriteOptions options{.base = base, .eraseAfterwards = true};
    // The older drawing is replaced only when the scratch file was written.
    return WriteEntsAfterToDrawing(link, marker, *scratch, options) && folder.Replace(title, *scratch);
}

} // namespace

std::optional<PickedRegion> PickDrawingRegion(UcCadLink& link)
{
    const std::optional<LineSegment> corners = GetRegionCorners(link);
    if (!corners)
        return std::nullopt;
    SendDrawingEnv(link);
    const std::optional<UcEntId> marker =
        DrawRectangle(link, corners->start, corners->end, kMarkerColour, 0, kTemporaryLayer);
    if (!marker)
        return std::nullopt;
    const std::optional<QString> mark = InputText(link, {});
    const QString trimmed = mark.value_or(QString()).trimmed();
    const PointList outline = RegionOutline(corners->start, corners->end);
    // The text is checked first, so nothing has been copied when it is empty and erasing the
    // rectangle is enough.
    if (trimmed.isEmpty() || !CopyInsideBoundary(link, outline, {}, kTemporaryLayer)) {
        EraseEnt(link, *marker);
        return std::nullopt;
    }
    return PickedRegion{*marker, outline[0], trimmed};
}

bool WriteRegionDrawing(UcCadLink& link, const PickedRegion& region, const MemberDrawingFolder& folder,
                        const QString& title)
{
    return WriteAfterMarker(link, region.marker, region.lowerLeft, folder, title);
}

void DiscardRegion(UcCadLink& link, const PickedRegion& region)
{
    EraseEntsAfter(link, region.marker);
    EraseEnt(link, region.marker);
}

CutReport CutScheduleIntoDrawings(UcCadLink& link, const std::vector<ScheduleCut>& cuts,
                                  const MemberDrawingFolder& folder)
{
    CutReport report;
    const std::unique_ptr<Progress> progress =
        CurrentPrompts().BeginProgress(kCutProgressTitle, static_cast<int>(cuts.size()));
    for (const ScheduleCut& cut : cuts) {
        // A cancel keeps what was written so far; the remaining cuts are neither written nor
        // listed as refused.
        if (!progress->Step())
            break;
        // A title without a path is refused before anything is copied.
        if (!folder.PathOf(cut.title)) {
            report.refused << cut.title;
            continue;
        }
        const PointList outline = RegionOutline(cut.region.min, cut.region.max);
        const BoundaryCopy copy = CopyInsideBoundary(link, outline, {});
        if (copy && WriteAfterMarker(link, copy.marker, outline[0], folder, cut.title)) {
            ++report.written;
            continue;
        }
        // Copies left by a failed write would otherwise stay in the user's drawing.
        if (copy)
            EraseEntsAfter(link, copy.marker);
        report.refused << cut.title;
    }
    return report;
}

} // namespace kestrane
