/*
 * Works out and keeps the values by which a column's bars are laid out: storey dimensions, lap and
 * hook lengths, hoop options and the links to the bars above. TakeSettings fills them from the
 * standards and drops the bound types, BindTypes finds the types of the own and the upper storey,
 * and ResetLengths derives lengths from their bars, so a floor change runs them in that order. The
 * type pointers lead into the schedule list and are bound again by Refresh. Edits come through a
 * buffer shared by a selection, and only what depends on a changed field is worked out again.
 */
#include "members/column/rb_column.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "base/mixed_value.h"
#include "geometry/tolerances.h"
#include "members/column/column_standards.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/column_section.h"
#include "schedule/column_ties.h"
#include "schedule/member_schedules.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

// These sizes stand in while no type is bound, as in the constructor. The side size also serves a
// type with neither a wall bar nor surface bars.
constexpr int kDefaultMainDiameter = 22;
constexpr int kDefaultSideDiameter = 13;
/// An end zone stored as this, within the tolerance, is a sixth.
constexpr double kStoredSixth = 0.166;
constexpr double kSixthTolerance = 0.001;
constexpr double kExtentTolerance = tolerance::kSamePoint;
/// The links of the stream: a marker, then eleven fields and the bar.
constexpr int kLinkMarker = 1;
// One marker, eleven fields, a grade and a diameter make 14. The number has to follow any field
// added to WriteLinks and ReadLinks.
constexpr int kLinkItems = 14;

// The floor goes in as its plain number: mark C1 on floor 3 gives "C1 (3F)".
QString MissingTypeNotice(const QString& mark, int floor)
{
    return FormatMessageText(Message::NoMembersInSchedule, QStringLiteral("%1 (%2F)").arg(mark).arg(floor));
}

void ShowMissingType(const QString& mark, int floor)
{
    MessagePrompt prompt;
    prompt.text = MissingTypeNotice(mark, floor);
    prompt.icon = MessageIcon::Warning;
    CurrentPrompts().ShowMessage(prompt);
}

/// A type whose hoops and ties were never derived gets them from the building's settings, as its schedule
/// would derive them.
void DeriveBarItems(const MbColumnType& bound, QStringView mark, int floor)
{
    BuildingObject* building = GetCurrentBuilding();
    if (!building || !building->settings.GetScheduleLists())
        return;
    // The bound type is const, so the building's own list is searched again for one that may be
    // changed. The items are derived only if the search ends at the very same object; otherwise
    // another type would be altered and the bound one left without items.
    MbColumnType* type = GetSchedules(building->settings).columns.FindForFloor(mark, floor);
    if (type == &bound)
        BuildBarItems(*type, building->settings, false);
}

void WriteLinks(UcTypedBuffer& out, const ColumnBarLinkArray& links)
{
    out.WriteInt(links.GetCount());
    for (const ColumnBarLink& link : links) {
        out.Write(kLinkMarker, link.upperIndex, link.linkKind, link.upperUnmatched, link.offset, link.topEnd,
                  link.bottomStart, link.hookLength, link.barSpliceCode, link.dowelSpliceKind,
                  link.dowelUpperLength, link.dowelLowerLength, link.bar.grade, link.bar.diameter);
    }
}

void ReadLinks(TypedReader& in, ColumnBarLinkArray& links)
{
    links.RemoveAll();
    const int count = in.ReadCount(kLinkItems);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        ColumnBarLink link;
        in.ReadInt();
        in.Read(link.upperIndex, link.linkKind, link.upperUnmatched, link.offset, link.topEnd,
                link.bottomStart, link.hookLength, link.barSpliceCode, link.dowelSpliceKind,
                link.dowelUpperLength, link.dowelLowerLength, link.bar.grade, link.bar.diameter);
        // A link cut short by a failed read is not kept, and the loop ends with it.
        if (in.IsOk())
            links.push_back(link);
    }
}

const MbColumnType* FindTypeForMark(QStringView mark, int floor)
{
    return FindColumnType(mark, floor);
}

} // namespace

