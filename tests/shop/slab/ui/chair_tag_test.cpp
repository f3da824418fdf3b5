// The chairs' tag as the program draws it into the host: its mark within its circle.
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_environment.h"
#include "cadlink/ent_make.h"
#include "cadlink/text_requests.h"
#include "rebar/shape_codes.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/slab/chair_grid.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace kestrane {
namespace {

/// Hundredths of the text height that the estimate gives a glyph.
constexpr int kNarrowEstimate = 90;

TEST(ChairTag, TheMarkStandsWithinItsCircleAsTheHostDrawsIt)
{
    test::TestCad cad;
    // The program measures its texts as the main program does, by an estimate that here falls short of the
    // host's font, as it does for a drawing's own text style.
    const TextMeasurer before = InstallTextMeasurer(MakeTextMeasurer());
    DrawingEnvironment& environment = GetDrawingEnvironment();
    const int ratio = environment.GetInt(DrawingOption::TextMeasureRatio);
    environment.SetInt(DrawingOption::TextMeasureRatio, kNarrowEstimate);
    UcRebar bar;
    bar.shapeCode = kChairShape;
    bar.count = 6;
    QoEntMake tags;
    tags.SetScale(100);
    cad.InCommand([&] { AddChairTags(tags, std::vector<UcRebar>{bar}, {0, 0}); });
    InstallTextMeasurer(before);
    environment.SetInt(DrawingOption::TextMeasureRatio, ratio);

    std::optional<double> radius;
    std::optional<TextInfo> mark;
    for (const UcEntBlockDef& block : tags.GetBlockDefs())
        for (const UcEnt& ent : block.ents) {
            if (ent.kind == EntKind::Circle)
                radius = GetDistance(ent.points[0], ent.points[1]);
            if (const std::optional<TextInfo> text = ReadText(ent); text && text->text == u"우마철근"_s)
                mark = text;
        }
    ASSERT_TRUE(radius && mark);
    const double width = cad.FromCommand(
        [&] { return GetTextWidth(cad.link, mark->text, mark->style, mark->height, mark->widthFactor); });
    ASSERT_GT(width, 0);
    EXPECT_LE(std::hypot(width / 2, mark->height / 2), *radius) << "the mark's corners inside the circle";
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tags); }).has_value());
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"chair_tag"_s));
}

} // namespace
} // namespace kestrane
