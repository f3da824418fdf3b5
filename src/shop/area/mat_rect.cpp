/*
 * Settles how the bars of a mat end at its outline and openings. `AdjustSpanEnds` moves both ends
 * of a span and leaves in each point's z a mark of how it ends; `LayBar` later reads those marks
 * to add the neck-anchor legs, so a span must be adjusted before it is laid. Both depend on the
 * face list, which gives outline segments their kinds, and on the face lengths, which come from
 * the building's settings or the settings file. Reading that file changes the object only after
 * the whole of it has been read without error.
 */
#include "shop/area/mat_rect.h"

#include "geometry/angles.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/segments.h"
#include "rebar/shape_codes.h"
#include "records/archive.h"
#include "settings/cover_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

/// A span end lies on a face within the cover and this much.
constexpr double kFaceSlack = 1;
/// How far an end may lie off an inner area's edge and still be on it.
constexpr double kOpeningReach = 1;
/// Where a bar's line crosses a pit's outline.
constexpr double kCrossingTolerance = 0.1;
/// The neck-anchor bar beside a face: an L turned square to the bar.
constexpr int kNeckAnchorShape = 2201;
// A quarter turn in radians; the leg at the start takes it as it is and the leg at the end
// negated.
constexpr double kSquareTurn = 1.5707963267948966;
/// The preset record of the mat file is always of this version.
constexpr int kMatPresetVersion = 3;
// The versions that first hold the fields after the face lengths.
constexpr int kZtTypeVersion = 8;
// A version 8 file has the two values before this one but neither the row option nor the sump
// length.
constexpr int kRowOptionVersion = 9;
constexpr int kSumpLengthVersion = 10;

// Span ends carry their end mark in z, so z is dropped before a point is used for a search in
// plan.
UcPoint Flat(const UcPoint& p)
{
    return {p.x, p.y, 0};
}

/// The face lengths in the order of the file.
std::array<int*, 6> FaceLengthFields(MatFaceLengths& lengths)
{
    // Writer and reader both walk this list, so its order is the file format. The pointers lead
    // into `lengths`, which must outlive them.
    return {&lengths.development, &lengths.lap,       &lengths.neckL1,
            &lengths.neckL2,      &lengths.neckCover, &lengths.endLineCover};
}

} // namespace

VyShopMatRect::VyShopMatRect()
{
    faces.reserve(8);
}

void VyShopMatRect::SetAllFaces(MatFaceKind kind)
{
    faces.clear();
    currentKind = kind;
    if (boundary.IsEmpty())
        return;
    MatFace face{kind, {}};
    // n vertices make n - 1 segments: an outline of five vertices gives segments 0 to 3.
    for (int i = 0; i + 1 < boundary[0].GetCount(); ++i)
        face.segments.push_back(i);
    faces.push_back(std::move(face));
}

std::optional<MatFaceKind> VyShopMatRect::GetSegmentKind(int segment) const
{
    // When two faces list the same segment the earlier one decides, which `AssignSegment` relies
    // on.
    for (const MatFace& face : faces)
        if (std::ranges::find(face.segments, segment) != face.segments.end())
            return face.kind;
    return std::nullopt;
}

void VyShopMatRect::AssignSegment(int segment, MatFaceKind kind)
{
    // With faces Lap and EndLine, moving segment 2 from Lap to EndLine erases it from Lap on the
    // way and then adds it to EndLine. A face emptied so stays in the list.
    for (MatFace& face : faces) {
        if (face.kind == kind) {
            if (std::ranges::find(face.segments, segment) == face.segments.end())
                face.segments.push_back(segment);
            return;
        }
        std::erase(face.segments, segment);
    }
    faces.push_back({kind, {segment}});
}

// Covers come back negated because they hold the bar short of the face: a `neckCover` of 75 gives
// -75.
int VyShopMatRect::GetFaceLength(MatFaceKind kind) const
{
    switch (kind) {
    case MatFaceKind::Development:
        return ResolveLength(faceLengths.development);
    case MatFaceKind::Lap:
        return ResolveLength(faceLengths.lap);
    case MatFaceKind::NeckAnchor:
        return -faceLengths.neckCover;
    case MatFaceKind::EndLine:
        return -faceLengths.endLineCover;
    }
    return 0;
}

