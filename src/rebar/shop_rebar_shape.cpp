// The shape code, segments and angles that a piece's length and bends amount to.
#include "geometry/rounding.h"
#include "rebar/shop_rebar.h"
#include "rebar/shop_shapes.h"

namespace kestrane {
namespace {

constexpr double kObliqueTolerance = 3 * kDegree;
/// A third leg up to this long is not bent.
constexpr int kNegligibleLeg = 30;
constexpr int kMirrorCodeAngledLeg = 10;

/// The first bend of one end.
struct Leg {
    Leg(double legLength, double bendAngle)
        : length(legLength), angle(std::abs(std::remainder(bendAngle, kTwoPi)))
    {
    }
    bool IsOblique() const { return angle != 0 && std::abs(angle - kHalfPi) > kObliqueTolerance; }
    int GetDegrees() const { return RoundToInt(angle / kDegree); }

    double length;
    /// Between the leg and the straight part, 0 to π.
    double angle;
};

class ShapeWriter {
public:
    explicit ShapeWriter(UcShopRebar& piece)
        : piece_(piece), shape_(piece.shapeCode),
          start_(piece.GetStartBendLength(), piece.GetStartBendAngle()),
          end_(piece.GetEndBendLength(), piece.GetEndBendAngle())
    {
    }

    void Write()
    {
        ReviseShape();
        switch (shape_) {
        case kShapeStraight:
            return SetSegments({piece_.length});
        case kShapeL:
        case kShapeAngledL:
            return WriteOneLeg();
        case kShapeRisingLeg:
        case kShapeFallingLeg:
            return WriteRisingLeg();
        case kShapeTwoLegs:
        case kShapeRightAndAngledLeg:
        case kShapeAngledZ:
        case kShapeUBar:
            return WriteTwoLegs();
        case kShapeZ:
            return piece_.IsStanding() || GetDoubleBend() ? WriteZInOrder() : WriteZ();
        case kShapeTwoAngledLegs:
        case kShapeAngledAndOpenLeg:
            return WriteBothAngles();
        case kShapeZWithOneAngledLeg:
            return WriteObliqueLegFirst();
        }
    }

private:
    void SetSegments(std::initializer_list<double> lengths)
    {
        piece_.segments.RemoveAll();
        for (double length : lengths)
            piece_.segments.Add(RoundToInt(length));
    }

    /// The bends of a piece that has two at one end and none at the other.
    const PieceBends* GetDoubleBend() const
    {
        if (piece_.startBends.GetCount() == 2 && piece_.endBends.IsEmpty())
            return &piece_.startBends;
        return piece_.endBends.GetCount() == 2 && piece_.startBends.IsEmpty() ? &piece_.endBends : nullptr;
    }

    void ReviseShape()
    {
        if (piece_.IsStanding() && piece_.length == 0) {
            if (shape_ == kShapeAngledZ)
                shape_ = kShapeZ;
            else if (shape_ == kShapeAngledL)
                shape_ = kShapeL;
        }
        if (shape_ == kShapeTwoLegs && !piece_.IsStanding())
            ReviseTwoLegs();
        else if (shape_ == kShapeAngledL && (start_.angle == kHalfPi || end_.angle == kHalfPi))
            shape_ = kShapeL;
    }

    void ReviseTwoLegs()
    {
        const auto hasBothLegs = [](const PieceBends& bends) {
            return bends.GetCount() == 2 && bends[0].length != 0 && bends[1].length != 0;
        };
        const auto lacksSecondLeg = [](const PieceBends& bends) {
            return bends.GetCount() == 2 && bends[1].length == 0;
        };
        if (!hasBothLegs(piece_.startBends) && !hasBothLegs(piece_.endBends)) {
            if (lacksSecondLeg(piece_.startBends) || lacksSecondLeg(piece_.endBends)) {
                shape_ = kShapeL;
                return;
            }
            if ((start_.length == 0) != (end_.length == 0)) {
                const bool atStart = start_.length == 0;
                (atStart ? piece_.startBends : piece_.endBends).RemoveAll();
                (atStart ? start_ : end_) = {0, 0};
                shape_ = kShapeL;
                return;
            }
        }
        if (start_.IsOblique() && end_.IsOblique())
            shape_ = kShapeTwoAngledLegs;
        else if (start_.IsOblique() || end_.IsOblique())
            shape_ = start_.angle != 0 && end_.angle != 0 ? kShapeRightAndAngledLeg : kShapeAngledAndOpenLeg;
    }

    void WriteOneLeg()
    {
        const bool wasAngled = shape_ == kShapeAngledL;
        const Leg& preferred = wasAngled ? start_ : end_;
        const Leg& other = wasAngled ? end_ : start_;
        if (const Leg& leg = preferred.IsOblique() ? preferred : other; leg.IsOblique()) {
            shape_ = kShapeAngledL;
            piece_.SetAngle(1, leg.GetDegrees());
        }
        if (start_.length > 0) {
            SetSegments({piece_.length, start_.length});
        } else if (end_.length > 0) {
            SetSegments({piece_.length, end_.length});
            if (!start_.IsOblique())
                piece_.SetMirrored(true);
        } else {
            SetSegments({piece_.length});
            shape_ = kShapeStraight;
        }
        if (wasAngled)
            piece_.mirrorCode = kMirrorCodeAngledLeg + piece_.mirrorCode % 10;
    }

