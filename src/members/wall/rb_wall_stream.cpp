// The stored form of a wall rebar object in its floor's file. Bars that a wall keeps the same on both faces
// are stored once, on face 1, and made again for face 0 when read.

#include "members/wall/rb_wall.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

/// The option block, in stored order.
constexpr std::array kOptionFields{
    &RbWallData::horzTopGap,      &RbWallData::horzBottomGap,      &RbWallData::vertStartOffset,
    &RbWallData::vertEndOffset,   &RbWallData::storeyHeight,       &RbWallData::footingHeight,
    &RbWallData::upperBeamDepth,  &RbWallData::upperSlabThickness, &RbWallData::lapLength1,
    &RbWallData::lapLength0,      &RbWallData::spliceCode1,        &RbWallData::spliceCode0,
    &RbWallData::spliceOffset1,   &RbWallData::spliceOffset0,      &RbWallData::levelOffset,
    &RbWallData::sameBothFaces,   &RbWallData::vertFacesSame,      &RbWallData::horzFacesSame,
    &RbWallData::horzRowOption,   &RbWallData::wallOption22,       &RbWallData::startEndType,
    &RbWallData::endEndType,      &RbWallData::spliceReset,        &RbWallData::faceCover1,
    &RbWallData::faceCover0,      &RbWallData::endCoverStart,      &RbWallData::endCoverEnd,
    &RbWallData::horzOrderLength, &RbWallData::horzShortLength,    &RbWallData::horzExtraRows,
};
// This index has to be that of spliceReset in the list above, 22 counting from 0, with the covers
// from 23 on. A field put in before it shifts the later ones, and ReadOptions would then tie its
// version checks to the wrong fields.
constexpr std::size_t kSpliceResetField = RbWall::kFirstOptions;
constexpr std::size_t kFirstCoverField = kSpliceResetField + 1;

/// How a zone entry of the stored lists begins.
enum class ZoneEntry : int {
    // A place that counts in the list's count but carries no zone; the reader passes over it.
    Left = 0,
    Stored = 1,
    /// A horizontal zone followed by the range of its twin on face 0.
    WithTwin = 2,
};

// The fewest ints that one picked wall takes: an id whose low part is 0 is stored without its high
// part.
constexpr int kItemsPerPickedWall = 1;

/// A vertical zone that face 0 takes from face 1 when both faces are the same.
bool FollowsFaceOne(const WallBarZone& zone)
{
    // Added zones and dowels are stored for each face on its own, even when vertFacesSame is set.
    // Writer and reader both ask here, so a change of this rule also changes how stored files are
    // read.
    return !zone.IsAdded() && zone.kind != static_cast<int>(WallBarKind::Dowel);
}

} // namespace

void RbWall::WriteOptions(UcTypedBuffer& out) const
{
    for (int RbWallData::*field : kOptionFields)
        out.WriteInt(this->*field);
}

// Takes the fields in the order in which WriteOptions puts them. A field that the file's version
// lacks takes nothing from the stream and keeps the value it had.
void RbWall::ReadOptions(TypedReader& in, int version)
{
    for (std::size_t i = 0; i < kOptionFields.size(); ++i) {
        const bool present = i < kSpliceResetField ||
                             (i == kSpliceResetField && version >= kVersionWithSpliceReset) ||
                             (i >= kFirstCoverField && version >= kVersionWithCovers);
        if (present)
            this->*kOptionFields[i] = in.ReadInt();
    }
}

// Writes one entry for each zone of the list, so that the count at the front holds for the reader.
// Zones A and B on face 1 with their copies on face 0 give the count 4, then Stored A, Left,
// Stored B, Left; they are read back as A, A's copy, B, B's copy.
void RbWall::WriteVertZones(UcTypedBuffer& out) const
{
    // A face-0 zone that face 1 stands for is left out where the reader makes it again: right after
    // its face-1 zone. So a wall read back writes what it was read from, whatever order its zones had.
    const bool same = vertFacesSame != 0;
    int leftOut = 0;
    for (const WallBarZone& zone : vertZones)
        leftOut += same && zone.face == 0 && FollowsFaceOne(zone) ? 1 : 0;
    out.WriteInt(vertZones.GetCount());
    for (const WallBarZone& zone : vertZones) {
        if (same && zone.face == 0 && FollowsFaceOne(zone))
            continue;
        out.WriteInt(static_cast<int>(ZoneEntry::Stored));
        zone.Write(out, GetGroupRef(zone.group));
        if (same && leftOut > 0 && FollowsFaceOne(zone)) {
            out.WriteInt(static_cast<int>(ZoneEntry::Left));
            --leftOut;
        }
    }
    // Places not yet used up still have to be written, or the reader would take the data after the
    // list for its last entries.
    for (; leftOut > 0; --leftOut)
        out.WriteInt(static_cast<int>(ZoneEntry::Left));
}

