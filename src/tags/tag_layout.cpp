/*
 * Reads where the references, leader anchors and circles of a tag group stand, and later moves a
 * rebuilt list of that group back there. ReadFromEntities fills the arrays first; RestoreLayout
 * reads the new list into a second TagInfo, pairs both by index and shifts by the differences. The
 * z of a position carries an angle, so shifts and pivots get their z cleared. Order numbers
 * written while restoring let a later reading pair the entries again in a changed list order.
 */
#include "tags/tag_layout.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "records/ent_transform.h"
#include "tags/tag_text.h"
#include "tags/tag_xdata.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr double kAnchorReach = 0.05;
/// A polyline of more points than this is a mark circle.
constexpr int kCircleMinPoints = 20;
/// Mirrored references read with this x scale.
constexpr double kMirroredScale = -1;
constexpr double kLeaderSideFactor = 1.5;

// fmod keeps the sign of its dividend, so -π/2 stays negative and needs the full turn added,
// giving 3π/2.
double NormalizeAngle(double angle)
{
    const double turned = std::fmod(angle, kTwoPi);
    return turned < 0 ? turned + kTwoPi : turned;
}

bool IsAnchorMarker(const UcEnt& ent)
{
    return ent.kind == EntKind::Line && ent.color == kMarkerColor && ent.points.GetCount() == 2 &&
           GetDistance(ent.points[0], ent.points[1]) <= kAnchorReach;
}

double GetTextEntAngle(const UcEnt& ent)
{
    if (const auto text = ReadText(ent))
        return text->rotation;
    return ent.points.GetCount() > 1 ? GetAngle(ent.points[0], ent.points[1]) : 0;
}

/// Puts the entries in the order of their numbers, 1 upward; nothing changes unless each has one.
template <class... Arrays>
void ReorderByNumbers(const std::vector<std::optional<int>>& numbers, Arrays&... arrays)
{
    const int count = static_cast<int>(numbers.size());
    std::vector<int> order(count, -1);
    for (int i = 0; i < count; ++i) {
        // The numbers must be a permutation of 1 to count: {3, 1, 2} gives the order {1, 2, 0},
        // while a missing, out-of-range or repeated number leaves the arrays as read.
        if (!numbers[i] || *numbers[i] < 1 || *numbers[i] > count || order[*numbers[i] - 1] != -1)
            return;
        order[*numbers[i] - 1] = i;
    }
    const auto reorder = [&order](auto& array) {
        auto copy = array;
        for (int i = 0; i < std::ssize(order); ++i)
            array[i] = copy[order[i]];
    };
    (reorder(arrays), ...);
}

void SetRefRotation(UcEnt& ref, double rotation)
{
    SetInsertRotation(ref, rotation);
    if (ref.points.GetCount() >= 4)
        ref.points[0].z = rotation;
}

// The shift comes before the turn, so the pivot has to be given where it lies after the move.
void MoveAndTurn(std::span<UcEnt* const> ents, const UcPoint& shift, const UcPoint& pivot, double turn)
{
    for (UcEnt* ent : ents) {
        ent->Move(shift);
        if (turn != 0)
            RotateEnt(*ent, pivot, pivot, turn);
    }
}

} // namespace

void TagInfo::Clear()
{
    tagRefs.RemoveAll();
    tagPositions.RemoveAll();
    anchorPoints.RemoveAll();
    anchorGroups.RemoveAll();
    anchorEnts.RemoveAll();
    circleCentres.RemoveAll();
    circleEnts.RemoveAll();
}

