/*
 * Tries the number rules of the input fields with the same set of texts and compares what each
 * gives with a table. Read sorts a text into taken, empty or refused, and ExpectOutcomes runs the
 * whole set against one rule, along with the message the user would see. One test finds the rules
 * by field name in kFieldRanges and demands a case for each entry there; another passes the shared
 * rules directly; the last tries values at the very edge of the ranges.
 */
#include "base/field_ranges.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

using field_ranges::kFieldRanges;

/// What a text gives: taken as a number, left empty where the field may be, or refused.
struct Outcome {
    // The order matters: PrintTo uses the kind as an index into its names. Refused is the default,
    // which is what makes the empty braces of kRefused a refusal.
    enum Kind { Taken, Empty, Refused } kind = Refused;
    double value = 0;
};
constexpr Outcome Takes(double value)
{
    return {Outcome::Taken, value};
}
constexpr Outcome kEmpty{Outcome::Empty};
constexpr Outcome kRefused{};

// ReadNumber gives no value both for a field that may be left empty and for a bad text.
// IsAllowedNumberText then tells the two apart.
Outcome Read(const QString& text, const NumberRule& rule)
{
    if (const std::optional<double> value = ReadNumber(text, rule))
        return Takes(*value);
    return IsAllowedNumberText(text, rule) ? kEmpty : kRefused;
}

// GoogleTest finds this function by its name and prints outcomes with it, so a failed comparison
// reads "taken 0" and not a dump of bytes.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    constexpr const char* kNames[] = {"taken", "empty", "refused"};
    *out << kNames[outcome.kind];
    if (outcome.kind == Outcome::Taken)
        *out << ' ' << outcome.value;
}

// The value counts only for a number that was taken; two refusals are equal whatever they hold.
bool operator==(const Outcome& a, const Outcome& b)
{
    return a.kind == b.kind && (a.kind != Outcome::Taken || a.value == b.value);
}

// An unknown name fails the test but still returns a rule, because reading through the end
// iterator would be undefined and the remaining cases should run.
const NumberRule& RuleOf(std::u16string_view field)
{
    const auto* range = std::ranges::find(kFieldRanges, field, &field_ranges::FieldRange::field);
    EXPECT_NE(range, kFieldRanges.end()) << QString::fromUtf16(field.data(), field.size()).toStdString();
    return range != kFieldRanges.end() ? range->rule : number_rules::kAnyNumber;
}

// The expected outcomes of "0", "-50", an empty text, a single blank and "99,999,999,999", in the
// order ExpectOutcomes tries them.
struct Case {
    std::u16string_view field;
    Outcome zero, negative, empty, space, huge;
    QString refusal; ///< Of a text that is no number.
};

QString FieldName(std::u16string_view field)
{
    return QString::fromUtf16(field.data(), field.size());
}

void ExpectOutcomes(const Case& test, const NumberRule& rule)
{
    // Adds the field's name to every failure below, since all cases share these lines.
    SCOPED_TRACE(FieldName(test.field).toStdString());
    EXPECT_EQ(Read(u"0"_s, rule), test.zero);
    EXPECT_EQ(Read(u"-50"_s, rule), test.negative);
    EXPECT_EQ(Read(u""_s, rule), test.empty);
    EXPECT_EQ(Read(u" "_s, rule), test.space);
    // Commas between the thousands are accepted, as "100,000" shows further down, so it is the
    // size that rules this text out.
    EXPECT_EQ(Read(u"99,999,999,999"_s, rule), test.huge);
    EXPECT_EQ(Read(u"abc"_s, rule), kRefused);
    EXPECT_EQ(Read(u"1e9"_s, rule), kRefused);
    EXPECT_EQ(NumberRefusal(FieldName(test.field), rule), test.refusal);
}

