#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/angles.h"
#include "host/editor/document.h"
#include "plugin/cad/ids.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

const QString kApplication = QStringLiteral("Kestrane");
/// The block's base point, which lies where its line begins.
const UcPoint kBase{0, 100};

/// A named block of a line, a text and a circle, based at `kBase`, and references to it at the points.
UcEntList MarkBlockAt(std::initializer_list<InsertPlacement> placements)
{
    UcEntList pieces;
    pieces.current.layer = u"MARKS"_s;
    pieces.AddLine(kBase, kBase + UcPoint(100, 0), 3);
    pieces.AddText(u"D13"_s, kBase + UcPoint(10, 20), 25, 4, 0, u"Standard"_s, 2);
    pieces.AddCircle(kBase + UcPoint(-30, 0), 30, 1);
    UcEntList list;
    UcEntBlockDef& definition = list.AddBlockDef(kBase, u"MARK"_s, pieces);
    for (const InsertPlacement& placement : placements)
        list.AddBlockDefReference(definition, placement);
    return list;
}

EntIdList DrawAndListReferences(TestCad& cad, const UcEntList& list)
{
    EXPECT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, list); }).has_value());
    EntIdList references;
    for (const ObjectId id : cad.Db().Entities())
        if (GetEntKind(cad.Db(), id) == EntKind::Insert)
            references.Add(ToEntId(id));
    return references;
}

const UcEnt* FindKind(const UcEntPtrArray& ents, EntKind kind)
{
    for (const UcEnt& ent : ents)
        if (ent.kind == kind)
            return &ent;
    return nullptr;
}

TEST(BlockReads, AReferenceGivesItsBlockWhereItStandsInTheFormThatDrawsIt)
{
    TestCad cad;
    const EntIdList references = DrawAndListReferences(cad, MarkBlockAt({{{1000, 500}, 0.5, 2}}));
    ASSERT_EQ(references.GetCount(), 1);
    cad.SaveAndReopen();
    const UcEntId reference = ToEntId(cad.Db().Entities().front());

    const std::optional<BlockRefEnts> block = ReadBlockRefEnts(cad.link, reference, ReadForm::Maker);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->insertionPoint, UcPoint(1000, 500));
    EXPECT_EQ(block->basePoint, kBase);
    EXPECT_DOUBLE_EQ(block->scaleX, 2);
    EXPECT_DOUBLE_EQ(block->scaleY, 2);
    EXPECT_DOUBLE_EQ(block->rotation, 0.5);
    ASSERT_EQ(block->ents.GetCount(), 3);

    // Moved by the insertion point less the base point, neither turned nor scaled.
    const UcEnt* line = FindKind(block->ents, EntKind::Line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points[0], UcPoint(1000, 500));
    EXPECT_EQ(line->points[1], UcPoint(1100, 500));
    EXPECT_EQ(line->color, 3);
    EXPECT_EQ(block->ents.GetEntLayer(*line), u"MARKS");
    const UcEnt* text = FindKind(block->ents, EntKind::Text);
    ASSERT_NE(text, nullptr);
    const std::optional<TextInfo> info = ReadText(*text);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->text, u"D13");
    EXPECT_DOUBLE_EQ(info->height, 25);
    EXPECT_EQ(info->justification, 4);
    EXPECT_NEAR(info->point.x, 1010, 1e-6);
    EXPECT_NEAR(info->point.y, 520, 1e-6);
    const UcEnt* circle = FindKind(block->ents, EntKind::Circle);
    ASSERT_NE(circle, nullptr);
    const std::optional<CircleInfo> round = ReadCircle(*circle);
    ASSERT_TRUE(round.has_value());
    EXPECT_NEAR(round->radius, 30, 1e-6);
    EXPECT_NEAR(round->center.x, 970, 1e-6);

    // As records of the reader, a line is its two ends and a text its outline.
    const std::optional<BlockRefEnts> records = ReadBlockRefEnts(cad.link, reference, ReadForm::Records);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->ents.GetCount(), 3);
    const UcEnt* outline = FindKind(records->ents, EntKind::Text);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->text, u"D13");
    EXPECT_EQ(outline->points.GetCount(), 5);
}

