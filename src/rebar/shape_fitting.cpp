// Fitting a bar to its catalogue shape.
#include "rebar/shape_catalogue.h"
#include "rebar/shape_rules.h"

namespace kestrane {
namespace {

/// Gives a built-in bar the simpler code that its dimensions amount to.
void NormaliseBuiltInShape(UcRebar& bar, LegOrder order)
{
    const bool hasThirdLeg = bar.segments.GetCount() > 2;
    switch (bar.shapeCode) {
    case kShapeAngledEndBend:
        if (bar.GetSegment(2) == 0) {
            bar.shapeCode = kShapeStraight;
        } else if (bar.GetAngle(1) == 90) {
            // The new L does not pass through the kShapeL case, so its legs stay exchanged
            // whatever `order` asks.
            bar.shapeCode = kShapeL;
            bar.ExchangeSegments(1, 2);
        }
        break;
    case kShapeL:
    case kShapeAngledL:
        // Unless the order is kept, the longer leg goes first: 300 and 500 become 500 and 300.
        if (bar.GetSegment(2) == 0)
            bar.shapeCode = kShapeStraight;
        else if (order != LegOrder::Keep && bar.GetSegment(1) < bar.GetSegment(2))
            bar.ExchangeSegments(1, 2);
        break;
    case kShapeTwoLegs:
        // Legs of 400, 200 and 0 make an L; 400, 0 and 0 make a straight bar.
        if (bar.GetSegment(3) == 0)
            bar.shapeCode = bar.GetSegment(2) == 0 ? kShapeStraight : kShapeL;
        break;
    case kShapeZWithAngledLeg:
        if (bar.GetAngle(1) == 90 && hasThirdLeg)
            bar.shapeCode = kShapeZ;
        break;
    case kShapeAngledUBar:
        if (bar.GetAngle(1) > 90 && hasThirdLeg) {
            // The angle and the outer legs change together: 120 becomes 60 while legs 1 and 3
            // trade places.
            bar.SetAngle(1, 180 - bar.GetAngle(1));
            bar.ExchangeSegments(1, 3);
        }
        break;
    }
}

/// The legs A, C and E of G0035 are parallel: the shortest may not be the middle one.
void OrderParallelLegs(UcRebar& bar)
{
    const int first = bar.GetSegment(1);
    const int middle = bar.GetSegment(3);
    const int last = bar.GetSegment(5);
    // Legs of 500, 300 and 400 change the code; 500, 400 and 300 only bring the 300 to the front.
    // The tests are strict, so 500, 300 and 300 stay as they are.
    if (middle < first && middle < last) {
        bar.shapeCode = u"G0029"_shape;
        bar.SetAngle(1, 90);
    } else if (last < middle && middle < first) {
        bar.ExchangeSegments(1, 5);
    }
}

} // namespace

void XShapeCodeDB::FitShapeToBar(UcRebar& bar, int variant, LegOrder order) const
{
    if (!btlTable_)
        return;
    if (!IsCatalogueShapeCode(bar.shapeCode)) {
        NormaliseBuiltInShape(bar, order);
        // Schedules keep automatic lengths negative.
        for (int& length : bar.segments)
            length = length == kBarValueDiffers ? length : std::abs(length);
        // The search uses the code that the normalising left, so that step must come first. The
        // conversion is handed a copy of the dimensions along with the bar itself.
        if (const BtlShapeEntry* entry = btlTable_->FindByBaseCode(bar.shapeCode, variant))
            entry->ConvertBar(UcBarGeo(bar), bar, true);
    } else if (order == LegOrder::All && !IsShapeFamilyC(bar.shapeCode) &&
               GetBaseShapeCode(bar.shapeCode) == kShapeL && bar.segments.GetCount() == 2 &&
               bar.GetSegment(2) < bar.GetSegment(1)) {
        // Here the shorter leg goes first, the reverse of the built-in L: 500 and 300 become 300
        // and 500.
        bar.ExchangeSegments(1, 2);
    }

    const XShapeCode* shape = FindByCode(bar.shapeCode);
    if (!shape)
        return;
    // The derived dimensions are calculated from what this step leaves, so it has to run first.
    shape->PrepareDimensions(bar);
    shape->ApplyDerivedDimensions(bar);
    if (bar.shapeCode == u"G0035"_shape)
        OrderParallelLegs(bar);
}

void XShapeCodeDB::ApplyCodeRulesByCode(UcRebar& bar) const
{
    if (const XShapeCode* shape = FindByCode(bar.shapeCode))
        ApplyCodeRules(shape->GetCodeNumber(), bar);
}

} // namespace kestrane
