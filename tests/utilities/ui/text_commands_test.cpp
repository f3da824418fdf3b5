#include "utilities/ui/text_calculator_command.h"
#include "utilities/ui/text_split_join_command.h"

#include "host/database/database.h"
#include "host/database/entity.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "utilities/remembered_modes.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

drafter::ObjectId AddText(TestCad& cad, const QString& text, const UcPoint& at, double height)
{
    drafter::Text shape{.text = text, .position = at, .alignmentPoint = at, .height = height};
    return cad.Add(shape);
}

std::vector<const drafter::Text*> Texts(TestCad& cad)
{
    std::vector<const drafter::Text*> texts;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
            texts.push_back(text);
    return texts;
}

const drafter::Text* FindText(TestCad& cad, const QString& wanted)
{
    for (const drafter::Text* text : Texts(cad))
        if (text->text == wanted)
            return text;
    return nullptr;
}

/// The left middle of a text that the host lays out from its left middle.
UcPoint LeftMiddle(const drafter::Text& text)
{
    return text.vertical == drafter::VerticalAlignment::Middle ? text.alignmentPoint
                                                               : text.position + UcPoint(0, text.height / 2);
}

TEST(TextCalculator, AddsThePickedNumbersAndWritesTheSumWithTheLargerHeight)
{
    TestCad cad;
    AddText(cad, u"10="_s, {0, 0}, 100);
    AddText(cad, u"2,500"_s, {0, 1000}, 250);
    cad.user.Click({-100, -100}).Click({3000, 1500}).Enter().Enter().Click({5000, 0});
    cad.InCommand([&] { TextCalculator(cad.link); });

    const drafter::Text* sum = FindText(cad, u"2,510"_s);
    ASSERT_NE(sum, nullptr) << cad.printed.toStdString();
    EXPECT_DOUBLE_EQ(sum->height, 250);
    EXPECT_NEAR(LeftMiddle(*sum).x, 5000, 1e-6);
    EXPECT_NEAR(LeftMiddle(*sum).y, 0, 1e-6);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"2,510"_s);
    EXPECT_EQ(Texts(cad).size(), 3u);
}

TEST(TextCalculator, AClickOnANumberOfAGroupedTableTakesThatNumberAlone)
{
    TestCad cad;
    std::vector<drafter::ObjectId> table;
    for (int row = 0; row < 4; ++row)
        table.push_back(AddText(cad, QString::number((row + 1) * 100), {0, row * 1000.0}, 250));
    table.push_back(cad.Add(drafter::Line{{-500, -500}, {2000, -500}}));
    cad.Db().AddAnonymousGroup(table);
    const drafter::Text& picked = *FindText(cad, u"300"_s);
    cad.user.Click(LeftMiddle(picked) + UcPoint(100, 0)).Enter().Enter().Click({5000, 0});
    cad.InCommand([&] { TextCalculator(cad.link); });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"300"_s) << cad.printed.right(300).toStdString();
    EXPECT_EQ(
        std::ranges::count_if(Texts(cad), [](const drafter::Text* text) { return text->text == u"300"_s; }),
        2)
        << "the result written beside the table";
}

TEST(TextCalculator, ATypedExpressionIsWrittenAndEscapeWritesNothing)
{
    TestCad cad;
    cad.user.Type(u"3."_s).Type(u"1,000*3"_s).Click({0, 0});
    cad.InCommand([&] { TextCalculator(cad.link); });
    EXPECT_NE(FindText(cad, u"3,000"_s), nullptr);

    AddText(cad, u"7"_s, {0, 1000}, 100);
    cad.user.Click({-100, 900}).Click({500, 1200}).Enter().Escape();
    cad.InCommand([&] { TextCalculator(cad.link); });
    EXPECT_EQ(Texts(cad).size(), 2u);
}

struct SplitJoin : testing::Test {
    TestCad cad;
    SplitJoin() { ResetRememberedModes(); }
};

TEST_F(SplitJoin, TwoTextsOnOneLineJoinInReadingOrderAtTheFirstOnesPlace)
{
    AddText(cad, u"B"_s, {1000, 0}, 100);
    AddText(cad, u"A"_s, {0, 0}, 100);
    cad.user.Type(u"2."_s).Click({1050, 50}).Click({50, 50}).Enter();
    cad.InCommand([&] { TextSplitJoin(cad.link, 0); });

    const std::vector<const drafter::Text*> texts = Texts(cad);
    ASSERT_EQ(texts.size(), 1u) << cad.printed.toStdString();
    EXPECT_EQ(texts[0]->text, u"A B"_s);
    EXPECT_NEAR(LeftMiddle(*texts[0]).x, 0, 1e-6);
    EXPECT_NEAR(LeftMiddle(*texts[0]).y, 50, 1e-6);
    EXPECT_EQ(GetRememberedMode(725), 2);
}

TEST_F(SplitJoin, ASplitLeavesOneTextHeightForAnEmptyPiece)
{
    AddText(cad, u"A    B"_s, {0, 0}, 100);
    AddText(cad, u"CD"_s, {0, 1000}, 100);
    cad.user.Click({-100, -100}).Click({3000, 1500}).Enter();
    cad.InCommand([&] { TextSplitJoin(cad.link, 1); });

    const drafter::Text* a = FindText(cad, u"A"_s);
    const drafter::Text* b = FindText(cad, u"B"_s);
    ASSERT_TRUE(a && b) << cad.printed.toStdString();
    const double widthOfA = GetDrawingEnvironment().GetTextWidth(u"A", 100, 1);
    EXPECT_NEAR(LeftMiddle(*b).x - LeftMiddle(*a).x, 100 + widthOfA, 1e-3);
    EXPECT_EQ(FindText(cad, u"A    B"_s), nullptr);
    EXPECT_NE(FindText(cad, u"CD"_s), nullptr) << "a text without double blanks stays";
}

} // namespace
} // namespace kestrane
