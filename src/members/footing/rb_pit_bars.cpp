/*
 * Computes the lengths, counts and positions of a pit's bars from the first pit, its type and the
 * current covers. Each length starts from a concrete dimension, loses the covers and, for the
 * heights, the bar layers too, and is rounded down to 10. The chair bar builds on the chair
 * height, the chair positions on the pit's floor outline, and the wall bar height on the mat's
 * type at the pit.
 */
#include "members/footing/rb_pit.h"

#include "base/floor_code.h"
#include "geometry/bar_count.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "geometry/rounding.h"
#include "members/footing/footing_bar_rules.h"
#include "members/footing/mat_site.h"
#include "rebar/rebar.h"
#include "schedule/footing_type.h"
#include "schedule/pit_type.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kHeightModule = 10;
constexpr double kAreaTolerance = 0.1;
/// A chair this near the inner outline still stands on the floor.
constexpr double kFloorTolerance = 1.0;
/// The mat's top bars where no area says.
constexpr int kDefaultMatTopBar = 19;
constexpr double kLengthOffset = 0.05;
/// The chairs' grade is that of the mat's bars.
constexpr MemberKind kChairGradeKind = MemberKind::Mat;

int RoundDown10(int length)
{
    // Rounding down keeps a bar from outgrowing the room between its covers: 178 becomes 170, and
    // 170 stays.
    return RoundToModule(length, kHeightModule, RoundDirection::Down);
}

} // namespace

const MbFootType* RbPIT::GetMatTopBarType() const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return nullptr;
    const UcPoint inner = pit->boundary.GetInnerPoint(true);
    const MatSite* mat = matLink ? matLink : FindOnlyMatCrossing(kFoundationFloor, pit->boundary.points);
    return mat ? mat->FindRebarAreaAt(inner, kAreaTolerance) : nullptr;
}

int RbPIT::GetChairHeight(QString* text) const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    const MbPitType* type = GetPitType();
    if (!pit || !type)
        return 0;
    const FootingCovers covers = FootingCovers::Current();
    // The terms are positional: thickness, top cover, bottom cover, then bar size and layers for
    // the top and for the bottom, and last an allowance, which the chairs leave at 0.
    const HeightTerms terms{pit->footingThickness, covers.top,
                            covers.bottom,         type->slabDiameters.topX,
                            chair.topLayers,       type->slabDiameters.bottomX,
                            chair.bottomLayers,    0};
    const int height = RoundDown10(terms.Raw());
    if (text)
        *text = terms.Formula(height);
    return height;
}

int RbPIT::GetWallBarHeight(QString* text) const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return 0;
    const MbFootType* matType = GetMatTopBarType();
    const MbPitType* type = GetPitType();
    const FootingCovers covers = FootingCovers::Current();
    HeightTerms terms;
    // The bar passes both the pit's depth and its slab. With 1500 + 400, covers of 50 and 80, one
    // layer each of 19 and 22 and no allowance, the terms of the formula come to 1729, and 1720 is
    // the rounded height.
    terms.thickness = pit->GetHeight() + pit->footingThickness;
    terms.topCover = covers.top;
    terms.bottomCover = covers.bottom;
    terms.topBar = matType ? matType->GetMaxBarSize(BarFace::Top) : kDefaultMatTopBar;
    terms.topLayers = innerVertical.topLayers;
    // Unlike the chair height, this one goes on without a pit type and then deducts nothing for
    // the slab's bottom bars. With a type, the thicker of the two directions counts.
    terms.bottomBar = type ? std::max(type->slabDiameters.bottomX, type->slabDiameters.bottomY) : 0;
    terms.bottomLayers = innerVertical.bottomLayers;
    terms.allowance = innerVertical.allowance;
    const int height = RoundDown10(terms.Raw());
    if (text)
        *text = QStringLiteral("%1 = %2-%3-%4-%5*%6-%7*%8-%9")
                    .arg(height)
                    .arg(terms.thickness)
                    .arg(terms.topCover)
                    .arg(terms.bottomCover)
                    .arg(terms.topBar)
                    .arg(terms.topLayers)
                    .arg(terms.bottomBar)
                    .arg(terms.bottomLayers)
                    .arg(terms.allowance);
    return height;
}

int RbPIT::GetShearBarLength(QString* text) const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return 0;
    const FootingCovers covers = FootingCovers::Current();
    // A wall of 305 with covers of 50 and 80 leaves 175, so the answer is 170 and the text reads
    // 170 = 305-50-80. The terms in the text need not add up to its result.
    const int length = RoundDown10(pit->wallThickness - covers.top - covers.bottom);
    if (text)
        *text = QStringLiteral("%1 = %2-%3-%4")
                    .arg(length)
                    .arg(pit->wallThickness)
                    .arg(covers.top)
                    .arg(covers.bottom);
    return length;
}

int RbPIT::GetWidthBarLength(QString* text) const
{
    // Both kinds of bar cross the wall between the same covers, so they share one length.
    return GetShearBarLength(text);
}

int RbPIT::GetShearBarCount(int heightDeduction) const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    // A spacing of 0 means that there is no grid, and it must not reach the counts below as a
    // step.
    if (!pit || wallShear.spacingH == 0 || wallShear.spacingV == 0)
        return 0;
    const int wall = RoundToInt(GetPolylineLength(pit->boundary.points), kLengthOffset);
    const int height = pit->GetHeight() - heightDeduction;
    // One spacing comes off each extent before counting: a wall 6000 long at a spacing of 500 is
    // counted over 5500.
    const int across = GetBarCount(wall - wallShear.spacingH, wallShear.spacingH);
    const int up = GetBarCount(height - wallShear.spacingV, wallShear.spacingV);
    return across * up;
}

int RbPIT::GetChairPositions(PointList& out) const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return 0;
    // The same outline lays out the grid and filters it. Points already in the list stay and are
    // not counted.
    const PointList floor = pit->GetFaceOutline(false);
    // Along the base edge, where the footing slab's bars run and the sheet draws the pit square.
    const auto grid = chair.GetGrid(floor, {pit->GetLabelPoint(), pit->GetBaseEdgeAngle()});
    if (!grid)
        return 0;
    int count = 0;
    // A leaning or L-shaped floor has grid points beyond it.
    for (const UcPoint& p : grid->GetPoints()) {
        if (TestPointInPolygon(p, floor, kFloorTolerance) != PointLocation::Outside) {
            out.push_back(p);
            ++count;
        }
    }
    return count;
}

bool RbPIT::FillChairBarItem(UcRebar& bar, QString* text) const
{
    const QoPIT* pit = GetFirstMember() ? GetMember(0) : nullptr;
    if (!pit)
        return false;
    // The formula text is filled in even when the bar keeps a height of its own below.
    const int height = GetChairHeight(text);
    FillFootingChairBar(chair, pit->GetName(), bar);
    bar.barSize = UcBarSize(0, chair.diameter, 0);
    if (const StdSettingsDB* settings = GetCurrentSettings())
        settings->CheckBarGrade(bar.barSize, kChairGradeKind, pit->GetFloor(), false);
    // FillFootingChairBar must run first, since its value in segment 2 decides: a nonzero one
    // stays, while 0 gives segments 2 and 4 the same computed height.
    if (bar.GetSegment(2) == 0) {
        bar.SetSegment(2, height);
        bar.SetSegment(4, height);
    }
    return true;
}

} // namespace kestrane
