/*
 * Derives covers, chair heights, shop bar ends and chair positions of a strip footing from its
 * first member and that member's type. Where what they need is missing, the methods answer with
 * the current bottom cover, 0 or false, or leave the item untouched. The shared footing rules do
 * the arithmetic; this code chooses what they are fed.
 */
#include "members/footing/rb_lnf.h"

#include "geometry/path.h"
#include "members/footing/footing_bar_rules.h"
#include "shop/member/rb_shop_info.h"

#include <cmath>

namespace kestrane {

namespace {

/// The chair lines lie this share of the width inside the faces.
constexpr int kChairLineDivisor = 5;

} // namespace

int RbLNF::GetBottomCover(const MatSite* mat) const
{
    const QoLNF* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing)
        return FootingCovers::Current().bottom;
    return GetFootingBottomCover(footing->FindType(), mat, footing->GetMidPoint());
}

int RbLNF::GetChairHeight(const MatSite* mat, QString* text, int givenHeight, bool roundDown) const
{
    const MbFootType* type = GetFootingType();
    if (!type)
        return 0;
    const QoLNF& footing = *GetMember(0);
    const HeightTerms terms = GetChairTerms(footing.GetHeight(), type, chair, mat, footing.GetMidPoint());
    return ResolveChairHeight(terms, text, givenHeight, roundDown);
}

void RbLNF::SetShopBarEnds(RbShopInfo& item) const
{
    const QoLNF* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing)
        return;
    ApplyFootingBarEnds(item.IsTopFace() ? topEnd : bottomEnd, HookedEnds::HookedOnly, false,
                        footing->GetName(), item);
}

bool RbLNF::FillChairBarItem(UcRebar& item) const
{
    const QoLNF* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing)
        return false;
    FillFootingChairBar(chair, footing->GetName(), item);
    return true;
}

int RbLNF::GetChairPositions(PointList& out) const
{
    const QoLNF* footing = GetFirstMember() ? GetMember(0) : nullptr;
    if (!footing || chair.spacingX <= 0)
        return 0;
    const double width = std::round(footing->faces.GetWidth());
    const auto [first, second] = footing->GetFacePoints(-width / kChairLineDivisor);
    // The list may already hold points, which stay; the answer counts just those added here.
    const std::size_t before = out.size();
    out.Append(DividePolyline(first, {}, chair.spacingX));
    out.Append(DividePolyline(second, {}, chair.spacingX));
    return static_cast<int>(out.size() - before);
}

} // namespace kestrane
