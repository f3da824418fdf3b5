/*
 * Keeps the data of one step chain between mat regions: its line, form, width, bar ends, wall and
 * girder, and the array that holds the chains. The chain stores region numbers rather than levels,
 * so GetLevels works out heights and thicknesses from the current regions, and callers pass the
 * result on to the width, wall and girder methods. Girder stirrup and cap tie are derived from the
 * levels, width and covers, and have to be updated when one of these changes. Write and Read
 * mirror each other field by field.
 */
#include "members/mat/mat_step.h"

#include "geometry/bar_count.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "members/footing/int_record.h"
#include "members/mat/mat_region.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <cstdlib>

namespace kestrane {

namespace {

// Written ahead of each bar end. ReadBarEnd reads past it without testing it, so a changed layout
// needs a test there as well as a new number.
constexpr int kStepBarEndVersion = 1;
constexpr int kBlockVersion = 1;
/// Width factors are rounded by adding this before cutting.
constexpr double kFactorRoundOffset = 0.05;
/// The size key under which the building's bar shapes give the step girder's stirrup and cap tie.
constexpr int kGirderSizeKey = 1;

// Without a current building the covers are those of a default CoverTable, so a step can be
// constructed with no project open.
CoverTable GetCurrentCovers()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.covers : CoverTable();
}

void WriteBarEnd(UcTypedBuffer& out, const StepBarEnd& end)
{
    out.Write(kStepBarEndVersion, end.type, end.hk1, end.hk2, end.el);
}

void ReadBarEnd(TypedReader& in, StepBarEnd& end)
{
    in.ReadInt();
    in.Read(end.type, end.hk1, end.hk2, end.el);
}

} // namespace

// Sets all four fields together, so nothing of the former type remains. Types 1 and 2 differ only
// in hk1, hook or lap length, and have a hook in hk2 only at the top. Any other number, say 0 or
// 7, is stored as 3, for which isTop makes no difference.
void StepBarEnd::SetType(int newType, bool isTop)
{
    constexpr int kHook = static_cast<int>(StepLengthCode::StandardHook);
    switch (newType) {
    case 1:
    case 2:
        type = newType;
        hk1 = newType == 1 ? kHook : static_cast<int>(StepLengthCode::LapLength);
        hk2 = isTop ? kHook : 0;
        el = static_cast<int>(StepLengthCode::TopDevelopment);
        break;
    default:
        type = 3;
        hk1 = kHook;
        hk2 = static_cast<int>(StepLengthCode::NoLeg);
        el = static_cast<int>(StepLengthCode::BottomDevelopment);
        break;
    }
}

// Copies the items themselves, so two steps never share bars; a source that has none of its own
// gives a copy that has none.
StepGirderBars::StepGirderBars(const StepGirderBars& other)
    : items_(other.items_ ? std::make_unique<Items>(*other.items_) : nullptr)
{
}

StepGirderBars& StepGirderBars::operator=(const StepGirderBars& other)
{
    if (this != &other)
        items_ = other.items_ ? std::make_unique<Items>(*other.items_) : nullptr;
    return *this;
}

// Gives the shared defaults while the object has no items, so that reading allocates nothing. A
// reference taken then stays on the defaults and does not see what a later Change makes.
const StepGirderBars::Items& StepGirderBars::Read() const
{
    static const Items kFirst = [] {
        Items items;
        items.stirrup.letter = bar_letter::kMain;
        items.capTie.letter = bar_letter::kCap;
        return items;
    }();
    return items_ ? *items_ : kFirst;
}

// The first change makes the object's own items as a copy of the defaults, which brings the bar
// letters along; later calls return the same items.
StepGirderBars::Items& StepGirderBars::Change()
{
    if (!items_)
        items_ = std::make_unique<Items>(Read());
    return *items_;
}

// MemberKind::None leads to the slab branch of InitCovers, which gives both girder covers a value:
// a slab cover of 20 makes each 40.
MatStep::MatStep()
{
    InitCovers(GetCurrentCovers(), MemberKind::None);
}

