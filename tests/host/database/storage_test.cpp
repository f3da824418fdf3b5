/*
 * Checks the containers that hold a drawing in memory: shared names, entities, dictionaries, data
 * kept from files, the stable vector, the number set and the index of handles. Much of it concerns
 * identity, so tests compare addresses to prove that something is shared or has stayed in place,
 * and change one copy to prove that another is unaffected. Loading tests append between BeginLoad
 * and EndLoad and ask their questions afterwards. Where a structure is intricate, a plain standard
 * container or a list of expected results runs beside it.
 */
#include <gmock/gmock.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "host/database/database.h"
#include "host/database/number_set.h"
#include "host/database/stable_vector.h"
#include "platform/large_pages.h"

namespace drafter {
namespace {

/// The group that leads a subclass's run in a file.
constexpr int kSubclassCode = 100;

TEST(SymbolName, ComparesExactlyAndSharesOneString)
{
    const SymbolName layer = u"Walls"_s;
    EXPECT_EQ(layer, u"Walls"_s);
    EXPECT_EQ(layer, SymbolName(QStringView(u"Walls")));
    EXPECT_NE(layer, u"WALLS"_s);
    EXPECT_NE(layer, SymbolName(u"WALLS"));
    // Case is ignored only when the caller asks for it; the operators above tell "Walls" from
    // "WALLS".
    EXPECT_EQ(layer.compare(u"WALLS", Qt::CaseInsensitive), 0);
    // The second name is put together at run time, so equal addresses mean the text was looked up
    // and not merely stored again.
    EXPECT_EQ(&layer.ToString(), &SymbolName(u"Wal"_s + u"ls"_s).ToString());
    EXPECT_TRUE(SymbolName().isEmpty());
    EXPECT_EQ(SymbolName(), SymbolName(QString()));
    EXPECT_EQ(SymbolName(), u""_s);
    EXPECT_NE(SymbolName(), kDefaultLayer);
}

TEST(SymbolName, IsTheSameNameWhicheverThreadMakesIt)
{
    constexpr int kThreads = 4;
    constexpr int kNames = 2000;
    // Sized before the threads start, so that each writes only to its own inner vector and needs
    // no lock.
    std::vector<std::vector<const QString*>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each name twice, as a thread finds again what it has found once.
        threads.emplace_back([&made, t] {
            for (int i = 0; i < 2 * kNames; ++i)
                made[t].push_back(&SymbolName(u"Layer%1"_s.arg(i % kNames)).ToString());
        });
    }
    // The results may be read only once every writer has finished.
    for (std::thread& thread : threads)
        thread.join();
    // Equal pointers, not equal texts: the first thread's addresses serve as the measure for the
    // others.
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(made[t], made[0]);
    EXPECT_EQ(*made[0][1234], u"Layer1234");
    // Place 2000 + 1234 is the second time round for Layer1234, which must find the string made
    // the first time.
    EXPECT_EQ(made[0][kNames + 1234], made[0][1234]);
    EXPECT_EQ(&SymbolName(u"Layer1234"_s).ToString(), made[0][1234]);
}

TEST(Entity, HoldsItsNamesAndCommonShapesInPlace)
{
    // Lines, arcs, circles and polylines are held in place and set the size; the larger shapes are held
    // apart. Names are places in the program's list of them.
    EXPECT_LE(sizeof(Shape), std::max({sizeof(Line), sizeof(Arc), sizeof(Polyline)}) + sizeof(void*));
    EXPECT_LE(sizeof(SymbolName), sizeof(std::uint32_t));
    EXPECT_LE(sizeof(Properties), 32U);
    // A pointer's width leaves no room for contents, so an empty dictionary or tag list costs an
    // entity no more than that.
    EXPECT_LE(sizeof(Dictionary), sizeof(void*));
    EXPECT_LE(sizeof(PackedTags), sizeof(void*));
    // A drawing holds a great many entities, so a member added here is paid for by each of them;
    // this bound makes such growth visible.
    EXPECT_LE(sizeof(Entity), 120U);
}

TEST(Entity, CopiesAShapeHeldApartAsAValue)
{
    const Entity text{Text{u"G1 4-D22"_s, {1, 2}}, {u"Marks"_s}};
    const Entity insert{Insert{u"Tag"_s, {3, 4}}};
    // Into an entity of the same kind, of another kind, and one whose shape was moved away.
    Entity same{Text{u"other"_s}}, other{Line{}}, moved{Text{u"moved"_s}};
    // Takes the shape out of `moved`, which must still accept a new one by assignment.
    const Entity taker = std::move(moved);
    for (Entity* target : {&same, &other, &moved}) {
        *target = text;
        EXPECT_EQ(*target, text);
        // Changing the copy must not reach the source, which it would if the two shared the text
        // held apart.
        target->As<Text>()->text = u"changed"_s;
        EXPECT_EQ(text.As<Text>()->text, u"G1 4-D22");
        *target = insert;
        EXPECT_EQ(target->As<Insert>()->block, u"Tag");
        // Asking for a kind the entity no longer holds gives null.
        EXPECT_EQ(target->As<Text>(), nullptr);
    }
    // Refilling the entity that was moved from must not disturb the one that took its shape.
    EXPECT_EQ(taker.As<Text>()->text, u"moved");
}

TEST(Dictionary, CopiesItsEntriesAndFileDataAsAValue)
{
    Dictionary original;
    EXPECT_TRUE(original.IsEmpty());
    // Asking an empty dictionary for its file data is allowed and gives a null handle.
    EXPECT_EQ(original.File().handle, Handle::Null);
    original.File().handle = Handle{0x2A};
    original.File().AddReactor(Handle{0x2B});
    original.SetRecord(u"Mark"_s, {{kXString, u"G1"_s}});

    Dictionary copy = original;
    // Names match whatever their case, so in the copy these bytes replace the record "Mark".
    copy.SetBytes(u"mark"_s, QByteArray("bytes"));
    copy.File().ClearReactors();
    ASSERT_NE(original.FindRecord(u"MARK"_s), nullptr);
    // The original still has its record, found under a third spelling.
    EXPECT_EQ(original.FindRecord(u"MARK"_s)->front().Text(), u"G1");
    EXPECT_EQ(original.File().Reactors(), std::vector{Handle{0x2B}});
    EXPECT_EQ(*copy.FindBytes(u"Mark"_s), "bytes");
    EXPECT_EQ(copy.File().handle, Handle{0x2A});
    EXPECT_NE(copy, original);

    // What came from a file stays when the entries go; a detached copy keeps only its entries.
    copy.Clear();
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.File().handle, Handle{0x2A});
    // Detaching drops the handle and the reactors but leaves the entries, as the checks below
    // show.
    original.Detach();
    EXPECT_EQ(original.File().handle, Handle::Null);
    EXPECT_TRUE(original.File().Reactors().empty());
    // The name keeps the case it was first stored in, although lookups ignore it.
    EXPECT_EQ(original.Names(), QStringList{u"Mark"_s});
    EXPECT_TRUE(original.Remove(u"mark"_s));
    // A second removal finds nothing and says so.
    EXPECT_FALSE(original.Remove(u"mark"_s));
    EXPECT_EQ(original, Dictionary());
}

