/*
 * Implements one bar of a column or girder section: its span, its hook lengths, its tagged text
 * and its stored record. Shape codes select hooks through small tables, with the member kind and
 * the bar letter choosing the table. The text field holds several tagged parts, and the position
 * list is one of them, read and replaced through the same part methods. Signs carry meaning
 * throughout: in segments they tell user lengths from derived ones, in a width-fixing spacing they
 * mark a count, and in a diagonal they choose the corner.
 */
#include "schedule/section_bar_item.h"

#include "base/names.h"
#include "base/number_parse.h"
#include "rebar/shape_codes.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

// Leads each record; `Read` consumes it without looking at its value.
constexpr int kRecordVersion = 1;
constexpr QChar kPartSeparator = u'|';
constexpr QChar kPositionsTag = u'P';
/// A ring laps by the length for this concrete, whatever the member's.
constexpr int kRingLapFck = 27;
// Passed in place of a member kind, since a ring's lap does not depend on the member.
constexpr MemberKind kNoLapTable{-1};

// Maps a shape to the hooks at its two ends. The first rule with the shape applies, so a shape
// should occur once in a table.
struct HookRule {
    int shape;
    HookKind first;
    HookKind second;
};

using enum HookKind;
constexpr HookRule kWidthBarHooks[] = {{kShapeStirrup90, WidthBar90, WidthBar90},
                                       {kShapeStirrup135And90, WidthBar135, WidthBar90},
                                       {kShapeStirrup135, WidthBar135, WidthBar135}};
constexpr HookRule kVerticalTieHooks[] = {{kShapeZ, YLBarFirst90, YLBarSecond90},
                                          {kShapeTie90, YLBarFirst90, YLBarSecond90},
                                          {kShapeTie90And135, YLBarFirst90, YLBar135},
                                          {kShapeZWithAngledLeg, YLBarFirst90, YLBar135}};
/// Other shapes have 90-degree hooks.
constexpr HookRule kTieHooks[] = {
    {kShapeTie90And135, Tie90, Tie135},        {kShapeZWithAngledLeg, Tie90, Tie135},
    {kShapeCappedHoop90And135, Tie90, Tie135}, {kShapeHoopHalves90And135, Tie90, Tie135},
    {kShapeHoopUnequalHooks, Tie90, Tie135},   {kShapeTie135, Tie135, Tie135},
    {kShapeStirrup135, Tie135, Tie135},        {kShapeCappedHoop135, Tie135, Tie135},
    {kShapeHoopHalves135, Tie135, Tie135},     {kShapeHoop135, Tie135, Tie135},
    {kShapeHookedSpiral, Tie135, Tie135},      {kShapeStirrup135And90, Tie135, Tie90}};

// An empty result means that the table does not cover the shape; `GetHookLength` then falls back
// to its general rules.
std::optional<HookKind> FindHook(std::span<const HookRule> rules, int shape, bool secondHook)
{
    const auto rule = std::ranges::find(rules, shape, &HookRule::shape);
    if (rule == rules.end())
        return std::nullopt;
    return secondHook ? rule->second : rule->first;
}

} // namespace

// Leaves `zone`, `text` and the segments untouched, so an item that is reused keeps them.
void SectionBarItem::Set(char16_t barLetter, int first, std::optional<int> last, int shape)
{
    letter = barLetter;
    from = first;
    to = last.value_or(first);
    shapeCode = shape;
    spacing = 0;
    diameter = 0;
}

void SectionBarItem::SetSpan(int a, int b)
{
    if (letter == bar_letter::kDiagonal) {
        // The new numbers are expected to be positive, as the old signs are put on them: a
        // diagonal from -2 to 3 that is set to 4 and 5 runs from -4 to 5. An old value of 0 counts
        // as negative.
        from = from > 0 ? a : -a;
        to = to > 0 ? b : -b;
    } else {
        from = to = a;
    }
}

bool SectionBarItem::Matches(char16_t barLetter, int first, int last, std::optional<int> shape) const
{
    // Without a shape the code is compared with itself, so any shape matches.
    return letter == barLetter && from == first && to == last && shapeCode == shape.value_or(shapeCode);
}

bool SectionBarItem::IsShape4405Or4406() const
{
    return shapeCode == kShapeHookedSpiral || shapeCode == kShapePlainSpiral;
}

bool SectionBarItem::IsShape3401Group() const
{
    // The range test relies on the hoop codes lying together; a new code between its ends joins
    // the group.
    return shapeCode == kShapeUPair || shapeCode == kShapeLappedHoop ||
           (shapeCode >= kShapeHoop90 && shapeCode <= kShapeHoopUnequalHooks);
}

bool SectionBarItem::InSection(int section) const
{
    // Sections count from 0 and zones from 1, so section 1 is zone 2, the centre. The both-ends
    // zone covers sections 0 and 2.
    return zone == kWholeZone || zone == section + 1 ||
           (zone == kGirderBothEndsZone && (section == 0 || section == 2));
}

QString SectionBarItem::GetBarName(MemberKind kind) const
{
    return GetExtraBarName(kind, letter);
}

