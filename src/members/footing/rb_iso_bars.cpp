/*
 * Works out the chairs and shear bars of an isolated footing from its schedule type, its own bar
 * specs and the current settings. Heights start from one set of terms, the shear height with some
 * of them replaced. In plan, GetShearZone gives the rectangle that limits the shear bars, and
 * GetShearBarLines sends a ray from the column along each arm to that limit. AddShearBars turns
 * the same schedule data into cap and lower bars for the list. Without a footing or a type the
 * methods fall back to a default, zero or nothing.
 */
#include "members/footing/rb_iso.h"

#include "barlist/bar_list.h"
#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/crossings.h"
#include "geometry/curve.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "members/footing/footing_bar_rules.h"
#include "rebar/rebar.h"
#include "schedule/footing_type.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"

#include <cmath>
#include <unordered_set>

namespace kestrane {

namespace {

constexpr int kHeightModule = 10;
constexpr double kRayTolerance = 0.1;
// Ends are rounded to multiples of this before they are compared.
constexpr double kSameLineTolerance = 0.01;
constexpr int kArms = 4;

constexpr int kCapBarShape = kShapeTie90;
constexpr int kSingleLowerShape = kShapeU;
constexpr int kDoubleLowerShape = kShapeL;
constexpr int kHookedLowerShape = kShapeTie90And135;
constexpr int kTieHook90 = 90;
constexpr int kTieHook135 = 135;
/// The shear bars are those of footings in the mat's own grade table.
constexpr MemberKind kShearGradeKind = MemberKind::Mat;
constexpr BarKind kShearBarKind = static_cast<BarKind>(3);

/// The crossing of the ray with the outline nearest to its start.
std::optional<UcPoint> CutRay(const UcPoint& from, const UcPoint& to, PointSpan outline)
{
    std::optional<UcPoint> nearest;
    for (const UcPoint& p : GetPolylineIntersections(from, to, outline, kRayTolerance)) {
        if (!nearest || GetDistance(from, p) < GetDistance(from, *nearest))
            nearest = p;
    }
    return nearest;
}

/// Of the two ends in either order, rounded to the duplicate tolerance.
struct LineKey {
    std::array<long long, 4> ends{};

    // Putting the smaller end first makes the key independent of the drawing direction: (0, 0) to
    // (100, 0) and its reverse both give 0, 0, 10000, 0. The z is left out, as the lines are plan
    // lines.
    static LineKey Of(const UcPoint& a, const UcPoint& b)
    {
        const auto q = [](double v) { return std::llround(v / kSameLineTolerance); };
        std::array<long long, 2> p{q(a.x), q(a.y)};
        std::array<long long, 2> r{q(b.x), q(b.y)};
        if (r < p)
            std::swap(p, r);
        return {{p[0], p[1], r[0], r[1]}};
    }
    bool operator==(const LineKey&) const = default;
};

// Hashes the rounded ends that the equality compares, so equal keys have equal hashes, as the set
// requires.
struct LineKeyHash {
    std::size_t operator()(const LineKey& key) const
    {
        std::size_t h = 0;
        for (long long v : key.ends)
            h = h * 1000003u ^ std::hash<long long>()(v);
        return h;
    }
};

/// Writes the values that are not 0 from position 1 on.
void SetSegmentsUnlessZero(UcRebar& bar, std::initializer_list<int> values)
{
    int n = 1;
    for (int value : values) {
        if (value != 0)
            bar.SetSegment(n, value);
        // The position moves on for a zero too: 300, 0, 300 writes segments 1 and 3 and leaves
        // segment 2 as it was.
        ++n;
    }
}

} // namespace

int RbISO::GetBottomCover(const MatSite* mat) const
{
    // Without a footing there is no type or place to ask about piles, so the cover of the current
    // settings stands.
    const QoISO* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing)
        return FootingCovers::Current().bottom;
    return GetFootingBottomCover(footing->FindType(), mat, footing->GetMidPoint());
}

int RbISO::GetChairHeight(const MatSite* mat, QString* text, int givenHeight, bool roundDown) const
{
    const MbFootType* type = GetFootingType();
    if (!type)
        return 0;
    // A type is found only through the first footing, so GetMember(0) needs no test here.
    const QoISO& footing = *GetMember(0);
    const HeightTerms terms = GetChairTerms(footing.GetHeight(), type, chair, mat, footing.GetMidPoint());
    return ResolveChairHeight(terms, text, givenHeight, roundDown);
}

