/// One shape of the catalogue: its code, its picture with the labels of its dimensions, and the
/// formulas that derive some dimensions from the others.
#pragma once

#include "rebar/dimension_key.h"
#include "rebar/rebar.h"
#include "rebar/shape_picture.h"

#include <QStringList>

namespace kestrane {

/// What follows the value of an angle.
enum class AngleSign { Degree, CadDegree, None };
/// What label lists do with the dimensions that formulas derive.
enum class DerivedLabels { Listed, Skipped, Marked };

struct LabelLists {
    QStringList names;
    QStringList values;
};

/// The value of the dimension |key| as a label shows it.
QString GetLabelValueText(int key, const UcBarGeo& bar, AngleSign sign);
/// The colour number of a label: lengths stand out.
int GetLabelColor(int key);

struct XShapeCode {
    static constexpr int kNoSubDigit = 999;
    static constexpr int kGroups = 5;
    // For `MatchesCode`.
    static constexpr int kAny = -1;
    static constexpr int kAnyLowSubDigit = -2;

    /// 0 for no code.
    char16_t letter = 0;
    int group = 0;
    int subDigit = kNoSubDigit;
    int number = 1;

    /// Such as "D=B;E=C".
    QString dependentLengths;
    /// Group k lists the pairs of segments, counted from 1, that meet at angle k + 1.
    std::array<UcArrayTemplate<int>, kGroups> angleGroups;
    /// Group k lists the segments that are curved with radius k + 1.
    std::array<UcArrayTemplate<int>, kGroups> radiusGroups;
    /// Triples of formulas for length, angle and radius; in the families B, D, M and S pairs of
    /// "$" with an angle, and a count. When empty, the bends are those of the picture.
    UcArrayTemplate<QString> bendList;
    UcArrayTemplate<QString> angleFormulas;
    UcArrayTemplate<QString> radiusFormulas;
    UcArrayTemplate<QString> hFormulas;
    /// The outline's vertices whose incoming segment is only drawn, and is no part of the bar.
    UcArrayTemplate<int> collapsedVertices;
    /// 0 is a plain end, 1 and 6 are threads, the rest couplers.
    int startEndKind = 0;
    int endEndKind = 0;
    ShapePicture picture;
    /// The bar of the dimension texts, and whose bends are measured.
    UcRebar workBar;

    QString GetCodeText() const;
    /// Five characters, else false and nothing changed. Reads a sub digit if the record has one.
    bool SetCodeText(QStringView text);
    bool SetCode(int code);
    void SetCodeParts(char16_t newLetter, int newGroup, int newNumber);
    /// 0 when the letter is of no family.
    int GetCodeNumber() const { return ShapeCodeFromText(GetCodeText()); }
    ShapeFamily GetFamily() const;
    bool HasSubDigit() const { return subDigit != kNoSubDigit; }
    bool MatchesCode(char16_t wantedLetter, int wantedGroup, int wantedNumber, int wantedSubDigit) const;
    bool IsCode(QStringView text) const;
    /// The bar of free length.
    bool IsCodeM0001() const { return IsCode(u"M0001"); }
    /// Whether the picture is more than one flat bar's line: the families B, D, M and S.
    bool IsSchematic() const;

    int GetMaxLabelIndex(DimensionKind kind) const;
    int CountLabelsOfKind(DimensionKind kind) const;
    /// Each dimension once, in the order of the labels. A marked name begins with "&".
    LabelLists GetLabelLists(const UcBarGeo& bar, DerivedLabels derived, AngleSign sign) const;
    /// Exchanges the places of the two labels of a coupler-leg shape.
    void SwapFirstLabels();
    /// "A:1200,B:300,a1:90˚", of the work bar.
    QString GetDimensionText() const;
    void SetDimensionText(const QString& text);

    /// The ends of this kind; for 0, the ends that carry a coupler.
    int CountEnds(int endKind) const;
    /// Of an arc or round shape with one curved segment, its number from 1; else 0.
    int GetSingleArcSegment() const;
    /// Around the vertices of the polylines and the ends of the lines.
    Extents GetPictureExtents() const;

    void EvaluateDependentLengths(UcBarGeo& bar) const;
    /// H values, radii, then angles. A result of 0 keeps the value.
    void EvaluateFormulaArrays(UcBarGeo& bar) const;
    /// Drops the dimensions that have no label, and evaluates the dependent lengths.
    void PrepareDimensions(UcBarGeo& bar) const;
    /// Prepares `bar` and makes it the work bar.
    void PrepareWorkBar(UcRebar& bar);
    /// Computes the dimensions that the labels mark as derived.
    void ApplyDerivedDimensions(UcBarGeo& bar) const;
};

} // namespace kestrane