// For a mat only the left-right cover is replaced, and the top-bottom one keeps the value it had
// before the call.
void MatStep::InitCovers(const CoverTable& covers, MemberKind memberKind)
{
    if (memberKind == MemberKind::Mat) {
        girder.coverLeftRight = covers[Cover::FootingS2];
        return;
    }
    girder.coverTopBottom = girder.coverLeftRight = 2 * covers[Cover::SlabS1];
}

// The call with `first` set starts the buffer and has to come before those for the other steps,
// which merge into it.
void MatStep::CopyToEditBuffer(MatStep& buffer, bool first) const
{
    MergeMixed(buffer.angle, angle, first);
    MergeMixed(buffer.width, width, first);
    MergeIntRecord(buffer.top, top, first);
    MergeIntRecord(buffer.bottom, bottom, first);
    MergeIntRecord(buffer.wall, wall, first);
    MergeIntRecord(buffer.girder, girder, first);
    // The girder's bars are not merged: the buffer shows those of the first step, whatever the
    // others hold.
    if (first)
        buffer.girder.bars = girder.bars;
}

void MatStep::ApplyEditBuffer(const MatStep& buffer)
{
    TakeUnlessMixed(angle, buffer.angle);
    TakeUnlessMixed(width, buffer.width);
    ApplyIntRecord(top, buffer.top);
    ApplyIntRecord(bottom, buffer.bottom);
    ApplyIntRecord(wall, buffer.wall);
    ApplyIntRecord(girder, buffer.girder);
    // While the steps differ in having a girder, the buffer's bars stand for the first step alone,
    // so each step keeps its own.
    if (buffer.girder.enabled != kMixedValue)
        girder.bars = buffer.girder.bars;
}

// Leaves the points and the top and bottom bar ends as they are.
void MatStep::CopyStepSettings(const MatStep& other)
{
    angle = other.angle;
    width = other.width;
    wall = other.wall;
    girder = other.girder;
    region1 = other.region1;
    region2 = other.region2;
}

// Leaves the points and the wall as they are; the girder and region numbers come along even
// without the shape.
void MatStep::CopyBarSettings(const MatStep& other, bool withShape)
{
    top = other.top;
    bottom = other.bottom;
    girder = other.girder;
    region1 = other.region1;
    region2 = other.region2;
    if (withShape) {
        angle = other.angle;
        width = other.width;
    }
}

// A region number that is not valid becomes null, and the levels are then the default ones.
StepLevels MatStep::GetLevels(const XRegionArray& regions) const
{
    const auto find = [&](int number) { return regions.IsValidIndex(number) ? &regions[number] : nullptr; };
    return GetLevels(find(region1), find(region2));
}

StepLevels MatStep::GetLevels(const XREGION* first, const XREGION* second)
{
    if (!first || !second)
        return {};
    StepLevels levels;
    levels.topDiff = std::abs(first->top - second->top);
    levels.bottomDiff = std::abs(first->GetBottom() - second->GetBottom());
    // With equal tops the second region counts as the upper one.
    const bool firstHigher = first->top > second->top;
    levels.upperThickness = firstHigher ? first->thickness : second->thickness;
    levels.lowerThickness = firstHigher ? second->thickness : first->thickness;
    // The top difference plus the lower region's thickness: tops 0 and -300 with thicknesses 600
    // and 500 give 300 + 500 = 800.
    levels.stepHeight = levels.topDiff + (firstHigher ? second->thickness : first->thickness);
    return levels;
}

// Compares tops only: regions that differ just at the bottom give false, as does an invalid region
// number.
bool MatStep::LevelsDiffer(const XRegionArray& regions) const
{
    return regions.IsValidIndex(region1) && regions.IsValidIndex(region2) &&
           regions[region1].top != regions[region2].top;
}

bool MatStep::HasWallOnSide(bool topSide, const StepLevels& levels) const
{
    return HasWall() && (topSide ? levels.topDiff : levels.bottomDiff) > 0;
}

// Any non-zero flag starts the wall afresh from its defaults, even if it was already on. Zero
// clears only the flag and keeps the other fields in memory.
void MatStep::SetWall(int flag)
{
    if (flag != 0)
        wall = {};
    // Has to follow the reset, which would otherwise overwrite the flag.
    wall.enabled = flag;
}

