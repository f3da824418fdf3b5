// The wall's faces in a horizontal-bar drawing, and the rules that fit its end code to the wall.
#include "geometry/dbl_line.h"
#include "geometry/rounding.h"
#include "schedule/wall_type.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_horz.h"

namespace kestrane {
namespace {

constexpr int kThicknessModule = 10;
constexpr int kClearLengthModule = 10;
/// A short wall between square ends: wrapped at its start, a U-bar over its end.
constexpr int kShortWallCode = 21;

bool IsDigitOneOf(int digit, std::initializer_list<WallEndKind> kinds)
{
    return std::ranges::any_of(kinds, [&](WallEndKind kind) { return digit == static_cast<int>(kind); });
}

} // namespace

// Reversing the direction alone would put face 2 on the right of face 1. Exchanging the faces as
// well keeps it on the left, which the end pieces and tags rely on.
void VyShopWallHorz::SetFaces(const UcDblLine& faces, bool reverse)
{
    face1 = faces.first;
    face2 = faces.second;
    if (reverse) {
        face1.Reverse();
        face2.Reverse();
        std::swap(face1, face2);
    }
}

// Taken between the faces at mid-length and rounded to the nearest 10, so a measured 198 counts as
// 200.
int VyShopWallHorz::GetWallThickness() const
{
    return RoundToModule(face1.GetMidDistanceTo(face2), kThicknessModule, RoundDirection::Nearest);
}

void VyShopWallHorz::UpdateLayerGap()
{
    // When either cover differs among the edited drawings there is no single value to subtract,
    // and the gap stays as it was. Otherwise a thickness of 200 with covers of 30 and 40 leaves
    // 130.
    if (cover1 != kDiffers && cover2 != kDiffers)
        layerGap = GetWallThickness() - cover2 - cover1;
}

// The faces must come first, because the layer gap and the end-code rules both measure them. The
// result is that of NormalizeEndCode.
int VyShopWallHorz::SetFacesAndNormalize(const UcDblLine& faces, bool reverse)
{
    SetFaces(faces, reverse);
    UpdateLayerGap();
    return NormalizeEndCode();
}

bool VyShopWallHorz::IsArcPolylineFace() const
{
    // One segment only, and curved: the z of a vertex holds the bulge of the segment that starts
    // there.
    return face1.IsPolyline() && face1.vertices.GetCount() == 2 && face1.vertices[0].z != 0;
}

// A polyline among the selected paths is enough, even if face 1 itself is straight.
bool VyShopWallHorz::HasPolylineFace() const
{
    return face1.IsPolyline() || std::ranges::any_of(selPaths, [](const TagRecord& path) {
               return path.pathKind == ShopPathKind::Polyline;
           });
}

// With a start length of 6000, an order length of 8000 and a lap of 500, a bar up to 6000 is one
// piece, up to 13500 it has one lap, and beyond that several.
void VyShopWallHorz::UpdateLengthClass(int length)
{
    // Hoops and hairpins count as having one lap whatever their length.
    if (IsHoopType() || HasHairpinEnd()) {
        lengthClass = kOneLap;
        return;
    }
    if (StartBendKind() != 0)
        length += startA;
    if (length <= startLength1)
        lengthClass = kOnePiece;
    else if (length <= orderLength1 + startLength1 - lap1)
        lengthClass = kOneLap;
    else
        lengthClass = kSeveralLaps;
}

// Covers come off before rounding down: 1000 less 30 and 35 is 935, which gives 930.
int VyShopWallHorz::GetClearLength() const
{
    const int length = RoundToInt(face1.GetLength()) - endCoverEnd - endCoverStart;
    return RoundToModule(length, kClearLengthModule, RoundDirection::Down);
}

// The first rule that applies decides, so their order matters. Returns 1 when a rule has settled
// the code, even if its value is unchanged, and 0 when the code may stand and no rule spoke.
int VyShopWallHorz::NormalizeEndCode()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (face1.IsPolyline()) {
        endCode = 0;
        return 1;
    }
    if (const MbWallRebar* entry = GetMemberRebar(); entry && entry->horzSameFaces == 0) {
        endCode = kDefaultEndCode;
        return 1;
    }
    const int start = GetStartDigit();
    const int end = GetEndDigit();
    // Without settings there is no length limit, and the wall is treated as a long one.
    if (settings && GetClearLength() <= settings->Get(WallOption::WallClosedHorzBarLength)) {
        UcDblLine faces;
        faces.SetFromFaces(face1, face2);
        // The closed form needs square ends. A skewed short wall only loses a wrapped start, and
        // any other code stays.
        if (!faces.IsEndSkewed())
            endCode = kShortWallCode;
        else if (start == static_cast<int>(WallEndKind::Wrapped))
            endCode = kDefaultEndCode;
        return 1;
    }
    const std::initializer_list<WallEndKind> closing = {WallEndKind::Wrapped, WallEndKind::Hairpin,
                                                        WallEndKind::Hoop};
    // Reached only by walls that are not short: these don't keep ends that close the bar around
    // both layers.
    if (endCode == kBothWrapped || IsDigitOneOf(start, closing) || IsDigitOneOf(end, closing) ||
        IsHoopType()) {
        endCode = kDefaultEndCode;
        return 1;
    }
    const bool followsNoCap = settings && settings->IsOn(WallOption::WallScheduleShowUBar);
    if ((dbBuildingId != kNotLinked && followsNoCap && endCode == 0) || endCode == kManual) {
        endCode = kDefaultEndCode;
        return 1;
    }
    return 0;
}

// Brings the end code in line with the number of layers. With force, the single-layer rules apply
// even if the record doesn't count as single-layer.
void VyShopWallHorz::ApplySingleLayer(bool force)
{
    if (!force && !IsSingleLayer()) {
        if (singleLayer == 0)
            return;
        // A result of 0 means that no rule chose a code, so the code left from the single layer
        // gives way to the default and the dimensions of both ends are renewed.
        if (NormalizeEndCode() == 0) {
            endCode = kDefaultEndCode;
            UpdateEndDims(wall_end::kBoth);
        }
        singleLayer = 0;
        return;
    }
    const int start = GetStartDigit();
    const int end = GetEndDigit();
    const std::initializer_list<WallEndKind> closing = {WallEndKind::Wrapped, WallEndKind::Hairpin};
    if (endCode == kBothWrapped || IsDigitOneOf(start, closing) || IsDigitOneOf(end, closing) ||
        IsHoopType()) {
        // One layer has no second face to wrap round to, so both ends become plain.
        endCode = 0;
    } else if (endCode != kManual) {
        const int cap = static_cast<int>(WallEndKind::UCap);
        // The start digit is the tens and the end digit the units. Only a U-cap is cleared, and
        // the digit of the other end survives.
        endCode = (start == cap ? 0 : start) * 10 + (end == cap ? 0 : end);
    }
    singleLayer = 1;
}

} // namespace kestrane