// Needs vertFacesSame, so the options must be read before. Unlike in the horizontal list, the
// entries do not tell which zones have a twin: the flag, the layer and FollowsFaceOne decide it.
void RbWall::ReadVertZones(TypedReader& in, bool doubleLayer)
{
    vertZones.RemoveAll();
    const int count = in.ReadCount();
    for (int i = 0; i < count && in.IsOk(); ++i) {
        if (in.ReadInt() == static_cast<int>(ZoneEntry::Left))
            continue;
        WallBarZone zone;
        zone.group = ResolveGroupRef(zone.Read(in));
        if (!in.IsOk())
            break;
        vertZones.Add(zone);
        if (!doubleLayer)
            continue;
        if (vertFacesSame != 0 && FollowsFaceOne(zone)) {
            WallBarZone copy = zone;
            copy.face = 0;
            vertZones.Add(copy);
        } else if (!zone.StoresHooks()) {
            // Hooks that the zone does not store come from its twin, which must stand earlier in
            // the file; without one they stay as read. The reference holds because nothing is
            // added to the list while it is in use.
            WallBarZone& read = vertZones.GetLast();
            if (const WallBarZone* twin = vertZones.FindFaceTwin(read)) {
                read.hookEnd = twin->hookEnd;
                read.hookStart = twin->hookStart;
            }
        }
    }
}

// One pair of twins gives the count 2, then WithTwin, the face-1 zone, the start and end of the
// face-0 zone, and Left. The twin's range is stored because it may differ from that of face 1; its
// other values are not.
void RbWall::WriteHorzZones(UcTypedBuffer& out) const
{
    const bool same = horzFacesSame != 0;
    int leftOut = 0;
    for (const WallBarZone& zone : horzZones)
        leftOut += same && zone.face == 0 ? 1 : 0;
    out.WriteInt(horzZones.GetCount());
    for (const WallBarZone& zone : horzZones) {
        const int groupRef = GetGroupRef(zone.group, false);
        if (same && zone.face == 0)
            continue;
        const WallBarZone* twin = same ? horzZones.FindFaceTwin(zone) : nullptr;
        out.WriteInt(static_cast<int>(twin ? ZoneEntry::WithTwin : ZoneEntry::Stored));
        zone.Write(out, groupRef);
        if (!twin)
            continue;
        out.Write(twin->start, twin->end);
        // The twin is read back right here; its place in the list is left out here too.
        if (leftOut > 0) {
            out.WriteInt(static_cast<int>(ZoneEntry::Left));
            --leftOut;
        }
    }
    for (; leftOut > 0; --leftOut)
        out.WriteInt(static_cast<int>(ZoneEntry::Left));
}

void RbWall::ReadHorzZones(TypedReader& in)
{
    horzZones.RemoveAll();
    const int count = in.ReadCount();
    for (int i = 0; i < count && in.IsOk(); ++i) {
        const int entry = in.ReadInt();
        if (entry == static_cast<int>(ZoneEntry::Left))
            continue;
        WallBarZone zone;
        zone.group = ResolveGroupRef(zone.Read(in), false);
        // Copied before its own range is read, so the twin shares the group and the other values
        // of the face-1 zone.
        WallBarZone twin = zone;
        if (entry == static_cast<int>(ZoneEntry::WithTwin))
            in.Read(twin.start, twin.end);
        if (!in.IsOk())
            break;
        horzZones.Add(zone);
        if (entry == static_cast<int>(ZoneEntry::WithTwin)) {
            twin.face = 0;
            horzZones.Add(twin);
        }
    }
}