// CopyToEditBuffer and ApplyEditBuffer both walk this table, so a plain int field becomes editable
// by being added here. The array size has to match: with fewer entries than 28 the rest would be
// null member pointers, which both methods would follow. The end zone and the support bar are no
// plain int members and are handled apart.
const std::array<int RbColumn::*, 28> RbColumn::kEditFields = {
    &RbColumn::storeyHeight,      &RbColumn::slabThickness,     &RbColumn::beamDepth,
    &RbColumn::footingDepth,      &RbColumn::spliceCode,        &RbColumn::sideSpliceCode,
    &RbColumn::lowerSpliceHeight, &RbColumn::upperSpliceLength, &RbColumn::topClearance,
    &RbColumn::bottomCover,       &RbColumn::mainHookLength,    &RbColumn::dowelHookLength,
    &RbColumn::dowelDevLength1,   &RbColumn::dowelDevLength2,   &RbColumn::sideLapLength,
    &RbColumn::seismic,           &RbColumn::exteriorColumn,    &RbColumn::endBend,
    &RbColumn::hoopTopClearance,  &RbColumn::crossingHoopType,  &RbColumn::crossingHoopCount,
    &RbColumn::topTieMethod,      &RbColumn::endTieLength,      &RbColumn::footingHoopCount,
    &RbColumn::supportHoopCount,  &RbColumn::supportBarCount,   &RbColumn::supportBarLength1,
    &RbColumn::supportBarLength2,
};

QString GetCrossingHoopTypeName(int type)
{
    switch (static_cast<CrossingHoopType>(type)) {
    case CrossingHoopType::Hoop:
        return QStringLiteral("Hoop");
    case CrossingHoopType::UBar:
        return QStringLiteral("UBAR");
    case CrossingHoopType::None:
        return QStringLiteral("None");
    case CrossingHoopType::Full:
        return QStringLiteral("FULL");
    }
    return {};
}

RbColumn::RbColumn()
{
    const BuildingObject* building = GetCurrentBuilding();
    TakeSettings(building ? building->GetCurrentFloorNo() : kFloorWithoutMembers);
    // No type is bound yet, so these lengths come from the default bar sizes. They have to be
    // worked out again once BindTypes has run.
    ResetLengths();
    endBend = 0;
}

const StdSettingsDB& RbColumn::GetStandards() const
{
    return GetColumnStandards();
}

int RbColumn::GetOwnFloor() const
{
    const QoObject* first = GetFirstMember();
    return first ? first->GetFloor() : kFloorWithoutMembers;
}

void RbColumn::SetFloorKind(int kind)
{
    SetFloorClass(kind);
}

void RbColumn::TakeSettings(int floor)
{
    const StdSettingsDB& settings = GetStandards();
    const BuildingObject* building = GetCurrentBuilding();
    ResetHeader();
    SetKind(MemberKind::Column);
    const FloorClass floorClass = building ? building->GetFloorClass(floor) : FloorClass::Ordinary;
    // The lowest class is kept as floor kind 0, and Read brings stored records to the same form.
    SetFloorKind(floorClass == FloorClass::Lowest ? 0 : static_cast<int>(floorClass));

    const int above = building ? building->StepFloor(floor, 1) : floor + 1;
    const auto heightOf = [&](int f) {
        return building ? building->GetStoreyHeight(f) : kDefaultStoreyHeight;
    };
    // The foundation floor has no column storey of its own: its height goes into the footing depth
    // below, and the storey height is that of the floor above.
    storeyHeight = heightOf(floor == kFoundationFloor ? above : floor);
    slabThickness = settings.GetSlabThickness(above);
    beamDepth = settings.GetBeamDepth(above);
    footingDepth = heightOf(kFoundationFloor);

    spliceCode = SpliceCode::kLapped;
    upperSpliceLength = 0;
    topClearance = settings.Get(ColumnOption::ColumnRoofTopClearance);
    // These lengths depend on the bars of the types, so they stay 0 until ResetLengths can derive
    // them.
    bottomCover = mainHookLength = dowelHookLength = dowelDevLength1 = dowelDevLength2 = endTieLength = 0;
    sideSpliceCode = sideLapLength = 0;
    reserved = kReserved;
    seismic = exteriorColumn = 0;
    endZone = kDefaultEndZone;
    hoopTopClearance = kDefaultHoopTopClearance;
    footingHoopCount = 0;
    supportHoopCount = 1;
    crossingHoopCount = 0;

    topTieMethod = settings.Get(ColumnOption::ColumnRoofTieMethod);
    crossingHoopType = settings.Get(ColumnOption::ColumnBeamCrossTieType);
    const ColumnDowelBars support = settings.GetColumnDowelBars();
    supportBar = {0, support.size.diameter};
    supportBarCount = support.count;
    supportBarLength1 = support.length1;
    supportBarLength2 = support.length2;
    settings.AssignSteelGrade(supportBar, MemberKind::Any, 0);

    upperOffsetX = upperOffsetY = 0;
    adjacentClearSpacing = settings.Get(ColumnOption::ColumnMaxClearSpacing);
    considerUpperSection = settings.Get(ColumnOption::ColumnUpperSectionConsidered);
    // The types belonged to the previous floor. Until BindTypes runs again, bar sizes fall back to
    // the defaults.
    ownType = upperType = nullptr;
    drawingRole = 0;
    autoStoreyHeight = autoSlabThickness = autoBeamDepth = autoFootingDepth = tagSize = 0;
    showMemberName = 1;
    upperDowelsOnly = 0;
    marginRatio = kDefaultMarginRatio;
}