void MatStep::SetWidthByFactor(double factor, const StepLevels& levels)
{
    // The thicker region governs: thicknesses 333 and 300 with factor 0.5 give 166.5, raised to
    // 166.55 and cut to 166.
    width = RoundToInt(std::max(levels.upperThickness, levels.lowerThickness) * factor, kFactorRoundOffset);
}

int MatStep::GetWallBarCount(bool topSide, int defaultSpacing, const StepLevels& levels,
                             const StdSettingsDB& settings) const
{
    // The cover is taken off once: a top difference of 500 with a cover of 50 leaves 450. A
    // difference smaller than the cover gives a negative length, which is passed on as it is.
    const int length = topSide ? levels.topDiff - settings.covers[Cover::FootingS1]
                               : levels.bottomDiff - settings.covers[Cover::FootingS2];
    // Zero means that the step has no spacing of its own.
    const int spacing = wall.spacing != 0 ? wall.spacing : defaultSpacing;
    return GetBarCountBetween(length, spacing, true, true);
}

// Read takes the fields in this same order, so both must change together. Wall and girder details
// are written only when enabled, and the region numbers are not written at all, so they have to be
// set again after reading.
void MatStep::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, static_cast<int>(angle), width);
    out.WritePointArray(points, ArrayForm::OneItem);
    WriteBarEnd(out, top);
    WriteBarEnd(out, bottom);
    out.Write(kBlockVersion, wall.enabled);
    if (wall.enabled != 0)
        out.Write(wall.barSize, wall.spacing, wall.topCount, wall.bottomCount, wall.topBarSize,
                  wall.bottomBarSize);
    out.Write(kBlockVersion, girder.enabled);
    if (girder.enabled != 0) {
        out.Write(girder.spotBarSize, girder.stirrupBarSize, girder.stirrupSpacing, girder.capBar,
                  girder.coverTopBottom, girder.coverLeftRight);
        girder.bars.Stirrup().Write(out);
        girder.bars.CapTie().Write(out);
    }
}

void MatStep::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the record
    int form = 0;
    in.Read(form, width);
    angle = static_cast<StepForm>(form);
    points = in.ReadPointArray(ArrayForm::OneItem);
    ReadBarEnd(in, top);
    ReadBarEnd(in, bottom);
    in.ReadInt();
    const int wallEnabled = in.ReadInt();
    if (wallEnabled != 0) {
        wall.enabled = wallEnabled;
        in.Read(wall.barSize, wall.spacing, wall.topCount, wall.bottomCount, wall.topBarSize,
                wall.bottomBarSize);
    } else {
        wall = {};
    }
    in.ReadInt();
    // For a girder that is off only the flag is stored, so its covers and bars stay as they were
    // before the read.
    girder.enabled = in.ReadInt();
    if (girder.enabled != 0) {
        in.Read(girder.spotBarSize, girder.stirrupBarSize, girder.stirrupSpacing, girder.capBar,
                girder.coverTopBottom, girder.coverLeftRight);
        girder.bars.Stirrup().Read(in);
        girder.bars.CapTie().Read(in);
    }
}

// Matches in either direction, but only against a whole segment between neighbouring points, not a
// part of one.
bool MatStep::HasSegment(const UcPoint& a, const UcPoint& b, double tolerance) const
{
    for (int i = 1; i < points.GetCount(); ++i) {
        const UcPoint& p = points[i - 1];
        const UcPoint& q = points[i];
        if ((IsSamePoint(p, a, tolerance) && IsSamePoint(q, b, tolerance)) ||
            (IsSamePoint(p, b, tolerance) && IsSamePoint(q, a, tolerance)))
            return true;
    }
    return false;
}

bool MatStep::ExtendBySegment(const UcPoint& a, const UcPoint& b, double tolerance)
{
    if (points.IsEmpty())
        return false;
    const UcPoint first = points[0];
    const UcPoint last = points[points.GetCount() - 1];
    // The start is tried before the end. A segment that closes the chain therefore goes in front:
    // A, B, C with segment C-A becomes C, A, B, C.
    if (IsSamePoint(a, first, tolerance))
        points.InsertAt(0, b);
    else if (IsSamePoint(b, first, tolerance))
        points.InsertAt(0, a);
    else if (IsSamePoint(a, last, tolerance))
        points.Add(b);
    else if (IsSamePoint(b, last, tolerance))
        points.Add(a);
    else
        return false;
    return true;
}