void VyShopMatRect::UpdateMatEndLengths()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    // Without settings or a bar diameter all lengths stay as they were.
    if (!settings || barSize.diameter <= 0)
        return;
    const bool topBar = topFaceTopBar != 0 && IsTopFace();
    lapLength = settings->SelectBarLapLength(MemberKind::Mat, barSize, topBar, fck);
    const int hook = settings->GetMainBarHookLength(barSize.diameter);
    faceLengths.neckL1 = hook;
    // The neck anchor's second length is the lap, so `lapLength` has to be set before this line.
    faceLengths.neckL2 = lapLength;
    bendLenStart = bendLenEnd = hook;
    openingHook = bendLenStart;
    coverStart = coverSideLast = settings->covers[Cover::FootingThird];
    faceLengths.development = settings->SelectBarDevLength(MemberKind::Mat, barSize, topBar, fck);
    faceLengths.lap = lapLength;
    faceLengths.neckCover = faceLengths.endLineCover = coverStart;
}

void VyShopMatRect::ResetFaceLengths()
{
    // This call may return early without settings; the lines below still bring the face lengths in
    // step with the bars' own values. It must come first, since it also writes `development`,
    // which the projection then replaces.
    UpdateMatEndLengths();
    faceLengths.development = projectStart;
    faceLengths.lap = faceLengths.neckL2 = lapLength;
    faceLengths.neckL1 = bendLenStart;
    faceLengths.neckCover = faceLengths.endLineCover = coverStart;
}

std::optional<int> VyShopMatRect::FindOutlineSegment(const UcPoint& point, double reach) const
{
    if (boundary.IsEmpty())
        return std::nullopt;
    PointList outline;
    for (const UcPoint& p : boundary[0])
        outline.Add(Flat(p));
    return FindSegmentAtPoint(point, outline, reach);
}

bool VyShopMatRect::AdjustSpanEnds(UcPoint& start, UcPoint& end)
{
    if (boundary.IsEmpty() || faces.empty())
        return false;
    const double cover = coverStart;
    // Taken before either end moves, so both ends shift along the same line.
    const double direction = GetAngle(start, end);
    // `outward` is -1 at the start, where the face lies behind the bar, and 1 at the end.
    const bool sumpPit = openingsOn != 0 && openingEndMode == shop_opening_end::kSumpPit;
    const auto adjust = [&](UcPoint& point, int outward) {
        const UcPoint at = Flat(point);
        // Openings are tried before the outline, so an end on an opening's edge is treated as an
        // opening end even when a face runs close by.
        if (const int opening = FindOpening(at, kOpeningReach); opening != 0) {
            if (sumpPit && opening < 0)
                AddSumpPitPiece(at, outward > 0 ? direction : direction + kPi, -opening, outward > 0);
            // `outward` points from the bar into the opening: a projecting end goes on into it by
            // `openingProject`, any other mode draws back from the edge by `coverSideLast`.
            const bool runsIn = openingEndMode == shop_opening_end::kProject;
            point =
                GetPolarPoint(at, direction, runsIn ? outward * openingProject : -outward * coverSideLast);
            point.z = GetOpeningEndMark(openingEndMode);
            return;
        }
        const std::optional<int> segment = FindOutlineSegment(at, cover + kFaceSlack);
        const std::optional<MatFaceKind> kind = segment ? GetSegmentKind(*segment) : std::nullopt;
        // An end near no outline segment, or at one that no face holds, stays where it is and is
        // marked as lying inside.
        if (!kind) {
            point = at;
            point.z = kSpanEndInside;
            return;
        }
        // The span arrives at the cover from the face, which the move takes back.
        point = GetPolarPoint(at, direction, outward * (cover + GetFaceLength(*kind)));
        // With a cover of 75 and a face length of 900 the end moves 975 outward and stops 900 past
        // the face. With an end-line cover of 100 it moves 75 - 100 = -25, so 25 inward.
        point.z = GetFaceEndMark(*kind);
    };
    adjust(start, -1);
    adjust(end, 1);
    return true;
}