    void WriteRisingLeg()
    {
        if (start_.length <= 0 && end_.length <= 0) {
            shape_ = kShapeStraight;
            return SetSegments({piece_.length});
        }
        const PieceBend& leg = start_.length > 0 ? piece_.startBends[0] : piece_.endBends[0];
        SetSegments({piece_.length, leg.length});
        if (const double rise = GetSignedLegRise(leg.angle, leg.length); rise != 0) {
            piece_.hooks = {RoundAbsToInt(rise)};
            shape_ = rise < 0 ? kShapeFallingLeg : kShapeRisingLeg;
        }
    }

    /// The legs in the order in which they are bent, from the straight part when only one end has any.
    void SetSegmentsInOrder()
    {
        const bool fromStraight =
            piece_.IsStanding() || (shape_ == kShapeUBar && piece_.IsElevation()) || GetDoubleBend();
        if (!piece_.startBends.IsEmpty() && !piece_.endBends.IsEmpty())
            SetSegments({start_.length, piece_.length, end_.length});
        else if (!piece_.HasBends())
            SetSegments({piece_.length});
        else if (!fromStraight)
            SetSegments({piece_.length, start_.length + end_.length});
        else if (piece_.endBends.IsEmpty())
            SetSegments({piece_.length, start_.length, piece_.GetSecondStartBendLength()});
        else
            SetSegments({piece_.length, end_.length, piece_.GetSecondEndBendLength()});
    }

    void WriteTwoLegs()
    {
        SetSegmentsInOrder();
        const bool oblique = start_.IsOblique() || end_.IsOblique();
        if (oblique)
            piece_.SetAngle(1, (end_.IsOblique() ? end_ : start_).GetDegrees());

        const bool twoAtOneEnd = piece_.startBends.GetCount() == 2 || piece_.endBends.GetCount() == 2;
        if (shape_ == kShapeAngledZ && !oblique && twoAtOneEnd && !(piece_.IsStanding() && GetDoubleBend()))
            shape_ = kShapeZ;
        if ((shape_ == kShapeZ || shape_ == kShapeAngledZ) && piece_.GetSegment(3) <= kNegligibleLeg) {
            shape_ = shape_ == kShapeZ ? kShapeL : kShapeAngledL;
            piece_.TruncateSegments(2);
        } else if (shape_ == kShapeUBar && oblique) {
            shape_ = kShapeAngledUBar;
        }
    }

    void WriteZInOrder()
    {
        SetSegmentsInOrder();
        if (piece_.length == 0 && GetDoubleBend())
            piece_.segments.RemoveAt(0);
        if (piece_.GetSegment(3) == 0) {
            shape_ = kShapeL;
            piece_.TruncateSegments(2);
        }
    }

    void WriteZ()
    {
        if (start_.IsOblique() && end_.IsOblique()) {
            shape_ = kShapeAngledZ;
            WriteBothAngles();
        } else if (start_.IsOblique() || end_.IsOblique()) {
            shape_ = kShapeZWithOneAngledLeg;
            WriteObliqueLegFirst();
        } else {
            SetSegments({start_.length, piece_.length, end_.length});
        }
    }

    void WriteBothAngles()
    {
        SetSegmentsInOrder();
        piece_.SetAngle(1, start_.GetDegrees());
        piece_.SetAngle(2, end_.GetDegrees());
    }

    void WriteObliqueLegFirst()
    {
        const Leg& first = start_.IsOblique() ? start_ : end_;
        const Leg& last = start_.IsOblique() ? end_ : start_;
        SetSegments({first.length, piece_.length, last.length});
        piece_.SetAngle(1, first.GetDegrees());
    }

    UcShopRebar& piece_;
    int& shape_;
    Leg start_;
    Leg end_;
};

} // namespace

void UcShopRebar::UpdateShape(bool catalogueCodes)
{
    ShapeWriter(*this).Write();
    if (!catalogueCodes || head.IsUBar())
        return;
    if (shapeCode == kShapeL) {
        shapeCode = u"G1004"_shape;
        ExchangeSegments(1, 2);
    } else if (shapeCode == kShapeTwoLegs) {
        shapeCode = u"G1002"_shape;
    }
}

void UcShopRebar::UpdateShape(HookBend hooks)
{
    UpdateShape();
    if (hooks != HookBend::Return)
        return;
    if (shapeCode == kShapeL) {
        shapeCode = kShapeOneReturnHook;
        ExchangeSegments(1, 2);
    } else if (shapeCode == kShapeTwoLegs) {
        shapeCode = kShapeTwoReturnHooks;
    }
}

} // namespace kestrane
