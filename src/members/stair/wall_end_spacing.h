/// How the bars of a stair or a ramp end at a supporting wall, as one signed end value: above 0 the
/// clearance kept from the wall's far face ("단부이격"), below 0 the protrusion past its near face
/// ("내민길이"), 0 the bars end at the near face. Millimetres. The dialog's rules and sketch.
#pragma once

#include <QString>

namespace kestrane {

class KtDrawLib;

class WallEndSpacing {
public:
    static constexpr int kDefaultThickness = 200;
    /// What a value of 0 given at the start becomes, and what switching between the two ways gives.
    static constexpr int kDefaultEndValue = 100;

    /// `side` +1 or -1: where the wall stands in the sketch; -1 mirrors it.
    WallEndSpacing(int wallThickness, int endValue, int side);

    int GetWallThickness() const { return wallThickness_; }
    int GetEndValue() const { return endValue_; }
    bool IsProtrusion() const { return endValue_ < 0; }

    /// What the clearance box shows, and whether it takes input.
    QString ClearanceText() const;
    bool IsClearanceEditable() const { return endValue_ >= 0; }
    QString ProtrusionText() const;
    bool IsProtrusionEditable() const { return endValue_ <= 0; }

    /// Takes the boxes as typed: the protrusion box while the value is no clearance, else the clearance
    /// box; an empty box leaves the value. Then the check box decides the way, at 100 when it turns it.
    void Read(const QString& clearanceText, const QString& protrusionText, bool protrusionChecked);

    /// The wall, the slab end, the bar and the dimension of the value.
    void DrawSketch(KtDrawLib& canvas) const;

private:
    int wallThickness_;
    int endValue_;
    int side_;
};

} // namespace kestrane