TEST(FileData, CopiesShareWhatTheFileGaveUntilOneChangesIt)
{
    const Tags kept = {{kSubclassCode, u"AcDbHatch"_s}, {210, u"0.0"_s}, {230, u"1"_s}};
    FileData original(Handle{0x10});
    original.SetKept(kept);
    original.AddReactor(Handle{0x11});
    FileData copy = original;
    // The same address, so copying did not duplicate the tags.
    EXPECT_EQ(&copy.Kept(), &original.Kept());
    // Writing to the copy must first give it data of its own, or the original would gain the
    // reactor as well.
    copy.AddReactor(Handle{0x12});
    EXPECT_EQ(original.Reactors(), std::vector{Handle{0x11}});
    EXPECT_EQ(copy.Reactors(), (std::vector{Handle{0x11}, Handle{0x12}}));
    EXPECT_EQ(copy.Kept(), kept);

    // Built separately with equal contents, so it shares nothing until ShareRest is called.
    FileData alike(Handle{0x20});
    alike.SetKept(kept);
    alike.AddReactor(Handle{0x11});
    alike.ShareRest(original);
    EXPECT_EQ(&alike.Kept(), &original.Kept());
    // The handle stays outside what is shared, as it differs from object to object.
    EXPECT_EQ(alike.handle, Handle{0x20});
    // Drops one tag of three from data now shared with the original, which has to keep all three.
    alike.DropKept([](const Tag& tag) { return tag.code == 210; });
    EXPECT_EQ(original.Kept(), kept);
    EXPECT_EQ(alike.Kept().size(), 2U);

    // Only what is the same to the bit is shared: a real of -0 is written as it came.
    FileData zero, negativeZero;
    zero.SetKept({{kXReal, 0.0}});
    negativeZero.SetKept({{kXReal, -0.0}});
    negativeZero.ShareRest(zero);
    EXPECT_NE(&negativeZero.Kept(), &zero.Kept());
    // The move brings both reactors along, and emptying the new owner afterwards leaves the
    // original as it was.
    FileData moved = std::move(copy);
    EXPECT_EQ(moved.Reactors().size(), 2U);
    moved.ClearReactors();
    moved.SetKept({});
    EXPECT_TRUE(moved.Kept().empty());
    EXPECT_EQ(original.Kept(), kept);
}

