/// The inside of `Database`, shared by the files that implement it.
#pragma once

#include <QSet>
#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "host/database/database.h"
#include "host/database/entity_list.h"
#include "host/database/handle_index.h"
#include "host/database/loaded_rests.h"
#include "host/database/number_set.h"
#include "host/database/preserved_content.h"
#include "host/database/spatial_index.h"
#include "host/database/stable_vector.h"
#include "host/database/undo_log.h"

namespace drafter {

struct BlockContent {
    QString name;
    EntityList entities;
    /// The live entities that show this block.
    NumberSet references;
    /// Unset whenever the extents of a block inside it are.
    std::optional<Extents> extents;
    /// Its place in `State::contentsByNumber`, by which its entities name it.
    std::uint32_t number = 0;
};

/// Hashes the names of `State::contents`. It may throw, for all that it never does, as the standard library
/// then keeps each name's hash in its node: a search neither hashes again nor reads the names of the other
/// blocks in its bucket, which lie all over the memory of a drawing of many blocks.
struct BlockNameHash {
    std::size_t operator()(const QString& name) const { return qHash(name); }
};

/// Kept apart from the much larger entity, so that searching and erasing touch little memory: 16 bytes,
/// the flags beside the draw order.
struct EntitySlot {
    /// The number of the content that holds it.
    std::uint32_t owner = 0;
    /// In the list of its owner.
    std::uint32_t place = 0;
    std::int64_t drawOrder : 60 = 0;
    bool showsBlock : 1 = false;
    bool erased : 1 = true;
    bool highlighted : 1 = false;
    /// Waits in `State::unindexed`.
    bool unindexed : 1 = false;
};
static_assert(sizeof(EntitySlot) == 16);

struct GroupSlot {
    Group group;
    bool erased = true;
};

/// The functions in the first two groups neither record for undo nor tell observers.
struct Database::State {
    explicit State(Database& owner);

    ObjectId EntityId(EntityNumber number) const { return ObjectId{idBase | number}; }
    ObjectId GroupId(std::size_t index) const
    {
        return ObjectId{idBase | kGroupBit | static_cast<std::int64_t>(index)};
    }
    static EntityNumber NumberOf(ObjectId id) { return static_cast<EntityNumber>(id); }
    /// The live entity or group with this handle, else null.
    ObjectId IdOf(Handle handle) const;
    /// Lets `IdOf` find the entity or group, which has its handle.
    void IndexHandle(ObjectId id);
    Handle HandleOfKey(std::uint32_t key) const;
    /// Null unless the id is one of ours; the object may be erased. Good until the next `Append`.
    EntitySlot* SlotOf(ObjectId id);
    GroupSlot* GroupSlotOf(ObjectId id);
    /// Made on first use, and kept when the block is purged.
    BlockContent& Content(const QString& block);
    /// Makes room for `count` more blocks at once, that the tables of a drawing of many need not grow
    /// again and again as they come.
    void ReserveBlocks(std::size_t count);
    BlockContent& OwnerOf(const EntitySlot& slot) const { return *contentsByNumber[slot.owner]; }
    /// The content that an entity added to the block joins; null where there is no such block.
    BlockContent* OwnerFor(const QString& block);
    ObjectIds IdsOf(const std::vector<EntityNumber>& numbers) const;

    void SetErased(EntityNumber number, bool erased);
    void SetEntity(EntityNumber number, Entity entity);
    void SetGroup(ObjectId id, GroupSlot value);
    void TrackReference(EntityNumber number, bool present);
    /// Forgets the extents that depend on the entity.
    void Invalidate(EntityNumber number);
    void UpdateIndex();
    /// Measures the blocks that the entities' boxes are worked out from.
    /// On `threads` threads, which pick out the entities whose boxes need the blocks measured.
    void MeasureShownBlocks(std::span<const EntityNumber> numbers, int threads) const;
    /// The threads that a long step over this many entities shares.
    int ThreadsFor(std::size_t entities) const;

    /// Whether the entity's block exists and may appear in `owner`.
    bool MayRefer(const Entity& entity, const BlockContent& owner);
    /// Makes the entity agree with the tables.
    void Adopt(Entity& entity);
    bool HasLayer(SymbolName layer);
    /// Adds the applications that the data names to their table, and lets the data share their names.
    void RegisterApplications(Tags& xdata);
    void RegisterApplications(const PackedTags& xdata);
    /// Null when the name may not be one.
    const Application* RegisterApplication(const QString& name);
    /// Gives a dimension an up-to-date block of its own; `stored` is the entity that it replaces.
    void SettleDimension(Entity& entity, const Entity* stored);
    void EraseEntity(EntityNumber number);
    void Restack(std::span<const ObjectId> ids, bool toFront);
    template <class Record>
    bool PutRecord(SymbolTable<Record>& table, Record record, bool nameIsValid);

