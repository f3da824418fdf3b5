/*
 * Checks where a pointer list puts a new bar, under three sort orders and under a number that asks
 * for no sorting. The bars live in a vector and the list receives only their addresses, so the
 * vector must stay alive and unmoved while the names are read back through the pointers.
 */
#include "rebar/rebar_ptr_array.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

UcRebar Bar(const QString& name, int shape = 3505, int diameter = 13, int length = 1000, const QString& mark = {})
{
    UcRebar bar;
    bar.memberName = name;
    bar.mark = mark;
    bar.shapeCode = shape;
    bar.barSize = {kGradeSD400, diameter};
    bar.segments = {length};
    return bar;
}

std::vector<QString> Names(const UcRebarPtrArray& list)
{
    std::vector<QString> names;
    for (const UcRebar* bar : list)
        names.push_back(bar->memberName);
    return names;
}

struct OrderCase {
    RebarOrder order;
    std::vector<UcRebar> bars;
    std::vector<QString> expected;
};

TEST(RebarPtrArray, InsertsBeforeTheFirstItemThatTheNewOnePrecedesInEachOrder)
{
    const std::vector<OrderCase> cases{
        // Numbers by value, so 9 before 10; a text name against a number compares as text.
        {RebarOrder::ByName, {Bar(u"10"_s), Bar(u"9"_s), Bar(u"A"_s)}, {u"9"_s, u"10"_s, u"A"_s}},
        {RebarOrder::ByName, {Bar(u"A"_s), Bar(u"9"_s)}, {u"9"_s, u"A"_s}},
        // By shape first; within a shape the smaller size, and of one size the longer bar, first.
        {RebarOrder::ByShapeSizeLength,
         {Bar(u"big"_s, 3505, 16), Bar(u"short"_s, 3505, 13, 1000), Bar(u"long"_s, 3505, 13, 1200),
          Bar(u"low code"_s, 3502, 22)},
         {u"low code"_s, u"long"_s, u"short"_s, u"big"_s}},
        {RebarOrder::ByMark,
         {Bar(u"b"_s, 3505, 13, 1000, u"MAT THK=900"_s), Bar(u"a"_s, 3505, 13, 1000, u"MAT THK=800"_s),
          Bar(u"f"_s, 3505, 13, 1000, u"F1 THK=1000"_s)},
         {u"f"_s, u"a"_s, u"b"_s}},
    };
    for (const OrderCase& c : cases) {
        // The cases are const, so the bars are copied to have changeable ones for the list to
        // point at.
        std::vector<UcRebar> bars = c.bars;
        UcRebarPtrArray list;
        // Bars enter one by one in the case's order. In the third case 16 goes in first, the 13 of
        // 1000 goes before it, the 13 of 1200 before that, and shape 3502 in front of them all.
        for (UcRebar& bar : bars)
            list.InsertSorted(&bar, static_cast<int>(c.order));
        EXPECT_EQ(Names(list), c.expected) << static_cast<int>(c.order);
    }
}

TEST(RebarPtrArray, AnyOtherOrderAppends)
{
    // The names run downwards, so a list that sorted them would give 1, 2 and fail.
    std::vector<UcRebar> bars{Bar(u"2"_s), Bar(u"1"_s)};
    UcRebarPtrArray list;
    for (UcRebar& bar : bars)
        list.InsertSorted(&bar, 7);
    EXPECT_EQ(Names(list), (std::vector{u"2"_s, u"1"_s}));
}

} // namespace
} // namespace kestrane