int RbISO::GetShearHeight(const MatSite* mat) const
{
    const MbFootType* type = GetFootingType();
    if (!type)
        return 0;
    const QoISO& footing = *GetMember(0);
    // The chair terms supply the footing height and whatever is not replaced below. The cover
    // becomes the plain bottom cover of the settings, even over piles, and the layers and the
    // allowance become those of the shear spec.
    HeightTerms terms = GetChairTerms(footing.GetHeight(), type, chair, mat, footing.GetMidPoint());
    terms.bottomCover = FootingCovers::Current().bottom;
    terms.topLayers = shear.topLayers;
    terms.bottomLayers = shear.bottomLayers;
    terms.allowance = shear.allowance;
    // A raw height of 687 becomes 680, so the bar does not outgrow its room.
    return RoundToModule(terms.Raw(), kHeightModule, RoundDirection::Down);
}

void RbISO::SetShopBarEnds(RbShopInfo& item) const
{
    const QoISO* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing)
        return;
    // The item tells which face it draws, and that face's end spec is applied.
    ApplyFootingBarEnds(item.IsTopFace() ? topEnd : bottomEnd, HookedEnds::AllButStraight, true,
                        footing->GetName(), item);
}

bool RbISO::FillChairBarItem(UcRebar& item) const
{
    const QoISO* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing)
        return false;
    FillFootingChairBar(chair, footing->GetName(), item);
    return true;
}

int RbISO::GetChairPositions(PointList& out) const
{
    const QoISO* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing)
        return 0;
    // In the footing's own axes.
    const auto grid =
        chair.GetGrid(footing->GetOutlinePoints(), {footing->GetMidPoint(), footing->GetAngle()});
    if (!grid)
        return 0;
    const PointList points = grid->GetPoints();
    // Points already in the list stay; the answer counts just those added here, unlike
    // GetShearBarLines, which answers the whole size.
    out.Append(points);
    return static_cast<int>(points.size());
}

PointList RbISO::GetShearZone() const
{
    const MbFootShearBars* bars = GetShearSchedule();
    if (!bars)
        return {};
    const QoISO& footing = *GetMember(0);
    const UcPoint c = footing.GetMidPoint();
    // Dividing by 2.0 keeps the half millimetre of an odd side: 1001 gives 500.5.
    const double a = bars->lx / 2.0;
    const double b = bars->ly / 2.0;
    // Laid out parallel to the axes round the footing's centre, with the first corner repeated to
    // close it, and turned only afterwards, so lx runs along the footing's own direction.
    PointList zone{{c.x - a, c.y - b, 0},
                   {c.x + a, c.y - b, 0},
                   {c.x + a, c.y + b, 0},
                   {c.x - a, c.y + b, 0},
                   {c.x - a, c.y - b, 0}};
    RotatePointList(zone, c, footing.GetAngle());
    return zone;
}

int RbISO::GetShearBarLines(const UcPoint& centre, PointSpan column, int side, UcCurveArray& out) const
{
    const MbFootShearBars* bars = GetShearSchedule();
    if (!bars)
        return static_cast<int>(out.size());
    const QoISO& footing = *GetMember(0);
    const PointList zone = GetShearZone();
    const Extents box = footing.GetExtents();
    // The diagonal of the footing's box, so that a ray from a column on the footing can pass the
    // zone's edge.
    const double reach = std::hypot(box.Width(), box.Height());
    // Seeded with the lines already in the list, so that calls for several columns into one list
    // draw a shared line once.
    std::unordered_set<LineKey, LineKeyHash> drawn;
    for (const UcCurve& line : out)
        drawn.insert(LineKey::Of(line.start, line.end));
    for (int arm = 0; arm < kArms; ++arm) {
        if (side != -1 && arm != side)
            continue;
        // Arms 0 and 2 run along the footing's angle and take sx and hx; arms 1 and 3 run across
        // it and take sy and hy.
        const bool even = arm % 2 == 0;
        const int spacing = even ? bars->sx : bars->sy;
        const double length = even ? bars->hx : bars->hy;
        const double angle = footing.GetAngle() + arm * kHalfPi;
        const UcPoint far = GetPolarPoint(centre, angle, reach);
        const auto e = CutRay(centre, far, column);
        const auto f = CutRay(centre, far, zone);
        // An arm is skipped when its ray misses the column or the zone, or when the schedule gives
        // no usable spacing.
        if (!e || !f || spacing <= 0)
            continue;
        // From the column face to the edge of the zone. The first bar stands half a spacing out,
        // so the length left for counting is shorter by that half.
        const double t = GetDistance(*e, *f);
        const int n = GetBarCountBetween(t - spacing / 2.0, spacing, true, false);
        for (int j = 0; j < n; ++j) {
            // With a spacing of 200 the bars stand 100, 300, 500 and so on from the column face.
            const UcPoint middle = GetPolarPoint(*e, angle, j * spacing + spacing / 2.0);
            // The line crosses the arm at a right angle, half its length to each side: 600 gives
            // 300 and 300.
            const UcPoint a = GetPolarPoint(middle, angle - kHalfPi, length / 2);
            const UcPoint b = GetPolarPoint(middle, angle + kHalfPi, length / 2);
            if (drawn.insert(LineKey::Of(a, b)).second)
                out.push_back(UcCurve(a, b));
        }
    }
    return static_cast<int>(out.size());
}

