/*
 * Holds the rules of one slab type: which bar layers its pattern has, when it is complete, how
 * wide its edge zones are, and how it is stored. The type keeps just a letter, so most questions
 * about the pattern go through the letter table that the caller passes. Deck slabs and ramps have
 * no row there and are handled apart. Write and Read must keep the same order of fields, and Read
 * also takes the older record without second diameters in its layers.
 */
#include "schedule/slab_type.h"

#include "base/floor_code.h"
#include "base/number_format.h"
#include "platform/strings.h"
#include "rebar/bar_storage.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

constexpr int kRecordVersion = 2;
constexpr int kFirstVersionWithSecondDiameters = 2;
constexpr int kUsualThickness = 200;
constexpr int kUsualDiameter = 10;
constexpr int kUsualSpacing = 200;
constexpr int kDeckLayers = 4;
constexpr int kRampLayers = 2;
constexpr int kStraightBarsType = 5;
/// From this ratio of the spans on, a slab carries one way.
constexpr double kOneWaySpanRatio = 1.9999;
// The first record version stores its second diameters in this order, so reading depends on it.
constexpr SlabSpan kSpans[] = {SlabSpan::Short, SlabSpan::Long};

QString FormatRatio(double ratio)
{
    return FormatDouble(ratio) + u"ℓ"_s;
}

/// The first version kept two second diameters for each span, and knew only the built-in letters.
void ReadFirstVersionDiameters(TypedReader& in, MbSlabType& type)
{
    const int pattern = type.GetStandardType(SlabLetterTable::BuiltIn());
    // Straight bars took their second diameters in layers 0 and 1, other patterns in layers 3 and
    // 4.
    const int firstLayer = pattern == kStraightBarsType ? 0 : 3;
    for (const SlabSpan span : kSpans) {
        const bool hasPlace = pattern != 0 && (span == SlabSpan::Short || (pattern != 3 && pattern != 4));
        for (const int layer : {firstLayer, firstLayer + 1}) {
            // The number is read before its place is checked, because the record holds all four
            // even where the pattern has no use for them; skipping one would shift whatever
            // follows.
            if (const int diameter = in.ReadInt(); diameter > 0 && hasPlace)
                type.SetDiameter(span, layer, diameter, true);
        }
    }
}

} // namespace

QString GetSlabTypeName(char16_t letter)
{
    if (letter == kDeckLetter)
        return u"DECK"_s;
    return letter == kRampLetter ? u"RAMP"_s : QChar(letter) + u"-Type"_s;
}

int MbSlabType::InitNew(const QString& newMark)
{
    mark = newMark.trimmed();
    floors.SetSingle(1);
    thickness = kUsualThickness;
    letter = u'A';
    // The bar table decides the diameter, so a table without the usual one gives its nearest,
    // which the caller gets back.
    const int diameter = GetBarTable().GetNearestDiameter(kUsualDiameter);
    top.fill({{kGradeAuto, diameter}, 0, kUsualSpacing});
    bottom = top;
    return diameter;
}

QString MbSlabType::GetTypeName() const
{
    return GetSlabTypeName(letter);
}

const SlabLetterRow* MbSlabType::GetLetterRow(const SlabLetterTable& letters) const
{
    // Deck and ramp are turned away before the table is asked, so no row can apply to them.
    return IsDeckOrRamp() ? nullptr : letters.Find(letter);
}

int MbSlabType::GetStandardType(const SlabLetterTable& letters) const
{
    return letter == kRampLetter ? kStraightBarsType : letters.GetStandardType(letter);
}

bool MbSlabType::IsStandardType(const SlabLetterTable& letters, std::initializer_list<int> types) const
{
    // This needs a row, so a ramp is not of type 5 here although GetStandardType answers 5 for it.
    return GetLetterRow(letters) && std::ranges::count(types, letters.GetStandardType(letter)) > 0;
}