int RbColumn::GetLapFck() const
{
    const QoObject* first = GetFirstMember();
    if (!first)
        return kFckWithoutMembers;
    // Any rule but 0 makes the upper storey's bars count in the lap, and the same option decides
    // here which Fck the first member is asked for.
    return first->GetFck(GetStandards().Get(ColumnOption::ColumnVerticalBarUpperFloor) > 0 ? 1 : 0);
}

// Expects the types to be bound, since the laps compare the own bars with those above. Values
// edited by hand in these fields are overwritten, so it is for a new floor, not for a plain
// refresh.
void RbColumn::ResetLengths()
{
    const StdSettingsDB& settings = GetStandards();
    const UcBarSize main = GetMainBarSize(ColumnStorey::Own);
    upperSpliceLength = GetMainLapLength();
    endTieLength = upperSpliceLength;
    sideLapLength = GetSideLapLength();
    lowerSpliceHeight = settings.Get(ColumnOption::ColumnCouplerWorkHeight);
    mainHookLength = settings.GetMainBarHookLength(main.diameter);
    dowelHookLength = settings.GetFootingDowelLength(main);
    topClearance = settings.Get(ColumnOption::ColumnRoofTopClearance);
    bottomCover = settings.covers[Cover::FootingS2];
    const int fck = GetLapFck();
    dowelDevLength1 = dowelDevLength2 = settings.GetBarDevLength(MemberKind::Column, main, fck);
}

bool RbColumn::BindTypes(const QString& mark, int floor, bool report)
{
    // The types held before may have gone with the list they stood in.
    ownType = upperType = nullptr;
    const MbColumnType* type = FindTypeForMark(mark, floor);
    // A polygon type without an outline has no section to place bars in and counts as missing.
    // Both type pointers are null after a false return.
    if (!type || (type->IsPolygon() && type->outline.IsEmpty())) {
        if (report)
            ShowMissingType(mark, floor);
        return false;
    }
    // The own type has to be set before the bar sizes are asked for, because they are read through
    // it.
    ownType = type;
    const UcBarSize main = GetMainBarSize(ColumnStorey::Own);
    const UcBarSize side = GetSideBarSize(false);
    // Only the grade follows the schedule here; the diameter stored in each link stays.
    for (ColumnBarLink& link : mainLinks)
        link.bar.grade = main.grade;
    for (ColumnBarLink& link : sideLinks)
        link.bar.grade = side.grade;
    if (type->IsRound() && crossingHoopType == static_cast<int>(CrossingHoopType::UBar))
        crossingHoopType = static_cast<int>(CrossingHoopType::Hoop);
    if (!type->barItems.FindByType(bar_letter::kMain))
        DeriveBarItems(*type, mark, floor);

    const int kind = GetFloorKind();
    if (kind == static_cast<int>(ColumnFloorKind::Top) || kind == static_cast<int>(ColumnFloorKind::Dowel) ||
        kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle)) {
        // These kinds look for no storey above, so the own type stands for both. The spare field
        // records the floor that upperType was taken from.
        upperType = ownType;
        SetSpare(floor);
        return true;
    }
    const BuildingObject* building = GetCurrentBuilding();
    int above = building ? building->StepFloor(floor, 1) : floor;
    // A step that lands on the roof counts as no storey above. The same happens below when the
    // mark has no type there: a mark that ends on floor 5 gets its floor 5 type as the upper one
    // too.
    if (above == kRoofFloor)
        above = floor;
    upperType = FindTypeForMark(mark, above);
    SetSpare(above);
    if (!upperType) {
        upperType = ownType;
        SetSpare(floor);
    }
    return true;
}