TEST(BlockReads, SeveralReferencesGiveAListAndAPlacementEachOrNothing)
{
    TestCad cad;
    const EntIdList references = DrawAndListReferences(cad, MarkBlockAt({{{1000, 500}}, {{-200, 0}, 0, 3}}));
    ASSERT_EQ(references.GetCount(), 2);

    const auto blocks = ReadBlockRefsEach(cad.link, references, ReadForm::Maker);
    ASSERT_TRUE(blocks.has_value());
    ASSERT_EQ(blocks->size(), 2u);
    for (const BlockRefEnts& block : *blocks) {
        ASSERT_EQ(block.ents.GetCount(), 3);
        EXPECT_EQ(block.basePoint, kBase);
        const UcEnt* line = FindKind(block.ents, EntKind::Line);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->points[0], block.insertionPoint);
    }
    const bool firstFirst = (*blocks)[0].insertionPoint == UcPoint(1000, 500);
    const BlockRefEnts& scaled = (*blocks)[firstFirst ? 1 : 0];
    EXPECT_EQ(scaled.insertionPoint, UcPoint(-200, 0));
    EXPECT_DOUBLE_EQ(scaled.scaleX, 3);

    // One that is no reference fails them all.
    const std::optional<UcEntId> line = cad.FromCommand([&] {
        return DrawLine(cad.link, {0, 0}, {5, 5}, 1);
    });
    ASSERT_TRUE(line.has_value());
    const EntIdList withLine{references[0], *line};
    EXPECT_FALSE(ReadBlockRefsEach(cad.link, withLine, ReadForm::Maker).has_value());
}

TEST(BlockReads, ABlockIsFoundByItsNameAndAMissingOneGivesNothing)
{
    TestCad cad;
    DrawAndListReferences(cad, MarkBlockAt({{{1000, 500}}}));
    const std::optional<UcEntList> named = ReadBlockEnts(cad.link, {}, u"MARK"_s, ReadForm::Records);
    ASSERT_TRUE(named.has_value());
    EXPECT_EQ(named->GetCount(), 3);
    const UcEnt* line = FindKind(*named, EntKind::Line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->points[0], kBase);
    EXPECT_FALSE(ReadBlockEnts(cad.link, {}, u"NO SUCH BLOCK"_s).has_value());
}

TEST(BlockReads, APlacedBlockComesBackTurnedAndScaledAndLeavesTheDrawingAsItWas)
{
    TestCad cad;
    DrawAndListReferences(cad, MarkBlockAt({{{1000, 500}}}));
    const std::size_t before = cad.Db().Entities().size();

    const std::optional<UcEntList> placed = cad.FromCommand([&] {
        return ReadBlockEntsPlaced(cad.link, {}, u"MARK"_s, {{500, 500}, kPi / 2, 2}, ReadForm::Maker);
    });
    ASSERT_TRUE(placed.has_value());
    ASSERT_EQ(placed->GetCount(), 3);
    const UcEnt* line = FindKind(*placed, EntKind::Line);
    ASSERT_NE(line, nullptr);
    // The base point goes to the insertion point; the line, 100 along x, becomes 200 along y.
    EXPECT_NEAR(line->points[0].x, 500, 1e-6);
    EXPECT_NEAR(line->points[0].y, 500, 1e-6);
    EXPECT_NEAR(line->points[1].x, 500, 1e-6);
    EXPECT_NEAR(line->points[1].y, 700, 1e-6);
    EXPECT_EQ(cad.Db().Entities().size(), before);

    EXPECT_FALSE(cad.FromCommand([&] {
                        return ReadBlockEntsPlaced(cad.link, {}, u"NO SUCH BLOCK"_s, {{0, 0}});
                    })
                     .has_value());
}