int SectionBarItem::GetHookLength(const StdSettingsDB& settings, MemberKind kind, const UcBarSize& bar,
                                  bool secondHook) const
{
    if (kind == MemberKind::Girder && letter == bar_letter::kWidthBar) {
        // A shape missing from the girder tables falls through to the general tie hooks at the
        // end.
        if (const auto hook = FindHook(kWidthBarHooks, shapeCode, secondHook))
            return settings.GetWidthBarHookLength(*hook, bar.diameter);
    }
    if (kind == MemberKind::Girder && letter == bar_letter::kTieY) {
        if (const auto hook = FindHook(kVerticalTieHooks, shapeCode, secondHook))
            return settings.GetTieHookLengthByKind(*hook, bar.diameter);
    }
    if (shapeCode == kShapeLappedRing)
        return settings.GetBarLapLength(kNoLapTable, bar, kRingLapFck);
    // An uncovered shape gives an empty hook, which differs from `Tie135` and so yields 90. For
    // `kShapeStirrup135And90` the first hook is 135 and the second 90.
    return settings.GetTieHookLength(bar.diameter,
                                     FindHook(kTieHooks, shapeCode, secondHook) == Tie135 ? 135 : 90);
}

void SectionBarItem::SetDefaultWidthFixing(const StdSettingsDB& settings)
{
    const GirderWidthBarCounts counts = settings.GetGirderWidthBarCounts();
    // A count is stored negated to tell it from a spacing in millimetres: a middle count of 3
    // gives -3. The whole zone uses the middle count, too.
    if (counts.byCount)
        spacing = zone == kWholeZone || zone == kGirderCentreZone ? -counts.middle : -counts.end;
    else
        spacing = settings.Get(GirderOption::GirderWidthBarSpacing);
}

std::optional<QString> SectionBarItem::GetTextPart(QChar tag) const
{
    for (const QString& part : text.split(kPartSeparator)) {
        if (part.startsWith(tag))
            return part;
    }
    return std::nullopt;
}

void SectionBarItem::SetTextPart(QChar tag, const QString& value)
{
    QStringList parts = text.split(kPartSeparator, Qt::SkipEmptyParts);
    // Appending the bare tag first lets the loop below handle new and existing parts alike.
    // Setting P to "3" turns "P1,2|Q5" into "P3|Q5"; other parts keep their order, and empty ones
    // disappear. The value must not contain the separator.
    if (!GetTextPart(tag))
        parts.append(tag);
    for (QString& part : parts) {
        if (part.startsWith(tag))
            part = tag + value;
    }
    text = parts.join(kPartSeparator);
}

ItemPositions SectionBarItem::GetPositions() const
{
    ItemPositions positions;
    // The tag is cut off before splitting: "P3:1,5:2" gives the values 3 and 5 with the seconds 1
    // and 2. One second is added per value even where the text has none.
    for (const QString& entry :
         GetTextPart(kPositionsTag).value_or(QString()).mid(1).split(u',', Qt::SkipEmptyParts)) {
        positions.values.Add(ParseInt(entry.section(u':', 0, 0)));
        positions.seconds.Add(ParseInt(entry.section(u':', 1)));
    }
    return positions;
}

void SectionBarItem::SetPositions(const ItemPositions& positions)
{
    QStringList entries;
    for (int i = 0; i < positions.values.GetCount(); ++i) {
        entries.append(QString::number(positions.values[i]));
        // Seconds may be fewer than the values: values 3 and 5 with the single second 1 become
        // "3:1,5". An empty list leaves the bare tag in the text.
        if (positions.seconds.IsValidIndex(i))
            entries.last() += u':' + QString::number(positions.seconds[i]);
    }
    SetTextPart(kPositionsTag, entries.join(u','));
}

bool SectionBarItem::IsUnset() const
{
    // Derived lengths are negative and so count as not fixed; an item without segments is unset as
    // well.
    return std::ranges::all_of(segments, [](int length) { return length == kUnsetLength || length <= 0; });
}

void SectionBarItem::SetSegmentSigns(LengthOrigin origin)
{
    for (int& length : segments) {
        // The marker for no length must keep its value, as its negative would pass for a derived
        // length. Taking the absolute value first makes repeated calls harmless.
        if (length != kUnsetLength)
            length = origin == LengthOrigin::User ? std::abs(length) : -std::abs(length);
    }
}

void SectionBarItem::Write(UcTypedBuffer& out, ArrayForm form) const
{
    // The order of the fields is the record's format and has to match `Read`, as does the array
    // form.
    out.Write(kRecordVersion, shapeCode, zone, static_cast<int>(letter), from, to, spacing, diameter, text);
    out.WriteIntArray(segments, form);
}

void SectionBarItem::Read(TypedReader& in, ArrayForm form)
{
    in.ReadInt();
    in.Read(shapeCode, zone);
    // Keeps the low eight bits of the stored number, which is enough for the ASCII bar letters.
    letter = static_cast<unsigned char>(in.ReadInt());
    in.Read(from, to, spacing, diameter, text);
    segments = in.ReadIntArray(form);
}

} // namespace kestrane