int TagInfo::ReadFromEntities(UcEntList& list, int start)
{
    Clear();
    std::vector<std::optional<int>> refNumbers;
    std::vector<std::optional<int>> anchorNumbers;
    int textAngles = 0;
    const bool noGroups = list.GetGroups().empty();
    for (int i = std::max(start, 0); i < list.GetCount(); ++i) {
        UcEnt& ent = list[i];
        if (ent.kind == EntKind::Insert && !ent.points.IsEmpty()) {
            UcPoint position = ent.points[0];
            double angle = GetTagRefPlacement(ent).rotation;
            if (ent.points.GetCount() > 3) {
                angle = ent.points[3].z;
                // A mirrored reference is recorded half a turn further, so 0 becomes π, unless its
                // angle matches the vertical direction.
                if (ent.points[2].z == kMirroredScale && CompareDirections(angle, kHalfPi) == DirectionMatch::None)
                    angle += kPi;
            }
            position.z = keepAngle ? NormalizeAngle(angle) : 0;
            tagRefs.Add(&ent);
            tagPositions.Add(position);
            refNumbers.push_back(ent.GetXDataInt(kTagApplication, tag_key::kLayoutOrder));
        } else if (option != LayoutOption::RefsAndCircles && IsAnchorMarker(ent)) {
            UcPoint anchor = ent.points[0];
            const int group = list.GetGroupOf(ent).value_or(-1);
            anchor.z = keepAngle ? NormalizeAngle(GetAngle(ent.points[0], ent.points[1])) : 0;
            if (group >= 0) {
                for (UcEnt* member : list.GetGroupEnts(group)) {
                    if (member->kind == EntKind::Text)
                        anchor.z = GetTextEntAngle(*member);
                }
            }
            anchorPoints.Add(anchor);
            anchorGroups.Add(group);
            anchorEnts.Add(&ent);
            anchorNumbers.push_back(ent.GetXDataInt(kTagApplication, tag_key::kLayoutOrder));
        } else if (option == LayoutOption::RefsAndCircles || ent.kind != EntKind::Line) {
            const bool isPolyline = ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline;
            if (isPolyline && ent.points.GetCount() > kCircleMinPoints) {
                circleCentres.Add(GetMidPoint(ent.points[2], ent.points[6]));
                circleEnts.Add(&ent);
            } else if (noGroups && ent.kind == EntKind::Text && ent.points.GetCount() > 3 &&
                       textAngles < anchorPoints.GetCount()) {
                // In a list without groups the text angle goes to the anchor read last, so a text
                // must follow its marker. The count allows no more texts than anchors: after one
                // marker a second text is ignored.
                anchorPoints.GetLast().z = GetAngle(ent.points[0], ent.points[1]);
                ++textAngles;
            }
        }
    }
    ReorderByNumbers(refNumbers, tagRefs, tagPositions);
    ReorderByNumbers(anchorNumbers, anchorPoints, anchorGroups, anchorEnts);
    return tagPositions.GetCount();
}

// Nothing has been moved yet when this answers false: an empty layout, an empty list or a
// different number of references is found before the first change.
bool TagInfo::RestoreLayout(UcEntList& list, double angleOffset)
{
    if (!IsValid() || list.IsEmpty())
        return false;
    TagInfo current(LayoutOption::Full, true);
    if (current.ReadFromEntities(list, 0) != tagPositions.GetCount())
        return false;

    UcPoint firstShift;
    UcPoint pivot;
    double turn = 0;
    for (int i = 0; i < current.tagRefs.GetCount(); ++i) {
        UcPoint shift = tagPositions[i] - current.tagPositions[i];
        shift.z = 0;
        UcEnt& ref = *current.tagRefs[i];
        ref.Move(shift);
        if (keepAngle)
            SetRefRotation(ref, tagPositions[i].z - angleOffset);
        ref.SetXDataInt(kTagApplication, tag_key::kLayoutOrder, i + 1);
        // The first tag leads the leaders: its shift and restored position serve those without
        // usable saved anchors, and its angle turns them all. The turn is the saved angle less the
        // offset, not the difference from the current angle, so it suits leaders that arrive
        // unturned.
        if (i == 0) {
            firstShift = shift;
            pivot = current.tagPositions[0] + shift;
            pivot.z = 0;
            if (keepAngle)
                turn = tagPositions[0].z - angleOffset;
        }
    }
    if (!keepAngle)
        turn = 0;

    if (option != LayoutOption::RefsOnly)
        RestoreAnchors(list, current, firstShift, pivot, turn);

    // Circles are paired by index as far as both sides reach; a surplus one stays where it is and
    // is no failure.
    const int circles = std::min(circleCentres.GetCount(), current.circleCentres.GetCount());
    for (int i = 0; i < circles; ++i) {
        UcPoint shift = circleCentres[i] - current.circleCentres[i];
        shift.z = 0;
        current.circleEnts[i]->Move(shift);
    }
    return true;
}

