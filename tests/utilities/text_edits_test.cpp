/*
 * Covers three text edits that work on plain values, without a drawing: building and evaluating a
 * sum from picked texts, splitting a text at double blanks, and ordering texts for a join. The
 * split gets its text widths from a function passed in, so the offsets here follow from a fixed
 * 100 per character.
 */
#include "utilities/text_expression.h"
#include "utilities/text_split_join.h"

#include "platform/strings.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(TextExpression, TermsLoseOneEqualsSignAndTheCommasGoBeforeEvaluation)
{
    QString expression;
    // The first term goes in without an operator, since the expression is still empty.
    AppendTextTerm(expression, u"10="_s, TextOperation::Add);
    AppendTextTerm(expression, u"2,500"_s, TextOperation::Add);
    EXPECT_EQ(expression, u"10=+2,500"_s.remove(u'='));
    EXPECT_EQ(FormatTextResult(EvaluateTextExpression(expression).value()), u"2,510"_s);
    // Evaluation strips the commas from the caller's own string, so the next term is appended to
    // the cleaned text.
    EXPECT_EQ(expression, u"10+2500"_s);
    AppendTextTerm(expression, u"3000=="_s, TextOperation::Subtract);
    EXPECT_EQ(expression, u"10+2500-3000="_s);
    EXPECT_FALSE(EvaluateTextExpression(expression)) << "only one equals sign goes";
}

TEST(TextSplit, DoubleBlanksBreakTheTextAndAnEmptyPieceLeavesOneHeight)
{
    const auto width = [](const QString& text) { return 100.0 * text.size(); };
    struct Case {
        QString text;
        std::vector<SplitPiece> pieces;
    };
    // Offsets start from the width of the text before, with a height of 250. Four blanks are two
    // breaks with an empty piece between, worth one height: 100 + 250. With three, the blank left
    // over adds half a height: 100 + 125. A single blank is no break and gives no pieces.
    const std::vector<Case> cases{
        {u"A    B"_s, {{u"A"_s, 0}, {u"B"_s, 100 + 250}}},
        {u"AB  C"_s, {{u"AB"_s, 0}, {u"C"_s, 200}}},
        {u"A   B"_s, {{u"A"_s, 0}, {u"B"_s, 100 + 125}}},
        {u"A B"_s, {}},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.text.toStdString());
        const std::vector<SplitPiece> pieces = SplitAtDoubleBlanks(next.text, 250, width);
        ASSERT_EQ(pieces.size(), next.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].text, next.pieces[i].text);
            EXPECT_DOUBLE_EQ(pieces[i].offset, next.pieces[i].offset);
        }
    }
}

TEST(TextJoin, TextsReadInOrderAlongTheFirstWhateverTheOrderPicked)
{
    const auto span = [](double from, double to, double y = 0) { return TextSpan{{from, y}, {to, y}}; };
    struct Case {
        const char* name;
        std::vector<TextSpan> texts;
        std::vector<int> order;
    };
    // Orders are indices into the texts as picked, and the first picked sets the reading
    // direction. A text running backwards or 300 off the line is still placed by its position
    // along that direction.
    const std::vector<Case> cases{
        {"before the first", {span(1000, 1100), span(0, 100)}, {1, 0}},
        {"after the first", {span(0, 100), span(1000, 1100)}, {0, 1}},
        {"into the gap", {span(0, 100), span(1000, 1100), span(500, 600)}, {0, 2, 1}},
        {"written backwards", {span(0, 100), span(1100, 1000)}, {0, 1}},
        {"off the line", {span(0, 100), span(-600, -500, 300)}, {1, 0}},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.name);
        EXPECT_EQ(OrderAlongFirst(next.texts), next.order);
    }
}

} // namespace
} // namespace kestrane
