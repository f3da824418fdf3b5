/*
 * Checks the entities QoEntMake builds for dimensions, leaders, tags and canvas drawings by
 * reading them back from the maker. Sizes are paper millimetres multiplied by the scale, so a test
 * sets the scale before it adds anything whose size it checks. Entities are addressed by index,
 * which makes the order in which one call adds its circle, text and lines part of what is tested.
 * Text sizes and layer names come from the installed DrawingEnvironment, which is shared state
 * that the test replacing it has to put back.
 */
#include "cadlink/ent_make.h"

#include "platform/strings.h"
#include "records/canvas/canvas.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrane {
namespace {

/// With the default environment on A3 its texts are 2 mm on the paper and 200 in the drawing.
QoEntMake MakeAtHundred()
{
    QoEntMake make;
    make.SetScale(100);
    return make;
}

std::vector<TextInfo> TextsOf(const QoEntMake& make)
{
    std::vector<TextInfo> texts;
    // The texts keep the order in which they were added, and the tests rely on that when they
    // index the result.
    for (const UcEnt* ent : make.CollectByType(EntKind::Text))
        texts.push_back(*ReadText(*ent));
    return texts;
}

TEST(EntMake, TakesSizesLayersAndStylesFromTheEnvironment)
{
    DrawingEnvironment environment;
    environment.SetTagTextSize(3);
    // The maker reads whichever environment is installed, so this has to come before QoEntMake is
    // used. The returned pointer is kept for putting the former one back.
    DrawingEnvironment* previous = InstallDrawingEnvironment(&environment);
    QoEntMake make;
    // A3 is 420 mm wide, so 42000 means the maker starts at a scale of 100.
    EXPECT_EQ(make.GetPaperExtent(PaperSide::Width), 42000);
    make.SetScale(50);
    // The 3 mm set above times the scale of 50 gives 150.
    EXPECT_DOUBLE_EQ(make.GetTextHeight(), 150);
    const auto dimension = ReadDimension(*make.AddAlignedDim({0, 0}, {1000, 0}, 100));
    EXPECT_EQ(dimension->linePoint, UcPoint(1000, 850));
    EXPECT_DOUBLE_EQ(dimension->scale, 60);
    EXPECT_EQ(dimension->style, u"LKWKM"_s);
    // The points are only 0.05 apart, and a dimension that short is not made: the result is null,
    // so callers must check it before they read it.
    EXPECT_EQ(make.AddAlignedDim({0, 0}, {0.05, 0}), nullptr);

    make.SetLayer(EntClass::Rebar);
    const UcEnt* line = make.AddLine({0, 0}, {1, 0});
    EXPECT_EQ(make.GetEntLayer(*line), u"LK_REBAR"_s);
    EXPECT_EQ(line->color, 1);
    // The environment is a local object, so the former one must be installed again before the test
    // returns. The checks above are EXPECTs, which carry on after a failure and still reach this
    // line; an ASSERT would leave the test early.
    InstallDrawingEnvironment(previous);
}

TEST(EntMake, FurtherLinesOfADimensionStandBelowItWhicheverWayItRuns)
{
    for (const DimOrder order : {DimOrder::Forward, DimOrder::Backward}) {
        QoEntMake make = MakeAtHundred();
        // The order and the sign of the offset change together, so both runs describe the same
        // dimension and must give the same text positions.
        make.AddDimWithText({0, 0}, {1000, 0}, order, 0, order == DimOrder::Forward ? 500 : -500,
                            u"A\n B\nC"_s);
        // The first line becomes the dimension's own text. The other two become separate texts
        // centred at x = 500 and 250 apart, and the blank before B is trimmed.
        EXPECT_EQ(ReadDimension(make[0])->text, u"A"_s);
        const std::vector<TextInfo> texts = TextsOf(make);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, u"B"_s);
        EXPECT_EQ(texts[0].point, UcPoint(500, 400));
        EXPECT_EQ(texts[1].point, UcPoint(500, 150));
        EXPECT_EQ(texts[0].justification, 8);
        EXPECT_EQ(texts[0].rotation, 0);
        EXPECT_EQ(make.dimStyle, u"LKWKM"_s);
    }
}

TEST(EntMake, LeaderTextsStayReadable)
{
    const struct {
        TextDirection mode;
        double angle;
        double rotation;
        int justification;
    } cases[] = {{TextDirection::Readable, kPi, 0, 6},
                 {TextDirection::Readable, kHalfPi, kHalfPi, 4},
                 {TextDirection::AsGiven, kPi, kPi, 4}};
    // A readable text at angle pi would be upside down, so it is turned to rotation 0 and its
    // justification changes from 4 to 6. At a right angle, or with AsGiven, the angle and
    // justification 4 stay.
    for (const auto& c : cases) {
        QoEntMake make = MakeAtHundred();
        make.textDirection = c.mode;
        make.AddLeaderText({}, u"D13"_s, c.angle, DirectionCode::Right);
        const TextInfo text = TextsOf(make).at(0);
        EXPECT_NEAR(text.rotation, c.rotation, 1e-9);
        EXPECT_EQ(text.justification, c.justification);
        // The point depends on the leader's angle alone, so at pi it is (-180, 0) whether or not
        // the text was turned.
        EXPECT_EQ(text.point, GetPolarPoint({}, c.angle, 180));
        EXPECT_EQ(text.widthFactor, 0.75);
    }
}

