// The end pieces that a wall horizontal-bar drawing draws beside its face bars (U-caps, L-caps, the line
// across a wrapped end), and the tags of its faces.
#include "shop/wall/wall_horz_layout.h"

#include "geometry/angles.h"
#include "geometry/dbl_line.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "settings/drawing/draw_category.h"

namespace kestrane {
namespace {

using Type = VyShopWallHorzType;

constexpr int kSquare = 90;
// The U-cap legs move in by 1.5 bar widths, but by no less than the minimum below: a width of 10
// would give 15 and takes 30 instead.
constexpr double kLegInsetInWidths = 1.5;
constexpr double kSmallestLegInset = 30;
constexpr double kCrossingTolerance = 0.1;
constexpr double kTagBesideTexts = 1.125;
// Taken off the offset of a single-layer tag, whose point is measured from the wall face and not
// from the bar line.
constexpr double kSingleLayerTagShift = 40;
constexpr double kPolylineTagBack = 5;
constexpr double kPolylineTagUp = 2;
// A divisor, not a distance: the curve length is divided by it to find the tag point.
constexpr double kTagAtFifth = 5;
constexpr int kMarkWithCircle = 0;
constexpr int kMarkAuto = -1;
constexpr int kTagStyle = 1;

bool IsDigit(int digit, WallEndKind kind)
{
    return digit == static_cast<int>(kind);
}

} // namespace

// Runs after the face bars are laid, because RemoveCapStubs may have given the cap legs new
// lengths and InitFaceBarItem has set the length class. At most one kind of piece is drawn at each
// end.
void WallHorzLayout::DrawEndPieces()
{
    for (const bool atStart : {true, false}) {
        const int digit = atStart ? wall_.GetStartDigit() : wall_.GetEndDigit();
        // A wrapped end in one piece already has its cross leg from LayOneWrappedEnd. Once the
        // bars lap, LayOpenEnds draws the two faces as separate bars, and this line joins them.
        if (IsDigit(digit, WallEndKind::Wrapped) && wall_.lengthClass != VyShopWallHorz::kOnePiece)
            DrawWrappedEndLine(atStart);
        else if (IsDigit(digit, WallEndKind::UCap))
            DrawUCap(atStart);
        else if (IsDigit(digit, WallEndKind::LCapsToFace2) || IsDigit(digit, WallEndKind::LCapsToFace1))
            DrawLCaps(atStart);
    }
}

void WallHorzLayout::DrawWrappedEndLine(bool atStart)
{
    // Half a bar width beyond each face bar, so that the line closes the corners over the full
    // width of the bars.
    const double reach = set1_.GetSymbolSize() / 2;
    const UcPoint on1 = atStart ? bars1_.start : bars1_.end;
    const UcPoint on2 = atStart ? bars2_.start : bars2_.end;
    const LineSegment across = ExtendSegment(on1, on2, reach);
    wall_.maker.SetLayer(EntClass::Rebar);
    wall_.maker.AddPolyline(PointList{across.start, across.end}, false, BarColor(), set1_.GetSymbolSize());
}

// Draws the cap as one open polyline: tip of the leg on face 1, corner, corner on face 2, tip of
// the leg there. A cap share of 0 draws nothing, just as AddUCapItem then lists nothing.
void WallHorzLayout::DrawUCap(bool atStart)
{
    const VyShopWallHorz& w = wall_;
    if ((atStart ? w.capShareStart : w.capShareEnd) == 0 || set1_.IsEmpty())
        return;
    // Points from the end into the wall, so positive leg lengths run inwards at both ends.
    const double along = atStart ? wallAngle_ : wallAngle_ + kPi;
    // The C leg lies on face 1 and the A leg on face 2. RemoveCapStubs writes the two fields by
    // the same rule.
    const int legOnFace1 = atStart ? w.startC : w.endC;
    const int legOnFace2 = atStart ? w.startA : w.endA;
    const int angle = atStart ? w.startAngle : w.endAngle;

    UcPoint end1 = atStart ? bars1_.start : bars1_.end;
    const bool overhangOn = (atStart ? w.overhangOn1Start : w.overhangOn1End) != 0;
    const int overhang = atStart ? w.overhang1Start : w.overhang1End;
    // A negative overhang moves the cap into the wall by what exceeds the end cover: an overhang
    // of -100 with a cover of 30 moves it by 70.
    if (overhangOn && overhang < 0)
        end1 = GetPolarPoint(end1, along, -(overhang + (atStart ? w.endCoverStart : w.endCoverEnd)));
    // The square projection is the default. It also remains when a skewed cap line finds no
    // crossing with face 2, so end2 has a value in every case.
    UcPoint end2 = ProjectPointOnLine(end1, bars2_.start, bars2_.end);
    if (angle != 0 && angle != kSquare) {
        const UcPoint towards = GetPolarPoint(end1, along + angle * kDegree, 1);
        if (const std::optional<UcPoint> crossing = GetLineIntersection(
                end1, towards, bars2_.start, bars2_.end, LineExtent::Infinite, kCrossingTolerance))
            end2 = *crossing;
    }

    const double thickness = GetDistance(end1, end2);
    const double inset = std::max(kLegInsetInWidths * width_, kSmallestLegInset);
    // The legs move in only if the clear gap left between them stays wider than one bar. With a
    // width of 20 the inset is 30, so the faces must be more than 100 apart.
    if (!singleLine_ && width_ < thickness - 2 * inset - width_) {
        end1 = GetPointTowards(end2, end1, inset);
        end2 = GetPointTowards(end1, end2, inset);
    }
    const PointList points{GetPolarPoint(end1, along, legOnFace1), end1, end2,
                           GetPolarPoint(end2, along, legOnFace2)};
    wall_.maker.SetLayer(EntClass::Rebar);
    wall_.maker.AddPolyline(points, false, EndPieceColor(), EndPieceWidth());
}

// Draws one L at each face. Both hooks turn to the same side, which the end digit chooses.
void WallHorzLayout::DrawLCaps(bool atStart)
{
    const VyShopWallHorz& w = wall_;
    const int digit = atStart ? w.GetStartDigit() : w.GetEndDigit();
    // Face 2 lies to the left of face 1.
    const double toSide = IsDigit(digit, WallEndKind::LCapsToFace2) ? 1 : -1;
    const double along = atStart ? wallAngle_ : wallAngle_ + kPi;
    // The sign of the recorded angle is dropped, because the side comes from the digit alone.
    const double turn = std::abs(atStart ? w.startAngle : w.endAngle) * kDegree;
    // The end mirrors the start. For a wall at 0 degrees with hooks of 60 degrees towards face 2,
    // the start hook points to 60 degrees and the end hook to 120.
    const double legAngle = atStart ? wallAngle_ + toSide * turn : wallAngle_ + kPi - toSide * turn;
    const int leg = atStart ? w.startA : w.endA;
    const int hook = atStart ? w.startB : w.endB;
    wall_.maker.SetLayer(EntClass::Rebar);
    for (const bool face2 : {false, true}) {
        UcPoint corner =
            face2 ? (atStart ? bars2_.start : bars2_.end) : (atStart ? bars1_.start : bars1_.end);
        // Separate lines need room: both corners shift sideways towards the hook side, and the L
        // of face 2 also moves further into the wall so that the two parallel hooks don't fall on
        // each other.
        if (!singleLine_) {
            corner = GetPolarPoint(corner, wallAngle_ + toSide * kHalfPi, lineOffset_);
            if (face2)
                corner = GetPolarPoint(corner, along, 2 * lineOffset_);
        }
        const PointList points{GetPolarPoint(corner, along, leg), corner,
                               GetPolarPoint(corner, legAngle, hook)};
        wall_.maker.AddPolyline(points, false, EndPieceColor(), EndPieceWidth());
    }
}

UcMRebarTag WallHorzLayout::MakeTag() const
{
    UcMRebarTag tag(wall_.maker);
    tag.shortTag = wall_.shortTag;
    tag.tagShape = wall_.tagShape;
    // With extended data switched on the group value is 0, whatever the drawing mode.
    tag.makeGroup = wall_.writeXData != 0 ? 0 : mode_;
    tag.headVersion = wall_.tagFormat;
    return tag;
}

// Call this after the last item has been added and before PlaceTag: it sets the options on the
// bars in the group at that moment, and later ones would miss them.
void WallHorzLayout::ApplyTagOptions(UcRebarGroup& bars) const
{
    const VyShopWallHorz& w = wall_;
    bars.multiplier = UcRebarGroup::kCountsFromBars;
    bars.AddToCounts(w.extraCount);
    // An empty wall name is passed on as one space.
    const QString name = w.wallName.isEmpty() ? QStringLiteral(" ") : w.wallName;
    for (UcRebar& bar : bars.bars) {
        bar.SetMemberName(name);
        bar.ShowMemberName(w.tagMemberName != 0);
        // A drawing in one colour has tags without circles.
        bar.ShowMark(w.tagMarkSymbol != 0 && mode_ != VyShopWallHorz::kOneColor);
    }
    // The spacing is shown only when the record asks for it and the count isn't fixed.
    SetSpacingShown(bars.bars, w.showSpacing != 0 && w.fixedCount == 0 ? 1 : 0);
}

// Builds the tag from the items it already holds and appends it to the drawing, so the items must
// be complete by now.
void WallHorzLayout::PlaceTag(UcMRebarTag& tag, const UcPoint& point, double angle, bool atPoint)
{
    const int markFlag = mode_ != VyShopWallHorz::kOneColor ? kMarkWithCircle : kMarkAuto;
    // Without atPoint the tag starts one text height from the point. With a text height of 100,
    // the leader runs from 0 through 100 to 200 along the angle.
    const UcPoint base = atPoint ? point : GetPolarPoint(point, angle, textHeight_);
    if (wall_.showTagLine != 0)
        tag.BuildFromPoint(point, base, GetPolarPoint(base, angle, textHeight_), kTagStyle, markFlag);
    else
        tag.BuildAtAngle(base, angle, kTagStyle, markFlag);
    wall_.maker.Append(tag.maker);
}

// Measures from the end at which reading begins, so the tag sits at the same side for the reader
// whichever way the wall was drawn. On 5000 it lies 1000 from that end.
UcPoint WallHorzLayout::GetFifthPoint(const UcCurve& curve) const
{
    const double length = curve.GetLength() / kTagAtFifth;
    return curve.GetPointAtLength(length, IsAngleReadReversed(wallAngle_) ? CurveEnd::End : CurveEnd::Start);
}

// Makes one tag when set 1 can speak for both faces or there is one layer, otherwise a tag for
// each face. The face bars go in first, then the end pieces, then the options, then the tag is
// placed.
void WallHorzLayout::BuildFaceTags()
{
    const VyShopWallHorz& w = wall_;
    const bool turned = IsAngleReadReversed(wallAngle_);
    const double angle = turned ? wallAngle_ + kPi : wallAngle_;
    const bool singleLayer = w.IsSingleLayer();
    const bool wrapped = w.HasWrappedEnd();
    // Face 2 lies to the left of face 1, so the right side is the outside of face 1.
    const double right = wallAngle_ - kHalfPi;

    UcPoint point;
    std::optional<BulgePolyline> centre;
    if (bars1_.IsPolyline()) {
        UcDblLine faces;
        faces.SetFaces(bars1_, bars2_);
        centre = faces.GetCenterPolyline();
        UcCurve path;
        path.SetVerticesWithBulges(centre->points, centre->bulges);
        point = path.GetPointAtLength(path.GetLength() / 2);
        // A curved wall has no single direction to offset along, so the tag moves in plain x and y
        // from the middle of the centre line: with a text height of 100, by 500 back and 200 up.
        point = {point.x - kPolylineTagBack * textHeight_, point.y + kPolylineTagUp * textHeight_, 0};
    } else if (singleLayer) {
        point = GetPolarPoint(GetFifthPoint(w.face1), right,
                              kTagBesideTexts * textHeight_ + tagOffset_ - kSingleLayerTagShift);
    } else {
        point = GetPolarPoint(GetFifthPoint(bars1_), right, kTagBesideTexts * textHeight_ + tagOffset_);
    }
    const auto carryArcs = [&](UcRebarGroup& bars) {
        if (centre && w.arcAsStraight == 0) {
            // The matching tolerance is half the lapped rounding step plus one: a step of 50 gives
            // 26.
            bars.tolerance = w.roundStepLapped / 2 + 1;
            bars.AddArcSpansFromPath(centre->points, centre->bulges, 0);
        }
    };

    UcMRebarTag first = MakeTag();
    carryArcs(first.bars);
    first.bars.AddFromShopList(set1_, true, LegOrder::BuiltIn);
    if (oneTag_ || wrapped || singleLayer) {
        // This must happen before the caps are added. MarkWrappedEndItems takes the first and last
        // items of the list as the wrapped ends, and the doubling is meant for the face bars
        // alone, since only set 1 is listed for two faces.
        if (wrapped)
            w.MarkWrappedEndItems(first.bars);
        else if (oneTag_ && !singleLayer)
            for (UcRebar& bar : first.bars.bars)
                bar.head.SetMultiplier(2);
        // Side -1 is the start and 1 the end. Both calls return at once unless the end digit is
        // theirs.
        for (const int side : {-1, 1}) {
            w.AddUCapItem(first.bars, side, w.count1, false);
            w.AddLCapItem(first.bars, side, false);
        }
        ApplyTagOptions(first.bars);
        PlaceTag(first, point, angle);
        return;
    }

    // The end pieces go into one of the two tags only, otherwise they would be counted twice.
    const bool capsOnFace2 = w.capBarFace != 0;
    for (const int side : {-1, 1}) {
        if (!capsOnFace2) {
            w.AddUCapItem(first.bars, side, w.count1, false);
            w.AddLCapItem(first.bars, side, false);
        }
    }
    ApplyTagOptions(first.bars);
    PlaceTag(first, point, angle);

    UcMRebarTag second = MakeTag();
    carryArcs(second.bars);
    second.bars.AddFromShopList(set2_, true, LegOrder::BuiltIn);
    if (capsOnFace2) {
        for (const int side : {-1, 1}) {
            w.AddUCapItem(second.bars, side, w.count2, true);
            w.AddLCapItem(second.bars, side, true);
        }
    }
    // Face 2 may have neither bars nor end pieces to list, and then it gets no tag.
    if (second.bars.bars.IsEmpty())
        return;
    // On a curved wall the second tag sits two text heights above the first. On a straight one it
    // lies outside face 2, as far out as the first lies outside face 1.
    const UcPoint secondPoint = centre ? UcPoint{point.x, point.y + kPolylineTagUp * textHeight_, 0}
                                       : GetPolarPoint(GetFifthPoint(bars2_), wallAngle_ + kHalfPi,
                                                       kTagBesideTexts * textHeight_ + tagOffset_);
    ApplyTagOptions(second.bars);
    PlaceTag(second, secondPoint, angle);
}

} // namespace kestrane
