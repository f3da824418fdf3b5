/*
 * Holds the bars of a wall's vertical reinforcement for two faces, each with a main and an
 * alternate bar, and fills them from the member schedule. The four layers share one numbering, by
 * which bar size, shape, spacing and count are looked up. `LoadFromSchedule` takes sizes, spacings
 * and count for the current floor, then resets each layer's shape and, where the faces are
 * swapped, exchanges them last. An alternate bar that is off keeps its size as a negative
 * diameter, so code that reads a diameter first checks whether that bar is on. The floor
 * comparisons at the end load a scratch wall for the other floor and compare the two.
 */
#include "shop/wall/vy_shop_wall_vert.h"

#include "shop/wall/wall_shop_settings.h"

#include "base/floor_code.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr int kMainBarDiameter = 16;
constexpr int kAltBarDiameter = 19;
constexpr int kSmallestAltDiameter = 10;
constexpr int kDefaultGroupGap = 100;
// Layers 0 and 1 are the main and alternate bar of the first face, 2 and 3 those of the outer
// face. An odd layer is thus an alternate, and `layer + 1` of an even one is its partner.
constexpr int kLayerCount = 4;
/// A wall type of one layer of bars.
constexpr int kSingleLayerType = 10;
/// The spacing given to a wall laid by count, which then shows no spacing of its own.
constexpr int kCountedWallSpacing = 200;
/// For `ResetShape`: keep each layer's type and refill its lengths, without the girder depth above.
constexpr int kRefillShapeType = -5;
/// The graded form in which a diameter arrives from the member list.
constexpr int kScheduleGrade = 30;

int NearestDiameter(int value)
{
    return GetBarTable().GetNearestDiameter(value);
}

// Also takes the negative diameter of an alternate bar that is off; the sign is handed on
// unchanged to the grade assignment.
UcBarSize GradedBar(int diameter, int onFloor)
{
    UcBarSize size(kScheduleGrade, diameter);
    GetWallShopSettings().AssignSteelGrade(size, MemberKind::Wall, onFloor);
    size.spare = 0;
    return size;
}

} // namespace

VyShopWallVert::VyShopWallVert()
{
    SetDefaults();
    takeMarker = 1;
    addedBarModeOne = 0;
}

VyShopWallVert::~VyShopWallVert() = default;

// Layers that are not in use are left out: an alternate that is off, and the outer face while it
// equals the first.
int VyShopWallVert::GetMaxDiameter() const
{
    int largest = bar.diameter;
    if (IsAltBarOn())
        largest = std::max(largest, altBar.diameter);
    if (!sameFaces) {
        largest = std::max(largest, outerBar.diameter);
        if (IsOuterAltBarOn())
            largest = std::max(largest, outerAltBar.diameter);
    }
    return largest;
}

UcBarSize VyShopWallVert::GetBarSize(int layer) const
{
    switch (layer) {
    case 0:
        return bar;
    case 1:
        return altBar;
    case 2:
        return outerBar;
    default:
        return outerAltBar;
    }
}

// Callers keep to 0 to 3. Outside that range this falls back to the first face's main shape,
// whereas `GetBarSize` falls back to the outer alternate.
SpotShape* VyShopWallVert::GetShape(int layer)
{
    switch (layer) {
    case 1:
        return &altShape;
    case 2:
        return &outerShape;
    case 3:
        return &outerAltShape;
    default:
        return &shape;
    }
}

// Answers -1 for a wall laid by count, so a caller must test for it before dividing by or stepping
// with the result.
int VyShopWallVert::GetSpacing(int layer) const
{
    if (byCount != 0)
        return -1;
    return layer == 2 || layer == 3 ? outerSpacing : spacing;
}

// A main bar and its alternate share one count per face, so `SetBarCount` on layer 1 also changes
// layer 0.
int VyShopWallVert::GetBarCount(int layer) const
{
    return layer > 1 ? outerBarCount : barCount;
}

void VyShopWallVert::SetBarCount(int layer, int n)
{
    (layer > 1 ? outerBarCount : barCount) = n;
}

int VyShopWallVert::GetAltLayout(int layer) const
{
    if (layer < 2)
        return VyShopSpot::GetAltLayout(layer);
    if (layer == 2)
        return 0;
    return outerAltPaired ? 2 : 1;
}

bool VyShopWallVert::UsesDiameter(int diameter) const
{
    return diameter == bar.diameter || (IsAltBarOn() && diameter == altBar.diameter) ||
           diameter == outerBar.diameter || (IsOuterAltBarOn() && diameter == outerAltBar.diameter);
}

