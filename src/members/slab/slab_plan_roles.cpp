// The roles of the slab's plans: which groups have bars of a role, and how each group's strips are laid.
#include "members/slab/rb_4slab.h"

#include "members/slab/slab_plan.h"
#include "members/slab/slab_plan_index.h"
#include "platform/prompts.h"
#include "rebar/bar_context.h"
#include "settings/option_values.h"
#include "settings/bar_size_table.h"
#include "settings/option_keys.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"
#include "shop/area/area_join.h"

#include <array>

namespace kestrane {

namespace {

// Deck roles run from 10 to 19. Those from 14 on lie along the long span, so parity does not give
// their direction as it does for the plain roles.
constexpr int kFirstDeckRole = 10;
constexpr int kLastDeckRole = 19;
constexpr int kFirstLongDeckRole = 14;
// The last role of each plain group: 0 and 1 are main bars, 2 and 3 bent bars, 4 and 5 cut bars.
// Each group starts one after the last role of the group before, so a changed limit moves two
// groups.
constexpr int kLastMainRole = 1;
constexpr int kLastBentRole = 3;
constexpr int kLastCutRole = 5;
/// Sub-kinds of the letter table's codes: cut pieces, and the extension bars of a top main bar.
constexpr int kCutPieceCode = 3;
constexpr int kExtensionCode = 6;
constexpr int kAnyLayer = 1;
/// Two layers of a segment lie this far to either side of its line.
constexpr double kLayerShift = 25;
/// The fewest diameters that the size subsets of options 25 and 26 choose from.
constexpr int kSubsetDiameters = 3;
// The concrete strength that SetBarLengths uses when there is no slab to ask.
constexpr double kFckWithoutSlab = 24;

bool IsDeck(int role)
{
    return role >= kFirstDeckRole && role <= kLastDeckRole;
}

bool IsMainRole(int role)
{
    return role >= 0 && role <= kLastMainRole;
}

bool IsCutRole(int role)
{
    return role > kLastBentRole && role <= kLastCutRole;
}

bool IsBentRole(int role)
{
    return role > kLastMainRole && role <= kLastBentRole;
}

/// The direction of the role's bars: 1 along the long span.
int RoleDirection(int role)
{
    // Role 12 is a deck role below 14 and gives 0, role 15 gives 1. Among the plain roles the odd
    // ones give 1.
    if (IsDeck(role))
        return role >= kFirstLongDeckRole ? 1 : 0;
    return role % 2;
}

/// Whether the diameter lies in the subset of the first three of the bar table that the option selects.
bool InDiameterSubset(int option, int diameter)
{
    // Option 0 sets no limit, so it accepts a diameter even if the bar table holds fewer than
    // three.
    if (option == 0)
        return true;
    const std::vector<int> diameters = GetBarTable().GetDiameters();
    if (static_cast<int>(diameters.size()) < kSubsetDiameters)
        return false;
    // Bits of D1, D2 and D3 for each of the options 1 to 7.
    constexpr std::array<int, 8> kSubsets{0, 0b001, 0b011, 0b111, 0b101, 0b010, 0b110, 0b100};
    if (option < 0 || option >= static_cast<int>(kSubsets.size()))
        return false;
    // With a table that starts 10, 13, 16, option 4 has the bits 101: 10 and 16 are accepted and
    // 13 is not. A diameter beyond the first three, such as 19, is found in no place and refused.
    for (int i = 0; i < kSubsetDiameters; ++i) {
        if (diameters[static_cast<std::size_t>(i)] == diameter)
            return (kSubsets[static_cast<std::size_t>(option)] >> i & 1) != 0;
    }
    return false;
}

} // namespace

// False means that the user cancelled. Without a progress object it is true, so the laying methods
// also run through when no progress was begun.
bool Rb4Slab::StepProgress() const
{
    return !progress_ || progress_->Step();
}

// One region with a bar of the role is enough. DrawSlabRebar asks this before it gives the role a
// plan.
bool Rb4Slab::HasDeckBars(const RbShopInfo& context) const
{
    if (!context.roleGroups)
        return false;
    for (const CSlabRegionGroup* group : *context.roleGroups) {
        for (const CSlabRegion* region : *group) {
            if (region->HasDeckBar(context.drawKind))
                return true;
        }
    }
    return false;
}

// Tells whether the groups in the context hold bars for its role. DrawSlabRebar asks it for a
// whole list, and LayRoleGroups for one group at a time through a list of one.
bool Rb4Slab::HasRoleBars(const RbShopInfo& context) const
{
    const int role = context.drawKind;
    // The irregular roles exist only while irregular groups are drawn apart. With the option off,
    // their groups are laid with the other roles.
    if ((role == static_cast<int>(SlabBarRole::IrregularShort) || role == static_cast<int>(SlabBarRole::IrregularLong)) &&
        !shopOptions.irregularSeparate)
        return false;
    if (!context.roleGroups)
        return false;
    const int direction = RoleDirection(role);
    const int sign = context.drawingKind == static_cast<int>(SlabDrawingKind::Top) ? 1 : 0;
    // A bar counts whichever of the two values of the last argument it is found under.
    const auto hasCode = [&](const CSlabRegionGroup& group, int code) {
        return group.HasRoleBar(code, direction, sign, 0) || group.HasRoleBar(code, direction, sign, 1);
    };
    for (const CSlabRegionGroup* group : *context.roleGroups) {
        if (hasCode(*group, GetRoleBarCode(role)))
            return true;
        // A cut role may have nothing but its separate pieces in a group; without this test its
        // plan would be left out.
        if (IsCutRole(role) && hasCode(*group, GetRoleBarCode(role + kCutPieceRole)))
            return true;
    }
    return false;
}

// Returns true only to the caller that built the index, and that caller has to release it. If an
// index already stands, it is used as it is and left to its owner.
bool Rb4Slab::BuildPlanIndex()
{
    if (planIndex_.index)
        return false;
    planIndex_.index = std::make_shared<const SlabPlanIndex>(supportGirders, GetTypedMembers().IsEmpty() ? nullptr : GetMember(0));
    return true;
}

// Keeps the index for this one pass, because it shows the girders and regions as they were when it
// was built. Returns 0 on a cancel, as LayDeckGroups does.
int Rb4Slab::LayDeckRole(RbShopInfo& context)
{
    const bool own = BuildPlanIndex();
    const int laid = LayDeckGroups(context);
    if (own)
        planIndex_.index.reset();
    return laid;
}

// Does for the plain roles what LayDeckRole does for the deck: the index lives as long as the
// pass, unless an outer caller holds it.
int Rb4Slab::LayRoleBars(RbShopInfo& context)
{
    const bool own = BuildPlanIndex();
    const int laid = LayRoleGroups(context);
    if (own)
        planIndex_.index.reset();
    return laid;
}

// Roles 14 and 15 are laid strip by strip, the other deck roles once over the merged outline of
// the group. Returns 0 only on a cancel; a missing list counts as done.
int Rb4Slab::LayDeckGroups(RbShopInfo& context)
{
    if (!context.roleGroups)
        return 1;
    // Marks where this role's entities begin, so that the join below does not touch what was in
    // the drawing before.
    const int first = drawing.GetCount();
    const int role = context.drawKind;
    const bool everySegment = role == 14 || role == 15;
    const double angleTol = GetTypedMembers().IsEmpty() ? 0 : GetMember(0)->angleTol;
    for (const CSlabRegionGroup* group : *context.roleGroups) {
        context.currentGroup = group;
        if (everySegment) {
            for (const UcDblLine& strip : group->strips)
                LaySegment(context, *group, strip, 1);
        } else {
            PointList merged;
            // A group whose regions do not merge into one outline gets no bars in these roles.
            if (group->GetMergedOutline(merged, angleTol)) {
                UcDblLine segment;
                // The outline travels as the first curve of the segment. LaySegment knows it by
                // its being a polyline and then does not normalize it.
                segment.first = UcCurve::Polyline(merged);
                LaySegment(context, *group, segment, 1);
            }
        }
        // Stepped after the group is laid, so a cancel leaves whole groups in the drawing. It also
        // returns before the join.
        if (!StepProgress())
            return 0;
    }
    if (role == 10 || role == 11 || role == 12 || role == 16) {
        if (const StdSettingsDB* settings = GetCurrentSettings())
            JoinAreaGroups(drawing, first, settings->Get(SlabOption::SlabTolerance1), true);
    }
    return 1;
}

// Lays the role group by group. A plain group goes strip by strip through LayStrip, while in a
// mixed group the strips are split anew for the role, its extension bars and its cut pieces.
// Returns 0 on a cancel and 1 otherwise.
int Rb4Slab::LayRoleGroups(RbShopInfo& context)
{
    if (!context.roleGroups)
        return 1;
    const int role = context.drawKind;
    const int direction = RoleDirection(role);
    const bool top = context.drawingKind == static_cast<int>(SlabDrawingKind::Top);
    const int sign = top ? 1 : 0;
    const StdSettingsDB* settings = GetCurrentSettings();
    const double joinTolerance = settings ? settings->Get(SlabOption::SlabTolerance1) : 0;
    for (CSlabRegionGroup* group : *context.roleGroups) {
        // The probe is a copy whose list holds just this group, so that HasRoleBars answers for it
        // alone. The list `one` has to outlive the call, since the probe only points at it.
        RbShopInfo probe = context;
        UcArrayTemplate<CSlabRegionGroup*> one;
        one.Add(group);
        probe.roleGroups = &one;
        // With irregularSeparate on, a group that is a single polygon is laid only in roles 6 and
        // 7, and the other groups only in roles 0 to 5. With it off, only the lack of bars makes a
        // group drop out.
        const bool skip = (shopOptions.irregularSeparate && group->IsSinglePolygon() != (role > kLastCutRole)) ||
                          !HasRoleBars(probe);
        if (skip) {
            // Skipped groups step the progress too, so that a role advances it by the number of
            // its groups.
            if (!StepProgress())
                return 0;
            continue;
        }
        context.currentGroup = group;
        const int first = drawing.GetCount();
        const bool standard = group->HasStandardBars(direction, sign);
        const bool mixed = group->IsRoleMixed(role, direction, sign);
        const bool mainTop = IsMainRole(role) && top;

        // A strip that crosses no cut-off rectangle holds the bars of the ends, which a mixed group has as
        // the other groups do: only its crossing strips are laid by the role's sub-groups.
        const auto laidAlone = [&](const UcDblLine& strip) {
            // In a mixed group with standard bars no strip passes here; the split below lays them
            // all.
            return !mixed || (!standard && !group->CrossesCutoff(strip));
        };
        for (int i = 0; i < group->strips.GetCount(); ++i) {
            if (laidAlone(group->strips[i]))
                LayStrip(context, *group, i, standard);
        }
        if (mixed) {
            // The split runs on a copy, so that the group, which later roles of the same direction
            // use again, keeps its own strips. The context is copied as well, since the raised
            // role holds only for these strips.
            const auto layRole = [&](int raised, bool pieces) {
                CSlabRegionGroup copy = *group;
                const UcArrayTemplate<UcDblLine> strips = copy.SplitByRole(direction, sign, raised);
                RbShopInfo raisedContext = context;
                raisedContext.drawKind = raised;
                for (const UcDblLine& strip : strips) {
                    if (pieces)
                        LayCutPieces(raisedContext, copy, strip);
                    else
                        LaySegment(raisedContext, copy, strip, 1);
                }
            };
            layRole(role, false);
            if (mainTop && group->HasRoleBar(kExtensionCode, direction, sign, kAnyLayer))
                layRole(role + kExtensionRole, false);
            if ((IsMainRole(role) || IsCutRole(role)) && group->HasRoleBar(kCutPieceCode, direction, sign, kAnyLayer))
                layRole(role + kCutPieceRole, true);
        }

        const bool added = drawing.GetCount() > first;
        // Main bars are joined only in a mixed group, cut bars whenever the group added something.
        // Counting from `first` keeps the join within this group.
        if (added && ((mixed && IsMainRole(role)) || IsCutRole(role))) {
            JoinAreaGroups(drawing, first, joinTolerance, true);
            if (IsMainRole(role))
                JoinAreaGroups(drawing, first, joinTolerance, true);
        }
        if (!StepProgress())
            return 0;
    }
    return 1;
}

// Lays one strip of a group: first its own bars, whole or in single-span pieces, then the cut
// pieces that belong to it.
void Rb4Slab::LayStrip(const RbShopInfo& context, const CSlabRegionGroup& group, int index, bool standard)
{
    const int role = context.drawKind;
    const int direction = RoleDirection(role);
    const bool top = context.drawingKind == static_cast<int>(SlabDrawingKind::Top);
    const int sign = top ? 1 : 0;
    const bool mainTop = IsMainRole(role) && top;
    const UcDblLine& strip = group.strips[index];
    const bool crossing = !standard && group.CrossesCutoff(strip);
    // Works on a copy, so that a role raised to the extension bars does not carry over to the next
    // strip.
    RbShopInfo stripContext = context;
    if (mainTop && crossing && group.HasRoleBar(kExtensionCode, direction, sign, kAnyLayer))
        stripContext.drawKind = role + kExtensionRole;
    // The first strip is 0 even if it crosses a cut-off rectangle. Later strips are 1 if they
    // cross one and 2 if not: crossing strips 0 and 1 followed by a clear strip 2 give 0, 1, 2.
    const int position = index == 0 ? 0 : crossing ? 1 : 2;
    // A trial run to learn the bar size, which the single-span test needs. LaySegment prepares its
    // own context again, so nothing else of this one is used.
    RbShopInfo prepared = stripContext;
    InitGroupBarItem(group, prepared, strip, position);
    if (IsBentRole(role) && crossing && IsSingleSpanBar(prepared.barSize) && !slabOptions.cutBarMode)
        LaySinglePieces(stripContext, group, strip);
    else
        LaySegment(stripContext, group, strip, position);
    // Cut roles take pieces only at position 1, so not on the first strip. Top main bars take them
    // on each crossing strip, the first one included.
    const bool cutPieces =
        (IsCutRole(role) && position == 1 && group.HasRoleBar(kCutPieceCode, direction, 0, kAnyLayer)) ||
        (mainTop && crossing && group.HasRoleBar(kCutPieceCode, direction, 1, kAnyLayer));
    if (cutPieces) {
        // Starts from the context and not from stripContext, whose role may already be raised to
        // the extension bars; the two raises must not add up.
        RbShopInfo cut = context;
        cut.drawKind = role + kCutPieceRole;
        LayCutPieces(cut, group, strip);
    }
}

// Every way of laying bars ends here: the bar item is prepared for the segment, its lengths are
// set and the bars are laid in one or two layers.
void Rb4Slab::LaySegment(const RbShopInfo& role, const CSlabRegionGroup& group, const UcDblLine& segment,
                         int position, double offset)
{
    // Only the settings of the plan and role are taken over. The other fields start fresh, so that
    // no bar size or length of an earlier segment slips in.
    RbShopInfo context;
    context.basePoint = role.basePoint;
    context.firstBarDistance = role.firstBarDistance;
    context.deltaZone = role.deltaZone;
    context.floor = role.floor;
    context.drawingKind = role.drawingKind;
    context.pourArea = role.pourArea;
    context.drawKind = role.drawKind;
    context.face = role.face;
    context.middleSpread = role.middleSpread;
    context.parityDirections = role.parityDirections;
    context.roleGroups = role.roleGroups;
    context.pieceOffset = role.pieceOffset;
    UcDblLine line = segment;
    if (!line.first.IsPolyline())
        line.Normalize();
    // The result steers the rest: 0 lays nothing, 1 lays a single layer, and a higher value is
    // itself the diameter of the second layer. A result of 13 lays the prepared bar first and then
    // a 13 one.
    const int layers = InitGroupBarItem(group, context, line, position);
    if (layers == 0)
        return;
    if (layers == 1) {
        context.setMode = static_cast<int>(ShopSetMode::Single);
        SetBarLengths(context);
        LayBarsInOutline(context);
        return;
    }
    // Two layers of alternating diameters, to either side of the line.
    RbShopInfo second = context;
    context.setMode = static_cast<int>(ShopSetMode::FirstOfTwo);
    context.layerOffset = static_cast<int>(offset == kDefaultLayerOffset ? kLayerShift : offset);
    SetBarLengths(context);
    LayBarsInOutline(context);
    second.setMode = static_cast<int>(ShopSetMode::SecondOfTwo);
    second.layerOffset = static_cast<int>(-kLayerShift);
    second.barSize.diameter = layers;
    // The lengths depend on the diameter, so they are worked out again after it was changed.
    SetBarLengths(second);
    LayBarsInOutline(second);
}

// Lays each clipped piece by itself. Pieces 0, 2, 4 keep the line and pieces 1, 3, 5 move by minus
// one text height, so that neighbours do not stand on the same line.
void Rb4Slab::LaySinglePieces(const RbShopInfo& role, const CSlabRegionGroup& group, const UcDblLine& segment)
{
    const UcArrayTemplate<UcDblLine> pieces = group.ClipStrips(segment);
    const double shift = GetTitleTextHeight();
    for (int i = 0; i < pieces.GetCount(); ++i) {
        RbShopInfo piece = role;
        piece.pieceOffset = i % 2 ? -shift : 0;
        LaySegment(piece, group, pieces[i], 1);
    }
}

// The caller has to raise the role to the cut pieces first; here the segment is only clipped and
// its pieces laid at position 1, without the alternate shift.
void Rb4Slab::LayCutPieces(const RbShopInfo& role, const CSlabRegionGroup& group, const UcDblLine& segment)
{
    for (const UcDblLine& piece : group.ClipStrips(segment))
        LaySegment(role, group, piece, 1);
}

// Fills in the anchor, lap and hook lengths for the bar size in the context, which has to be set
// before. Without settings the context stays as it is.
void Rb4Slab::SetBarLengths(RbShopInfo& context) const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings)
        return;
    // Grade 0 means that none was chosen yet; a grade already set is kept. It has to stand before
    // the lengths are looked up, as they take the whole bar size.
    if (context.barSize.grade == 0)
        settings->AssignSteelGrade(context.barSize, MemberKind::Slab, context.floor);
    const CSlabRegion* region =
        context.currentGroup && !context.currentGroup->IsEmpty() ? context.currentGroup->GetFirst() : nullptr;
    // The first region stands for the whole group. Without one the thickness is 0, which stays
    // below any positive threshold.
    const int thickness = region ? region->GetThickness() : 0;
    // Extension and cut piece roles are raised values, and the remainder brings back the base
    // role: 204, for example, counts as role 4.
    const int role = context.drawKind % 100;
    const bool deck = IsDeck(role);
    // Top-bar lengths hold from the threshold thickness on.
    const bool topFace = (deck && role % 2 == 0) || (!deck && context.drawingKind == static_cast<int>(SlabDrawingKind::Top));
    // With a threshold of 300, a top plan uses top-bar lengths at a thickness of 350 but not at
    // 250. Deck bars of even roles use them at any thickness.
    const bool topBar = topFace && (thickness >= slabOptions.topBarThickness || deck);
    const MemberKind kind = deck ? MemberKind::DeckSlab : MemberKind::Slab;
    const int fck = GetTypedMembers().IsEmpty() ? static_cast<int>(kFckWithoutSlab) : GetFck();
    context.devLength = settings->GetBarDevLength(kind, context.barSize, fck);
    context.topDevLength = settings->GetBarTopDevLength(kind, context.barSize, fck);
    context.anchorLength = topBar ? context.topDevLength : context.devLength;
    context.lapLength = settings->GetBarLapLength(kind, context.barSize, fck);
    context.topLapLength = settings->GetBarTopLapLength(kind, context.barSize, fck);
    context.lapUsed = topBar ? context.topLapLength : context.lapLength;
    context.topBarRule = topBar ? 1 : 0;
    context.hookLength = settings->GetMainBarHookLength(context.barSize.diameter);
    context.diameterValue = settings->slabAnchorLengths.Lookup(context.barSize.diameter);
    // These two roles take their length from the deck settings. It replaces the anchor and lap set
    // above, so this block has to come after them and after both lap lengths are known.
    if (role == 14 || role == 15) {
        // The deck bars are numbered from 1: role 14 gives 5 and role 15 gives 6.
        const DeckBar bar = static_cast<DeckBar>(role - kFirstDeckRole + 1);
        const double value = settings->GetDeckLength(bar);
        // Two special values stand for the compression and the tension lap. Other values are
        // lengths themselves, and their fraction is dropped.
        const int length = value == kDeckCompressionLap ? context.lapLength
                           : value == kDeckTensionLap   ? context.topLapLength
                                                        : static_cast<int>(value);
        context.anchorLength = length;
        context.lapUsed = length;
    }
}

// The main switch comes first: with it off, no size counts. With it on, size option 0 lets all
// diameters through.
bool Rb4Slab::IsSingleSpanBar(const UcBarSize& bar) const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings || !settings->Get(SlabOption::SlabSingleSpan))
        return false;
    return InDiameterSubset(settings->Get(SlabOption::SlabSingleSpanBarSizes), bar.diameter);
}

// Follows the same two steps as IsSingleSpanBar, but with the switch and size option of the
// straight bars, so the two can choose different diameters.
bool Rb4Slab::IsStraightBar(const UcBarSize& bar) const
{
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!settings || !settings->Get(SlabOption::SlabStraightBars))
        return false;
    return InDiameterSubset(settings->Get(SlabOption::SlabStraightBarSizes), bar.diameter);
}

} // namespace kestrane
