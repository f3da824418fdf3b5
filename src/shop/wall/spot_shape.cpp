/*
 * Works out the lengths of a spot bar from its shape type, bar size and storey inputs, and merges,
 * copies and stores them. SetType decides whether a request counts and hands over to
 * FillTypeLengths, which combines the settings values gathered by ComputeLengths with the gaps and
 * any joint. Setting a type overwrites lengths, whereas a refresh recomputes only the dependent
 * ones. kSpotValueDiffers marks a value on which several merged groups disagree, and no lengths
 * are computed from a differing type or diameter.
 */
#include "shop/wall/spot_shape.h"

#include "shop/wall/wall_shop_settings.h"

#include "records/archive.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

using T = SpotShapeType;

constexpr int kWallKind = 4;
constexpr int kSecondWallKind = 104;
constexpr int kKindsPerFamily = 100;

// Indexed by the number of the type, with an empty entry for 0, so the order must follow
// SpotShapeType. An entry missing at the end would still compile and leave a null pointer.
constexpr std::array<const char16_t*, kLastSpotShapeType + 1> kLetters = {
    u"",  u"I", u"T", u"L",  u"E", u"S", u"U2", u"Q", u"W",  u"M",  u"U",
    u"N", u"P", u"F", u"UC", u"D", u"Z", u"G",  u"J", u"NP", u"IP", u"I2"};

/// The types that reset to the girder depth of the floor above keep it when they stay that type.
constexpr int kDefaultGirderDepth = 800;
constexpr int kShortTopLength = 700;
constexpr int kShortBottomLength = 500;

bool Is(int type, T which)
{
    return type == static_cast<int>(which);
}

bool IsAny(int type, std::initializer_list<T> which)
{
    return std::ranges::any_of(which, [type](T t) { return Is(type, t); });
}

// Kinds 4 and 104 both give 4 and so count as walls in Position; the lap and development lengths
// test for 104 before reducing it.
int Kind(int kind)
{
    return kind % kKindsPerFamily;
}

// Position 0 is General for every kind; WallVertical needs a wall and another position.
LapPosition Position(int kind, int position)
{
    return Kind(kind) == kWallKind && position != 0 ? LapPosition::WallVertical : LapPosition::General;
}

/// What the type fills in besides the record's own values.
struct TypeLengths {
    int lap0 = 0;
    int topLap = 0;
    int hook = 0;
    int dowel = 0;
    int matCover = 0;
    int work = 0;
    int clear = 0;
    int clearHeight = 0;
    int uBar = 0;
};

/// The top lap of a bar that meets a larger bar of the floor above: the spare word carries that floor's
/// fck in its high half and its grade and diameter in its low half.
int GetUpperFloorTopLap(int kind, const UcBarSize& bar, int topLap)
{
    // A value of 0 or less turns the rule off, 1 takes the lap length of the upper bar, and other
    // values take its development length.
    const int mode = GetWallOption(WallOption::WallVertBarUpperFloor);
    if (mode <= 0 || bar.spare <= 0)
        return topLap;
    // For example, 1769897 is 27 * 65536 + 425: fck 27 in the high half, and 425 in the low half
    // splits into grade 4 and diameter 25. A word with any of the three missing falls back to the
    // ordinary top lap.
    const int upperFck = (bar.spare >> 16) & 0xFFFF;
    const int low = bar.spare & 0xFFFF;
    const UcBarSize upper(low / 100, low % 100);
    if (upperFck <= 0 || upper.grade <= 0 || upper.diameter <= 0)
        return topLap;
    // The bar's own lap is taken again at the fck of the upper floor, even when the upper bar is
    // not larger. A larger one can only raise the result.
    int lap = GetSpotLapLength(kind, 1, UcBarSize(bar.grade, bar.diameter), upperFck);
    if (upper.diameter > bar.diameter) {
        const int upperLength = mode == 1 ? GetSpotLapLength(kind, 1, upper, upperFck)
                                          : GetSpotDevLength(kind, 1, upper, upperFck);
        lap = std::max(lap, upperLength);
    }
    return lap;
}

TypeLengths ComputeLengths(const UcBarSize& bar, const SpotShapeInputs& in)
{
    const StdSettingsDB& settings = GetWallShopSettings();
    const UcBarSize plain(bar.grade, bar.diameter);
    TypeLengths l;
    l.lap0 = GetSpotLapLength(in.kind, 0, plain, in.fck);
    // The whole bar is passed here because plain has lost the spare word.
    l.topLap = GetUpperFloorTopLap(in.kind, bar, GetSpotLapLength(in.kind, 1, plain, in.fck));
    l.hook = settings.GetMainBarHookLength(bar.diameter);
    l.dowel = settings.GetFootingDowelLength(bar);
    l.matCover = settings.covers[Cover::FootingS2];
    l.work = settings.Get(ColumnOption::ColumnCouplerWorkHeight);
    l.clear = settings.Get(ColumnOption::ColumnCouplerOffsetHeight);
    l.clearHeight = in.storeyHeight - in.topGap - in.bottomGap;
    l.uBar = settings.GetWallVertUBarLength(bar);
    return l;
}

