// Which entities are grouped, asked in any order: the order of the ids, another draw order, or again.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "host/dxf/grouped_entities.h"

namespace drafter::dxf {
namespace {

/// Forty lines, every third in a group of its own neighbours, some in two groups, the last group made of
/// members in no order.
struct GroupedDrawing {
    GroupedDrawing()
    {
        for (int i = 0; i < 40; ++i)
            db.Append({Line{{i * 1.0, 0}, {i * 1.0, 1}}, {}});
        ids = db.Entities();
        for (int i = 0; i + 3 < 40; i += 9)
            db.AddAnonymousGroup(ObjectIds{ids[i], ids[i + 3]});
        db.AddAnonymousGroup(ObjectIds{ids[30], ids[3], ids[39], ids[12], ids[0]});
        for (const ObjectId group : db.Groups()) {
            const ObjectIds& inGroup = db.FindGroup(group)->members;
            members.insert(inGroup.begin(), inGroup.end());
        }
    }

    Database db;
    ObjectIds ids;
    std::set<ObjectId> members;
};

TEST(GroupedEntities, AnswersAsTheGroupsDoInEveryOrderOfAsking)
{
    GroupedDrawing drawing;
    ObjectIds shuffled = drawing.ids;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    ObjectIds backwards(drawing.ids.rbegin(), drawing.ids.rend());
    ObjectIds twice;
    for (const ObjectId id : drawing.ids)
        twice.insert(twice.end(), {id, id});
    const ObjectIds orders[] = {drawing.ids, shuffled, backwards, twice};
    for (const ObjectIds& order : orders) {
        GroupedEntities grouped(drawing.db);
        for (const ObjectId id : order)
            EXPECT_EQ(grouped.Contains(id), drawing.members.contains(id)) << static_cast<std::int64_t>(id);
    }
}

TEST(GroupedEntities, ADrawingWithoutGroupsHasNoMembers)
{
    Database db;
    const ObjectId line = db.Append({Line{{0, 0}, {1, 1}}, {}});
    GroupedEntities grouped(db);
    EXPECT_FALSE(grouped.Contains(line));
    EXPECT_FALSE(grouped.Contains(ObjectId::Null));
}

} // namespace
} // namespace drafter::dxf
