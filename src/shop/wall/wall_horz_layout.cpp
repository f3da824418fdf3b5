// Lays out the bars of a wall horizontal-bar drawing: the face bars with their laps, or the U-bars of
// wrapped ends, into the drawing object's maker.
#include "shop/wall/wall_horz_layout.h"

#include "geometry/angles.h"
#include "geometry/dbl_line.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "shop/wall/wall_shop_settings.h"

#include <cmath>

namespace kestrane {
namespace {

using Type = VyShopWallHorzType;

constexpr int kSquare = 90;
constexpr double kLargestScaleForOffset = 100;
constexpr double kSingleLineOffsetFactor = 0.5;
constexpr double kThinSingleLineOffsetFactor = 0.25;
constexpr double kTagOffsetInTexts = 1.5;
constexpr double kMarkArcTexts = 0.125;
/// The step between the tag rows of drawings that share a plan line, in text heights.
constexpr double kTagRowTexts = 3;
/// The drawn offset between lapping U pieces, as a share of the bar width.
constexpr double kUPieceSeparation = 0.25;
constexpr double kOneThird = 3;
constexpr double kTagBesideTexts = 1.25;

bool IsDigit(int digit, WallEndKind kind)
{
    return digit == static_cast<int>(kind);
}

/// An arc as a polyline of one segment, which a bar set follows.
UcCurve AsPath(const UcCurve& curve)
{
    if (!curve.IsArc())
        return curve;
    const BulgePolyline line = curve.GetVertices();
    UcCurve path;
    path.SetVerticesWithBulges(line.points, line.bulges);
    return path;
}

/// A bend at an end of a face bar: a leg at the angle, or a straight extension.
BarEnd MakeBarEnd(double extension, double angle)
{
    // No length means no bend at all, whatever the angle.
    if (extension <= 0)
        return {};
    // The sign of the length tells the two apart: positive is a leg at an angle, negative a
    // straight extension.
    return angle != 0 ? BarEnd{extension, angle} : BarEnd{-extension, 0};
}

// Decides from which end the pieces are laid, and so at which end the remainder falls. A wrapped
// start always lays from the end. The reverse setting counts only if at least one end is plain or
// bent.
bool IsLaidFromEnd(const VyShopWallHorz& wall)
{
    const auto plainOrBent = [](int digit) {
        return digit == 0 || (digit >= static_cast<int>(WallEndKind::CrossedHooks) &&
                              digit <= static_cast<int>(WallEndKind::BentToFace1));
    };
    return IsDigit(wall.GetStartDigit(), WallEndKind::Wrapped) ||
           (wall.reverseDir != 0 && (plainOrBent(wall.GetStartDigit()) || plainOrBent(wall.GetEndDigit())));
}

// In a U piece the straight length is one leg, bends[0] the part across the wall and bends[1] the
// other leg, so fewer than two bends can't be a U.
bool HasStandardLegs(const UcShopRebar& piece, bool atStart, int leg)
{
    const PieceBends& bends = atStart ? piece.startBends : piece.endBends;
    return RoundToInt(piece.length) == leg && bends.GetCount() > 1 && RoundToInt(bends[1].length) == leg;
}

} // namespace

WallHorzLayout::WallHorzLayout(VyShopWallHorz& wall, const UcCurve& bars1, const UcCurve& bars2, int mode)
    : wall_(wall), bars1_(bars1), bars2_(bars2), mode_(mode), set1_(wall.maker), set2_(wall.maker)
{
}

// Prepares sizes and offsets, then hands over to the layout for the end code. The manual,
// both-wrapped, hoop and hairpin layouts return from here, so the shared end pieces and face tags
// follow only the last two layouts.
void WallHorzLayout::Run()
{
    wallAngle_ = GetAngle(bars1_.start, bars1_.end);
    const bool overhangs = wall_.overhangOn1Start != 0 || wall_.overhangOn2Start != 0 ||
                           wall_.overhangOn1End != 0 || wall_.overhangOn2End != 0;
    // Read before InitFaceBarItem replaces it, because it sets the lower limit for the width of
    // the end pieces.
    const double defaultWidth = set1_.GetSymbolSize();
    const int length = RoundToInt(bars1_.GetLength());
    wall_.InitFaceBarItem(set1_, wall_.bar1, length, wall_.lap1, mode_, overhangs);
    wall_.InitFaceBarItem(set2_, wall_.GetFace2Bar(), length, wall_.lap2, mode_, overhangs);
    // Very thin bar lines still give a width of at least a quarter of the default.
    width_ = std::max(set1_.GetSymbolSize(), defaultWidth / 4);
    // A scale of 50 gives an offset of 25. The scale is capped at 100, so 200 gives 50, or 25 when
    // the lines have no width.
    lineOffset_ = std::min<double>(wall_.drawScale, kLargestScaleForOffset) *
                  (wall_.lineWidthPct < 1 ? kThinSingleLineOffsetFactor : kSingleLineOffsetFactor);
    // The text height belongs to the dimension layer. The pen is put back so that the bars aren't
    // drawn with that layer's settings.
    const EntPen pen = wall_.maker.current;
    wall_.maker.SetLayer(EntClass::DimensionLine);
    textHeight_ = wall_.maker.GetTextHeight();
    wall_.maker.current = pen;
    if (wall_.tagOffsetOn != 0) {
        tagOffset_ = wall_.tagMarkSymbol != 0
                         ? 2 * textHeight_ * GetDrawingEnvironment().GetTagArcSizeFactor() +
                               kMarkArcTexts * textHeight_
                         : kTagOffsetInTexts * textHeight_;
    }
    // With a text height of 100, row 2 lies 600 further out.
    tagOffset_ += wall_.tagRow * kTagRowTexts * textHeight_;
    stdLeg_ = GetWallShopSettings().GetWallHorzUBarLength(wall_.bar1);
    singleLine_ = wall_.singleLine != 0 && wall_.HasOpenEnds();
    oneTag_ = IsOneTagForBothFaces();

    if (wall_.endCode == Type::kManual)
        return LayManual();
    if (wall_.endCode == Type::kBothWrapped)
        return LayBothWrapped();
    if (wall_.HasHoopEnd() || wall_.endCode == Type::kOpenHoopAtEnd ||
        wall_.endCode == Type::kOpenHoopAtStart)
        return LayHoop();
    if (wall_.endCode == Type::kHookedHoop)
        return LayHookedHoop();
    if (wall_.HasHairpinEnd())
        return LayHairpin();
    // Only a bar in one piece can run round the wrapped end as a single U. With laps the faces are
    // laid separately, and DrawEndPieces adds the line across.
    if (wall_.lengthClass != VyShopWallHorz::kOnePiece || !wall_.HasWrappedEnd())
        LayOpenEnds();
    else
        LayOneWrappedEnd();
    // Both calls read cap legs that the layout may have changed, so neither may move ahead of it.
    DrawEndPieces();
    BuildFaceTags();
}

// The ends are checked in both directions, because a longer face shows up only when its own ends
// are tested against the shorter one. Polyline faces never pass here, but LayOpenEnds can still
// set the flag for an arc.
bool WallHorzLayout::IsOneTagForBothFaces() const
{
    constexpr double kBandTolerance = 1;
    return wall_.sameFaces != 0 && !bars1_.IsPolyline() &&
           bars1_.IsPointInBand(bars2_.start, kBandTolerance) &&
           bars1_.IsPointInBand(bars2_.end, kBandTolerance) &&
           bars2_.IsPointInBand(bars1_.start, kBandTolerance) &&
           bars2_.IsPointInBand(bars1_.end, kBandTolerance);
}

// Gives the width across each end along its skew: 200 at 60 degrees becomes 231, and 120 degrees
// is folded to 60 with the same result.
std::pair<int, int> WallHorzLayout::GetSkewedWidths() const
{
    UcDblLine faces;
    faces.SetFromFaces(bars1_, bars2_);
    const auto width = [&](int b, CurveEnd end) {
        int angle = RoundToInt(faces.GetEndCapAngle(end) / kDegree, kNearestOffset);
        // Square ends keep the recorded width. An angle of 0 does too, which avoids dividing by a
        // sine of 0.
        if (angle == 0 || angle == kSquare)
            return b;
        if (angle > kSquare)
            angle = 2 * kSquare - angle;
        return RoundToInt(b / std::sin(angle * kDegree));
    };
    return {width(wall_.startB, CurveEnd::Start), width(wall_.endB, CurveEnd::End)};
}

int WallHorzLayout::BarColor() const
{
    constexpr int kOneColor = 1;
    return mode_ == VyShopWallHorz::kOneColor ? kOneColor : GetDrawingEnvironment().GetBarColor(wall_.bar1);
}

int WallHorzLayout::EndPieceColor() const
{
    constexpr int kOneColorEndPiece = 6;
    if (mode_ == VyShopWallHorz::kOneColor)
        return kOneColorEndPiece;
    // The next colour number sets the end pieces apart from the face bars, but only where lines
    // have a width and the layers are drawn separately.
    return BarColor() + (wall_.lineWidthPct > 0 && !singleLine_ ? 1 : 0);
}

// Without a line width the end pieces are hairlines, except in a one-colour drawing, where they
// get a fixed width.
double WallHorzLayout::EndPieceWidth() const
{
    constexpr double kOneColorWidth = 10;
    if (wall_.lineWidthPct > 0)
        return width_;
    return mode_ == VyShopWallHorz::kOneColor ? kOneColorWidth : 0;
}

// An arc is turned into a one-segment polyline first. A straight bar passes no path, and the set
// draws from its own points.
void WallHorzLayout::DrawSet(QoMultiRebar& set, const UcCurve& along)
{
    const UcCurve path = AsPath(along);
    set.Draw(false, path.IsPolyline() ? &path : nullptr);
    wall_.maker.Append(set.maker);
}

// Lays both faces as separate bars, drops short end pieces, then sets counts and draws. What isn't
// drawn still has its shapes updated, because the tags read the sets afterwards.
void WallHorzLayout::LayOpenEnds()
{
    VyShopWallHorz& w = wall_;
    const int startBend = w.StartBendKind();
    const int endBend = w.EndBendKind();
    const double startAngle = w.startAngle * kDegree;
    const double endAngle = w.endAngle * kDegree;
    // Crossed hooks turn each face towards the other; bent ends turn both faces one way.
    const auto startSigns = startBend == 1   ? std::pair{1, -1}
                            : startBend == 2 ? std::pair{1, 1}
                                             : std::pair{-1, -1};
    const auto endSigns = endBend == 1   ? std::pair{-1, 1}
                          : endBend == 2 ? std::pair{-1, -1}
                                         : std::pair{1, 1};
    const BarEnd start1 = startBend != 0 ? MakeBarEnd(w.startA, startSigns.first * startAngle) : BarEnd{};
    // When the faces are the same, the leg of face 2 follows the A value of face 1. Its own C
    // value counts only when they differ.
    const BarEnd start2 =
        startBend != 0 ? MakeBarEnd(w.sameFaces != 0 ? w.startA : w.startC, startSigns.second * startAngle)
                       : BarEnd{};
    const BarEnd end1 = endBend != 0 ? MakeBarEnd(w.endA, endSigns.first * endAngle) : BarEnd{};
    const BarEnd end2 =
        endBend != 0 ? MakeBarEnd(w.sameFaces != 0 ? w.endA : w.endC, endSigns.second * endAngle) : BarEnd{};

    const bool fromEnd = IsLaidFromEnd(w);
    // The joints and the direction must be known before the pieces are laid on the curves.
    for (QoMultiRebar* set : {&set1_, &set2_}) {
        set->jointMode = w.lapPlacement;
        set->jointOffset = w.lapOffset;
        set->reverse = fromEnd;
    }
    set1_.BuildOnCurve(AsPath(bars1_), w.spacing1, start1, end1);
    set2_.BuildOnCurve(AsPath(bars2_), w.spacing2, start2, end2);
    // Done before counts are set and anything is drawn, so a dropped piece shows up in neither the
    // drawing nor the tag.
    RemoveCapStubs();

    set1_.bar.count = w.count1;
    set1_.SetCountAll(w.count1);
    set1_.SetSpacingAll(w.spacing1);
    set1_.jointDimensions = w.showLapDims != 0;
    if (singleLine_) {
        UcDblLine faces;
        faces.SetFaces(bars1_, bars2_);
        // A single line along a curve has another length than either face, so both sets are laid
        // anew on the centre line. Only set 1 is drawn.
        if (bars1_.IsPolyline()) {
            const BulgePolyline centre = faces.GetCenterPolyline();
            UcCurve path;
            path.SetVerticesWithBulges(centre.points, centre.bulges);
            set1_.BuildOnCurve(path, w.spacing1, start1, end1);
            set2_.BuildOnCurve(path, w.spacing2, start2, end2);
            set1_.SetCountAll(w.count1);
            DrawSet(set1_, path);
        } else {
            // On a straight wall it is enough to move the end points to the middle. The pieces
            // keep their lengths.
            const UcCurve centre(GetMidPoint(bars1_.start, bars2_.start),
                                 GetMidPoint(bars1_.end, bars2_.end));
            set1_.startPoint = centre.start;
            set1_.endPoint = centre.end;
            DrawSet(set1_, centre);
        }
    } else {
        DrawSet(set1_, bars1_);
    }

    set2_.bar.count = w.count2;
    set2_.SetCountAll(w.count2);
    set2_.SetSpacingAll(w.spacing2);
    // With equal faces the lap dimensions of face 1 already say everything.
    set2_.jointDimensions = w.showLapDims != 0 && w.sameFaces == 0;
    if (singleLine_ || w.IsSingleLayer())
        set2_.UpdateShapes();
    else
        DrawSet(set2_, bars2_);

    if (!w.IsSingleLayer() && w.IsArcPolylineFace()) {
        // The bar lists take the bars of the centre, which both faces share.
        UcDblLine faces;
        faces.SetFaces(bars1_, bars2_);
        const BulgePolyline centre = faces.GetCenterPolyline();
        UcCurve path;
        path.SetVerticesWithBulges(centre.points, centre.bulges);
        // This comes after the drawing on purpose: the drawn bars follow their faces, while the
        // sets now hold the centre lengths for the tags.
        set1_.BuildOnCurve(path, w.spacing1, start1, end1);
        set2_.BuildOnCurve(path, w.spacing2, start2, end2);
        set1_.SetCountAll(w.count1);
        set2_.SetCountAll(w.count2);
        set1_.UpdateShapes();
        set2_.UpdateShapes();
        // Both sets now hold bars of the same path, so BuildFaceTags lists set 1 and doubles it.
        oneTag_ = true;
    }
}

// Drops an end piece that reaches only a little beyond its neighbour and lets the U-cap do its
// work, with legs as long as the dropped pieces. It needs faces of equal length and at least two
// pieces in both sets, so that one always remains.
void WallHorzLayout::RemoveCapStubs()
{
    constexpr double kSameLength = 1;
    const int longestStub = GetWallShopSettings().Get(WallOption::WallUBarMaxSpacing);
    if (!wall_.mergeCapStubs || longestStub <= 0 ||
        std::abs(bars1_.GetLength() - bars2_.GetLength()) > kSameLength || set1_.GetCount() < 2 ||
        set2_.GetCount() < 2)
        return;
    const int cap = static_cast<int>(WallEndKind::UCap);
    // The remainder falls at the far end of the laying direction: at the wall's end normally, at
    // its start when reversed. Only a U-cap there can replace it.
    if (!set1_.reverse && wall_.GetEndDigit() == cap) {
        const UcShopRebar& last = *set1_.GetPiece(kLastPiece);
        const UcShopRebar& before = *set1_.GetPiece(set1_.GetCount() - 2);
        // With a limit of 600, a last piece that ends 400 beyond the one before is dropped, and
        // one 700 beyond stays. Face 1 decides for both faces.
        if (last.GetEnd() - before.GetEnd() > longestStub)
            return;
        // The removed piece of face 1 gives the C leg and that of face 2 the A leg, which is how
        // DrawUCap places them.
        wall_.endC = RoundToInt(set1_.RemovePieceAt(kLastPiece)->length);
        wall_.endA = RoundToInt(set2_.RemovePieceAt(kLastPiece)->length);
    } else if (set1_.reverse && wall_.GetStartDigit() == cap) {
        const UcShopRebar& first = *set1_.GetPiece(0);
        const UcShopRebar& next = *set1_.GetPiece(1);
        if (next.GetStart() - first.GetStart() > longestStub)
            return;
        wall_.startC = RoundToInt(set1_.RemovePieceAt(0)->length);
        wall_.startA = RoundToInt(set2_.RemovePieceAt(0)->length);
    }
}

// Lays one U set that runs along face 1, across the wrapped end and back along face 2. Set 2 stays
// unbuilt, and BuildFaceTags lists only set 1 for a wrapped end.
void WallHorzLayout::LayOneWrappedEnd()
{
    VyShopWallHorz& w = wall_;
    const auto [startWidth, endWidth] = GetSkewedWidths();
    const bool atStart = IsDigit(w.GetStartDigit(), WallEndKind::Wrapped);
    // An angle of 0 stands for a square end.
    const auto angleOf = [](int degrees) { return (degrees == 0 ? kSquare : degrees) * kDegree; };
    const EndBarSpec wrapped{EndBarSpec::kRunLength, static_cast<double>(atStart ? startWidth : endWidth),
                             atStart ? angleOf(w.startAngle) : -angleOf(w.endAngle)};
    set1_.BuildEndBars(bars1_.start, bars1_.end, w.storeyHeight - w.topDepth, w.spacing1, w.count1,
                       atStart ? wrapped : EndBarSpec{}, atStart ? EndBarSpec{} : wrapped);

    UcDblLine faces;
    faces.SetFromFaces(bars1_, bars2_);
    if (faces.IsEndSkewed() && !set1_.IsEmpty()) {
        // The legs follow the faces, and the face-2 leg takes what the rounding leaves.
        UcShopRebar& piece = *set1_.GetPiece(0);
        const int face1 = RoundToInt(bars1_.GetLength());
        const int width = atStart ? startWidth : endWidth;
        // With 4000 on face 1, 231 across and 3885 on face 2 the sum is 8116. A step of 50 makes
        // it 8150, and the leg on face 2 becomes 3919.
        const int total =
            RoundToModule(face1 + width + RoundToInt(bars2_.GetLength()), w.roundStep, RoundDirection::Up);
        PieceBends& bends = atStart ? piece.startBends : piece.endBends;
        piece.PlaceFrom(piece.GetStart(), face1);
        if (bends.GetCount() > 1)
            bends[1].length = total - face1 - width;
    }
    DrawSet(set1_, bars1_);
}

// Lays U pieces from both ends that lap along the faces, and makes its own tag, because Run
// returns without the shared tagging.
void WallHorzLayout::LayBothWrapped()
{
    VyShopWallHorz& w = wall_;
    const auto [startWidth, endWidth] = GetSkewedWidths();
    const double startAngle = (w.startAngle == 0 ? kSquare : w.startAngle) * kDegree;
    const double endAngle = (w.endAngle == 0 ? kSquare : w.endAngle) * kDegree;
    set1_.BuildEndBars(bars1_.start, bars1_.end, w.storeyHeight - w.topDepth, w.spacing1, w.count1,
                       EndBarSpec{static_cast<double>(w.startC), static_cast<double>(startWidth), startAngle},
                       EndBarSpec{static_cast<double>(w.endC), static_cast<double>(endWidth), -endAngle});
    // The second legs lie along face 2, as long as the record says.
    UcShopRebar* first = set1_.GetPiece(0);
    UcShopRebar* last = set1_.GetCount() > 1 ? set1_.GetPiece(kLastPiece) : nullptr;
    // bends[0] goes across the wall and bends[1] is the leg on face 2. Pieces with fewer bends are
    // left alone.
    if (first && w.startC != 0 && first->startBends.GetCount() > 1)
        first->startBends[1].length = w.startA;
    // Without a start leg on face 1 the first piece is also the one that holds the end bend.
    if (w.startC == 0)
        last = first;
    if (last && last->endBends.GetCount() > 1)
        last->endBends[1].length = w.endA;

    // Of two U pieces, the one with the standard legs is the U-bar.
    const bool startStandard = first && w.startC != 0 && HasStandardLegs(*first, true, stdLeg_);
    const bool endStandard = last && last != first && HasStandardLegs(*last, false, stdLeg_);
    // Exactly one piece must have standard legs to be marked. If both or neither have them, the
    // two can't be told apart and no piece is marked.
    const UcShopRebar* ubar = startStandard == endStandard ? nullptr : startStandard ? first : last;
    const UBarState marked = w.uLabelMode != Type::kULabelShown ? UBarState::Hidden : UBarState::Shown;
    for (UcShopRebar& piece : set1_)
        piece.head.SetUBarState(&piece == ubar ? marked : UBarState::Not);

    // The lap offset is changed for this one drawing call and then restored. A width of 20 at
    // scale 50 gives 0.1.
    const double separation = set1_.offsetFactor;
    set1_.offsetFactor = width_ / w.drawScale * kUPieceSeparation;
    set1_.jointDimensions = w.showLapDims != 0;
    set1_.Draw();
    set1_.offsetFactor = separation;
    // With no more than one drawn entity the bars are added to the drawing without a tag.
    if (set1_.entities.GetCount() <= 1) {
        wall_.maker.Append(set1_.maker);
        return;
    }

    UcMRebarTag tag = MakeTag();
    const int kinds = tag.bars.BuildFromShopList(0, set1_);
    if (!tag.bars.bars.IsEmpty())
        tag.bars.bars[0].count = w.count1;
    // A single kind means that the pieces at both ends are equal, so it counts twice. Different
    // kinds count once each.
    for (UcRebar& bar : tag.bars.bars)
        bar.head.SetMultiplier(kinds == 1 ? 2 : 1);
    ApplyTagOptions(tag.bars);
    const UcEnt& drawn = *set1_.entities[0];
    // The tag stands at a third of the first drawn segment, or at the start of face 1 if the
    // entity has fewer than two points.
    const UcPoint third = drawn.points.GetCount() > 1
                              ? GetDivisionPoint(drawn.points[0], drawn.points[1], kOneThird)
                              : bars1_.start;
    wall_.maker.Append(set1_.maker);
    PlaceTag(tag, GetPolarPoint(third, wallAngle_ - kHalfPi, kTagBesideTexts * textHeight_),
             IsAngleReadReversed(wallAngle_) ? wallAngle_ + kPi : wallAngle_);
}

// Besides drawing into the maker, this changes the record itself: the length class is updated, and
// cap legs may take new lengths.
void VyShopWallHorz::LayoutBars(const UcCurve& bars1, const UcCurve& bars2, int mode)
{
    WallHorzLayout(*this, bars1, bars2, mode).Run();
}

} // namespace kestrane