TEST(EntMake, ABubbleStandsBeforeTheTextUnlessItsLabelIsStarred)
{
    QoEntMake make = MakeAtHundred();
    make.AddLeaderText({}, u"\\A\\bar"_s, 0, DirectionCode::Right);
    // The label between the backslashes gets a circle, which is added before both texts. The text
    // after it starts at 180 + 210 + 50 = 440.
    EXPECT_EQ(ReadCircle(make[0])->center, UcPoint(180, 0));
    EXPECT_EQ(TextsOf(make).at(0).text, u"A"_s);
    EXPECT_EQ(TextsOf(make).at(1).point, UcPoint(180 + 0.75 * 280 + 50, 0));

    make.Clear();
    make.AddLeaderText({}, u"\\*\\bar"_s, 0, DirectionCode::Right);
    // A star as the label leaves out both the circle and the label text, so the plain text is the
    // single entity.
    ASSERT_EQ(make.GetCount(), 1);
    EXPECT_EQ(TextsOf(make).at(0).text, u"bar"_s);
}

TEST(EntMake, ATagsMarkCircleHoldsItsLabelAndTheTextStartsBeyondIt)
{
    // Texts 200 high, the usual circle 0.9 of that.
    constexpr double kUsualRadius = 180;
    for (const auto& [mark, usual] : {std::pair{u"1"_s, true}, {u"G1"_s, true}, {u"MAT THK=800"_s, false}}) {
        SCOPED_TRACE(mark.toStdString());
        QoEntMake make = MakeAtHundred();
        make.AddTagText({}, {}, {1000, 0, 0}, u"\\"_s + mark + u"\\70-HD13@1200"_s, 1, 4);
        const auto circle = ReadCircle(make[0]);
        ASSERT_TRUE(circle);
        const std::vector<TextInfo> texts = TextsOf(make);
        ASSERT_EQ(texts.size(), 2u);
        // The short marks fit the usual circle of 180. For the long one the circle must grow to at
        // least half the diagonal of the label's box, so that the corners of the text lie inside
        // it too.
        const double half = MeasureEntText(texts[0]) / 2;
        if (usual)
            EXPECT_DOUBLE_EQ(circle->radius, kUsualRadius);
        else
            EXPECT_GE(circle->radius, std::hypot(half, texts[0].height / 2));
        EXPECT_LT(half, circle->radius);
        EXPECT_NEAR(circle->center.x, circle->radius, 1e-9) << "the circle starts at the tag's point";
        // The circle starts at the tag's point, so its far side is at twice the radius: 360 for
        // the usual circle.
        EXPECT_GE(texts[1].point.x, circle->center.x + circle->radius);
    }
}

TEST(EntMake, ALeaderMarksEveryBarAndIsMirroredBeyondItsText)
{
    QoEntMake make = MakeAtHundred();
    make.AddLeaderByDirection(PointList{{0, 0}, {0, -300}}, DirectionCode::UpRight, u"4-HD22"_s, 1000, 0,
                              {.symbol = SymbolType::Dot, .secondLeaderOffset = 1}, kHalfPi);
    // In order these are the leader, its dot, the text and the second leader.
    ASSERT_EQ(make.GetCount(), 4);
    EXPECT_EQ(make[0].points.GetLast(), UcPoint(450, 1000));
    EXPECT_NEAR(GetExtents(make[1].points).Width(), 100, 1e-6);
    EXPECT_EQ(make.GetGroups(), (std::vector<UcEntGroup>{{0, 1, {}}}));
    EXPECT_EQ(TextsOf(make).at(0).point, UcPoint(500, 1000));
    // The second leader mirrors the first: one ends 50 before the text at 500, the other 50 after
    // the text's end, hence 550 plus the measured width.
    EXPECT_EQ(make[3].points.GetLast(), UcPoint(550 + GetTextRecordSize(make[2])->width, 1000));
}

TEST(EntMake, TakesOverACanvasWithTheFillBehindItsOutline)
{
    KtDrawLib canvas;
    canvas.AddRectangle({0, 0}, {10, 10}, kCanvasRed).fill = true;
    canvas.AddCircle({5, 5}, 3);
    QoEntMake make;
    make.AddCanvasDrawing(canvas);
    // Two shapes give three entities, because the filled rectangle becomes a hatch and an outline.
    // The hatch comes first so that the outline is drawn over it.
    ASSERT_EQ(make.GetCount(), 3);
    EXPECT_EQ(make[0].kind, EntKind::Hatch);
    EXPECT_EQ(make[0].color, 1);
    EXPECT_TRUE(IsClosedPolyline(make[1].points));
    EXPECT_EQ(ReadCircle(make[2])->radius, 3);
}

} // namespace
} // namespace kestrane