void VyShopWallVert::SetDefaults()
{
    VyShopSpot::SetDefaults();
    outerBar = UcBarSize(kGradeSD400, NearestDiameter(kMainBarDiameter));
    outerAltBar = UcBarSize(kGradeSD400, -NearestDiameter(kAltBarDiameter));
    outerSpacing = 200;
    outerBarCount = 10;
    startGroupGap = endGroupGap = kDefaultGroupGap;
    sharedTag = 1;
    swapFaces = scheduleBuildingId = outerAltPaired = singleWall = 0;
    countWithAddedBars = 1;
    SetCoverDefaults();
    outerShape = SpotShape{0, 0, 0, 0, 0, 0, 0, 0, 0};
    outerAltShape = outerShape;
    SetShape(2, 1, kWallMemberKind);
    SetShape(3, 1, kWallMemberKind);
    const StdSettingsDB& settings = GetWallShopSettings();
    settings.NormalizeBarSize(outerBar, MemberKind::Wall, floor);
    settings.NormalizeBarSize(outerAltBar, MemberKind::Wall, floor);
    sameFaces = 1;
    // Done after normalising, so that the outer alternate starts switched off whatever sign the
    // normalised size has.
    outerAltBar.diameter = -std::abs(outerAltBar.diameter);
}

// Only the sign switches the bar, so turning it off and on again gives the same size back: 19
// becomes -19, then 19. The lower bound matters for a diameter of 0, which has no sign to flip and
// would stay off.
void VyShopWallVert::SetOuterAltBarOn(bool on)
{
    const int magnitude = std::max(std::abs(outerAltBar.diameter), NearestDiameter(kSmallestAltDiameter));
    outerAltBar.diameter = on ? magnitude : -magnitude;
}

// A linked wall follows its schedule type and ignores `singleWall`; when the type is not found it
// counts as two layers.
bool VyShopWallVert::IsSingleWall() const
{
    if (scheduleBuildingId == 0)
        return singleWall > 0;
    const MbWallType* type = GetMemberType();
    return type && type->layerKind == kSingleLayerType;
}

const MbWallRebar* VyShopWallVert::GetScheduleRebar() const
{
    return FindScheduleRebar(floor);
}

bool VyShopWallVert::IsScheduleByCount() const
{
    const MbWallRebar* entry = GetScheduleRebar();
    return entry && entry->vertCount > 0;
}

void VyShopWallVert::SaveShapeDefaults() const
{
    SaveShapeDefault(shape);
    if (IsAltBarOn())
        SaveShapeDefault(altShape);
    if (!sameFaces) {
        SaveShapeDefault(outerShape);
        if (IsOuterAltBarOn())
            SaveShapeDefault(outerAltShape);
    }
}

// `swapFaces` reverses which face has the wall's own kind. Unswapped, layers 2 and 3 take
// `memberKind`; with it set, layers 0 and 1 do.
int VyShopWallVert::GetLayerKind(int layer) const
{
    const bool outer = (layer >= 2) != (swapFaces != 0);
    return outer ? memberKind : kWallMemberKind;
}

// A main layer passes the type on to its alternate, while an alternate changes alone. If the bar
// size differs within a multiple selection no lengths can be computed, so they are marked as
// differing and only the type is set.
void VyShopWallVert::SetLayerShapeType(int layer, int type)
{
    const UcBarSize size = GetBarSize(layer);
    const bool mixed = size.grade == kSpotValueDiffers || size.diameter == kSpotValueDiffers;
    const auto set = [&](int target) {
        SpotShape& own = *GetShape(target);
        if (mixed) {
            own.tl = own.bl = own.sl = own.sd = own.td = own.bd = kSpotValueDiffers;
            own.type = type;
        } else {
            ResetShape(target, type, GetLayerKind(target));
        }
    };
    set(layer);
    if (layer % 2 == 0)
        set(layer + 1);
}

