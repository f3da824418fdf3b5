/*
 * Answers which region or rebar area of a mat lies at a point, and copies and stores the chair and
 * rebar areas that the object owns. Point queries for regions go through to the mat, while those
 * for rebar areas search the list in order, so the order of the areas decides which one is found.
 * Reading takes the lists in the order in which writing put them out. A separate short reference,
 * holding the mat's id, lets stored data be matched to its mat.
 */
#include "members/mat/rb_fslab.h"

#include "records/typed_reader.h"

namespace kestrane {

namespace {

constexpr int kMatRefVersion = 1;
/// The least items that a stored chair area and a stored rebar area take.
constexpr int kItemsPerChairArea = 17;
constexpr int kItemsPerRebarArea = 18;

// Makes a new area for each one, so the two objects never share an area and either can change or
// delete its own. Every entry has to be non-null, as each is dereferenced.
template <class Area>
std::vector<std::unique_ptr<Area>> CopyAreas(const std::vector<std::unique_ptr<Area>>& areas)
{
    std::vector<std::unique_ptr<Area>> copies;
    copies.reserve(areas.size());
    for (const auto& area : areas)
        copies.push_back(std::make_unique<Area>(*area));
    return copies;
}

template <class Area>
void WriteAreas(UcTypedBuffer& out, const std::vector<std::unique_ptr<Area>>& areas)
{
    out.WriteInt(static_cast<int>(areas.size()));
    for (const auto& area : areas)
        area->Write(out);
}

/// A list whose every area reads; empty with the reader failed otherwise.
template <class Area>
std::vector<std::unique_ptr<Area>> ReadAreas(TypedReader& in, int itemsEach)
{
    std::vector<std::unique_ptr<Area>> areas;
    const int count = in.ReadCount(itemsEach);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        auto area = std::make_unique<Area>();
        if (area->Read(in))
            areas.push_back(std::move(area));
    }
    // An area that fails midway would leave the earlier ones in the list, so the partial list is
    // dropped as a whole.
    if (!in.IsOk())
        areas.clear();
    return areas;
}

} // namespace

RbFSlab::RbFSlab(MemberKind kind)
{
    SetKind(kind);
}

RbFSlab::RbFSlab(const RbFSlab& other)
    : RbObjectOf<RbFSlab, QoFSlab>(other), MatSite(other), chairAreas(CopyAreas(other.chairAreas)),
      rebarAreas(CopyAreas(other.rebarAreas)), shopOptions(other.shopOptions), maker(other.maker)
{
}

RbFSlab& RbFSlab::operator=(const RbFSlab& other)
{
    if (this == &other)
        return *this;
    RbObjectOf<RbFSlab, QoFSlab>::operator=(other);
    chairAreas = CopyAreas(other.chairAreas);
    rebarAreas = CopyAreas(other.rebarAreas);
    shopOptions = other.shopOptions;
    maker = other.maker;
    return *this;
}

RbFSlab::~RbFSlab() = default;

// No mat and no region at the point give the same empty answer. The facts are copied out, so the
// caller holds no pointer into the mat.
std::optional<MatRegionFacts> RbFSlab::FindRegionAt(const UcPoint& p, double tolerance) const
{
    const QoFSlab* mat = GetMat();
    const XREGION* region = mat ? mat->FindRegionAt(p, tolerance) : nullptr;
    if (!region)
        return std::nullopt;
    return MatRegionFacts{region->thickness, region->foundation};
}

const MbFootType* RbFSlab::FindRebarAreaAt(const UcPoint& p, double tolerance) const
{
    const RbShopPoly* area = FindAreaAt(std::nullopt, p, tolerance);
    return area ? area->GetAreaType(GetKind()) : nullptr;
}

int RbFSlab::FindAreaIndexAt(std::optional<AreaKind> kind, const UcPoint& p, int start,
                             double tolerance) const
{
    // A negative start counts as 0, and one past the end finds nothing. A point on an area's edge
    // counts as held, since only `Outside` is passed over.
    for (int i = std::max(start, 0); i < static_cast<int>(rebarAreas.size()); ++i) {
        const RbShopPoly& area = *rebarAreas[static_cast<std::size_t>(i)];
        if ((!kind || area.areaKind == *kind) && area.TestPoint(p, tolerance) != PointLocation::Outside)
            return i;
    }
    return -1;
}

const RbShopPoly* RbFSlab::FindAreaAt(std::optional<AreaKind> kind, const UcPoint& p, double tolerance) const
{
    const int first = FindAreaIndexAt(kind, p, 0, tolerance);
    if (first < 0)
        return nullptr;
    // A general area nested in another is the one meant; only the first two count.
    const bool takeSecond = !kind || *kind == AreaKind::General;
    // The search goes on just after the first hit. If areas 0, 3 and 5 hold the point, a general
    // query gives 3, and a query for a strip kind that all three have gives 0.
    const int second = takeSecond ? FindAreaIndexAt(kind, p, first + 1, tolerance) : -1;
    return rebarAreas[static_cast<std::size_t>(second >= 0 ? second : first)].get();
}

// `Read` calls `ReadMemberRefs` in every case, so it pairs with data written with `withMembers`
// true. The sheet options and `maker` are not written, and reading leaves them as they are.
void RbFSlab::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    WriteAreas(out, chairAreas);
    WriteAreas(out, rebarAreas);
}

void RbFSlab::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the object's data
    ReadMemberRefs(in);
    RbRChPolyList readChairs = ReadAreas<RbRChPoly>(in, kItemsPerChairArea);
    RbShopPolyList readAreas = ReadAreas<RbShopPoly>(in, kItemsPerRebarArea);
    // Both lists have to read before either is replaced, so a failure never leaves new chair areas
    // beside old rebar areas.
    if (!in.IsOk())
        return;
    chairAreas = std::move(readChairs);
    rebarAreas = std::move(readAreas);
}

void RbFSlab::WriteMatRef(UcTypedBuffer& out) const
{
    const QoFSlab* mat = GetMat();
    // Without a mat a default id is written, so the reference takes the same three items either
    // way.
    const MemberId id = mat ? mat->GetId() : MemberId();
    out.Write(kMatRefVersion, id.low, id.high);
}

bool RbFSlab::ReadMatRef(TypedReader& in) const
{
    // All three items are read before the comparison, so a reference to another mat is still
    // consumed and the reader stands behind it. Without a mat the answer is false, whatever id was
    // read.
    in.ReadInt();
    MemberId id;
    in.Read(id.low, id.high);
    const QoFSlab* mat = GetMat();
    return in.IsOk() && mat && mat->GetId() == id;
}

} // namespace kestrane