TEST(BlockReads, AReferenceReadForTheMakerIsDrawnAgainAlike)
{
    TestCad cad;
    // The outer block holds a reference to the inner one, which must be defined first.
    UcEntList list = MarkBlockAt({});
    UcEntList outer;
    outer.AddLine({0, 0}, {0, 300}, 4);
    outer.AddInsert({}, FormatBlockDefReference(0), {{50, 50}});
    UcEntBlockDef& frame = list.AddBlockDef({0, 0}, {}, outer);
    list.AddBlockDefReference(frame, {{2000, 0}});
    const EntIdList references = DrawAndListReferences(cad, list);
    ASSERT_EQ(references.GetCount(), 1);

    const std::optional<UcEntList> read = ReadEntsForMaker(cad.link, references);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->GetCount(), 1);
    ASSERT_EQ(read->GetBlockDefs().size(), 2u);
    UcEntList again = *read;
    again.Move({0, 1000});
    const ObjectId before = cad.Db().LastEntity();
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, again); }).has_value());
    const ObjectIds drawn = cad.Db().EntitiesAfter(before);
    ASSERT_EQ(drawn.size(), 1u);

    const auto first = ReadBlockRefEnts(cad.link, references[0], ReadForm::Maker);
    const auto second = ReadBlockRefEnts(cad.link, ToEntId(drawn.front()), ReadForm::Maker);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->insertionPoint, first->insertionPoint + UcPoint(0, 1000));
    ASSERT_EQ(first->ents.GetCount(), 2);
    ASSERT_EQ(second->ents.GetCount(), 2);
    const UcEnt* inner = FindKind(second->ents, EntKind::Insert);
    ASSERT_NE(inner, nullptr);
    const std::optional<InsertInfo> placed = ReadInsert(*inner);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->point, UcPoint(2050, 1050));
}

TEST(BlockReads, SeveralGroupsGiveTheirMembersAListEach)
{
    TestCad cad;
    UcEntList list;
    list.AddLine({0, 0}, {100, 0}, 1);
    list.AddCircle({0, 0}, 10, 1);
    list.AddGroup(0, 1);
    list.AddLine({0, 500}, {100, 500}, 2);
    list.AddGroup(2, 2);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, list); }).has_value());
    const std::optional<UcEntList> lines = ReadEnts(cad.link, ToEntIds(cad.Db().Entities()));
    ASSERT_TRUE(lines.has_value());
    EntIdList groups;
    for (const UcEnt& ent : *lines)
        if (ent.kind == EntKind::Line)
            groups.Add(ent.firstRelated);
    ASSERT_EQ(groups.GetCount(), 2);

    const auto each = ReadEntsEach(cad.link, groups);
    ASSERT_TRUE(each.has_value());
    ASSERT_EQ(each->size(), 2u);
    const bool firstFirst = (*each)[0].GetCount() == 2;
    EXPECT_EQ((*each)[firstFirst ? 0 : 1].GetCount(), 2);
    EXPECT_EQ((*each)[firstFirst ? 1 : 0].GetCount(), 1);

    const auto lineMembers = ReadEntsEach(cad.link, groups, {}, {EntKind::Line});
    ASSERT_TRUE(lineMembers.has_value());
    EXPECT_EQ((*lineMembers)[0].GetCount(), 1);
    EXPECT_EQ((*lineMembers)[1].GetCount(), 1);
}

TEST(BlockReads, InsideAPolylineAreThoseWhoseBoxAndMarginLieWithinIt)
{
    TestCad cad;
    UcEntList list;
    const std::array square{UcPoint(0, 0), UcPoint(1000, 0), UcPoint(1000, 1000), UcPoint(0, 1000)};
    list.AddPolyline(square, true, 1);
    list.AddCircle({500, 500}, 10, 2); // well inside
    list.AddCircle({985, 500}, 10, 3); // inside, but its margin of a diagonal is not
    list.AddLine({900, 900}, {1100, 900}, 4);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, list); }).has_value());
    const UcEntId outline = ToEntId(cad.Db().Entities().front());
    ASSERT_EQ(GetEntKind(cad.Db(), ToObjectId(outline)), EntKind::LwPolyline);

    const std::optional<UcEntList> inside = cad.FromCommand([&] {
        return SelectEntsInsidePolyline(cad.link, outline,
                                        {EntKind::Circle, EntKind::Line, EntKind::LwPolyline});
    });
    ASSERT_TRUE(inside.has_value());
    ASSERT_EQ(inside->GetCount(), 1);
    EXPECT_EQ((*inside)[0].kind, EntKind::Circle);
    EXPECT_EQ((*inside)[0].color, 2);
}

} // namespace
} // namespace kestrane
