/*
 * Checks the formula calculator at two levels: UcCalculator gives a number and an IsOk state, and
 * UcCalcEngine gives the text shown, "Ans = " with the value or "Error". Variables and the last
 * answer live in the UcCalculator, so tests that must not affect each other make a new one for
 * each formula.
 */
#include "base/calc_engine.h"
#include "base/calculator.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(Calculator, FollowsPrecedenceAndGroupsFromTheLeft)
{
    // Equal operators group from the left: 2^3^2 is 8^2 = 64. A leading minus binds before the
    // power, so -2^2 is 4, while ! binds before it too: 2^3! is 2^6 = 64. % cuts its operands to
    // whole numbers, 7.9%3 being 7%3 = 1, and keeps the sign of the left one. || is the bitwise
    // exclusive or: 6||3 is 5. Results are rounded to six significant digits, so 1234567 gives
    // 1234570. Angles are in degrees by default.
    const std::pair<const char*, double> cases[] = {{"1+2*3", 7},
                                                    {"(1+2)*3", 9},
                                                    {"2^3^2", 64},
                                                    {"-7%3", -1},
                                                    {"7.9%3", 1},
                                                    {"6||3", 5},
                                                    {"5&3", 1},
                                                    {"5|3", 7},
                                                    {"1<<4", 16},
                                                    {"-8>>1", -4},
                                                    {"3<>3", 0},
                                                    {"2<=3", 1},
                                                    {"1+1=2", 1},
                                                    {"abs (-3)", 3},
                                                    {"ASIN(1)", 90},
                                                    {"0!", 1},
                                                    {"5!", 120},
                                                    {"-3!", -3},
                                                    {"-2^2", 4},
                                                    {"2^3!", 64},
                                                    {"2^-2", 0.25},
                                                    {"3--2", 5},
                                                    {"1.5e+2", 150},
                                                    {"1.2.3", 1.2},
                                                    {"2/3", 0.666667},
                                                    {"1234567", 1234570},
                                                    {"cos(pi)", -1},
                                                    {"A=3=3", 1},
                                                    {"(-2147483648)%-1", 0}};
    for (const auto& [formula, value] : cases) {
        UcCalculator calculator;
        EXPECT_DOUBLE_EQ(calculator.Evaluate(QString::fromLatin1(formula)), value) << formula;
        EXPECT_TRUE(calculator.IsOk()) << formula;
    }
}

TEST(Calculator, RefusesWhatHasNoValue)
{
    // 5%0.5 is refused like 5%0, since the divisor is cut to 0. A minus may follow an operator, as
    // in 3--2 above, but two may not open a formula. 1e999 is beyond the range of a double.
    for (const char* formula : {"", " ", "2 3", "2+", "2*(+3)", "2+*3", "(2", "2)", "X", "FOO(1)", "2#3",
                                "--2", "2.5!", "5%0", "5%0.5", "1/0", "SQRT(-1)", "1e300!", "1e999"})
        EXPECT_EQ(UcCalcEngine().Calculate(QString::fromLatin1(formula)), u"Error"_s) << formula;
}

TEST(Calculator, ReadsTheLongestStatementWhole)
{
    // The text is padded on the left with blanks, and these count towards the length: 255
    // characters are read, and the same formula at 256 is refused.
    EXPECT_EQ(UcCalcEngine().Calculate(u"12"_s.rightJustified(255)), u"Ans = 12"_s);
    EXPECT_EQ(UcCalcEngine().Calculate(u"12"_s.rightJustified(256)), u"Error"_s);
}

TEST(Calculator, KeepsVariablesBetweenStatements)
{
    UcCalculator calculator;
    // The unfinished C does not stop the definitions after it. Names ignore case, so b=h1/e is
    // 1200 / 2 = 600.
    for (const QString& definition : {u"H1=1200"_s, u"C=("_s, u"E=2"_s, u"b=h1/e"_s})
        calculator.AddDefinition(definition);
    // Ans holds the last definition's result: 1200 + 600 + 600 = 2400.
    EXPECT_EQ(calculator.Evaluate(u"H1+B+Ans"), 2400);
    // The second argument switches the angles to radians, for this call a quarter turn of 1.5708.
    EXPECT_DOUBLE_EQ(calculator.Evaluate(u"ASIN(1)", true), 1.5708);
    // A failed formula also gives 0, so only IsOk tells it from a real zero.
    EXPECT_EQ(calculator.Evaluate(u"C"), 0);
    EXPECT_FALSE(calculator.IsOk());
}

} // namespace
} // namespace kestrane