// Refreshes one layer, or for a main layer the whole face, whose alternate and spacing are then
// decided again from the schedule. A coupler joint first goes back to the default of the shape's
// type.
void VyShopWallVert::ResetFaceShapes(int layer)
{
    const auto resetOne = [this](int target) {
        SpotShape& own = *GetShape(target);
        if (HasCouplerCode(own.jointCode))
            own.jointCode = GetDefaultJointCode(own.type);
        ResetShape(target, kRefreshShapeType, GetLayerKind(target));
    };
    resetOne(layer);
    if (layer % 2 == 1)
        return;

    const MbWallRebar* entry = scheduleBuildingId != 0 ? GetScheduleRebar() : nullptr;
    if (entry) {
        const bool outer = layer == 2;
        const int dia1 = outer ? entry->vertOuterDia : entry->vertInnerDia;
        const int dia2 = outer ? entry->vertOuterDia2 : entry->vertInnerDia2;
        const int entrySpacing = outer ? entry->vertOuterSpacing : entry->vertInnerSpacing;
        // Read after the main layer's reset, so the test below sees the joint the layer has now,
        // not the one it came in with.
        const int code = GetShape(layer)->jointCode;
        const bool joined = HasCouplerCode(code) || code == kPressureWeldJoint;
        const bool endFloor = floor == kFoundationFloor || IsTopFloor(floor);
        bool altOn = false;
        int faceSpacing = entrySpacing;
        // Coupled or pressure-welded bars on the foundation or top floor get an alternate layer
        // even where the schedule has a single diameter. The spacing belongs to each layer, so it
        // doubles: a scheduled 150 becomes 300 for the main bars and 300 for the alternates.
        if (joined && endFloor) {
            altOn = true;
            faceSpacing = 2 * entrySpacing;
        } else {
            altOn = dia2 > 0 && dia2 != dia1;
            if (altOn)
                faceSpacing *= 2;
        }
        if (outer) {
            SetOuterAltBarOn(altOn);
            outerSpacing = faceSpacing;
        } else {
            SetAltBarOn(altOn);
            spacing = faceSpacing;
        }
    }
    // The alternate takes over the main bar's joint before its own reset, because that reset works
    // from the joint code it finds.
    GetShape(layer + 1)->jointCode = GetShape(layer)->jointCode;
    resetOne(layer + 1);
}

// Bars and spacings change places, but shapes are reset instead, since their kind depends on the
// face. `swapFaces` is read through `GetLayerKind` and not changed here, so it must already have
// its new value.
void VyShopWallVert::SwapFaceSpecs()
{
    std::swap(bar, outerBar);
    std::swap(altBar, outerAltBar);
    std::swap(spacing, outerSpacing);
    for (int layer = 0; layer < kLayerCount; ++layer)
        ResetShape(layer, kResetShapeType, GetLayerKind(layer));
    AdjustShapesForFloor();
    bar.spare = altBar.spare = outerBar.spare = outerAltBar.spare = 0;
}

// Answers 0 when there is no link or no entry for the floor, leaving the object untouched; 1 when
// loaded with the main diameter unchanged; 2 when that diameter changed, compared after any face
// swap.
int VyShopWallVert::LoadFromSchedule(bool upperBeam)
{
    const MbWallType* type = scheduleBuildingId != 0 ? GetMemberType() : nullptr;
    const MbWallRebar* entry = type ? type->FindRebarForFloor(floor, true) : nullptr;
    if (!entry)
        return 0;
    const int previousDiameter = bar.diameter;
    sameFaces = entry->IsVertUniform() ? 1 : 0;
    sharedTag = 1;

    const auto faceBars = [&](int dia1, int dia2, UcBarSize& main, UcBarSize& alternate) {
        main = GradedBar(dia1, floor);
        // Without a second diameter the alternate gets the main one negated: it is off, but has a
        // size ready for when it is switched on.
        alternate = dia2 != 0 ? GradedBar(dia2, floor) : GradedBar(-dia1, floor);
    };
    // A uniform entry may leave the outer values at 0; the inner ones then stand for both faces.
    const int outerDia = sameFaces && entry->vertOuterDia == 0 ? entry->vertInnerDia : entry->vertOuterDia;
    const int outerDia2 = sameFaces && entry->vertOuterDia == 0 ? entry->vertInnerDia2 : entry->vertOuterDia2;
    faceBars(entry->vertInnerDia, entry->vertInnerDia2, bar, altBar);
    faceBars(outerDia, outerDia2, outerBar, outerAltBar);
    spacing = entry->vertInnerSpacing;
    outerSpacing =
        sameFaces && entry->vertOuterSpacing == 0 ? entry->vertInnerSpacing : entry->vertOuterSpacing;

    const bool innerAlt = entry->vertInnerDia2 >= 1 && entry->vertInnerDia2 != entry->vertInnerDia;
    SetAltBarOn(innerAlt);
    // With an alternate the spacing applies to each layer and doubles. Equal faces double the
    // outer spacing here, and the outer branch below skips them, so 150 becomes 300 on both faces
    // and not 600 on the outer.
    if (innerAlt) {
        spacing *= 2;
        if (sameFaces)
            outerSpacing *= 2;
    }
    const bool outerAlt = outerDia2 >= 1 && outerDia2 != outerDia;
    SetOuterAltBarOn(outerAlt);
    if (outerAlt && !sameFaces)
        outerSpacing *= 2;

    fck = GetWallShopSettings().GetFck(floor, MemberKind::Wall);
    const bool single = type->layerKind == kSingleLayerType;
    // The schedule counts the bars of both faces together: 20 bars give 10 per face, or all 20 in
    // a wall of one layer.
    barCount = single ? entry->vertCount : entry->vertCount / 2;
    if (barCount > 0)
        spacing = kCountedWallSpacing;
    bar.spare = altBar.spare = outerBar.spare = outerAltBar.spare = 0;
    // A flag: the count itself is `barCount`.
    byCount = entry->vertCount >= 1 ? 1 : 0;
    SetGroupGaps();
    for (int layer = 0; layer < kLayerCount; ++layer)
        ResetShape(layer, upperBeam ? kResetShapeType : kRefillShapeType, GetLayerKind(layer));
    AdjustShapesForFloor();
    singleWall = single ? 1 : 0;
    // Must come last: everything above fills the layers in the schedule's own order of faces.
    if (swapFaces)
        SwapFaceSpecs();
    return bar.diameter == previousDiameter ? 1 : 2;
}

