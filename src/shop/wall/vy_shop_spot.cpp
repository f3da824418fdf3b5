/*
 * Holds the values of one group of spot bars and keeps its two layers, the main bar and the
 * alternate bar, in step with the floor and the wall options. Defaults and floor changes first
 * store bars, covers, storey height and fck, and then let SetShape work out a layer's shape from
 * them through ShapeInputs, so that order matters. The sign of the alternate diameter is that
 * layer's on/off switch. Sizes and shapes are reached through virtual accessors, so the shape code
 * also serves objects that add layers.
 */
#include "shop/wall/vy_shop_spot.h"

#include "shop/wall/wall_shop_settings.h"

#include "base/floor_code.h"
#include "geometry/dbl_line.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {
namespace {

constexpr int kMainBarDiameter = 16;
constexpr int kAltBarDiameter = 19;
// The least diameter that SetAltBarOn gives the alternate bar, so that a stored 0 can still be
// switched on.
constexpr int kSmallestAltDiameter = 10;
constexpr int kThicknessStep = 10;
constexpr int kLayerCount = 4;

int NearestDiameter(int value)
{
    return GetBarTable().GetNearestDiameter(value);
}

/// A mark without its hiding "*", as the member list knows it.
QString PlainMark(const QString& mark)
{
    QString text = mark.trimmed();
    if (text.startsWith(kHiddenTextPrefix))
        text.remove(0, 1);
    // A blank may follow the star: "* W1" is " W1" once the star is gone, and the list is searched
    // for "W1".
    return text.trimmed();
}

} // namespace

VyShopSpot::VyShopSpot()
{
    // Virtual calls made during construction reach this class's own versions, so a derived object
    // has to set up the shapes of its added layers itself.
    SetDefaults();
}

VyShopSpot::~VyShopSpot() = default;

int VyShopSpot::GetMaxDiameter() const
{
    return IsAltBarOn() ? std::max(bar.diameter, altBar.diameter) : bar.diameter;
}

UcBarSize VyShopSpot::GetBarSize(int layer) const
{
    return layer == 0 ? bar : altBar;
}

SpotShape* VyShopSpot::GetShape(int layer)
{
    return layer == 0 ? &shape : &altShape;
}

int VyShopSpot::GetSpacing(int) const
{
    // Any value but 0 means by count, so a piece marked kSingleBarPiece also answers -1.
    return byCount != 0 ? -1 : spacing;
}

int VyShopSpot::GetBarCount(int) const
{
    return barCount;
}

void VyShopSpot::SetBarCount(int, int n)
{
    // One count serves every layer here: setting it for the alternate layer replaces the main
    // bar's.
    barCount = n;
}

int VyShopSpot::GetAltLayout(int layer) const
{
    if (layer % 2 == 0)
        return 0;
    // A differing altPaired, -999, counts as unpaired and gives 1.
    return altPaired > 0 ? 2 : 1;
}

bool VyShopSpot::UsesDiameter(int diameter) const
{
    return diameter == bar.diameter || (IsAltBarOn() && diameter == altBar.diameter);
}

int VyShopSpot::GetWallThickness(bool net) const
{
    // An empty second face has both ends at the origin.
    if (IsSamePoint(face2.start, face2.end))
        return 0;
    // Rounds in steps of 10: a distance of 197.6 becomes 19.76, then 20, then 200. With a cover of
    // 35 the net thickness is 130.
    const double distance = face1.GetMidDistanceTo(face2) / kThicknessStep;
    const int thickness = static_cast<int>(std::round(distance)) * kThicknessStep;
    if (!net)
        return thickness;
    // The differing mark must not enter the subtraction: 200 with a cover of -999 would come out
    // as 2198.
    return cover == kSpotValueDiffers ? kSpotValueDiffers : thickness - 2 * cover;
}

const MbWallType* VyShopSpot::GetMemberType() const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return nullptr;
    const MemberSchedules& schedules = GetSchedules(*settings);
    const QString plain = PlainMark(mark);
    if (memberKind == kWallMemberKind)
        return schedules.walls.FindMark(plain);
    if (memberKind == kSecondWallKind) {
        // The second wall list has precedence; the ordinary list answers only for a mark that it
        // lacks.
        const MbWallType* own = schedules.outerWalls.FindMark(plain);
        return own ? own : schedules.walls.FindMark(plain);
    }
    return nullptr;
}

void VyShopSpot::DrawCrossingBarsForTag(UcEnt*, int) {}