RefreshResult RbColumn::Refresh()
{
    const QoObject* first = GetFirstMember();
    if (!first)
        return RefreshResult::Failed({});
    if (!BindTypes(first->GetName(), first->GetFloor(), false))
        return RefreshResult::Failed(MissingTypeNotice(first->GetName(), first->GetFloor()));
    // The links were stored for sections that have changed since.
    if (CheckStoredExtents())
        MatchUpperBars(-1, -1);
    return {};
}

void RbColumn::ClearGeometry()
{
    identical.RemoveAll();
}

void RbColumn::ClearBars()
{
    ClearGeometry();
}

QString RbColumn::GetTypeMark() const
{
    return ownType ? ownType->mark : QString();
}

UcBarSize RbColumn::GetMainBarSize(ColumnStorey storey) const
{
    const StdSettingsDB& settings = GetStandards();
    const MbColumnType* type = storey == ColumnStorey::Upper ? upperType : ownType;
    int floor = storey == ColumnStorey::Upper ? GetUpperFloor() : GetOwnFloor();
    // The storey below is looked up by the own type's mark. If the mark has no type there, the own
    // type and floor chosen above stay in force.
    if (storey == ColumnStorey::Below && ownType) {
        const BuildingObject* building = GetCurrentBuilding();
        const int below = building ? building->StepFloor(GetOwnFloor(), -1) : GetOwnFloor();
        if (const MbColumnType* lower = FindTypeForMark(ownType->mark, below)) {
            type = lower;
            floor = below;
        }
    }
    UcBarSize size = type ? type->mainBar : UcBarSize{kGradeSD400, kDefaultMainDiameter};
    // The check works on a copy, so the schedule's bar stays as it is, and it is given the floor
    // of the type that was chosen.
    settings.CheckBarGrade(size, MemberKind::Column, floor, false);
    return size;
}

UcBarSize RbColumn::GetSideBarSize(bool upper) const
{
    const MbColumnType* type = upper ? upperType : ownType;
    UcBarSize size{kGradeSD400, kDefaultSideDiameter};
    // A wall bar comes before surface bars when a type has both.
    if (type && type->wallSide != kNoWallSide)
        size = type->wallBar;
    else if (type && type->HasSurfaceBars())
        size = type->surfaceBar;
    GetStandards().CheckBarGrade(size, MemberKind::Column, upper ? GetUpperFloor() : GetOwnFloor(), false);
    return size;
}

namespace {

int GetLapWithUpper(const StdSettingsDB& settings, const UcBarSize& own, const UcBarSize& upper, int fck)
{
    const int rule = settings.Get(ColumnOption::ColumnVerticalBarUpperFloor);
    const int lap = settings.GetBarLapLength(MemberKind::Column, own, fck);
    // The upper bar matters only if it is thicker. With an own 22 bar of lap 900 and an upper 25
    // bar of lap 1100 and development length 800, rule 0 gives 900, rule 1 gives 1100, and any
    // other rule compares 900 with 800 and gives 900.
    if (rule == 0 || own.diameter >= upper.diameter)
        return lap;
    const int other = rule == 1 ? settings.GetBarLapLength(MemberKind::Column, upper, fck)
                                : settings.GetBarDevLength(MemberKind::Column, upper, fck);
    return std::max(lap, other);
}

} // namespace

int RbColumn::GetMainLapLength() const
{
    return GetLapWithUpper(GetStandards(), GetMainBarSize(ColumnStorey::Own),
                           GetMainBarSize(ColumnStorey::Upper), GetLapFck());
}