TEST(Database, EntitiesReadShareWhatTheirFileGaveAlike)
{
    // Makes an entity as a reader would, with its own separate copy of the kept tags.
    const auto read = [](Shape shape, const Tags& kept) {
        Entity entity{std::move(shape)};
        entity.file.SetKept(kept);
        return entity;
    };
    const Tags kept = {{kSubclassCode, u"AcDbLine"_s}, {210, u"0.0"_s}};
    Database db;
    db.BeginLoad(Handle{0x100});
    const ObjectId first = db.Append(read(Line{{0, 0}, {1, 0}}, kept));
    const ObjectId second = db.Append(read(Line{{0, 1}, {1, 1}}, kept));
    const ObjectId other = db.Append(read(Line{{0, 2}, {1, 2}}, {{kSubclassCode, u"AcDbLine"_s}}));
    db.EndLoad();
    // The two were appended with separate copies, so one address shows that loading brought equal
    // data together.
    EXPECT_EQ(&db.Find(first)->file.Kept(), &db.Find(second)->file.Kept());
    EXPECT_EQ(db.Find(other)->file.Kept().size(), 1U);
    // Changing one entity must separate it from the shared data, or the second line would lose its
    // tag too.
    db.Modify(first,
              [](Entity& entity) { entity.file.DropKept([](const Tag& tag) { return tag.code == 210; }); });
    EXPECT_EQ(db.Find(second)->file.Kept(), kept);
}

TEST(Loading, CountsReferencesAndLayersWhateverTheirRunsAndCase)
{
    Database db;
    db.AddBlock(u"Mark"_s, {}, {{Circle{{}, 1}}});
    db.AddBlock(u"Tag"_s, {}, {{Circle{{}, 2}}});
    db.BeginLoad(Handle{0x100});
    // Runs of one block, a change of block and a name in another case, each on a layer the first of
    // which is new and the rest known.
    const QString names[] = {u"Mark"_s, u"Mark"_s, u"Tag"_s, u"MARK"_s, u"Tag"_s, u"tag"_s, u"Mark"_s};
    for (const QString& name : names)
        db.Append({Insert{name}, {u"Layer%1"_s.arg(name.size())}});
    db.EndLoad();
    EXPECT_EQ(db.ReferenceCount(u"Mark"_s), 4);
    EXPECT_EQ(db.ReferenceCount(u"TAG"_s), 3);
    EXPECT_TRUE(db.Layers().Has(u"Layer3"_s));
    EXPECT_TRUE(db.Layers().Has(u"Layer4"_s));
    // A block that is still referred to is not purged.
    EXPECT_FALSE(db.PurgeBlock(u"tag"_s));
    // A list of its own, so that erasing inside the loop does not disturb the walk.
    const ObjectIds tags = db.Entities();
    for (const ObjectId id : tags) {
        if (db.Find(id)->ReferencedBlock().compare(u"Tag"_s, Qt::CaseInsensitive) == 0)
            db.Erase(id);
    }
    EXPECT_EQ(db.ReferenceCount(u"Mark"_s), 4);
    // With its three references gone the block can be purged, which also shows that erasing
    // lowered the count.
    EXPECT_TRUE(db.PurgeBlock(u"Tag"_s));
}