bool MbSlabType::HasBarLayer(const SlabLetterTable& letters, SlabSpan span, int layer) const
{
    // GetLayer indexes its array on the strength of this answer, so the range test has to come
    // before anything else.
    if (layer < 0 || layer >= kLayerCount)
        return false;
    if (IsDeckOrRamp())
        return layer < (letter == kDeckLetter ? kDeckLayers : kRampLayers);
    const SlabLetterRow* row = GetLetterRow(letters);
    return row && row->HasBar(static_cast<int>(span), layer);
}

std::optional<int> MbSlabType::FindLayer(const SlabLetterTable& letters, SlabSpan span, int group, int sign,
                                         int position) const
{
    const SlabLetterRow* row = GetLetterRow(letters);
    return row ? row->FindBarByPosition(static_cast<int>(span), group, sign, position) : std::nullopt;
}

SlabLayer MbSlabType::GetLayer(const SlabLetterTable& letters, SlabSpan span, int layer) const
{
    return HasBarLayer(letters, span, layer) ? GetLayers(span)[layer] : SlabLayer();
}

void MbSlabType::SetDiameter(SlabSpan span, std::optional<int> layer, int diameter, bool second)
{
    for (int i = 0; i < kLayerCount; ++i) {
        SlabLayer& each = GetLayers(span)[i];
        // Without a layer, each index equals itself and all are set; a number outside the range
        // matches none and changes nothing.
        if (layer.value_or(i) == i)
            (second ? each.secondDiameter : each.bar.diameter) = diameter;
    }
}

void MbSlabType::SetGrade(int grade)
{
    for (int i = 0; i < kLayerCount; ++i)
        top[i].bar.grade = bottom[i].bar.grade = grade;
}

void MbSlabType::UpdateGrades(const StdSettingsDB& settings, bool always)
{
    if (!always && GetGrade() == kGradeAuto)
        return;
    // The settings see just the first short-span layer, and its grade is then copied to all layers
    // of both spans.
    settings.AssignSteelGrade(top[0].bar, MemberKind::Slab, kAllFloors);
    SetGrade(GetGrade());
}

QString MbSlabType::GetBarText(const SlabLetterTable& letters, SlabSpan span, int layer) const
{
    // A layer that the pattern lacks comes back as zeros and reads D0@0.
    const SlabLayer bars = GetLayer(letters, span, layer);
    const QString second = bars.secondDiameter != 0 ? u"+D%1"_s.arg(bars.secondDiameter) : QString();
    return u"D%1%2@%3"_s.arg(bars.bar.diameter).arg(second).arg(bars.spacing);
}

bool MbSlabType::IsComplete(const SlabLetterTable& letters) const
{
    // The patterns with straight bars through both spans, and those without long-span zones, need
    // layers 0 and 1 in each span; the others need layer 0.
    const int neededLayers = IsType5Or9(letters) || IsType10Or11(letters) ? 2 : 1;
    for (const SlabSpan span : kSpans) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            const SlabLayer bars = GetLayer(letters, span, layer);
            const bool needed = layer < neededLayers;
            // A layer with a negative grade counts as not given. The further layers of a deck are
            // excepted, so one with a diameter must have a spacing even without a grade.
            const bool graded = bars.bar.grade >= 0 || (letter == kDeckLetter && !needed);
            const bool given = graded && bars.bar.diameter > 0;
            // A given layer fails without a spacing, needed or not; a layer that is not given
            // fails only if needed.
            if (given ? bars.spacing <= 0 : needed)
                return false;
        }
    }
    return true;
}

SlabZoneRatios MbSlabType::GetZoneRatios(const SlabLetterTable& letters) const
{
    // The stored values stay as they are, so they show again if the letter changes to a pattern
    // with long-span zones.
    return IsType10Or11(letters) ? SlabZoneRatios{zones.dx, 0, SlabZoneRatios::kOfLongSpan} : zones;
}

QString MbSlabType::GetDxText() const
{
    return FormatRatio(zones.dx);
}

QString MbSlabType::GetDyText(const SlabLetterTable& letters) const
{
    return FormatRatio(GetZoneRatios(letters).dy);
}

bool MbSlabType::SetDyRatio(const SlabLetterTable& letters, double ratio)
{
    if (IsType10Or11(letters))
        return false;
    zones.dy = ratio;
    return true;
}

