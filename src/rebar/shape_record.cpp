/*
 * Keeps a catalogue shape's code, label texts and formula results in step with a bar's dimensions.
 * The picture's labels decide which dimensions a bar of the shape has: preparing a bar cuts it
 * down to them and sets the dependent lengths, and after that the formula arrays can supply the
 * derived dimensions. The work bar is the state behind the dimension texts; preparing it stores a
 * copy of the bar, and reading or writing the text works on that copy.
 */
#include "rebar/shape_record.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/rounding.h"
#include "geometry/arcs.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "rebar/shape_formula.h"

namespace kestrane {
namespace {

constexpr int kCodeLength = 5;
constexpr int kHighestLowSubDigit = 4;
constexpr int kLengthLabelColor = 3;
constexpr int kOtherLabelColor = 7;
constexpr char16_t kDegreeSign = u'˚';

bool IsLabelOfKind(const ShapeLabel& label, DimensionKind kind)
{
    return !label.IsFixedText() && GetDimensionKind(label.key) == kind;
}

// Results go into the bar at once, so a later formula can use an earlier one's value. A result of
// 0 is stored only where the value is 0 already, which still makes the list long enough; a radius
// of 40 survives a formula that gives 0.
void EvaluateFormulas(const UcArrayTemplate<QString>& formulas, DimensionKind kind, UcBarGeo& bar)
{
    for (int n = 1; n <= formulas.GetCount(); ++n) {
        const int result = EvaluateForWorkBar(formulas[n - 1], bar);
        if (result != 0 || UcBarGeo::GetValue(bar.GetValues(kind), n) == 0)
            bar.GetValues(kind).SetAtGrow(n, result);
    }
}

} // namespace

QString GetLabelValueText(int key, const UcBarGeo& bar, AngleSign sign)
{
    const int value = GetDimension(bar, key);
    // S values are held as whole numbers, multiplied by the scale, and are shown as decimals.
    if (GetDimensionKind(key) == DimensionKind::S)
        return FormatDouble(static_cast<double>(value) / kSValueScale);
    if (GetDimensionKind(key) != DimensionKind::Angle || sign == AngleSign::None)
        return QString::number(value);
    // "%%D" is the control code for a degree sign in CAD text.
    return QString::number(value) + (sign == AngleSign::CadDegree ? u"%%D"_s : QString(kDegreeSign));
}

int GetLabelColor(int key)
{
    return GetDimensionKind(key) == DimensionKind::Length ? kLengthLabelColor : kOtherLabelColor;
}

QString XShapeCode::GetCodeText() const
{
    if (letter == 0)
        return {};
    // Both forms have five characters: group 5, sub digit 1 and number 4 give "G5104", and so do
    // group 5 and number 104 without a sub digit.
    const QString tail = HasSubDigit() ? FormatInt(subDigit) + FormatInt(number, 2) : FormatInt(number, 3);
    return QChar(letter) + FormatInt(group) + tail;
}

bool XShapeCode::SetCodeText(QStringView text)
{
    if (text.size() != kCodeLength)
        return false;
    // Whether the third character is a sub digit or part of the number depends on the record's
    // present state, not on the text.
    if (HasSubDigit())
        subDigit = ParseInt(text.mid(2, 1));
    SetCodeParts(text.front().unicode(), ParseInt(text.mid(1, 1)), ParseInt(text.mid(HasSubDigit() ? 3 : 2)));
    return true;
}

bool XShapeCode::SetCode(int code)
{
    // Clearing the letter first leaves the record without a code when the number has no text.
    letter = 0;
    const QString text = ShapeCodeToText(code);
    if (text.isEmpty())
        return false;
    // Any value but kNoSubDigit makes SetCodeText read the third character as a sub digit; 0 is
    // just a placeholder until then.
    subDigit = 0;
    return SetCodeText(text);
}

void XShapeCode::SetCodeParts(char16_t newLetter, int newGroup, int newNumber)
{
    letter = newLetter;
    group = newGroup;
    number = newNumber;
}

ShapeFamily XShapeCode::GetFamily() const
{
    // The enumerators of ShapeFamily must follow the order of the letters, as the position plus
    // one is cast to the family.
    const std::size_t index = kShapeFamilyLetters.find(letter);
    return index == std::u16string_view::npos ? ShapeFamily::None : static_cast<ShapeFamily>(index + 1);
}

bool XShapeCode::MatchesCode(char16_t wantedLetter, int wantedGroup, int wantedNumber,
                             int wantedSubDigit) const
{
    // The letter has no wildcard. A record without a sub digit matches whatever sub digit is
    // wanted, and kAnyLowSubDigit accepts values up to 4.
    const auto matches = [](int value, int wanted) { return wanted == kAny || wanted == value; };
    return letter == wantedLetter && matches(group, wantedGroup) && matches(number, wantedNumber) &&
           (!HasSubDigit() || matches(subDigit, wantedSubDigit) ||
            (wantedSubDigit == kAnyLowSubDigit && subDigit <= kHighestLowSubDigit));
}

bool XShapeCode::IsCode(QStringView text) const
{
    // The length test also keeps an empty text from matching a record without a code, whose code
    // text is empty.
    return text.size() == kCodeLength && GetCodeText() == text;
}

bool XShapeCode::IsSchematic() const
{
    using enum ShapeFamily;
    const ShapeFamily family = GetFamily();
    return family == Bundle || family == Spatial || family == Further || family == Special;
}

// This is a position, not a count: labels for the first and third length give 3, where
// CountLabelsOfKind gives 2.
int XShapeCode::GetMaxLabelIndex(DimensionKind kind) const
{
    int highest = 0;
    for (const ShapeLabel& label : picture.labels) {
        if (IsLabelOfKind(label, kind))
            highest = std::max(highest, GetDimensionPosition(label.key));
    }
    return highest;
}

int XShapeCode::CountLabelsOfKind(DimensionKind kind) const
{
    return static_cast<int>(std::ranges::count_if(
        picture.labels, [&](const ShapeLabel& label) { return IsLabelOfKind(label, kind); }));
}

LabelLists XShapeCode::GetLabelLists(const UcBarGeo& bar, DerivedLabels derived, AngleSign sign) const
{
    LabelLists lists;
    for (const ShapeLabel& label : picture.labels) {
        if (label.IsFixedText() || (label.IsDerived() && derived == DerivedLabels::Skipped))
            continue;
        QString name = GetLabelName(label.key);
        if (label.IsDerived() && derived == DerivedLabels::Marked)
            name.prepend(u'&');
        // The first label of a name wins. Name and value are added together, so the two lists
        // share their indices, which GetDimensionText relies on.
        if (lists.names.contains(name))
            continue;
        lists.names << name;
        lists.values << GetLabelValueText(label.key, bar, sign);
    }
    return lists;
}

void XShapeCode::SwapFirstLabels()
{
    std::vector<ShapeLabel>& labels = picture.labels;
    if (!IsCouplerLegShape(GetCodeNumber()) || labels.size() != 2)
        return;
    // Keys and texts stay where they are, so each label shows its own dimension at the other's
    // place.
    std::swap(labels[0].position, labels[1].position);
    std::swap(labels[0].alignment, labels[1].alignment);
}

QString XShapeCode::GetDimensionText() const
{
    const auto [names, values] = GetLabelLists(workBar, DerivedLabels::Listed, AngleSign::Degree);
    QStringList items;
    for (qsizetype i = 0; i < names.size(); ++i)
        items << names[i] + u':' + values[i];
    return items.join(u',');
}

void XShapeCode::SetDimensionText(const QString& text)
{
    for (const QString& item : text.split(u',')) {
        // Items with an unknown name are skipped, and dimensions that the text leaves out keep
        // their values.
        const auto key = ParseDimensionName(item.section(u':', 0, 0).trimmed());
        if (!key)
            continue;
        const QString value = item.section(u':', 1).remove(kDegreeSign);
        const bool scaled = GetDimensionKind(*key) == DimensionKind::S;
        SetDimension(workBar, *key,
                     scaled ? TruncateToInt(ParseDouble(value) * kSValueScale) : ParseInt(value));
    }
    // This runs after the whole text is read, so a dependent length overrides what was typed: with
    // "D=B", the text "B:300,D:200" leaves D at 300.
    EvaluateDependentLengths(workBar);
}

int XShapeCode::CountEnds(int endKind) const
{
    const auto counts = [&](int kind) {
        return endKind != 0 ? kind == endKind : kind != 0 && kind != 1 && kind != 6;
    };
    // Each end adds 0 or 1. Ends of kinds 1 and 3 give 1 for `endKind` 0, because the thread is
    // left out.
    return counts(startEndKind) + counts(endEndKind);
}

int XShapeCode::GetSingleArcSegment() const
{
    const BulgeList& bulges = picture.outline.bulges;
    const auto isCurved = [](double bulge) { return bulge != 0; };
    // Exactly one bulge of the outline may differ from 0: bulges 0, 0.4, 0 give segment 2, while
    // two curved segments give 0.
    if ((GetFamily() != ShapeFamily::Arc && GetFamily() != ShapeFamily::Round) ||
        std::ranges::count_if(bulges, isCurved) != 1)
        return 0;
    return static_cast<int>(std::ranges::find_if(bulges, isCurved) - bulges.begin()) + 1;
}

namespace {

/// An arc of a ring or hoop reaches beyond its ends: its points farthest left, right, down and up.
void AddArcExtremes(Extents& box, const BulgePolyline& line)
{
    const PointList& points = line.points;
    for (int i = 0; i + 1 < points.GetCount(); ++i) {
        const double bulge = GetBulgeAt(line.bulges, static_cast<std::size_t>(i));
        const std::optional<UcPoint> centre =
            bulge != 0 ? GetBulgeCenter(points[i], points[i + 1], bulge) : std::nullopt;
        if (!centre)
            continue;
        const double radius = GetDistance(*centre, points[i]);
        // A half circle from (-100, 0) to (100, 0) has flat extents by its ends alone, yet reaches
        // 100 to one side. The four outermost points of the full circle are tried, and those on
        // the arc itself widen the box.
        for (const UcPoint& offset : {UcPoint{radius, 0}, {-radius, 0}, {0, radius}, {0, -radius}}) {
            const UcPoint extreme = *centre + offset;
            if (IsPointOnBulgeArc(extreme, points[i], points[i + 1], bulge))
                UpdateExtents(box, extreme);
        }
    }
}

} // namespace

Extents XShapeCode::GetPictureExtents() const
{
    Extents box = GetExtents(picture.outline.points);
    AddArcExtremes(box, picture.outline);
    for (const ShapePolyline& polyline : picture.polylines) {
        UpdateExtents(box, polyline.points);
        AddArcExtremes(box, polyline);
    }
    for (const ShapeLine& line : picture.lines) {
        UpdateExtents(box, line.start);
        UpdateExtents(box, line.end);
    }
    return box;
}

void XShapeCode::EvaluateDependentLengths(UcBarGeo& bar) const
{
    // The parts run from left to right, so in "D=B;E=D" the second sees the new D. A part counts
    // only if "=" is its second character, which limits the names to one letter. Unlike in the
    // formula arrays, a result of 0 is stored.
    for (const QStringView part : QStringView(dependentLengths).split(u';', Qt::SkipEmptyParts)) {
        const QStringView definition = part.trimmed();
        if (definition.indexOf(u'=') != 1)
            continue;
        if (const auto key = ParseDimensionName(definition.left(1)))
            SetDimension(bar, *key, EvaluateForWorkBar(definition.mid(2).toString(), bar));
    }
}

void XShapeCode::EvaluateFormulaArrays(UcBarGeo& bar) const
{
    // The order matters: radius formulas can use the new H values, and angle formulas can use
    // both.
    EvaluateFormulas(hFormulas, DimensionKind::H, bar);
    EvaluateFormulas(radiusFormulas, DimensionKind::Radius, bar);
    EvaluateFormulas(angleFormulas, DimensionKind::Angle, bar);
}

void XShapeCode::PrepareDimensions(UcBarGeo& bar) const
{
    using enum DimensionKind;
    // Lengths are cut after the highest labelled position, so a length without a label before it
    // survives. The dependent lengths come last, so that their formulas no longer see dropped
    // values.
    bar.TruncateSegments(GetMaxLabelIndex(Length));
    for (const DimensionKind kind : {Angle, H, Radius, D, N})
        UcBarGeo::TruncateValues(bar.GetValues(kind), CountLabelsOfKind(kind));
    EvaluateDependentLengths(bar);
}

void XShapeCode::PrepareWorkBar(UcRebar& bar)
{
    PrepareDimensions(bar);
    workBar = bar;
}

void XShapeCode::ApplyDerivedDimensions(UcBarGeo& bar) const
{
    if (hFormulas.IsEmpty() && radiusFormulas.IsEmpty() && angleFormulas.IsEmpty())
        return;
    // The formulas work on a copy, since they may also change dimensions that no label marks as
    // derived; those changes must not reach `bar`.
    UcBarGeo evaluated = bar;
    EvaluateFormulaArrays(evaluated);
    for (const ShapeLabel& label : picture.labels) {
        // The comparison relies on the order of DimensionKind: kinds declared after H are not
        // copied back.
        if (label.IsDerived() && GetDimensionKind(label.key) <= DimensionKind::H)
            SetDimension(bar, label.key, GetDimension(evaluated, label.key));
    }
}

} // namespace kestrane
