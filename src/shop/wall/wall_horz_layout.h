/// The working state of laying out one wall horizontal-bar drawing: the two face bar sets, the sizes that
/// the drawing derives from its scale, and the steps of each kind of end. Millimetres and radians.
#pragma once

#include "drafting/multi_rebar.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "tags/rebar_tag.h"

namespace kestrane {

class WallHorzLayout {
public:
    WallHorzLayout(VyShopWallHorz& wall, const UcCurve& bars1, const UcCurve& bars2, int mode);

    void Run();

private:
    // The kinds of drawing.
    void LayManual();
    void LayBothWrapped();
    void LayHoop();
    void LayHookedHoop();
    void LayHairpin();
    void LayOpenEnds();
    void LayOneWrappedEnd();
    void DrawEndPieces();
    void BuildFaceTags();

    // Open ends.
    void RemoveCapStubs();
    void DrawSet(QoMultiRebar& set, const UcCurve& along);

    // End pieces.
    void DrawWrappedEndLine(bool atStart);
    void DrawUCap(bool atStart);
    void DrawLCaps(bool atStart);

    // A bar that stands for the whole of a closed or hairpin bar: its schematic outline and its one tag.
    void DrawSchematic(PointList points);
    void TagWholeBar(UcRebar item);
    UcRebar MakeWholeBar(int shape) const;

    // Tags.
    UcMRebarTag MakeTag() const;
    void ApplyTagOptions(UcRebarGroup& bars) const;
    /// The text begins a text height on from `point`, unless `atPoint`.
    void PlaceTag(UcMRebarTag& tag, const UcPoint& point, double angle, bool atPoint = false);
    /// The point at a fifth of `curve`, from its end when the text is turned.
    UcPoint GetFifthPoint(const UcCurve& curve) const;

    int BarColor() const;
    int EndPieceColor() const;
    double EndPieceWidth() const;
    bool IsOneTagForBothFaces() const;
    /// Divides the widths of skewed ends by the sine of their angle.
    std::pair<int, int> GetSkewedWidths() const;

    VyShopWallHorz& wall_;
    UcCurve bars1_;
    UcCurve bars2_;
    int mode_;
    QoMultiRebar set1_;
    QoMultiRebar set2_;
    /// The bar width, the single-line offset, the text height and the tag's distance from the wall.
    double width_ = 0;
    double lineOffset_ = 0;
    double textHeight_ = 0;
    double tagOffset_ = 0;
    int stdLeg_ = 0;
    double wallAngle_ = 0;
    bool singleLine_ = false;
    bool oneTag_ = false;
};

} // namespace kestrane