// The chain keeps its own direction, and the other line is reversed where the touching ends
// require it: A-B with A-C puts C, A ahead of A, B. Nothing changes when no ends meet.
bool MatStep::JoinPolyline(PointSpan other, double tolerance)
{
    if (points.IsEmpty() || other.empty())
        return false;
    const UcPoint& first = points[0];
    const UcPoint& last = points[points.GetCount() - 1];
    PointList joined;
    const auto append = [&joined](PointSpan part) {
        for (const UcPoint& p : part)
            joined.Add(p);
    };
    PointList reversed(other);
    ReversePointList(reversed);
    if (IsSamePoint(other.front(), first, tolerance)) {
        append(reversed);
        append(points);
    } else if (IsSamePoint(other.back(), first, tolerance)) {
        append(other);
        append(points);
    } else if (IsSamePoint(other.front(), last, tolerance)) {
        append(points);
        append(other);
    } else if (IsSamePoint(other.back(), last, tolerance)) {
        append(points);
        append(reversed);
    } else {
        return false;
    }
    // Replaced only now, because `first` and `last` refer into the old points up to here.
    points = std::move(joined);
    return true;
}

void MatStep::SetGirder(int flag, const StdSettingsDB& settings, const StepLevels& levels)
{
    girder.enabled = flag;
    // Runs after the flag is set, since it does nothing without a girder; switching off thus
    // leaves the bars untouched.
    UpdateGirderBars(settings, levels);
}

void MatStep::UpdateGirderBars(const StdSettingsDB& settings, const StepLevels& levels)
{
    if (!HasGirder())
        return;
    const int height = levels.stepHeight;
    const int c1 = girder.coverTopBottom;
    const int c2 = girder.coverLeftRight;
    // A leg is kept as twice the cover less the section's side, as the schedule keeps stirrups.
    SectionBarItem& stirrup = girder.bars.Stirrup();
    stirrup.letter = bar_letter::kMain;
    stirrup.shapeCode = settings.GetKindCodeValue(MemberKind::Girder, kGirderSizeKey, bar_letter::kMain);
    // With height 800, width 300 and both covers 40 the legs are 80 - 800 = -720 and 80 - 300 =
    // -220.
    stirrup.segments = {0, 2 * c1 - height, 2 * c2 - width};
    // Shapes outside these groups carry a fourth segment, kept at zero.
    if (!stirrup.IsShape4405Or4406() && !stirrup.IsShape3401Group())
        stirrup.segments.Add(0);
    SectionBarItem& capTie = girder.bars.CapTie();
    capTie.letter = bar_letter::kCap;
    capTie.shapeCode = settings.GetKindCodeValue(MemberKind::Girder, kGirderSizeKey, bar_letter::kCap);
    capTie.segments = {0, 2 * c2 - width, 0};
}

// Gives the first chain in array order that has the segment, or null. The pointer leads into the
// array, so do not hold it while chains are added or removed.
MatStep* MatStepArray::FindBySegment(const UcPoint& a, const UcPoint& b, double tolerance)
{
    const auto found =
        std::ranges::find_if(*this, [&](const MatStep& step) { return step.HasSegment(a, b, tolerance); });
    return found == end() ? nullptr : &*found;
}

MatStep& MatStepArray::AppendPolyline(PointSpan points, StepForm angle, int width)
{
    MatStep step;
    step.points = PointList(points);
    step.angle = angle;
    step.width = width;
    // Returns the stored step, not the local one, so the caller can go on to set what is not
    // passed here, such as the region numbers.
    return (*this)[Add(std::move(step))];
}

MatStep& MatStepArray::AppendSegment(const UcPoint& a, const UcPoint& b, StepForm angle, int width)
{
    const PointList points{a, b};
    return AppendPolyline(points, angle, width);
}

} // namespace kestrane
