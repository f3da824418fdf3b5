/*
 * Checks the drawing database: identity and order of entities, undo, observers, the spatial index,
 * blocks, dimensions and transfer between databases. An id stays usable as a marker after its
 * entity is erased, and several tests lean on that. Index results are compared with a plain pass
 * over the entities, or between two databases given the same changes. Changes to a layer, style or
 * block must reach whatever depends on them, which is read back through extents, labels and
 * reference counts.
 */
#include "host/database/database.h"

#include <gmock/gmock.h>

#include <random>

#include "host/database/attributes.h"
#include "host/database/dimension.h"
#include "host/database/explode.h"
#include "host/database/transfer.h"
#include "host/database/transform.h"

namespace drafter {
namespace {

using testing::ElementsAre;

Entity LineAt(double x)
{
    return {Line{{x, 0}, {x, 10}}};
}
Entity Reference(const QString& block, const UcPoint& position = {})
{
    return {Insert{block, position}};
}

TEST(Database, KeepsCreationOrderApartFromDrawOrder)
{
    Database db;
    const ObjectId a = db.Append(LineAt(0)), b = db.Append(LineAt(1)), c = db.Append(LineAt(2));
    // The two keep their own draw order, b before c, whatever order they are listed in.
    db.SendToBack(ObjectIds{c, b});
    EXPECT_THAT(db.EntitiesIn(db.DrawingExtents()), ElementsAre(b, c, a));
    EXPECT_THAT(db.EntitiesAfter(ObjectId::Null), ElementsAre(a, b, c));

    db.Erase(b);
    // An erased id still tells its type and handle, but the handle no longer leads back to it.
    EXPECT_EQ(db.DxfName(b), u"LINE");
    EXPECT_EQ(db.IdOf(db.HandleOf(b)), ObjectId::Null);
    EXPECT_EQ(db.NextEntity(a), c);
    // Going on from an erased entity works, so a marker survives the erasing of what it marks.
    EXPECT_THAT(db.EntitiesAfter(b), ElementsAre(c));
    EXPECT_EQ(db.LastEntity(), c);
}

TEST(Database, MarkersSeePastLongErasedStretches)
{
    Database db;
    for (int i = 0; i < 300; ++i)
        db.Append(LineAt(i));
    const ObjectIds ids = db.Entities();
    // With 0, 63 and 192 left, the searches must cross gaps of 62, 128 and 107 erased entities,
    // the last of them at the end of the list.
    for (int i = 1; i < 300; ++i) {
        if (i != 63 && i != 192)
            db.Erase(ids[i]);
    }
    EXPECT_THAT(db.EntitiesAfter(ids[0]), ElementsAre(ids[63], ids[192]));
    EXPECT_EQ(db.NextEntity(ids[63]), ids[192]);
    EXPECT_EQ(db.LastEntity(), ids[192]);
}

TEST(Database, IdsAreNeverReusedAndMeanNothingElsewhere)
{
    Database db, other;
    const ObjectId first = db.Append(LineAt(0));
    // The undone entity is gone, but its id must not pass to the next one, or a held id would
    // point at something else.
    db.Undo();
    EXPECT_NE(db.Append(LineAt(0)), first);
    // An undone id, null, a negative value and another database's id must all be refused without
    // harm.
    for (const ObjectId id : {first, ObjectId::Null, ObjectId{-1}, other.Append(LineAt(0))}) {
        EXPECT_FALSE(db.IsLive(id));
        EXPECT_FALSE(db.Erase(id));
    }
}

TEST(Database, UndoTakesBackAWholeBracket)
{
    Database db;
    const ObjectId kept = db.Append(LineAt(0)), erased = db.Append(LineAt(1));
    const ObjectId group = db.AddAnonymousGroup(ObjectIds{kept, erased});
    {
        UndoStep outer(db);
        db.Transform(kept, Translation({500, 0}));
        db.Erase(erased);
        // The inner step joins the outer one, so a single Undo takes back everything since `outer`
        // began.
        UndoStep inner(db);
        db.Erase(group);
        // Naming an unknown layer creates it, and undo must remove that layer along with the
        // circle.
        db.Append({Circle{{}, 1}, {u"NEW"_s}});
        db.Append(Reference(db.AddBlock(u"B"_s, {}, {LineAt(3)})));
    }
    {
        // A step without changes must not leave an entry, or the next Undo would appear to do
        // nothing.
        UndoStep empty(db);
    }
    ASSERT_TRUE(db.Undo());
    // The moved line is back in its place, and the erased one returns under its old id.
    EXPECT_THAT(db.EntitiesIn(Extents::Between({-1, -1}, {5, 5})), ElementsAre(kept, erased));
    EXPECT_THAT(db.GroupsOf(erased), ElementsAre(group));
    // Names are looked up without regard to case.
    EXPECT_FALSE(db.Layers().Has(u"new"_s) || db.Blocks().Has(u"b"_s));
    // The two appends and the group made before the bracket form one step, after which nothing
    // remains to undo.
    EXPECT_TRUE(db.Undo());
    EXPECT_FALSE(db.Undo());
}

TEST(Database, WritingAnEntityAsItStandsIsNoChange)
{
    Database db;
    const ObjectId line = db.Append(LineAt(0));
    db.MarkSaved();
    const std::uint64_t revision = db.Revision();
    // Writing equal content must neither raise the revision nor mark the drawing as modified, or a
    // user would be asked to save nothing.
    EXPECT_TRUE(db.Replace(line, *db.Find(line)));
    EXPECT_TRUE(db.Modify(line, [](Entity&) {}));
    EXPECT_EQ(db.Revision(), revision);
    EXPECT_FALSE(db.IsModified());
    EXPECT_TRUE(db.Modify(line, [](Entity& entity) { entity.properties.color = 1; }));
    EXPECT_TRUE(db.IsModified());
}

TEST(Database, ObserversMayChangeItWhileTheyAreTold)
{
    struct Eraser : DatabaseObserver {
        // Erasing from within the notification calls this again for the next entity. The chain
        // ends when there is no next one, since erasing the null id does nothing.
        void OnErased(Database& db, ObjectId id) override
        {
            heard.push_back(id);
            db.Erase(db.NextEntity(id));
        }
        ObjectIds heard;
    } eraser;
    Database db;
    const ObjectId a = db.Append(LineAt(0)), b = db.Append(LineAt(1));
    db.AddObserver(&eraser);
    db.Erase(a);
    EXPECT_THAT(eraser.heard, ElementsAre(a, b));
}

TEST(Database, BoxQueriesAgreeWithLookingAtEveryEntity)
{
    // Asked now and then, the index grows a few entities at a time; asked only at the end, it is filled at
    // once. Some entities lie on one spot, some far outside the index's largest square.
    for (const int queryEvery : {50, 100'000}) {
        SCOPED_TRACE(queryEvery);
        Database db;
        std::mt19937 random(1);
        // Subtracting a double turns the unsigned remainder into a coordinate from -10000 to 9999.
        const auto anyPoint = [&] { return UcPoint(random() % 20000 - 1e4, random() % 20000 - 1e4); };
        const auto startOf = [&](int i) {
            return i % 10 == 0 ? UcPoint(7, 7) : i % 97 == 0 ? UcPoint(1e12, -1e12) : anyPoint();
        };
        for (int i = 0; i < 1500; ++i) {
            const UcPoint start = startOf(i);
            // The lines' extents shrink by powers of ten, so that entities of very different sizes
            // reach the index.
            const ObjectId id = db.Append({Line{start, start + anyPoint() * std::pow(0.1, i % 7)}});
            // The result is not needed; asking makes the index take in what was added so far. With
            // 100000 this never happens within the 1500 entities.
            if (i % queryEvery == queryEvery - 1)
                db.EntitiesIn({});
            if (i % 3 == 0)
                db.Transform(db.Entities()[random() % db.EntityCount()], Translation(anyPoint()));
            if (i % 11 == 10)
                db.Erase(id);
        }
        const auto expectAgreement = [&] {
            // The first box takes in everything, the far entities included.
            std::vector<Extents> boxes{Extents::Between({-1e13, -1e13}, {1e13, 1e13})};
            for (int i = 0; i < 20; ++i)
                boxes.push_back(Extents::Between(anyPoint(), anyPoint()));
            for (const Extents& box : boxes) {
                ObjectIds expected = db.Entities();
                // The reference answer tests the boxes one by one and keeps the order of
                // Entities(), so the order of the query's result is checked too.
                std::erase_if(expected,
                              [&](ObjectId id) { return !ExtentsOf(*db.Find(id), db).Overlaps(box); });
                EXPECT_EQ(db.EntitiesIn(box), expected);
            }
        };
        expectAgreement();
        // Where startOf gives (7, 7) the shift is zero, and where it gives the far point the
        // entity is thrown out by 1e12.
        for (int i = 0; i < 300; ++i)
            db.Transform(db.Entities()[random() % db.EntityCount()], Translation(startOf(i) - UcPoint(7, 7)));
        expectAgreement();
    }
}

TEST(Database, AnIndexFilledOnThreadsFindsWhatOneFilledOnOneFinds)
{
    // Enough entities for the index to be filled on threads, in clusters of different sizes, that its
    // branches differ; some on one spot, some far outside its largest square.
    constexpr int kEntities = 40'000;
    std::mt19937 random(7);
    const auto anyPoint = [&](double side) {
        return UcPoint(random() % 20000 - 1e4, random() % 20000 - 1e4) * side;
    };
    // The entities are built once, so that both databases receive the same ones in the same order.
    std::vector<Entity> entities;
    for (int i = 0; i < kEntities; ++i) {
        // Every third start is drawn in to a hundredth of the spread, and `i % 4 * 3e4` sets up
        // four groups side by side.
        const UcPoint start = i % 10 == 0   ? UcPoint(7, 7)
                              : i % 97 == 0 ? UcPoint(1e12, -1e12)
                                            : anyPoint(i % 3 == 0 ? 0.01 : 1) + UcPoint(i % 4 * 3e4, 0);
        entities.push_back({Line{start, start + anyPoint(std::pow(0.1, i % 7))}});
        // Entities on this layer, switched off below, must stay out of the drawing's extents but
        // still be found by box.
        if (i % 13 == 0)
            entities.back().properties.layer = u"off"_s;
    }
    Layer off{{u"OFF"_s}};
    off.off = true;
    Database one, four;
    one.SetThreads(1);
    four.SetThreads(4);
    for (Database* db : {&one, &four})
        db->Put(off);
    for (const Entity& entity : entities) {
        one.Append(entity);
        four.Append(entity);
    }
    // The databases give out different ids, so results are compared by the entities' places in
    // their lists. Sorting leaves draw order out of the comparison.
    const auto placesIn = [](const Database& db, const Extents& box) {
        const ObjectIds all = db.Entities();
        std::vector<std::ptrdiff_t> places;
        for (const ObjectId id : db.EntitiesIn(box))
            places.push_back(std::ranges::find(all, id) - all.begin());
        std::ranges::sort(places);
        return places;
    };
    const auto expectAgreement = [&] {
        // The expected extents are gathered from the visible entities directly, without the index.
        Extents shown;
        for (const ObjectId id : four.Entities()) {
            if (four.IsShown(*four.Find(id)))
                shown.Add(ExtentsOf(*four.Find(id), four));
        }
        for (const Database* db : {&one, &four}) {
            EXPECT_EQ(db->DrawingExtents().min, shown.min);
            EXPECT_EQ(db->DrawingExtents().max, shown.max);
        }
        for (int i = 0; i < 12; ++i) {
            const Extents box = Extents::Between(anyPoint(i % 2 == 0 ? 10 : 1), anyPoint(1));
            EXPECT_EQ(placesIn(four, box), placesIn(one, box));
        }
        const ObjectIds all = four.Entities();
        std::vector<std::ptrdiff_t> expected;
        // A small box around (7, 7), where many lines start. It is checked against a plain search,
        // since two databases that agree could both be wrong.
        const Extents spot = Extents::Between({6, 6}, {8, 8});
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (ExtentsOf(*four.Find(all[i]), four).Overlaps(spot))
                expected.push_back(static_cast<std::ptrdiff_t>(i));
        }
        EXPECT_EQ(placesIn(four, spot), expected);
    };
    expectAgreement();
    // Entities moved and erased afterwards must be found where the branches put them.
    const ObjectIds inOne = one.Entities(), inFour = four.Entities();
    for (int i = 0; i < 2000; ++i) {
        // The place may have been erased earlier. Both databases then receive the same call on a
        // dead id and must still match.
        const std::size_t at = random() % inOne.size();
        const UcMatrix shift = Translation(anyPoint(1));
        one.Transform(inOne[at], shift);
        four.Transform(inFour[at], shift);
        if (i % 5 == 0) {
            one.Erase(inOne[at]);
            four.Erase(inFour[at]);
        }
        // Queries in between make the index absorb some changes early and the rest in the final
        // check.
        if (i % 400 == 0) {
            one.EntitiesIn({});
            four.EntitiesIn({});
        }
    }
    expectAgreement();
}

TEST(Database, IndexedBoxesKeepTheirHeightsExactly)
{
    Database db;
    const ObjectId flat = db.Append(LineAt(0));
    const ObjectId rising = db.Append({Line{{0, 0, -2.5}, {10, 0, 4}}});
    // Negative zero equals zero in comparisons, so its sign is checked separately below.
    const ObjectId belowZero = db.Append({Line{{0, 0, -0.0}, {10, 0, -0.0}}});
    const ObjectId lowered = db.Append({Line{{0, 0, 3}, {10, 0, 3}}});
    // Fills the index first, so that the moves after it must update stored boxes.
    db.DrawingExtents();
    db.Transform(lowered, Translation({0, 0, -3}));
    db.Transform(flat, Translation({0, 0, 1}));
    db.EntitiesIn({});
    // Splits a box into plain numbers, because comparing points allows a small tolerance that
    // would hide a rounded height.
    const auto parts = [](const Extents& box) {
        return std::vector{box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
    };
    for (const ObjectId id : {flat, rising, belowZero, lowered}) {
        const Extents indexed = db.EntityExtents(id), worked = ExtentsOf(*db.Find(id), db);
        EXPECT_EQ(parts(indexed), parts(worked));
        EXPECT_EQ(std::signbit(indexed.min.z), std::signbit(worked.min.z));
    }
    EXPECT_TRUE(std::signbit(db.EntityExtents(belowZero).max.z));
    EXPECT_EQ(db.EntityExtents(lowered).max.z, 0);
    EXPECT_EQ(db.DrawingExtents().min.z, -2.5);
    EXPECT_EQ(db.DrawingExtents().max.z, 4);
    db.Erase(rising);
    // With the line that reached 4 gone, the top falls to the one raised to 1, so the extents must
    // shrink as well as grow.
    EXPECT_EQ(db.DrawingExtents().max.z, 1);
}

TEST(Blocks, CountTheirReferencesAndNeverContainThemselves)
{
    Database db;
    // The anonymous block is given a name by the database, and that returned name is needed to
    // refer to it.
    const QString inner = db.AddBlock(kAnonymousBlock, {}, {LineAt(0)});
    db.AddBlock(u"Outer"_s, {}, {Reference(inner)});
    const ObjectId reference = db.Append(Reference(u"OUTER"_s, {100, 0}));
    // The name is taken, as case makes no difference, and an empty name reports the refusal.
    EXPECT_TRUE(db.AddBlock(u"outer"_s, {}).isEmpty());
    // Outer already contains `inner`, so placing Outer in it would make a block contain itself.
    EXPECT_EQ(db.Append(Reference(u"Outer"_s), inner), ObjectId::Null);
    EXPECT_EQ(db.Append(Reference(u"missing"_s)), ObjectId::Null);

    EXPECT_EQ(db.DrawingExtents().max, UcPoint(100, 10));
    // The new line lies two levels below the drawing. It must reach through Outer to the placed
    // reference: 100 + 50 = 150.
    db.Append(LineAt(50), inner);
    EXPECT_EQ(db.DrawingExtents().max, UcPoint(150, 10));

    // A block in use can't be purged. Once it goes, its own reference to `inner` must be given up
    // too.
    EXPECT_FALSE(db.PurgeBlock(u"Outer"_s));
    db.Erase(reference);
    EXPECT_TRUE(db.PurgeBlock(u"Outer"_s));
    EXPECT_EQ(db.ReferenceCount(inner), 0);
}

TEST(Blocks, SyncingKeepsAttributeValues)
{
    Database db;
    const auto definition = [](const QString& tag) {
        return Entity{Boxed(AttributeDefinition{{{u"default"_s, {1, 2}}, tag}})};
    };
    Insert insert{db.AddBlock(u"Tag"_s, {}, {definition(u"MARK"_s)}), {100, 0}};
    insert.attributes = DefaultAttributes(insert, db);
    // The value differs from the default, so a sync that simply rebuilt the attributes would be
    // noticed.
    insert.attributes.at(0).As<Attribute>()->text = u"G1"_s;
    const ObjectId id = db.Append({insert});
    // Adding a definition to the block doesn't by itself serve existing references; the sync below
    // does.
    db.Append(definition(u"SIZE"_s), insert.block);
    SyncBlockAttributes(db, insert.block);

    const auto& attributes = db.FindShape<Insert>(id)->attributes;
    EXPECT_EQ(attributes.at(0).As<Attribute>()->text, u"G1");
    // The new attribute is placed relative to the reference: (1, 2) moved by (100, 0).
    EXPECT_EQ(attributes.at(1).As<Attribute>()->position, UcPoint(101, 2));
}

// Returns the first text drawn for a dimension together with its height, or an empty string if
// there is none.
QString LabelOf(const Database& db, ObjectId dimension)
{
    for (const Entity& piece : Explode(*db.Find(dimension), db)) {
        if (const auto* text = piece.As<MText>())
            return u"%1 at %2"_s.arg(text->text).arg(text->height);
    }
    return {};
}

TEST(Dimensions, FollowTheirPointsStyleAndOverrides)
{
    Database db;
    DimStyle style = *db.DimStyles().Find(kStandardStyle);
    style.arrowBlock = u"DOT"_s;
    style.Set(DimVariable::Scale, 50);
    db.Put(style);
    const ObjectId id = db.Append({Dimension{{0, 0}, {3000, 0}, {1500, 400}}});
    const ObjectId copy = db.Append(*db.Find(id));
    // The given point at x = 1500 is stored above the second measured point, at the same height of
    // 400.
    EXPECT_EQ(db.FindShape<Dimension>(id)->linePoint, UcPoint(3000, 400));
    // Two dimensions with two arrows each hold the arrow block.
    EXPECT_EQ(db.ReferenceCount(u"_DOT"_s), 4);

    db.Transform(id, Scaling({}, 2));
    // Scaling doubles the measured length but not the text, whose height is 2.5 times the style's
    // scale of 50.
    EXPECT_EQ(LabelOf(db, id), u"6000 at 125");
    // The override affects the copy alone, and 2.5 * 10 gives 25.
    db.Modify(copy, [](Entity& entity) { OverrideDimVariable(entity, DimVariable::Scale, 10); });
    EXPECT_EQ(LabelOf(db, copy), u"3000 at 25");
    style.Set(DimVariable::TextHeight, 3);
    // Putting the style back must refresh dimensions that already exist: 3 * 50 is 150.
    db.Put(style);
    EXPECT_EQ(LabelOf(db, id), u"6000 at 150");
    db.Erase(copy);
    EXPECT_EQ(db.ReferenceCount(u"_DOT"_s), 2);
}

TEST(Transfer, BringsBlocksLayersRecordsAndGroupsAlong)
{
    Database source;
    source.Put(Layer{{u"Bars"_s}, 3});
    // The layer Bars is used just inside the block, so the transfer has to look into blocks to
    // find it.
    Entity tag = Reference(source.AddBlock(kAnonymousBlock, {}, {{Circle{{}, 0.05}, {u"Bars"_s}}}), {10, 0});
    tag.extension.SetRecord(u"Key"_s, {{kXString, u"value"_s}});
    const ObjectIds ids{source.Append(tag), source.Append(LineAt(0))};
    source.AddAnonymousGroup(ids);
    // This group has one member outside the extracted set, so it is not taken along.
    source.AddAnonymousGroup(ObjectIds{ids[0], source.Append(LineAt(9))});

    const auto part = ExtractEntities(source, ids, {10, 0});
    EXPECT_EQ(part->Groups().size(), 1u);

    Database target;
    // The target already has an anonymous block. If the names were mixed up, the part would show
    // this line at 999 in place of the circle.
    target.AddBlock(kAnonymousBlock, {}, {LineAt(999)});
    const ObjectId id = target.Append(Reference(InsertAsBlock(target, u"Part"_s, *part)));
    const Entity piece = Explode(*target.Find(id), target).at(0);
    EXPECT_EQ(piece.extension, tag.extension);
    // The base point (10, 0) becomes the origin, so the circle of radius 0.05 ends at (0.05,
    // 0.05).
    EXPECT_EQ(ExtentsOf(piece, target).max, UcPoint(0.05, 0.05));
    EXPECT_EQ(target.Layers().Find(u"BARS"_s)->color, 3);
}

} // namespace
} // namespace drafter