void ClearCrank(SpotShape& s)
{
    s.sl = 0;
    s.sd = 0;
}

/// The lengths of a type: those set every time, and on a reset its defaults.
void FillTypeLengths(SpotShape& s, int oldType, bool reset, const UcBarSize& bar, const SpotShapeInputs& in)
{
    const TypeLengths l = ComputeLengths(bar, in);
    // With a work height of 500 and an offset of 600, a stagger of 0 puts the joint at 500 and a
    // stagger of 1 at 1100.
    const int raisedJoint = l.work + s.couplerStagger * l.clear;
    const bool joint = s.HasJoint();
    const int dev = GetSpotDevLength(in.kind, 1, UcBarSize(bar.grade, bar.diameter), in.fck);
    // Assignments outside the reset branches also run on a refresh; those inside run only on a
    // reset. The commas keep a whole list under one unbraced if, and a semicolon among them would
    // make the rest unconditional.
    switch (static_cast<T>(s.type)) {
    case T::Straight:
        // With a joint the bar ends at the joint height instead of running on by a lap. On a
        // reset, the min on bd drops a positive length but keeps a negative one: 300 becomes 0,
        // -20 stays.
        s.tl = joint ? l.work : l.topLap;
        if (reset)
            ClearCrank(s), s.td = 0, s.bl = 0, s.bd = std::min(s.bd, 0);
        break;
    case T::TopHook:
        s.td = l.hook;
        if (reset)
            ClearCrank(s), s.bl = 0, s.tl = -in.topGap, s.bd = std::min(s.bd, 0);
        // Has to follow the reset, which sets bl to 0 and would otherwise wipe out the joint
        // height.
        if (joint)
            s.bl = raisedJoint;
        break;
    case T::BottomLeg:
    case T::FootingDowel:
        s.tl = joint ? raisedJoint : l.topLap;
        s.bd = l.dowel;
        s.bl = Is(s.type, T::BottomLeg) ? in.bottomGap : l.matCover;
        if (reset)
            ClearCrank(s), s.td = 0;
        break;
    case T::BothHooks:
    case T::ZBar:
        s.td = s.bd = l.hook;
        if (reset)
            ClearCrank(s), s.bl = in.bottomGap, s.tl = -in.topGap;
        break;
    case T::Cranked:
        s.tl = joint ? raisedJoint : l.topLap;
        // Only sd, sl and td come from the saved default; tl stays as computed above. sl and td
        // are made negative whatever sign was saved, as FlipCrank does.
        if (reset) {
            SpotShape crank;
            if (LoadShapeDefault(crank)) {
                s.sd = crank.sd, s.sl = -std::abs(crank.sl), s.td = -std::abs(crank.td);
            } else {
                s.sd = -100, s.sl = -600, s.td = 0;
            }
            s.bl = 0, s.bd = std::min(s.bd, 0);
        }
        break;
    case T::TwoUBars:
        s.td = s.bd = l.clearHeight;
        if (reset)
            ClearCrank(s), s.bl = in.bottomGap, s.tl = -in.topGap;
        break;
    case T::Closed:
        // The lap may not exceed the clear height: a lap of 900 in a height of 700 gives 700.
        // Since sl holds the lap here, the reset must not call ClearCrank.
        s.sl = std::min(l.lap0, l.clearHeight);
        if (reset)
            s.sd = s.td = s.bd = 0, s.bl = in.bottomGap, s.tl = -in.topGap;
        break;
    case T::Capped:
    case T::UBarCapped:
        s.tl = l.topLap;
        if (reset)
            ClearCrank(s), s.bl = in.bottomGap, s.td = l.uBar, s.bd = in.netThickness;
        break;
    case T::CappedBelowTop:
        if (reset)
            ClearCrank(s), s.tl = -in.topGap, s.bl = 0, s.td = l.uBar, s.bd = in.netThickness;
        break;
    case T::UBar:
        s.tl = l.topLap;
        if (reset)
            ClearCrank(s), s.td = s.bd = 0, s.bl = in.bottomGap;
        break;
    case T::UBarBelowTop:
        if (reset)
            ClearCrank(s), s.td = s.bd = 0, s.tl = -in.topGap, s.bl = 0;
        break;
    case T::Dowel:
        s.tl = joint ? l.work : l.topLap;
        s.bl = dev;
        if (reset)
            ClearCrank(s), s.td = 0, s.bd = std::min(s.bd, 0);
        break;
    case T::GirderAnchored:
        s.tl = dev;
        if (reset) {
            ClearCrank(s), s.bl = 0, s.bd = std::min(s.bd, 0);
            if (oldType != static_cast<int>(T::GirderAnchored))
                s.td = kDefaultGirderDepth;
        }
        break;
    case T::UBarDowel:
        s.tl = l.topLap;
        s.bl = dev;
        if (reset)
            ClearCrank(s), s.td = s.bd = 0;
        break;
    case T::ShortStraight:
        if (reset)
            ClearCrank(s), s.td = 0, s.tl = kShortTopLength, s.bl = kShortBottomLength,
                           s.bd = std::min(s.bd, 0);
        break;
    case T::TwoShortStraight:
        if (reset)
            ClearCrank(s), s.td = 0, s.tl = kShortBottomLength, s.bl = kShortTopLength,
                           s.bd = kShortBottomLength;
        break;
    default:
        // Reached by a type without a case of its own, and applied on a refresh as well as on a
        // reset.
        s.tl = -in.topGap, s.bl = in.bottomGap;
        ClearCrank(s), s.td = s.bd = 0;
        break;
    }
    // Has to follow the switch, where a reset sets sd to 0 for these types.
    if (IsWallWidthShapeType(s.type))
        s.sd = in.netThickness;
}

} // namespace