void VyShopSpot::SetDefaults()
{
    floor = 1;
    storeyHeight = 3000;
    fck = 24;
    bar = UcBarSize(kGradeSD400, NearestDiameter(kMainBarDiameter));
    altBar = UcBarSize(kGradeSD400, -NearestDiameter(kAltBarDiameter));
    barCount = 10;
    spacing = 200;
    scale = 100;
    dotSize = 20;
    tagMark = GetWallOption(WallOption::WallVertBarUpperFloorOn);
    shortTag = 0;
    tagShape = 2;
    tagMemberName = 1;
    side = 1;
    byCount = 0;
    memberKind = kWallMemberKind;
    altPaired = 0;
    // Covers, floor, storey height and fck have to stand before the shapes are set, because
    // SetShape passes them on through ShapeInputs.
    SetCoverDefaults();
    SetShape(0, 1, kWallMemberKind);
    SetShape(1, 1, kWallMemberKind);
    const StdSettingsDB& settings = GetWallShopSettings();
    settings.NormalizeBarSize(bar, MemberKind::Wall, floor);
    settings.NormalizeBarSize(altBar, MemberKind::Wall, floor);
    startHasGroup = endHasGroup = 0;
    startGroupGap = endGroupGap = gapBeforeGroup = gapAfterGroup = 0;
    lapAdd = shortBarAdjust = endBend = altColor = 0;
    tagVersion = layerCounter = 0;
    tagLayoutMode = 1;
    keepTagLayout = 1;
    tagGroupOn = 1;
    // Makes the sign negative again after the normalising above, so the alternate layer starts
    // switched off.
    altBar.diameter = -std::abs(altBar.diameter);
}

void VyShopSpot::SetCoverDefaults()
{
    const CoverTable& covers = GetWallShopSettings().covers;
    cover = covers[Cover::WallS1];
    endGapStart = endGapEnd = covers[Cover::WallS2];
}

void VyShopSpot::SetAltBarOn(bool on)
{
    // Working on the magnitude lets the size survive switching: 19 goes off as -19 and comes back
    // as 19.
    const int magnitude = std::max(std::abs(altBar.diameter), NearestDiameter(kSmallestAltDiameter));
    altBar.diameter = on ? magnitude : -magnitude;
}

void VyShopSpot::SetFace1(const UcCurve& curve)
{
    face1 = curve;
    face2.vertices.RemoveAll();
}

void VyShopSpot::SetFaces(const UcDblLine& faces)
{
    face1 = faces.first;
    face2 = faces.second;
    side = -1;
}

void VyShopSpot::SetFloorData()
{
    storeyHeight = GetWallShopStoreyHeight(floor);
    fck = GetWallShopSettings().GetFck(floor, MemberKind::Wall);
    // Comes last, since a shape replaced here takes its lengths from the storey height and fck
    // just stored.
    AdjustShapesForFloor();
}

void VyShopSpot::AdjustShapeForFloor(int layer)
{
    using T = SpotShapeType;
    const SpotShape* current = GetShape(layer);
    if (!current)
        return;
    const int type = current->type;
    const bool foundation = floor == kFoundationFloor;
    const bool top = IsTopFloor(floor);
    int wanted = type;
    // A differing type is settled by the floor alone. The later branches replace a type that does
    // not suit the floor: a top hook on a middle floor becomes straight, and a straight bar on the
    // foundation becomes a footing dowel.
    if (type == kSpotValueDiffers)
        wanted = foundation ? static_cast<int>(T::FootingDowel)
                 : top      ? static_cast<int>(T::TopHook)
                            : static_cast<int>(T::Straight);
    else if (foundation && !IsFoundationShapeType(type))
        wanted = static_cast<int>(T::FootingDowel);
    else if (!foundation && IsFoundationShapeType(type))
        wanted = static_cast<int>(T::Straight);
    else if (top && type != static_cast<int>(T::TopHook))
        wanted = static_cast<int>(T::TopHook);
    else if (!top && type == static_cast<int>(T::TopHook))
        wanted = static_cast<int>(T::Straight);
    // A type that already suits the floor is not set again, so its shape stays untouched.
    if (wanted != type)
        SetShape(layer, wanted, kWallMemberKind);
}

void VyShopSpot::AdjustShapesForFloor()
{
    // In this class layers 1 to 3 all lead to altShape. Objects with more layers answer through
    // their own GetShape, and a null shape is skipped.
    for (int layer = 0; layer < kLayerCount; ++layer)
        AdjustShapeForFloor(layer);
}

SpotShapeInputs VyShopSpot::ShapeInputs(int kind) const
{
    // Filled by position, so the order must follow the members of SpotShapeInputs. The thickness
    // is 0 while there is no second face.
    return {kind,
            fck,
            GetWallOption(WallOption::WallOption11),
            GetWallOption(WallOption::WallVertBarBottomClearance),
            storeyHeight,
            GetWallThickness(true)};
}

int VyShopSpot::SetShape(int layer, int type, int kind)
{
    SpotShape* target = GetShape(layer);
    const UcBarSize size = GetBarSize(layer);
    // Without one definite diameter no shape can be worked out, so the current type is returned
    // unchanged, or 0 when the layer has no shape.
    if (!target || size.diameter == kSpotValueDiffers)
        return target ? target->type : 0;
    return target->SetType(type, size, ShapeInputs(kind));
}

void VyShopSpot::ResetJointCodes(int layer)
{
    SpotShape* target = GetShape(layer);
    if (!target)
        return;
    if (HasCouplerCode(target->jointCode))
        target->jointCode = GetDefaultJointCode(target->type);
    SetShape(layer, kRefreshShapeType, kWallMemberKind);
    if (layer == 0) {
        GetShape(1)->jointCode = target->jointCode;
        // The main layer passes its joint code on and then has layer 1 go through the same steps;
        // the recursion ends there because only layer 0 calls further.
        ResetJointCodes(1);
    }
}

} // namespace kestrane