// Visiting a block's entities one by one sees each live one once, in order, even as the visit erases them.
TEST(Storage, VisitsABlocksEntitiesInOrderWhileTheyAreErased)
{
    Database db;
    ObjectIds made;
    for (int i = 0; i < 200; ++i)
        made.push_back(db.Append({Line{{i * 1.0, 0}, {i + 0.5, 0}}, {u"0"_s}}));
    // Leaves gaps before the visit: 67 of the 200 go, and 133 stay.
    for (int i = 0; i < 200; i += 3)
        db.Erase(made[i]);
    ObjectIds visited;
    db.ForEachEntity(kModelSpace, [&](ObjectId id) {
        visited.push_back(id);
        // Erases the very entity being visited, every second time.
        if (visited.size() % 2 == 0)
            db.Erase(id);
    });
    ObjectIds live;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (i % 3 != 0)
            live.push_back(made[i]);
    EXPECT_EQ(visited, live);
    // Of the 133 visited, 66 were erased on the way, so 67 remain.
    EXPECT_EQ(db.EntityCount(), visited.size() - visited.size() / 2);
    // An unknown block is visited as an empty one, without a call.
    db.ForEachEntity(u"NO SUCH BLOCK"_s, [](ObjectId) { FAIL(); });
}

TEST(StableVector, KeepsEveryElementWhereItWasMade)
{
    StableVector<QString> names;
    std::vector<const QString*> places;
    // The addresses are noted while the vector grows, so any later move of an element would show
    // in the loop below.
    for (int i = 0; i < 10'000; ++i)
        places.push_back(&names.emplace_back(QString::number(i)));
    ASSERT_EQ(names.size(), 10'000U);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(&names[i], places[i]);
        EXPECT_EQ(names[i], QString::number(i));
    }
}

TEST(StableVector, DestroysWhatItHolds)
{
    const auto counted = std::make_shared<int>();
    {
        StableVector<std::shared_ptr<int>> held;
        for (int i = 0; i < 100; ++i)
            held.push_back(std::shared_ptr<int>(counted));
        // One hundred copies and the original.
        EXPECT_EQ(counted.use_count(), 101);
    }
    // Back to one only if the vector ran the destructor of every element it held.
    EXPECT_EQ(counted.use_count(), 1);
}

// The room made ahead for what is reserved, which another thread may have the system hand over before it is
// written, is where the elements are then made, and nothing beyond the count.
TEST(StableVector, NamesTheRoomReservedBeforeItIsWritten)
{
    using Element = std::array<char, 24>;
    struct Case {
        std::size_t made;
        std::size_t reserved;
    };
    // Room over many blocks, the first elements of an empty vector, a single element past those
    // made, and two cases with nothing to reserve, the last asking for fewer than exist.
    for (const Case c : {Case{100, 30'000}, Case{0, 64}, Case{64, 65}, Case{500, 500}, Case{500, 0}}) {
        SCOPED_TRACE(c.reserved);
        StableVector<Element> elements;
        for (std::size_t i = 0; i < c.made; ++i)
            elements.emplace_back();
        elements.Reserve(c.reserved);
        std::vector<std::pair<const char*, std::size_t>> rooms;
        elements.ForEachReservedRoom(
            [&](void* start, std::size_t bytes) { rooms.emplace_back(static_cast<const char*>(start), bytes); });
        std::size_t roomBytes = 0;
        for (const auto& room : rooms)
            roomBytes += room.second;
        // For 100 made and 30,000 reserved this is 29,900 * 24 = 717,600 bytes. Without the
        // comparison the unsigned subtraction would wrap when fewer are reserved than made.
        EXPECT_EQ(roomBytes, c.reserved > c.made ? (c.reserved - c.made) * sizeof(Element) : 0);
        for (std::size_t i = c.made; i < c.reserved; ++i) {
            const auto* at = reinterpret_cast<const char*>(&elements.emplace_back());
            // Each new element must lie wholly within one room, so a room may not end in the
            // middle of an element.
            ASSERT_TRUE(std::ranges::any_of(rooms, [&](const auto& room) {
                return at >= room.first && at + sizeof(Element) <= room.first + room.second;
            })) << i;
        }
    }
}

/// Whether the mapping of this process that holds `address` is to be backed by large pages where it can;
/// empty where the system does not tell.
std::optional<bool> InLargePages(const void* address)
{
    QFile maps(u"/proc/self/smaps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype dash = line.indexOf('-');
        const qsizetype space = line.indexOf(' ');
        // A mapping starts with a line such as "7f00-7f80 r--p"; the lines of details have a colon
        // after their name, so one with a dash further on is not taken for a range.
        if (dash > 0 && space > dash && !line.left(dash).contains(':')) {
            const std::uintptr_t start = line.left(dash).toULongLong(nullptr, 16);
            const std::uintptr_t end = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            // The end address is the first one past the mapping.
            inside = start <= at && at < end;
        } else if (inside && line.startsWith("VmFlags:")) {
            // The flags come after the range they belong to, so `inside` still refers to the right
            // mapping. The flag "hg" marks memory advised to use huge pages.
            return line.split(' ').contains("hg");
        }
    }
    return std::nullopt;
}

TEST(StableVector, KeepsItsLargeBlocksInSmallPages)
{
    // Elements of 256 bytes: the block of 16,384 from element 16,320 is the first of 4 MB, and the count
    // reserved ends 2.5 MB into it.
    using Element = std::array<char, 256>;
    // These numbers follow the block sizes of StableVector and have to change with them.
    constexpr std::size_t kBlockStart = 16'320;
    constexpr std::size_t kBlockSize = 16'384;
    constexpr std::size_t kReserved = kBlockStart + 10'000;
    // Goes 100 past the count reserved but stays in the same block, so elements made beyond the
    // reserve are tested too.
    constexpr std::size_t kMade = kReserved + 100;
    struct Case {
        const char* name;
        std::size_t reserved;
        /// Whether room of the block's size was advised to large pages and freed first, as a closed
        /// drawing's store leaves it for the next.
        bool afterLargeRoom;
    };
    const Case cases[] = {
        {"no count", 0, false},
        {"the count", kReserved, false},
        {"in room advised to large pages and freed", kReserved, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.afterLargeRoom) {
            // Taken with the size of the vector's block, so that the allocator may hand the same
            // room out again. On Linux such advice belongs to the address range and can outlast
            // the freeing.
            Element* room = std::allocator<Element>().allocate(kBlockSize);
            kestrane::AdviseLargePages(room, kBlockSize * sizeof(Element));
            std::allocator<Element>().deallocate(room, kBlockSize);
        }
        StableVector<Element> elements;
        elements.Reserve(c.reserved);
        std::vector<const Element*> places;
        for (std::size_t i = 0; i < kMade; ++i)
            places.push_back(&elements.emplace_back());
        for (std::size_t i = 0; i < kMade; ++i)
            ASSERT_EQ(&elements[i], places[i]) << i;
        // Comes after the check of places, which does not depend on how the system backs memory.
        if (!QFile::exists(u"/sys/kernel/mm/transparent_hugepage/enabled"_s))
            GTEST_SKIP() << "The system has no large pages for a process's own memory";
        // The start of the block, a place within the reserve, the first element past it and the
        // last one made. An empty answer fails as well, since it is not equal to false.
        for (const std::size_t at : {kBlockStart, kBlockStart + 1'000, kReserved, kMade - 1})
            EXPECT_EQ(InLargePages(&elements[at]), std::optional(false)) << at;
    }
}

TEST(NumberSet, HoldsWhatASetHoldsThroughAddingAndErasing)
{
    // References come in runs of numbers and go in runs, or one here and there; the table grows, shrinks
    // and closes the gaps that erasing leaves in its runs.
    std::mt19937 random(3);
    // The generator's seed is fixed, so every run makes the same sequence and a failure can be
    // repeated.
    NumberSet numbers;
    std::set<std::uint32_t> expected;
    const auto holdsTheSame = [&] {
        // Sorted first, as the comparison is of contents and not of the order in which the set
        // yields them.
        std::vector<std::uint32_t> held(numbers.begin(), numbers.end());
        std::ranges::sort(held);
        return numbers.size() == expected.size() && std::ranges::equal(held, expected);
    };
    for (std::uint32_t number = 0; number < 20'000; ++number)
        EXPECT_EQ(numbers.insert(number * 3), expected.insert(number * 3).second);
    // 300 is 3 * 100 and already there, so inserting it reports false.
    EXPECT_FALSE(numbers.insert(300));
    EXPECT_TRUE(holdsTheSame());
    // Two erasures for each insertion, many of them for numbers not held, so both answers of erase
    // are compared.
    for (int i = 0; i < 50'000; ++i) {
        const std::uint32_t number = random() % 70'000;
        if (i % 3 == 0)
            EXPECT_EQ(numbers.insert(number), expected.insert(number).second);
        else
            EXPECT_EQ(numbers.erase(number), expected.erase(number) == 1);
    }
    EXPECT_TRUE(holdsTheSame());
    for (std::uint32_t number = 0; number < 70'000; ++number) {
        // Spares only multiples of 500, at most 140 numbers, so the table empties almost
        // completely while the rest must stay reachable.
        if (number % 500 != 0) {
            EXPECT_EQ(numbers.erase(number), expected.erase(number) == 1);
        }
    }
    EXPECT_TRUE(holdsTheSame());
    for (const std::uint32_t number : expected)
        EXPECT_TRUE(numbers.contains(number));
    EXPECT_FALSE(numbers.contains(1));
    // Walks a copy, because erasing from `expected` would invalidate the iterator of a loop over
    // it.
    for (const std::uint32_t number : std::set(expected)) {
        numbers.erase(number);
        expected.erase(number);
    }
    EXPECT_TRUE(numbers.empty());
    EXPECT_EQ(numbers.begin(), numbers.end());
    // Erasing from an empty set is allowed and reports that nothing was there.
    EXPECT_FALSE(numbers.erase(0));
}

TEST(HandleIndex, FindsEveryLiveEntityAndGroupByItsHandle)
{
    Database db;
    ObjectIds ids;
    for (int i = 0; i < 5000; ++i)
        ids.push_back(db.Append({Line{{i * 1.0, 0}, {i * 1.0, 1}}}));
    // Groups are found through the same index as entities, so one goes into the list beside the
    // 5,000 lines.
    ids.push_back(db.AddAnonymousGroup(std::span(ids).first(3)));
    for (const ObjectId id : ids)
        ASSERT_EQ(db.IdOf(db.HandleOf(id)), id);
    db.Erase(ids[7]);
    // An erased entity is no longer found by its handle.
    EXPECT_EQ(db.IdOf(db.HandleOf(ids[7])), ObjectId::Null);
    EXPECT_EQ(db.IdOf(Handle{0xFFFFFFF}), ObjectId::Null);
    EXPECT_EQ(db.IdOf(Handle::Null), ObjectId::Null);
}

TEST(HandleIndex, FindsLoadedHandlesSpreadOverTheirRange)
{
    // Dense, loose and very sparse handles, so that the index cannot rely on their lying close
    // together.
    constexpr std::uint64_t kSpreads[] = {8, 4096, std::uint64_t{1} << 32};
    Database db;
    // Far above the largest handle loaded, which is 1000 * 2^32 + 1.
    db.BeginLoad(Handle{std::uint64_t{1} << 62});
    ObjectIds ids;
    for (const std::uint64_t spread : kSpreads) {
        for (std::uint64_t i = 1; i <= 1000; ++i)
            ids.push_back(db.Append({Line{}, {}, {}, {}, FileData(Handle{i * spread + 1})}));
    }
    db.EndLoad();
    for (const ObjectId id : ids)
        ASSERT_EQ(db.IdOf(db.HandleOf(id)), id);
    // A loaded handle is kept as given, even beyond 32 bits.
    EXPECT_EQ(db.HandleOf(ids.back()), Handle{1000 * kSpreads[2] + 1});
}

TEST(HandleIndex, GivesALoadedHandleToTheFirstObjectThatHasIt)
{
    Database db;
    db.BeginLoad(Handle{0x100});
    const ObjectId line = db.Append({Line{}, {}, {}, {}, FileData(Handle{0x20})});
    Group group;
    // The same handle as the line's, which was added earlier and must therefore keep it in the
    // index.
    group.file.handle = Handle{0x20};
    db.AddGroup(group);
    db.EndLoad();
    EXPECT_EQ(db.IdOf(Handle{0x20}), line);
}

} // namespace
} // namespace drafter