void VyShopMatRect::AddSumpPitPiece(const UcPoint& end, double inward, int opening, bool atSpanEnd)
{
    const PointList& pit = boundary[opening];
    const Extents box = GetExtents(pit);
    // The diagonal of the pit's box is at least as long as any line across the pit, so the probe
    // reaches the far side.
    const UcPoint across = GetPolarPoint(end, inward, GetDistance(box.min, box.max));
    PointList flat;
    for (const UcPoint& p : pit)
        flat.Add(Flat(p));
    PointList crossings = GetPolylineIntersections(end, across, flat, kCrossingTolerance);
    SortDistinctPoints(crossings, end, kCrossingTolerance);
    // Only a plain entry and exit make a piece; a line that touches a corner or crosses a notched
    // pit more than twice adds none.
    if (crossings.GetCount() != 2)
        return;
    // The first crossing along the bar is where it reaches the pit; the piece belongs to the face of the
    // outline there, when one runs along the pit's edge.
    const UcPoint first = crossings[0];
    const std::optional<int> segment = FindOutlineSegment(first, coverStart + kFaceSlack);
    const std::optional<MatFaceKind> kind = segment ? GetSegmentKind(*segment) : std::nullopt;
    // The piece runs from `coverSideLast` to the face length, both measured back from the
    // crossing, so the face length must be the greater. 75 and 900 give a piece of 825.
    if (!kind || GetFaceLength(*kind) <= coverSideLast)
        return;
    UcPoint atCover = GetPolarPoint(first, inward, -coverSideLast);
    atCover.z = GetOpeningEndMark(shop_opening_end::kSumpPit);
    UcPoint atFace = GetPolarPoint(first, inward, -GetFaceLength(*kind));
    atFace.z = GetFaceEndMark(*kind);
    // Along the scan direction, as the spans run.
    guideLines.AddPolyline(atSpanEnd ? PointList{atFace, atCover} : PointList{atCover, atFace});
}

void VyShopMatRect::LayBar(UcPoint& start, UcPoint& end)
{
    // The marks are read first because the base method takes the points by reference and may
    // change them.
    const bool startNeck = start.z == GetFaceEndMark(MatFaceKind::NeckAnchor);
    const bool endNeck = end.z == GetFaceEndMark(MatFaceKind::NeckAnchor);
    VyShopRect::LayBar(start, end);
    if (bars.IsEmpty())
        return;
    if (startNeck)
        bars.AddEndItem(PieceSide::Start, kNeckAnchorShape, kSquareTurn, faceLengths.neckL2,
                        faceLengths.neckL1);
    if (endNeck)
        bars.AddEndItem(PieceSide::End, kNeckAnchorShape, -kSquareTurn, faceLengths.neckL2,
                        faceLengths.neckL1);
}

bool VyShopMatRect::WriteMatSettings(const QString& path) const
{
    if (path.isEmpty())
        return false;
    ArchiveWriter archive;
    archive.WriteString(kMatSettingsHeader);
    archive.WriteInt(kMatSettingsVersion);
    archive.WriteInt(presetIndex);
    archive.WriteInt(0);
    Store(archive);
    // A copy, because `FaceLengthFields` hands out pointers to non-const fields.
    MatFaceLengths lengths = faceLengths;
    for (const int* field : FaceLengthFields(lengths))
        archive.WriteInt(*field);
    // The shared archive table has no place for these four, so they are written here, and new ones
    // can only go at the end, under a higher version.
    archive.WriteInt(ztType);
    archive.WriteInt(rowVirtualLines);
    archive.WriteInt(rowOption);
    archive.WriteInt(sumpLength);
    return archive.SaveToFile(path);
}

bool VyShopMatRect::ReadMatSettings(const QString& path)
{
    if (path.isEmpty())
        return false;
    ArchiveReader archive = ArchiveReader::FromFile(path);
    return ReadMatSettings(archive);
}

bool VyShopMatRect::ReadMatSettings(ArchiveReader& archive)
{
    if (!archive.ReadHeader(kMatSettingsHeader))
        return false;
    const int version = archive.ReadInt();
    if (version < 1 || version > kMatSettingsVersion)
        return false;
    const int index = archive.ReadInt();
    // Skips the zero that `WriteMatSettings` puts after the preset index.
    archive.ReadInt();
    // Starting from a copy keeps the current value of the fields that the archive does not hold.
    VyShopData preset = *this;
    const bool complete = preset.Load(archive, kMatPresetVersion);
    MatFaceLengths lengths;
    for (int* field : FaceLengthFields(lengths))
        *field = archive.ReadInt();
    // A value newer than the file is not read, and the object's own stands in for it.
    const int zt = version >= kZtTypeVersion ? archive.ReadInt() : ztType;
    const int guides = version >= kZtTypeVersion ? archive.ReadInt() : rowVirtualLines;
    const int rows = version >= kRowOptionVersion ? archive.ReadInt() : rowOption;
    const int sump = version >= kSumpLengthVersion ? archive.ReadInt() : sumpLength;
    if (!archive.IsOk() || !complete)
        return false;
    // Replaces the `VyShopData` part alone. The assignments below must follow it, since `preset`
    // still carries the old index, row settings and sump length.
    static_cast<VyShopData&>(*this) = preset;
    presetIndex = index;
    faceLengths = lengths;
    ztType = zt;
    rowVirtualLines = guides;
    rowOption = rows;
    sumpLength = sump;
    return true;
}

} // namespace kestrane