// Leaders go back in one of two ways. With equally many saved and current anchors each leader
// moves to its own saved point; otherwise, or when anchors are to be forgotten, all take one
// common shift and turn, and so keep their distances to each other.
void TagInfo::RestoreAnchors(UcEntList& list, const TagInfo& current, const UcPoint& firstShift,
                             const UcPoint& tagPivot, double turn)
{
    const auto groupOf = [&list, &current](int i) {
        const int group = current.anchorGroups[i];
        return group >= 0 ? list.GetGroupEnts(group) : EntRefs{current.anchorEnts[i]};
    };
    if (option == LayoutOption::ForgetAnchors || anchorPoints.GetCount() != current.anchorPoints.GetCount()) {
        if (current.anchorPoints.IsEmpty())
            return;
        const bool fromAnchors = option != LayoutOption::ForgetAnchors && !anchorPoints.IsEmpty();
        UcPoint shift = fromAnchors ? anchorPoints[0] - current.anchorPoints[0] : firstShift;
        shift.z = 0;
        UcPoint pivot = fromAnchors ? anchorPoints[0] : tagPivot;
        pivot.z = 0;
        for (int i = 0; i < current.anchorPoints.GetCount(); ++i)
            MoveAndTurn(groupOf(i), shift, pivot, turn);
        return;
    }
    for (int i = 0; i < current.anchorPoints.GetCount(); ++i) {
        UcPoint shift = anchorPoints[i] - current.anchorPoints[i];
        shift.z = 0;
        UcPoint pivot = anchorPoints[i];
        pivot.z = 0;
        const EntRefs ents = groupOf(i);
        MoveAndTurn(ents, shift, pivot, turn);
        // One numbered marker is enough, as ReadFromEntities takes the order from markers and not
        // from the other leader entities.
        for (UcEnt* ent : ents) {
            if (IsAnchorMarker(*ent)) {
                ent->SetXDataInt(kTagApplication, tag_key::kLayoutOrder, i + 1);
                break;
            }
        }
    }
}

int TagInfo::GetLeaderSide(double angle, double textLength, double textHeight) const
{
    if (tagPositions.IsEmpty() || anchorPoints.IsEmpty())
        return 0;
    const double b = textHeight;
    UcPoint origin = tagPositions[0];
    origin.z = 0;
    // The text box starts half a text height below the tag's position. With angle 0, height 100,
    // length 400 and the tag at (0, 0), the corner is (0, -50); an anchor at (200, -200) then has
    // u = 200 and v = -150, which is below the box and past the reach of 150, so the answer is 2.
    const UcPoint corner = GetPolarPoint(origin, angle - kHalfPi, 0.5 * b);
    UcPoint anchor = anchorPoints[0];
    anchor.z = 0;
    // The anchor in the box's own axes: u along the text, v across it.
    const UcPoint d = anchor - corner;
    const double u = d.x * std::cos(angle) + d.y * std::sin(angle);
    const double v = -d.x * std::sin(angle) + d.y * std::cos(angle);
    const double reach = kLeaderSideFactor * b;

    // Level with the text, the right side already begins one reach before its end: for length 400
    // and height 100, at u = 250 while v lies within 0 to 100.
    if (u > textLength || (u >= textLength - reach && v >= 0 && v <= b))
        return 6;
    if (u < -reach)
        return 4;
    const auto byDistance = [u, reach](int near, int middle, int exact) {
        if (u > reach)
            return middle;
        return u < reach ? near : exact;
    };
    if (v < 0)
        return byDistance(1, 2, 3);
    return byDistance(7, 8, 9);
}

double GetTagTextAngle(UcEntList& list)
{
    for (const UcEnt& ent : list) {
        if (ent.kind != EntKind::Insert)
            continue;
        const UcEntBlockDef* definition = list.GetBlockDef(ent);
        if (!definition)
            continue;
        // A block whose texts cannot be read does not end the search; the next reference is tried.
        for (const UcEnt& member : definition->ents) {
            if (member.kind == EntKind::Text) {
                if (const auto text = ReadText(member))
                    return text->rotation;
            }
        }
    }
    return 0;
}

} // namespace kestrane