    /// Notes a change that has been made, and how to take it back.
    template <class Reversal>
    void Changed(Reversal&& reversal)
    {
        ++revision;
        if (loading)
            return;
        undo.Record(std::forward<Reversal>(reversal));
        Notify(&DatabaseObserver::OnChanged);
    }

    template <class Event, class... Arguments>
    void Notify(Event event, Arguments... arguments)
    {
        // An observer may remove itself or another.
        for (DatabaseObserver* observer : std::vector(observers)) {
            if (std::ranges::count(observers, observer) > 0)
                (observer->*event)(database, arguments...);
        }
    }

    static constexpr std::size_t kHandlesInBlock = 512;
    static constexpr std::int64_t kGroupBit = std::int64_t{1} << 31;

    Database& database;
    /// The upper half of every id: the database's serial number.
    const std::int64_t idBase;

    /// Both by entity number.
    StableVector<Entity> entities;
    std::vector<EntitySlot> entitySlots;
    std::unordered_map<QString, BlockContent, BlockNameHash> contents;
    /// The same, in the order they were made.
    std::vector<BlockContent*> contentsByNumber;
    BlockContent* model = nullptr;
    std::int64_t frontOrder = 0;
    std::int64_t backOrder = 0;
    /// Filled when first asked, since the extents of texts and blocks are dear. Erased
    /// entities leave it when a search meets them.
    SpatialIndex index;
    std::vector<EntityNumber> unindexed;

    std::deque<GroupSlot> groups;
    std::unordered_map<ObjectId, ObjectIds> groupsOfEntity;
    QSet<QString> groupNames;
    int lastGroupNumber = 0;
    int lastBlockNumber = 0;

    SymbolTable<Layer> layers;
    SymbolTable<Linetype> linetypes;
    SymbolTable<TextStyle> textStyles;
    SymbolTable<DimStyle> dimStyles;
    SymbolTable<Application> applications;
    SymbolTable<Block> blocks;
    SymbolTable<NamedDictionary> namedDictionaries;
    Viewport viewport;
    PreservedContent preserved;

    /// By the lower half of their ids.
    HandleIndex idOfHandle;
    /// During loading, one bit for each handle in use, keyed by the handle's upper bits.
    std::unordered_map<std::uint64_t, std::bitset<kHandlesInBlock>> loadedHandles;
    /// The bits last asked for, as a file's handles mostly follow one another.
    struct HandleBits {
        std::uint64_t block = 0;
        std::bitset<kHandlesInBlock>* bits = nullptr;
    } lastLoadedHandles;
    std::bitset<kHandlesInBlock>& LoadedHandles(std::uint64_t block)
    {
        if (!lastLoadedHandles.bits || lastLoadedHandles.block != block)
            lastLoadedHandles = {block, &loadedHandles[block]};
        return *lastLoadedHandles.bits;
    }
    LoadedRests loadedRests;
    /// During loading, by the place of a layer's name, whether the table is known to hold it: layers are
    /// only added then.
    std::vector<bool> loadedLayers;
    /// During loading, the record of the application last registered, as most entities with data name the
    /// one of the entity before; applications are only added then, and records stay in place.
    const Application* lastLoadedApplication = nullptr;
    /// During loading, the content last found by a name, as references to one block come in runs.
    struct NamedContent {
        QString name;
        BlockContent* content = nullptr;
    } lastContent;
    /// During loading, the block that an entity was last added to, as a block's entities come together and
    /// blocks are only added then; apart from `lastContent`, which the blocks that they show take over.
    NamedContent lastOwner;
    std::uint64_t nextHandle = 1;
    bool loading = false;
    /// For long steps; 0 for one for each processor.
    int threads = 0;

    /// During loading, hands over the pages of the room made for the entities while they are read, as the
    /// caller would stop for each at its first write. Joined before that room goes.
    std::jthread takingPages;

    UndoLog undo;
    std::vector<DatabaseObserver*> observers;
    std::uint64_t revision = 0;
    std::uint64_t savedRevision = 0;
    std::uint64_t definitionRevision = 0;
};

} // namespace drafter