// Shear zones are stored without a group: Write puts 0 as the reference, and the one read here is
// dropped.
void RbWall::ReadShearZones(TypedReader& in)
{
    shearZones.RemoveAll();
    const int count = in.ReadCount(WallBarZone::kStoredItems);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        WallBarZone zone;
        zone.Read(in);
        if (in.IsOk())
            shearZones.Add(zone);
    }
}

// The order here is the format: Read takes the same parts in the same order. Read also expects the
// member references, so a buffer made without them cannot go back through it.
void RbWall::Write(UcTypedBuffer& out, bool withMembers) const
{
    out.WriteInt(kVersion);
    if (withMembers)
        WriteMemberRefs(out);
    WriteOptions(out);
    for (const LevelMarkList& marks : levelMarks)
        WriteLevelMarks(out, marks);
    endBarsStart.Write(out);
    endBarsEnd.Write(out);
    out.WriteInt(GetFirstWallType());
    out.WriteInt(junctions.GetCount());
    for (const WallJunction& junction : junctions)
        junction.Write(out);
    WriteVertZones(out);
    WriteHorzZones(out);
    out.WriteInt(shearZones.GetCount());
    for (const WallBarZone& zone : shearZones)
        zone.Write(out, 0);
    out.Write(widthBarSpacingX, widthBarSpacingY, widthBarLeg1, widthBarLeg2, widthBarLeg3,
              widthBarSize.grade, widthBarSize.diameter);
    out.Write(supportBarRows, supportBarPieces, supportBarLength, supportBarRest, supportBarSize.grade,
              supportBarSize.diameter);
    out.AddIntArrayItem(tierHeights);
    for (const WallTagPlacementList& list : tagPlacements)
        WriteTagPlacements(out, list);
    out.WriteInt(pickedWalls.GetCount());
    for (const MemberId& id : pickedWalls) {
        out.WriteInt(id.low);
        if (id.low != 0)
            out.WriteInt(id.high);
    }
}

void RbWall::Read(TypedReader& in)
{
    // A newer version is read as far as this one knows it.
    const int version = std::min(in.ReadInt(), kVersion);
    ReadMemberRefs(in);
    ReadOptions(in, version);
    for (LevelMarkList& marks : levelMarks)
        ReadLevelMarks(in, marks);
    endBarsStart.Read(in);
    endBarsEnd.Read(in);
    // A balcony's zones all stand on face 1: face 0 has no twins to make again.
    const int layerType = in.ReadInt();
    // The last digit gives the layers, so a type 12 counts as a 2 does; types above kLastWall are
    // ruled out whatever their digit.
    const bool doubleLayer =
        layerType % 10 == WallTypeValue::kDoubleLayer && layerType <= WallTypeValue::kLastWall;
    junctions.RemoveAll();
    const int junctionCount = in.ReadCount(WallJunction::kStoredItems);
    for (int i = 0; i < junctionCount && in.IsOk(); ++i) {
        WallJunction junction;
        junction.Read(in);
        if (in.IsOk())
            junctions.Add(junction);
    }
    ReadVertZones(in, doubleLayer);
    ReadHorzZones(in);
    ReadShearZones(in);
    in.Read(widthBarSpacingX, widthBarSpacingY, widthBarLeg1, widthBarLeg2, widthBarLeg3, widthBarSize.grade,
            widthBarSize.diameter);
    in.Read(supportBarRows, supportBarPieces, supportBarLength, supportBarRest, supportBarSize.grade,
            supportBarSize.diameter);
    // One item holds the whole array, as AddIntArrayItem wrote it.
    tierHeights = in.ReadIntArray(ArrayForm::OneItem);
    for (WallTagPlacementList& list : tagPlacements)
        ReadTagPlacements(in, list);
    // Emptied for older versions too, so that no walls from before the read remain.
    pickedWalls.RemoveAll();
    if (version >= kVersionWithPickedWalls) {
        const int count = in.ReadCount(kItemsPerPickedWall);
        for (int i = 0; i < count && in.IsOk(); ++i) {
            MemberId id;
            id.low = in.ReadInt();
            if (id.low != 0)
                id.high = in.ReadInt();
            if (in.IsOk())
                pickedWalls.Add(id);
        }
    }
}

} // namespace kestrane