bool MbSlabType::SetZoneFlags(const SlabLetterTable& letters, int flags)
{
    if (IsType10Or11(letters))
        return false;
    zones.flags = flags;
    return true;
}

void MbSlabType::SetOneWayFlag(bool oneWay)
{
    if (zones.flags != SlabZoneRatios::kOfLongSpan)
        zones.flags = oneWay ? SlabZoneRatios::kOneWay : SlabZoneRatios::kOfShortSpan;
}

void MbSlabType::SetZoneRatios(const SlabZoneRatios& ratios)
{
    // The counterpart of MergeZoneRatios: a merged record can be edited and given back to each
    // type, and values marked as differing leave that type's own alone.
    const auto take = [](auto& own, auto given) { own = given == SlabZoneRatios::kDiffers ? own : given; };
    take(zones.dx, ratios.dx);
    take(zones.dy, ratios.dy);
    take(zones.flags, ratios.flags);
}

void MbSlabType::MergeZoneRatios(const SlabLetterTable& letters, std::optional<SlabZoneRatios>& merged) const
{
    const SlabZoneRatios own = GetZoneRatios(letters);
    // The first type fills the empty record and so agrees with itself.
    merged = merged.value_or(own);
    // Once marked, a value stays marked: 0.25, 0.25 and 0.3 give -999, and a fourth 0.25 does not
    // bring it back.
    const auto fold = [](auto& all, auto one) { all = all == one ? all : SlabZoneRatios::kDiffers; };
    fold(merged->dx, own.dx);
    fold(merged->dy, own.dy);
    fold(merged->flags, own.flags);
}

double MbSlabType::GetZoneLength(SlabSpan span, double lx, double ly) const
{
    if (span == SlabSpan::Short)
        return lx * zones.dx;
    // The ratio just under 2 lets a slab of exactly double length count as one-way. With spans of
    // 3000 and 6000 the zone is 1500; with 3000 and 5000 and a ratio of 0.25 it is 750.
    if (GetOneWayFlag() && ly > kOneWaySpanRatio * lx)
        return lx / 2;
    return (zones.flags == SlabZoneRatios::kOfLongSpan ? ly : lx) * zones.dy;
}

void MbSlabType::Write(UcTypedBuffer& out) const
{
    // The thickness takes two places in the record, and Read skips the first of them.
    out.Write(kRecordVersion, GetKeyText(), thickness, static_cast<int>(letter), thickness, zones.dx,
              zones.dy, zones.flags);
    for (int i = 0; i < kLayerCount; ++i) {
        for (const SlabLayer& layer : {top[i], bottom[i]}) {
            WriteBarSize(out, layer.bar);
            out.WriteInt(layer.secondDiameter);
        }
        // Spacings follow the bars of both spans for each layer, so the two loops of Read must
        // keep this nesting.
        out.Write(top[i].spacing, bottom[i].spacing);
    }
}

bool MbSlabType::Read(TypedReader& in)
{
    // Any version from 2 on is read in the present layout.
    const bool hasSecondDiameters = in.ReadInt() >= kFirstVersionWithSecondDiameters;
    SetKeyText(in.ReadString());
    in.ReadInt(); // The thickness, which comes again.
    letter = static_cast<unsigned char>(in.ReadInt());
    in.Read(thickness, zones.dx, zones.dy, zones.flags);
    for (int i = 0; i < kLayerCount; ++i) {
        for (SlabLayer* layer : {&top[i], &bottom[i]}) {
            layer->bar = ReadBarSize(in);
            layer->secondDiameter = hasSecondDiameters ? in.ReadInt() : 0;
        }
        in.Read(top[i].spacing, bottom[i].spacing);
    }
    // The old diameters stand after all layers, and their places depend on the letter read above,
    // so this step has to come last.
    if (!hasSecondDiameters)
        ReadFirstVersionDiameters(in, *this);
    // Fields are set as they are read, so after a false answer the type may hold part of a record.
    return in.IsOk();
}

} // namespace kestrane