TEST(FieldRanges, EachFieldTakesWhatItsMemberTakesAndRefusesWhatCannotBeBuilt)
{
    // Read a row from left to right: the cover takes 0, refuses -50, may be left empty or blank,
    // and refuses the huge number. The message has to agree with the row: where 0 is refused its
    // text says "greater than 0", and where -50 is taken it gives a negative lower limit or none.
    const Case cases[] = {
        // A cover of none is a cover; an emptied one reads 0.
        {u"피복두께", Takes(0), kRefused, kEmpty, kEmpty, kRefused,
         u"피복두께: 0~100000 사이의 정수를 입력하십시오."_s},
        // 0 or less is taken, and becomes the standard height.
        {u"높이값 추가", Takes(0), Takes(-50), kEmpty, kEmpty, kRefused,
         u"높이값 추가: 100000 이하의 정수를 입력하십시오."_s},
        {u"시작번호", Takes(0), kRefused, kRefused, kRefused, kRefused,
         u"시작번호: 0~99999 사이의 정수를 입력하십시오."_s},
        {u"상부단차 Hk2", Takes(0), Takes(-50), kEmpty, kEmpty, kRefused,
         u"상부단차 Hk2: -100000~100000 사이의 정수를 입력하십시오."_s},
        // A leg left empty keeps its length.
        {u"우마 A, C, E", kRefused, kRefused, kEmpty, kEmpty, kRefused,
         u"우마 A, C, E: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {u"인식범위, 최소 크기, 최대 크기", Takes(0), kRefused, kEmpty, kEmpty, kRefused,
         u"인식범위, 최소 크기, 최대 크기: 0~100000 사이의 정수를 입력하십시오."_s},
        {u"피트 깊이", kRefused, kRefused, kRefused, kRefused, kRefused,
         u"피트 깊이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {u"Fck", kRefused, kRefused, kRefused, kRefused, kRefused,
         u"Fck: 1~1000 사이의 정수를 입력하십시오."_s},
        {u"우마/폭고정근 배근간격", kRefused, kRefused, kRefused, kRefused, kRefused,
         u"우마/폭고정근 배근간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {u"층고", kRefused, kRefused, kRefused, kRefused, kRefused,
         u"층고: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {u"슬래브 두께, 보 춤", Takes(0), kRefused, kRefused, kRefused, kRefused,
         u"슬래브 두께, 보 춤: 0~100000 사이의 정수를 입력하십시오."_s},
        {u"레벨", Takes(0), Takes(-50), kRefused, kRefused, kRefused,
         u"레벨: -100000~100000 사이의 수를 입력하십시오."_s},
        {u"외단선 인식범위", Takes(0), kRefused, kRefused, kRefused, kRefused,
         u"외단선 인식범위: 0~100000 사이의 정수를 입력하십시오."_s},
        {u"기초두께", kRefused, kRefused, kRefused, kRefused, kRefused,
         u"기초두께: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        // One rule wherever slabs, flat slabs and mats are given top bars: 0 gives them to all.
        {u"상부근 적용두께", Takes(0), kRefused, kRefused, kRefused, kRefused,
         u"상부근 적용두께: 0~100000 사이의 정수를 입력하십시오."_s},
    };
    // Collects the names that had a case, for the check in the other direction below.
    std::set<std::u16string_view> tested;
    for (const Case& test : cases) {
        ExpectOutcomes(test, RuleOf(test.field));
        tested.insert(test.field);
    }
    // A field added to kFieldRanges without a row in the table fails here, so no range goes in
    // untested.
    for (const field_ranges::FieldRange& range : kFieldRanges)
        EXPECT_TRUE(tested.contains(range.field))
            << "untested: " << QString::fromUtf16(range.field.data(), range.field.size()).toStdString();
}

/// The rules that most fields share, each with one of the fields it guards: none of them takes a length
/// that cannot be built, and each says its range.
TEST(FieldRanges, TheSharedRulesHoldEveryFieldToWhatCanBeBuilt)
{
    // The rule is given directly and not looked up by name, so the field's name serves only for
    // the message and the trace.
    struct SharedCase {
        const NumberRule& rule;
        Case test;
    };
    const SharedCase cases[] = {
        {number_rules::kLength,
         {u"정척 길이", kRefused, kRefused, kRefused, kRefused, kRefused,
          u"정척 길이: 0보다 크고 100000 이하인 수를 입력하십시오."_s}},
        {number_rules::kThickness,
         {u"벽 두께", kRefused, kRefused, kRefused, kRefused, kRefused,
          u"벽 두께: 0보다 크고 100000 이하인 수를 입력하십시오."_s}},
        {number_rules::kDepth,
         {u"보 춤", kRefused, kRefused, kRefused, kRefused, kRefused,
          u"보 춤: 0보다 크고 100000 이하인 수를 입력하십시오."_s}},
        {number_rules::kSpacing,
         {u"배근간격", kRefused, kRefused, kRefused, kRefused, kRefused,
          u"배근간격: 0보다 크고 100000 이하인 수를 입력하십시오."_s}},
        // A gap or an extra length may be none.
        {number_rules::kNotNegative,
         {u"이음길이 추가", Takes(0), kRefused, kRefused, kRefused, kRefused,
          u"이음길이 추가: 0~100000 사이의 수를 입력하십시오."_s}},
        {number_rules::kLevel,
         {u"레벨", Takes(0), Takes(-50), kRefused, kRefused, kRefused,
          u"레벨: -100000~100000 사이의 수를 입력하십시오."_s}},
        {number_rules::kOffset,
         {u"상단이격", Takes(0), Takes(-50), kRefused, kRefused, kRefused,
          u"상단이격: -100000~100000 사이의 수를 입력하십시오."_s}},
    };
    for (const SharedCase& shared : cases)
        ExpectOutcomes(shared.test, shared.rule);
    // Both ends of a range belong to it, and the limit holds for fractions too: 100000.5 is
    // refused although it is only half a unit over.
    EXPECT_EQ(ReadNumber(u"100,000"_s, number_rules::kLength), 100000);
    EXPECT_EQ(ReadNumber(u"-100,000"_s, number_rules::kOffset), -100000);
    EXPECT_EQ(ReadNumber(u"100000.5"_s, number_rules::kNotNegative), std::nullopt);
}

// Each limit is tried on the value itself and, for the pit depth and Fck, on the next whole
// number: 1000 is taken and 1001 is not.
TEST(FieldRanges, TheLongestLengthAndTheStrongestConcreteAreTaken)
{
    EXPECT_EQ(ReadNumber(u"100,000"_s, field_ranges::kPitDepth), 100000);
    EXPECT_EQ(ReadNumber(u"100001"_s, field_ranges::kPitDepth), std::nullopt);
    EXPECT_EQ(ReadNumber(u"1000"_s, field_ranges::kFck), 1000);
    EXPECT_EQ(ReadNumber(u"1001"_s, field_ranges::kFck), std::nullopt);
    EXPECT_EQ(ReadNumber(u"-100000"_s, field_ranges::kMemberLevel), -100000);
}

} // namespace
} // namespace kestrane