QString GetSpotShapeLetters(int type)
{
    if (type < kFirstSpotShapeType || type > kLastSpotShapeType)
        return {};
    return QString::fromUtf16(kLetters[static_cast<std::size_t>(type)]);
}

bool IsFoundationShapeType(int type)
{
    return IsAny(type, {T::UBar, T::Dowel, T::FootingDowel, T::UBarDowel});
}

bool IsWallWidthShapeType(int type)
{
    return IsAny(type, {T::TwoUBars, T::Closed, T::UBar, T::UBarBelowTop});
}

bool IsThroughWallShapeType(int type)
{
    return IsWallWidthShapeType(type) || IsAny(type, {T::UBarCapped, T::UBarDowel});
}

// The flags do not simply mirror what is filled in: Capped gets values in td and bd from
// FillTypeLengths but reports neither. The sd list is the wall-width types plus Cranked.
SpotShapeLengths GetSpotShapeLengths(int type)
{
    return {
        .td = IsAny(type, {T::TopHook, T::BothHooks, T::Cranked, T::TwoUBars, T::ZBar, T::GirderAnchored}),
        .bd = IsAny(type,
                    {T::BottomLeg, T::BothHooks, T::TwoUBars, T::FootingDowel, T::ZBar, T::TwoShortStraight}),
        .sl = IsAny(type, {T::Cranked, T::Closed, T::ItemDefault}),
        .sd = IsAny(type, {T::Cranked, T::TwoUBars, T::Closed, T::UBar, T::UBarBelowTop})};
}

bool IsSpliceableShapeType(int type)
{
    return IsAny(type, {T::Straight, T::TopHook, T::BottomLeg, T::Cranked, T::Capped, T::CappedBelowTop,
                        T::FootingDowel});
}

int GetDefaultJointCode(int type)
{
    if (Is(type, T::TopHook))
        return 30;
    if (Is(type, T::BottomLeg) || Is(type, T::FootingDowel))
        return 2;
    return 32;
}

// A differing code counts as a coupler, so a merged selection is treated as if it had one.
bool HasCouplerCode(int jointCode)
{
    return jointCode > 0 || jointCode == kSpotValueDiffers;
}

bool SpotShape::operator==(const SpotShape& other) const
{
    return type == other.type && jointCode == other.jointCode && tl == other.tl && bl == other.bl &&
           sl == other.sl && sd == other.sd && td == other.td && bd == other.bd;
}

// Unlike HasCouplerCode this also accepts a pressure weld, so a welded bar gets joint heights in
// FillTypeLengths too.
bool SpotShape::HasJoint() const
{
    return jointCode > 0 || jointCode == kSpotValueDiffers || jointCode == kPressureWeldJoint;
}

// Returns the type in effect afterwards, which is the old one when the request is turned down. A
// differing diameter, or a negative request on a differing type, gives no basis for lengths and
// changes nothing. kRefreshShapeType keeps the type and recomputes its dependent lengths.
int SpotShape::SetType(int newType, const UcBarSize& bar, const SpotShapeInputs& in)
{
    if (newType == kSpotValueDiffers || newType == type)
        return type;
    if (newType < 0 && type == kSpotValueDiffers)
        return type;
    if (bar.diameter == kSpotValueDiffers)
        return type;
    const int oldType = type;
    const bool reset = newType != kRefreshShapeType;
    if (newType > 0)
        type = newType;
    FillTypeLengths(*this, oldType, reset, bar, in);
    return type;
}

