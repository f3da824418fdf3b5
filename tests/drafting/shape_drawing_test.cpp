/*
 * Checks two ways of showing a bar shape: a preview on a canvas, whose labels depend on the mode,
 * and a block inserted into an entity list. The tests share one catalogue shape.
 */
#include "cadlink/ent_make.h"
#include "drafting/shape_entities.h"
#include "drafting/shape_preview.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "records/canvas/canvas.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

const XShapeCode& GetL()
{
    return *GetShapeCatalogue().FindByCode(u"G1005"_shape);
}

TEST(ShapeDrawing, PreviewShowsNamesOrValuesByMode)
{
    UcBarGeo bar;
    bar.segments = {300, 1200};
    using enum ShapePreviewMode;
    for (const auto& [mode, expected] :
         {std::pair{Values, u"300 1200"_s}, {Names, u"A B"_s}, {Plain, u"A B"_s}, {Pick, {}}}) {
        KtDrawLib canvas;
        // Pick writes no labels and returns two items; the other modes write labels and return
        // none.
        EXPECT_EQ(DrawPreview(GetL(), canvas, {0, 0, 200, 100}, &bar, mode, 16).GetCount(),
                  mode == Pick ? 2 : 0);
        QStringList texts;
        for (const CanvasText& text : canvas.figures.texts)
            texts << text.text;
        EXPECT_EQ(texts.join(u' '), expected);
    }
}

TEST(ShapeDrawing, BlocksShareADefinitionAndCarryUnlabelledLengths)
{
    UcBarGeo bar;
    bar.segments = {300, 1200, 70};
    QoEntMake maker;
    InsertShapeBlock(GetL(), maker, {}, 750, 8, bar, false);
    // The second insert differs just in its point, so it must reuse the first one's definition.
    // The lengths travel as attribute values on each reference, with 70 carried under the tag C.
    const UcEnt* second = InsertShapeBlock(GetL(), maker, {5000, 0}, 750, 8, bar, false);
    EXPECT_EQ(second->attributeTags.join(u' '), u"A B C"_s);
    EXPECT_EQ(second->attributeValues.join(u' '), u"300 1200 70"_s);
    ASSERT_EQ(maker.GetBlockDefs().size(), 1u);
    const UcEntBlockDef& block = maker.GetBlockDefs().front();
    EXPECT_EQ(block.name, u"Mbq_G1005"_s);
    EXPECT_EQ(block.ents.CollectByType(EntKind::AttDef).GetCount(), 3);
    EXPECT_EQ(ReadAttributeDef(*block.ents.GetLast())->height, 0.1);
}

} // namespace
} // namespace kestrane