int RbColumn::GetSideLapLength() const
{
    return GetLapWithUpper(GetStandards(), GetSideBarSize(false), GetSideBarSize(true), GetLapFck());
}

int RbColumn::GetClearHeight() const
{
    // Only the deeper of slab and beam is taken off, not their sum: 3000 with a slab of 150 and a
    // beam of 600 leaves 2400.
    return storeyHeight - std::max(slabThickness, beamDepth);
}

bool RbColumn::IsWiderThanDeep() const
{
    return ownType && !ownType->IsPolygon() && ownType->sizeX > ownType->sizeY;
}

bool RbColumn::IsSameAs(const RbColumn& other) const
{
    if (GetTypeMark() != other.GetTypeMark() || ownType != other.ownType)
        return false;
    // Both columns are compared through their written records, without the member references that
    // would always tell them apart. A field added to Write therefore takes part in this
    // comparison, as the links and section extents do.
    UcTypedBuffer mine;
    UcTypedBuffer theirs;
    Write(mine, false);
    other.Write(theirs, false);
    return mine.Serialize() == theirs.Serialize();
}

bool RbColumn::HasSpecialMainShape() const
{
    if (!ownType)
        return false;
    for (const SectionBarItem& item : ownType->barItems) {
        // The first main item decides; any later ones are not looked at.
        if (item.letter == bar_letter::kMain)
            return item.IsShape4405Or4406();
    }
    return false;
}

RbColumn* RbColumn::FindUpperColumn(bool loadFloor)
{
    const int kind = GetFloorKind();
    const QoColumn* first = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (HasNoLinks() || IsDowelFloorKind(kind) || kind == static_cast<int>(ColumnFloorKind::DowelAndTop) ||
        GetUpperFloor() == GetOwnFloor() || !first)
        return nullptr;
    BuildingObject* building = GetCurrentBuilding();
    FloorObject* floor = nullptr;
    if (building)
        floor = loadFloor ? building->GetOrLoadFloor(GetUpperFloor()) : building->FindFloor(GetUpperFloor());
    if (floor) {
        MemberList columns;
        floor->GetMembersOfKind(columns, MemberKind::Column);
        for (QoObject* member : columns) {
            const auto* column = static_cast<const QoColumn*>(member);
            // Anything but 0 is accepted, so a centre on the outline of the upper column counts as
            // inside it.
            if (column->ContainsPoint(first->center, 0.1) == 0)
                continue;
            auto* upper = dynamic_cast<RbColumn*>(floor->FindRbObject(member));
            // Refresh has to come before the comparison, since it binds the upper column's type; a
            // pointer left from earlier may be null or out of date.
            if (upper && upper->Refresh() && upper->ownType == ownType)
                return upper;
        }
    }
    // With no column found above, this one stands in for it when both storeys share a type,
    // because its section is then the same. With different types there is nothing to match
    // against.
    return ownType == upperType ? this : nullptr;
}

// Gives both section sizes, then the distance from each own face to the upper one. Own 800 x 700
// under 600 x 600 with an x offset of 50 has margins of 50 in depth and 100 in width, so the last
// four are 50, 50, 50 and 150. Without both types all eight are 0.
std::array<double, 8> RbColumn::GetSectionExtents() const
{
    if (!ownType || !upperType)
        return {};
    const UcPoint own = GetSectionSize(*ownType);
    const UcPoint upper = GetSectionSize(*upperType);
    const double depthMargin = (own.y - upper.y) / 2;
    const double widthMargin = (own.x - upper.x) / 2;
    return {own.x,
            own.y,
            upper.x,
            upper.y,
            depthMargin + upperOffsetY,
            widthMargin - upperOffsetX,
            depthMargin - upperOffsetY,
            widthMargin + upperOffsetX};
}

