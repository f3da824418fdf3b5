// A wall horizontal-bar drawing in the drawing: built with its marker lines, record and tag group, drawn
// again over its previous version with the tags where the user left them, and read back.
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/angles.h"
#include "geometry/dbl_line.h"
#include "geometry/rounding.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "tags/rebar_tag.h"
#include "tags/tag_layout.h"

#include <cmath>

namespace kestrane {
namespace {

/// The end cover measured along the faces: longer at a skewed end.
double GetEndCoverAlongFace(const UcDblLine& faces, CurveEnd end, int cover)
{
    // A square end has a skew of 0 and keeps its cover. At a cap angle of 45 degrees a cover of 30
    // becomes 30 / 0.707, about 42, along the face.
    const double skew = std::abs(kHalfPi - faces.GetEndCapAngle(end));
    return cover / std::cos(skew);
}

// A positive length pushes an end out and a negative one pulls it in, so an end without overhang
// stops short of the wall's end by its cover.
void FitFaceEnds(UcCurve& face, const UcDblLine& faces, bool overhangStart, int lengthStart, bool overhangEnd,
                 int lengthEnd, int coverStart, int coverEnd)
{
    face.Extend(overhangStart ? lengthStart : -GetEndCoverAlongFace(faces, CurveEnd::Start, coverStart),
                overhangEnd ? lengthEnd : -GetEndCoverAlongFace(faces, CurveEnd::End, coverEnd));
}

/// The bars' placements, as a bar list counts them: -1 stays -1.
int GetPlacements(int setValue)
{
    if (setValue == -1)
        return -1;
    // The tens digit holds the further placements: 21 gives 2 + 1 = 3, and values from 0 to 9 give
    // 1.
    return setValue < 10 ? 1 : setValue / 10 + 1;
}

void GatherTaggedBars(const UcEntPtrArray& ents, UcRebarArray& out)
{
    for (const UcEnt& ent : ents) {
        if (ent.kind != EntKind::Insert)
            continue;
        if (GetRebarTagKind(ent) == TagKind::Single) {
            UcSRebarTag tag;
            if (tag.ReadXData(ent))
                out.Add(tag.bar);
        } else if (GetRebarTagKind(ent) == TagKind::Multi) {
            UcMRebarTag tag;
            if (!tag.ReadFromEntity(ent))
                continue;
            // The bar is a copy, so the tag keeps its own counts. A bar counted 4 in a group of 2
            // goes out as 8, and a group count of 0 is taken as 1.
            for (UcRebar bar : tag.bars.bars) {
                bar.count *= std::max(tag.bars.count, 1);
                out.Add(bar);
            }
        }
    }
    out.MergeDuplicates();
}

} // namespace

// A null entity and one without a group code both give false.
bool IsWallHBarTag(const UcEnt* ent)
{
    if (!ent)
        return false;
    const std::optional<QString> text = ent->GetXDataString(kTagApplication, tag_key::kTagGroup);
    return text && ParseTagGroupCode(*text) == TagGroup::WallHorizontal;
}

// Adds to `maker` without clearing it, so a caller that wants this drawing alone clears it first.
void VyShopWallHorz::BuildDrawing(int mode)
{
    // Entities from this index on belong to this drawing; the grouping at the end relies on it.
    const int first = maker.GetCount();
    maker.SetScale(drawScale);
    const bool withRecord = (mode == kWithRecord || mode == kWithRecordToo) && writeXData != 0;
    if (withRecord) {
        // The record goes on the first marker line alone. The second line is still needed, because
        // reading back takes both faces from the group's paths.
        if (UcEnt* marker = WriteLinePath(maker, face1, bar1, MarkerPath::First))
            AttachXData(*marker);
        WriteLinePath(maker, face2, bar1, MarkerPath::Second);
    }

    UcDblLine faces;
    faces.SetFaces(face1, face2);
    // The covers come off before the ends are fitted, so end angles and the width below are those
    // of the bar lines, not of the wall faces.
    faces.OffsetFaces(-cover1, -cover2);
    UcCurve bars1 = faces.first;
    UcCurve bars2 = faces.second;
    FitFaceEnds(bars1, faces, overhangOn1Start != 0, overhang1Start, overhangOn1End != 0, overhang1End,
                endCoverStart, endCoverEnd);
    FitFaceEnds(bars2, faces, overhangOn2Start != 0, overhang2Start, overhangOn2End != 0, overhang2End,
                endCoverStart, endCoverEnd);
    if (IsSingleLayer()) {
        // One layer lies in the middle of the wall.
        bars1.Offset(RoundToInt(faces.GetWidth()) / 2.0);
        bars2 = bars1;
    }
    LayoutBars(bars1, bars2, mode);

    // With nothing added there is no group to make. The code set on the first tag is what
    // `IsWallHBarTag` looks for.
    if (withRecord && maker.GetCount() > first) {
        maker.AddGroup(first, kLastIndex);
        if (UcEnt* tag = maker.FindEnt(first, EntKind::Insert, kTagApplication))
            SetTagGroupCode(*tag, TagGroup::WallHorizontal);
    }
}

// False means that the link failed its check, and nothing has changed by then. The result is left
// in `maker`.
bool VyShopWallHorz::Draw(UcCadLink& link, int mode, bool sendEnvironment)
{
    if (!link.CheckLink())
        return false;
    if (sendEnvironment)
        SendDrawingEnv(link);
    maker.Clear();
    bool keep = !tagHandle.IsNone();
    if (!keep) {
        // Without an earlier tag, the last entity of the drawing becomes the anchor: what is drawn
        // after it is what `ReloadTagEnts` reads next time.
        tagHandle = GetLastEnt(link).value_or(UcEntId());
        keep = !selEnts.IsEmpty();
    }
    TagInfo layout(static_cast<LayoutOption>(keepTagLayout), keep);
    bool read = false;
    if (restoreTagLayout != 0) {
        read = ReloadTagEnts(link) != 0 && layout.ReadFromEntities(tagEnts, 0) > 0;
        // The selected drawing serves as the second source of the layout, provided that exactly
        // one is selected.
        if (!read && selPaths.size() == 1) {
            UcEntList group;
            static_cast<UcEntPtrArray&>(group) = selPaths.front().ents;
            read = layout.ReadFromEntities(group, 0) > 0;
        }
    }
    BuildDrawing(mode);
    if (read && !maker.IsEmpty())
        layout.RestoreLayout(maker, GetTagTextAngle(maker));
    // Both flags go back to 1, so a caller that turns one off does so for a single draw.
    keepTagLayout = restoreTagLayout = 1;
    return true;
}

int VyShopWallHorz::ReloadTagEnts(UcCadLink& link)
{
    // Cleared before the checks, so a return of 0 leaves no tags from an earlier read.
    tagEnts.Clear();
    if (tagHandle.IsNone())
        return 0;
    std::optional<UcEntList> after = ReadEntsAfter(link, tagHandle, kTagApplication);
    if (!after)
        return 0;
    tagEnts = std::move(*after);
    return 1;
}

// Loads the record from the group's marker and the faces from its paths. Later values overwrite
// those of the drawing read before, so one object can read a whole selection in turn.
bool VyShopWallHorz::ReadFromTag(const UcEnt* tag, TagRecord* group)
{
    if (!tag || !group || !group->marker)
        return false;
    UcCurve first;
    UcCurve second;
    // The faces go into locals first, so a failed read leaves `face1` and `face2` unassigned here.
    if (!GetFaces(*group, first, second) || !ReadXData(*group->marker))
        return false;
    face1 = first;
    face2 = second;
    // Equal faces must have equal counts; a record that says otherwise is counted again, unless
    // its count is fixed.
    if (sameFaces != 0 && count2 != count1)
        UpdateCounts();
    tagShape = HasShapeMarker(group->ents) ? 1 : 0;
    // For a linked wall the member list overrules the stored flag, and a mark it does not hold
    // clears the flag.
    if (dbBuildingId != kNotLinked) {
        const StdSettingsDB* settings = GetCurrentSettings();
        const MbWallType* type = settings ? GetSchedules(*settings).walls.FindMark(GetPlainName()) : nullptr;
        singleLayer = type && type->layerKind == kSingleLayerWall ? 1 : 0;
    }
    // Emptied first, so bars of a drawing read earlier do not stay behind.
    manualBars = UcRebarGroup();
    if (endCode == kManual)
        LoadManualBars(group->ents, true);
    if (GetRebarTagKind(*tag) == TagKind::Multi) {
        UcMRebarTag read;
        if (read.ReadFromEntity(*tag))
            tagFormat = read.headVersion;
    }
    return true;
}

// From tags, the first multi-bar tag replaces `manualBars` and later ones are merged into it.
// Otherwise the bars are gathered from both kinds of tag and added to what is there.
void VyShopWallHorz::LoadManualBars(const UcEntPtrArray& ents, bool fromTags)
{
    if (fromTags) {
        bool first = true;
        for (const UcEnt& ent : ents) {
            UcMRebarTag tag;
            if (ent.kind != EntKind::Insert || GetRebarTagKind(ent) != TagKind::Multi ||
                !tag.ReadFromEntity(ent))
                continue;
            if (first)
                manualBars = tag.bars;
            else
                for (const UcRebar& bar : tag.bars.bars)
                    MergeBarItem(manualBars, bar);
            first = false;
        }
        return;
    }
    UcRebarArray bars;
    GatherTaggedBars(ents, bars);
    for (UcRebar bar : bars) {
        // The extra levels are stored apart, so they come off the group's count: 22 bars with an
        // `extraCount` of 2 give 20.
        if (manualBars.count == 0)
            manualBars.count = bar.count - extraCount;
        const int code = bar.head.multiplierCode;
        // A code of 21 becomes a count of 3, and its units digit of 1 stays as the new code.
        bar.count = GetPlacements(code);
        bar.head.multiplierCode = code % 10 == 1 ? 1 : 0;
        manualBars.bars.Add(bar);
    }
}

bool VyShopWallHorz::Regenerate(UcEntList& drawn, UcEntList& out)
{
    TagRecord record;
    record.ents = drawn;
    if (ReadShopBarPath(record.ents, record, true) != TagGroup::WallHorizontal || !record.marker ||
        !ReadXData(*record.marker))
        return false;
    // A face bar that reaches past the end takes the place of its U-cap.
    const int cap = static_cast<int>(WallEndKind::UCap);
    // The open-hoop codes stand for the whole wall, so they must not be taken apart into a digit
    // for each end.
    const bool openHoop = endCode == kOpenHoopAtEnd || endCode == kOpenHoopAtStart;
    if (!openHoop && overhangOn1Start != 0 && GetStartDigit() == cap)
        endCode = GetEndDigit();
    // The start is the tens digit and the end the units digit. Dropping the end turns 31 into 30;
    // dropping the start, as above, would leave 1.
    if (!openHoop && overhangOn1End != 0 && GetEndDigit() == cap)
        endCode = GetStartDigit() * 10;
    // The faces as the paths run, arcs and polylines included.
    if (!GetFaces(record, face1, face2))
        return false;

    TagInfo layout(LayoutOption::Full, true);
    layout.ReadFromEntities(drawn, 0);
    const bool merge = mergeCapStubs;
    // Switched off for this build alone and put back right after it, so no return may come in
    // between.
    mergeCapStubs = false;
    maker.Clear();
    BuildDrawing(kWithRecord);
    mergeCapStubs = merge;
    if (layout.IsValid())
        layout.RestoreLayout(maker, 0);
    // Appends, so one list can collect several drawings. Nothing is sent to the host here.
    out.Append(maker);
    return true;
}

} // namespace kestrane