// Restores the full scheduled count, which `SubtractCrossingBarsFromCount` reduces in place. It
// relies on `singleWall` as `LoadFromSchedule` left it.
void VyShopWallVert::ResetCountFromSchedule()
{
    const MbWallRebar* entry = scheduleBuildingId != 0 ? GetScheduleRebar() : nullptr;
    if (byCount != 1 || !entry)
        return;
    barCount = singleWall ? entry->vertCount : entry->vertCount / 2;
}

// Takes off the bars that crossing groups already place along face 1. Each call subtracts again,
// so the count has to be fresh from the schedule beforehand: 10 bars with 2 crossing positions
// leave 8, and a second call would leave 6.
void VyShopWallVert::SubtractCrossingBarsFromCount()
{
    if (byCount != 1 || scheduleBuildingId == 0 || !countWithAddedBars)
        return;
    for (const PointList& dots : crossingDots) {
        PointList positions;
        CollectGroupDots(dots, face1.start, face1.end, positions, false);
        barCount -= positions.GetCount();
    }
}

// Answers 1 when the other floor's schedule gives different bars, 0 when it gives the same. With
// `ignoreShapes`, differences in shape, storey height and concrete strength do not count.
int VyShopWallVert::DiffersOnFloor(int otherFloor, bool ignoreShapes) const
{
    if (otherFloor == floor)
        return 0;
    // The load overwrites bars, spacings and shapes, so it runs on a scratch copy and this wall
    // stays as it is.
    VyShopWallVert other;
    MergeInto(other, true);
    other.face1 = face1;
    other.face2 = face2;
    other.floor = otherFloor;
    other.SetFloorData();
    other.LoadFromSchedule(true);

    const auto sameCount = [&](int layer) {
        return byCount == 1 ? GetBarCount(layer) == other.GetBarCount(layer)
                            : (layer < 2 ? spacing == other.spacing : outerSpacing == other.outerSpacing);
    };
    bool same = bar == other.bar && byCount == other.byCount && IsAltBarOn() == other.IsAltBarOn() &&
                IsOuterAltBarOn() == other.IsOuterAltBarOn() && sameFaces == other.sameFaces && sameCount(0);
    if (same && !sameFaces)
        same = sameCount(2) && outerBar == other.outerBar;
    // Alternate sizes are compared only while on, since one that is off may hold a leftover size
    // that is not drawn.
    if (same && IsAltBarOn())
        same = altBar == other.altBar;
    if (same && !sameFaces && IsOuterAltBarOn())
        same = outerAltBar == other.outerAltBar;
    if (!same)
        return 1;
    if (ignoreShapes)
        return 0;
    same = shape == other.shape && (sameFaces || outerShape == other.outerShape) &&
           storeyHeight == other.storeyHeight && fck == other.fck;
    return same ? 0 : 1;
}

int WallVBarDiffersBetweenFloors(const QString& mark, int floorA, int floorB)
{
    VyShopWallVert wall;
    wall.mark = mark;
    const MbWallType* type = wall.GetMemberType();
    // Both floors need an entry. Otherwise a load would change nothing, and default values would
    // enter the comparison.
    if (!type || !type->FindRebarForFloor(floorA, true) || !type->FindRebarForFloor(floorB, true))
        return 0;
    wall.floor = floorA;
    // Any value but 0 serves here: `LoadFromSchedule` only tests whether the wall is linked.
    wall.scheduleBuildingId = 1;
    wall.SetFloorData();
    wall.LoadFromSchedule(true);
    return wall.DiffersOnFloor(floorB, true);
}

} // namespace kestrane