void RbISO::AddShearBars(const MatSite* mat, ShearDirection direction, int count, UcBarList& list) const
{
    const MbFootShearBars* bars = GetShearSchedule();
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!bars || !settings)
        return;
    const QoISO& footing = *GetMember(0);
    UcBarSize size(0, bars->diameter, 0);
    // The grade comes from the mat's table, though the bar's head below names the isolated
    // footing.
    settings->AssignSteelGrade(size, kShearGradeKind, 0);
    const int length = direction == ShearDirection::Along ? bars->hx : bars->hy;
    const int hook90 = settings->GetTieHookLength(bars->diameter, kTieHook90);

    UcRebar cap(UcBarHead{MemberKind::IsolatedFooting, kShearBarKind, 0, UBarMode::Ordinary}, size,
                kCapBarShape, count);
    QString name = footing.GetName() + QStringLiteral("전단보강");
    name.remove(u';');
    cap.SetMemberName(name.isEmpty() ? QStringLiteral(" ") : name);
    // The leg is either a length or one of two codes, which the settings turn into a hook or a lap
    // length; the lap also depends on the footing's Fck.
    int capLeg = shear.capLegA;
    if (capLeg == static_cast<int>(ShearLegCode::TieHook90))
        capLeg = hook90;
    else if (capLeg == static_cast<int>(ShearLegCode::LapLength))
        capLeg = settings->GetBarLapLength(kShearGradeKind, size, footing.GetFck());
    // A base of 0 takes the schedule length: leg 300, base 0 and hx 600 give segments 300, 600,
    // 300.
    SetSegmentsUnlessZero(cap, {capLeg, shear.capBaseB != 0 ? shear.capBaseB : length, capLeg});
    list.AddRebar(cap, MergeMode::Like);

    const int height = shear.lowerHeight != 0 ? shear.lowerHeight : GetShearHeight(mat);
    // Used by the two double types: 0 takes the schedule length, a value from the standard-hook
    // code upwards the 90-degree hook, and a smaller one is the length itself.
    const int legA = shear.lowerLegA == 0                                            ? length
                     : shear.lowerLegA >= static_cast<int>(BarEndCode::StandardHook) ? hook90
                                                                                     : shear.lowerLegA;
    // The copy brings along the head, the size with its grade, and the member name.
    UcRebar lower = cap;
    switch (static_cast<ShearBarType>(shear.type)) {
    case ShearBarType::Single:
        lower.shapeCode = kSingleLowerShape;
        SetSegmentsUnlessZero(lower, {height, shear.lowerLegA != 0 ? shear.lowerLegA : length});
        break;
    case ShearBarType::Double:
        lower.shapeCode = kDoubleLowerShape;
        // Two lower bars go with each cap bar, so a count of 10 gives 20.
        lower.count = 2 * count;
        SetSegmentsUnlessZero(lower, {legA, height});
        break;
    case ShearBarType::DoubleHooked:
        lower.shapeCode = kHookedLowerShape;
        lower.count = 2 * count;
        SetSegmentsUnlessZero(lower, {legA, height,
                                      shear.lowerHookC != 0
                                          ? shear.lowerHookC
                                          : settings->GetTieHookLength(bars->diameter, kTieHook135)});
        break;
    default:
        // For another type value the list gets just the cap bar, added above.
        return;
    }
    list.AddRebar(lower, MergeMode::Like);
}

} // namespace kestrane