// The order is the layout of the record, and Read has to follow it. Read expects the member
// references, so a record written without them serves only for comparison.
void RbColumn::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    out.Write(storeyHeight, slabThickness, beamDepth, footingDepth, spliceCode, lowerSpliceHeight,
              upperSpliceLength, topClearance, bottomCover, mainHookLength, dowelHookLength, dowelDevLength1,
              dowelDevLength2, endTieLength, sideSpliceCode, sideLapLength, reserved, seismic,
              exteriorColumn);
    out.WriteDouble(endZone);
    out.Write(hoopTopClearance, footingHoopCount, supportHoopCount, crossingHoopCount, topTieMethod,
              crossingHoopType, supportBarCount, supportBarLength1, supportBarLength2);
    out.Write(supportBar.grade, supportBar.diameter);
    out.Write(upperOffsetX, upperOffsetY, adjacentClearSpacing, considerUpperSection, autoStoreyHeight,
              autoSlabThickness, autoBeamDepth, endBend);
    WriteLinks(out, mainLinks);
    WriteLinks(out, sideLinks);
    for (const double extent : GetSectionExtents())
        out.WriteDouble(extent);
}

void RbColumn::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    ReadMemberRefs(in);
    in.Read(storeyHeight, slabThickness, beamDepth, footingDepth, spliceCode, lowerSpliceHeight,
            upperSpliceLength, topClearance, bottomCover, mainHookLength, dowelHookLength, dowelDevLength1,
            dowelDevLength2, endTieLength, sideSpliceCode, sideLapLength, reserved, seismic, exteriorColumn);
    endZone = in.ReadDouble();
    // A sixth stored with few digits is made exact again: 0.166 and 0.1667 both become 1.0 / 6.
    if (std::abs(endZone - kStoredSixth) < kSixthTolerance)
        endZone = 1.0 / 6;
    in.Read(hoopTopClearance, footingHoopCount, supportHoopCount, crossingHoopCount, topTieMethod,
            crossingHoopType, supportBarCount, supportBarLength1, supportBarLength2);
    in.Read(supportBar.grade, supportBar.diameter);
    in.Read(upperOffsetX, upperOffsetY, adjacentClearSpacing, considerUpperSection, autoStoreyHeight,
            autoSlabThickness, autoBeamDepth);
    // Records of version 1 have no such field; reading it there would take the count of the main
    // links instead.
    endBend = version > 1 ? in.ReadInt() : 0;
    ReadLinks(in, mainLinks);
    ReadLinks(in, sideLinks);
    for (double& extent : storedExtents_)
        extent = in.ReadDouble();
    if (GetFloorKind() == static_cast<int>(FloorClass::Lowest))
        SetFloorKind(0);
    // The types are not bound yet, so the extents cannot be compared here. The flag leaves that to
    // the first Refresh that finds them.
    extentsPending_ = in.IsOk();
}

bool RbColumn::CheckStoredExtents()
{
    if (!extentsPending_)
        return false;
    // Clearing the flag first makes this a single comparison for each read; later refreshes leave
    // the links alone.
    extentsPending_ = false;
    const std::array<double, 8> now = GetSectionExtents();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (std::abs(now[i] - storedExtents_[i]) > kExtentTolerance)
            return true;
    }
    return false;
}

void RbColumn::CopyToEditBuffer(RbObject& buffer, bool first) const
{
    RbObject::CopyToEditBuffer(buffer, first);
    auto* target = dynamic_cast<RbColumn*>(&buffer);
    if (!target)
        return;
    // Links belong to one column and cannot be merged, so the buffer carries none.
    target->mainLinks.RemoveAll();
    target->sideLinks.RemoveAll();
    const auto merge = [first](auto& into, const auto& mine) {
        using Value = std::remove_cvref_t<decltype(mine)>;
        // Columns with 1 and 0 in a field make it mixed, and a third leaves it mixed whichever of
        // the two it holds. The first column overwrites whatever the buffer held.
        if (!first && into != mine)
            into = static_cast<Value>(kMixedValue);
        else
            into = mine;
    };
    for (const auto field : kEditFields)
        merge(target->*field, this->*field);
    merge(target->endZone, endZone);
    merge(target->supportBar.grade, supportBar.grade);
    merge(target->supportBar.diameter, supportBar.diameter);
}