// Forces the signs rather than toggling them: 600 becomes -600, and a second call leaves it there.
void SpotShape::FlipCrank()
{
    if (!Is(type, T::Cranked))
        return;
    sl = -std::abs(sl);
    td = -std::abs(td);
}

void SpotShape::MergeInto(SpotShape& common, bool first) const
{
    const auto merge = [first](int& target, int value) {
        if (first || target == value)
            target = value;
        else
            target = kSpotValueDiffers;
    };
    merge(common.type, type);
    merge(common.jointCode, jointCode);
    const std::array<int SpotShape::*, 6> lengths = {&SpotShape::tl, &SpotShape::bl, &SpotShape::sl,
                                                     &SpotShape::sd, &SpotShape::td, &SpotShape::bd};
    for (int SpotShape::*field : lengths) {
        // A length means different things in different types, so once the types differ each length
        // is marked as differing, even where both shapes hold 500. This is why type is merged
        // first.
        if (common.type == kSpotValueDiffers)
            common.*field = kSpotValueDiffers;
        else
            merge(common.*field, this->*field);
    }
}

// Copies without recomputing anything; VyShopSpot::ApplyFrom calls SetShape afterwards where the
// lengths have to follow.
void SpotShape::ApplyFrom(const SpotShape& source, bool all)
{
    const std::array<int SpotShape::*, 8> fields = {&SpotShape::type, &SpotShape::jointCode, &SpotShape::tl,
                                                    &SpotShape::bl,   &SpotShape::sl,        &SpotShape::sd,
                                                    &SpotShape::td,   &SpotShape::bd};
    for (int SpotShape::*field : fields) {
        if (all || source.*field != kSpotValueDiffers)
            this->*field = source.*field;
    }
}

// Write, Read, Store and Load share this order of eight values, and changing it in one of them
// would mix up the lengths in stored data. couplerStagger is not stored.
void SpotShape::Write(UcTypedBuffer& buffer) const
{
    buffer.Write(type, jointCode, tl, bl, sl, sd, td, bd);
}

void SpotShape::Read(TypedReader& reader)
{
    reader.Read(type, jointCode, tl, bl, sl, sd, td, bd);
}

void SpotShape::Store(ArchiveWriter& archive) const
{
    archive.Write(type, jointCode, tl, bl, sl, sd, td, bd);
}

void SpotShape::Load(ArchiveReader& archive)
{
    archive.Read(type, jointCode, tl, bl, sl, sd, td, bd);
}

int GetSpotLapLength(int kind, int position, const UcBarSize& bar, int fck)
{
    const StdSettingsDB& settings = GetWallShopSettings();
    UcBarSize size = bar;
    // Kind 104 must be caught before the reduction below, which would turn it into 4 and give it
    // the lap of an ordinary wall.
    if (kind == kSecondWallKind)
        return settings.GetTopLapLength(MemberKind::Wall, Position(kind, position), size, fck);
    return settings.GetLapLength(static_cast<MemberKind>(Kind(kind)), Position(kind, position), size, fck);
}

int GetSpotDevLength(int kind, int position, const UcBarSize& bar, int fck)
{
    const StdSettingsDB& settings = GetWallShopSettings();
    UcBarSize size = bar;
    if (kind == kSecondWallKind)
        return settings.GetTopDevLength(MemberKind::Wall, Position(kind, position), size, fck);
    return settings.GetDevLength(static_cast<MemberKind>(Kind(kind)), Position(kind, position), size, fck);
}

namespace {
const QString kCrankDefaultsName = QStringLiteral("RbDataSBar");
constexpr int kCrankDefaultsMark = 1;
} // namespace

// Refuses types other than Cranked, since FillTypeLengths uses the saved default for that type
// alone.
bool SaveShapeDefault(const SpotShape& shape)
{
    const QString path = GetWallShopCfgPath(kCrankDefaultsName);
    if (!Is(shape.type, T::Cranked) || path.isEmpty())
        return false;
    ArchiveWriter archive;
    archive.Write(kCrankDefaultsMark);
    shape.Store(archive);
    return archive.SaveToFile(path);
}

bool LoadShapeDefault(SpotShape& out)
{
    const QString path = GetWallShopCfgPath(kCrankDefaultsName);
    if (path.isEmpty())
        return false;
    ArchiveReader archive = ArchiveReader::FromFile(path);
    // The leading mark is read but not compared. Leaving out this read would shift each value of
    // the shape by one.
    archive.ReadInt();
    SpotShape read;
    read.Load(archive);
    if (!archive.IsOk())
        return false;
    // out is assigned only after the whole shape has been read, so the caller's shape is unchanged
    // on failure.
    out = read;
    return true;
}

} // namespace kestrane
