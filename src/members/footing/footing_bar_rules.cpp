#include "members/footing/footing_bar_rules.h"

#include "geometry/rounding.h"
#include "members/footing/mat_site.h"
#include "rebar/rebar.h"
#include "schedule/footing_type.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"

namespace kestrane {

namespace {

constexpr int kHeightModule = 10;
/// A region found within this of the footing's centre holds it.
constexpr double kRegionTolerance = 1.0;
constexpr double kAreaTolerance = 0.1;
/// The shop item's special end of bar-end type 9.
constexpr int kSpecialEndValue = 100;

int GetTopBarSize(const MatSite* mat, const UcPoint& centre)
{
    const MbFootType* area = mat ? mat->FindRebarAreaAt(centre, kAreaTolerance) : nullptr;
    return area ? area->GetMaxBarSize(BarFace::Top) : 0;
}

int ResolveHook(int hook, int diameter)
{
    if (hook == static_cast<int>(BarEndCode::StandardHook)) {
        const StdSettingsDB* settings = GetCurrentSettings();
        return settings ? settings->GetMainBarHookLength(diameter) : 0;
    }
    return hook;
}

int ResolveClearance(int clearance)
{
    if (clearance == static_cast<int>(BarEndCode::StandardCover))
        return FootingCovers::Current().side;
    return std::max(clearance, 0);
}

} // namespace

FootingCovers FootingCovers::Current()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    const CoverTable covers = settings ? settings->covers : CoverTable();
    return {covers[Cover::FootingS1], covers[Cover::FootingS2], covers[Cover::FootingThird],
            covers[Cover::FootingFourth]};
}

int GetFootingBottomCover(const MbFootType* type, const MatSite* mat, const UcPoint& centre)
{
    const FootingCovers covers = FootingCovers::Current();
    bool piles = false;
    if (type && type->groundType == static_cast<int>(MatFoundation::Piles)) {
        piles = true;
    } else if (type && type->groundType == MbFootType::kNoGroundType && mat) {
        const auto region = mat->FindRegionAt(centre, kRegionTolerance);
        piles = region && region->foundation != MatFoundation::Bearing;
    }
    return piles ? covers.pileBottom : covers.bottom;
}

QString HeightTerms::Formula(int height) const
{
    QString text = QStringLiteral("%1 = %2-%3-%4-%5*%6-%7*%8")
                       .arg(height)
                       .arg(thickness)
                       .arg(topCover)
                       .arg(bottomCover)
                       .arg(topBar)
                       .arg(topLayers)
                       .arg(bottomBar)
                       .arg(bottomLayers);
    if (allowance != 0)
        text += QStringLiteral("-%1").arg(allowance);
    return text;
}

HeightTerms GetChairTerms(int thickness, const MbFootType* type, const RbChairSpec& chair, const MatSite* mat,
                          const UcPoint& centre)
{
    HeightTerms terms;
    terms.thickness = thickness;
    terms.topCover = FootingCovers::Current().top;
    terms.bottomCover = GetFootingBottomCover(type, mat, centre);
    terms.topBar = GetTopBarSize(mat, centre);
    terms.topLayers = chair.topLayers;
    terms.bottomBar = type ? type->GetMaxBarSize(BarFace::Bottom) : 0;
    terms.bottomLayers = chair.bottomLayers;
    return terms;
}

int ResolveChairHeight(const HeightTerms& terms, QString* text, int givenHeight, bool roundDown)
{
    int height = terms.Raw();
    if (roundDown)
        height = RoundToModule(height, kHeightModule, RoundDirection::Down);
    if (text) {
        if (givenHeight != 0)
            height = givenHeight;
        *text = terms.Formula(height);
    }
    return height;
}

void FillFootingChairBar(const RbChairSpec& chair, const QString& name, UcRebar& item)
{
    item.shapeCode = chair.shapeCode;
    item.barSize = UcBarSize(0, chair.diameter, 0);
    item.spacing = chair.spacingX;
    item.segments.RemoveAll();
    const int values[] = {chair.lengthA, chair.height, chair.lengthC, chair.height, chair.lengthE};
    for (int n = 1; n <= 5; ++n) {
        if (values[n - 1] != 0)
            item.SetSegment(n, values[n - 1]);
    }
    QString memberName = name;
    memberName.remove(u';');
    item.SetMemberName(memberName.isEmpty() ? QStringLiteral(" ") : memberName);
}

void ApplyFootingBarEnds(const RbBarEndSpec& end, HookedEnds hooked, bool withSpecialEnd, const QString& name,
                         RbShopInfo& item)
{
    const bool hooks = hooked == HookedEnds::AllButStraight
                           ? end.type != static_cast<int>(BarEndType::Straight)
                           : end.type == static_cast<int>(BarEndType::Hooked);
    // Hooked ends are anchored by their bends, which the drawing shows only when the record says so.
    constexpr int kBothEnds = static_cast<int>(ShopEndBit::Start) | static_cast<int>(ShopEndBit::End);
    item.endState = hooks ? kBothEnds : 0;
    const int hook = end.type == static_cast<int>(BarEndType::Straight)
                         ? 0
                         : ResolveHook(end.hookLength, item.barSize.diameter);
    item.startHook = item.endHook = hook;
    item.startLength = item.endLength = -ResolveClearance(end.endClearance);
    item.optionB = withSpecialEnd && end.type == static_cast<int>(BarEndType::Special) ? kSpecialEndValue : 0;
    item.name = name;
}

} // namespace kestrane