void RbColumn::ApplyEditBuffer(const RbObject& buffer)
{
    const auto* source = dynamic_cast<const RbColumn*>(&buffer);
    if (!source)
        return;
    // The copy has to be made before the base class applies its part, because the floor kind is
    // compared with it further down.
    const RbColumn before = *this;
    RbObject::ApplyEditBuffer(buffer);
    for (const auto field : kEditFields) {
        if (source->*field != kMixedValue)
            this->*field = source->*field;
    }
    if (source->endZone != kMixedValue)
        endZone = source->endZone;
    if (source->supportBar.grade != kMixedValue)
        supportBar.grade = source->supportBar.grade;
    if (source->supportBar.diameter != kMixedValue)
        supportBar.diameter = source->supportBar.diameter;

    if (seismic != before.seismic)
        UpdateEndZone();
    if (seismic != before.seismic || exteriorColumn != before.exteriorColumn ||
        footingDepth != before.footingDepth)
        UpdateHoopCounts();
    // A new splice code changes the splice heights, so these come before the bars are placed.
    // Lapped main bars also force lapped side bars. The other lengths sit in the else branch,
    // since this placement already takes them in.
    if (spliceCode != before.spliceCode) {
        UpdateSpliceHeights();
        PlaceMainSplices(-1, false);
        if (spliceCode == SpliceCode::kLapped) {
            sideSpliceCode = SpliceCode::kLapped;
            PlaceSideSplices(-1);
        }
    } else if (upperSpliceLength != before.upperSpliceLength ||
               lowerSpliceHeight != before.lowerSpliceHeight || topTieMethod != before.topTieMethod ||
               topClearance != before.topClearance || mainHookLength != before.mainHookLength ||
               dowelHookLength != before.dowelHookLength || dowelDevLength1 != before.dowelDevLength1 ||
               dowelDevLength2 != before.dowelDevLength2) {
        // The dowel lengths are among them: tags would otherwise keep the old lengths.
        PlaceMainSplices(-1, false);
    }
    if (bottomCover != before.bottomCover)
        PlaceMainSplices(-1, false);
    if (sideSpliceCode != before.sideSpliceCode || sideLapLength != before.sideLapLength)
        PlaceSideSplices(-1);
    if (GetFloorKind() != before.GetFloorKind())
        OnFloorKindChanged();
    // BindTypes keeps the same rule, but the edit may just have chosen U-bars for a round section
    // again.
    if (ownType && ownType->IsRound() && crossingHoopType == static_cast<int>(CrossingHoopType::UBar))
        crossingHoopType = static_cast<int>(CrossingHoopType::Hoop);
}

bool RbColumn::OnFloorChanged(int oldFloor, int newFloor)
{
    if (newFloor == kCurrentFloor)
        newFloor = GetOwnFloor();
    if (oldFloor == newFloor)
        return false;
    const int previousCrossing = crossingHoopCount;
    // Reduces a splice code to the digit that is set again after the change: 0 for the lapped
    // codes, 4 for welded and 1 for any other. It has to be taken before TakeSettings puts the
    // start values in.
    const auto keptDigit = [](int code) {
        if (code == SpliceCode::kLapped ||
            (code < SpliceCode::kLapBelow && code % 10 == SpliceCode::kLapDigit))
            return 0;
        return code == SpliceCode::kWelded ? 4 : 1;
    };
    const int previousSplice = keptDigit(spliceCode);
    const int previousSide = keptDigit(sideSpliceCode);
    TakeSettings(newFloor);
    // Refresh takes the floor from the first member and not from newFloor, so the members have to
    // be moved before this call. On false the new floor's settings are already in place, but the
    // lengths are not derived.
    if (!Refresh())
        return false;
    UpdateHoopCounts();
    ResetLengths();
    MatchUpperBars(-1, -1);
    if (!seismic && !exteriorColumn && ownType->hoopEndSpacing > 0) {
        seismic = 1;
        UpdateEndZone();
        UpdateHoopCounts();
    }
    // A 0 needs no step, as TakeSettings has put in the start value. Other codes go in after the
    // lengths and links are ready for the new floor.
    if (previousSplice != 0)
        SetPropertyText(static_cast<int>(ColumnProperty::SpliceCode), QString::number(previousSplice));
    if (previousSide != 0)
        SetPropertyText(static_cast<int>(ColumnProperty::SideSpliceCode), QString::number(previousSide));
    // A column that had no crossing hoops gets none on the new floor, whatever the steps above
    // worked out.
    if (previousCrossing == 0)
        crossingHoopCount = 0;
    return true;
}

} // namespace kestrane
