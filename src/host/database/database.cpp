// Life cycle, identity, undo and events.
#include "host/database/database.h"

#include <atomic>

#include "host/database/database_state.h"
#include "host/database/standard_records.h"

namespace drafter {
namespace {

// Builds a drawing with its standard records, turns ids and handles into each other, and brackets
// loads, undo steps and the saved mark. An id joins a number of its database in the upper 32 bits
// with a slot key in the lower ones, so a lookup can rebuild the id and turn away a foreign one.
// BeginLoad sets up caches and reserved room that EndLoad drops again, and the constructor runs
// such a load itself. Unsaved work is a difference between the running revision and the one noted
// by MarkSaved.
constexpr Handle kFirstHandle{1};

std::int64_t NextIdBase()
{
    static std::atomic<std::int64_t> serial = 0;
    // The first database gets 1 << 32 = 4294967296 and the second 8589934592, which leaves the
    // lower 32 bits free for the key.
    return ++serial << 32;
}

} // namespace

Database::State::State(Database& owner) : database(owner), idBase(NextIdBase())
{
    model = &Content(kModelSpace);
    viewport.name = kActiveViewport;
}

namespace {

std::uint32_t KeyOf(ObjectId id)
{
    return static_cast<std::uint32_t>(id);
}

} // namespace

ObjectId Database::State::IdOf(Handle handle) const
{
    const auto key = idOfHandle.Find(handle, [this](std::uint32_t key) { return HandleOfKey(key); });
    return key ? ObjectId{idBase | *key} : ObjectId::Null;
}

void Database::State::IndexHandle(ObjectId id)
{
    // HandleOfKey reads the stored record, so the entity must be in its container before it is
    // indexed.
    idOfHandle.Add(HandleOfKey(KeyOf(id)), KeyOf(id), [this](std::uint32_t key) { return HandleOfKey(key); });
}

Handle Database::State::HandleOfKey(std::uint32_t key) const
{
    if (key & kGroupBit)
        return groups[key & ~kGroupBit].group.file.handle;
    return entities[key].file.handle;
}

EntitySlot* Database::State::SlotOf(ObjectId id)
{
    const EntityNumber number = NumberOf(id);
    // The pointer leads into a growing array: do not hold it across anything that may append an
    // entity.
    return EntityId(number) == id && number < entitySlots.size() ? &entitySlots[number] : nullptr;
}

GroupSlot* Database::State::GroupSlotOf(ObjectId id)
{
    const std::size_t index = NumberOf(id) & ~kGroupBit;
    return GroupId(index) == id && index < groups.size() ? &groups[index] : nullptr;
}

Database::Database() : state_(std::make_unique<State>(*this))
{
    // Loading mode keeps the standard records out of undo, and EndLoad marks the new drawing as
    // saved.
    BeginLoad(kFirstHandle);
    AddStandardRecords(*this);
    EndLoad();
}

Database::~Database()
{
    // The state still exists here, as members are destroyed after the destructor's body, so
    // observers can read the drawing a last time.
    state_->Notify(&DatabaseObserver::OnClosing);
}

bool Database::IsLive(ObjectId id) const
{
    return Find(id) || FindGroup(id);
}

QString Database::DxfName(ObjectId id) const
{
    if (const Entity* entity = FindEvenErased(id))
        return entity->DxfName();
    return state_->GroupSlotOf(id) ? u"GROUP"_s : QString();
}

Handle Database::HandleOf(ObjectId id) const
{
    if (const Entity* entity = FindEvenErased(id))
        return entity->file.handle;
    const GroupSlot* slot = state_->GroupSlotOf(id);
    return slot ? slot->group.file.handle : Handle::Null;
}

ObjectId Database::IdOf(Handle handle) const
{
    // Erasing leaves a handle in the index, so the result has to be checked for life.
    const ObjectId id = state_->IdOf(handle);
    return IsLive(id) ? id : ObjectId::Null;
}

void Database::BeginUndoStep()
{
    state_->undo.Begin();
}

void Database::EndUndoStep()
{
    state_->undo.End();
}

bool Database::Undo()
{
    if (!state_->undo.Undo())
        return false;
    // The revision rises on an undo too, so a number once seen does not come back for other
    // content.
    ++state_->revision;
    ++state_->definitionRevision;
    state_->Notify(&DatabaseObserver::OnChanged);
    return true;
}

bool Database::IsModified() const
{
    return state_->revision != state_->savedRevision;
}

void Database::MarkSaved()
{
    state_->savedRevision = state_->revision;
}

std::uint64_t Database::Revision() const
{
    return state_->revision;
}

void Database::AddObserver(DatabaseObserver* observer)
{
    if (std::ranges::count(state_->observers, observer) == 0)
        state_->observers.push_back(observer);
}

void Database::RemoveObserver(DatabaseObserver* observer)
{
    std::erase(state_->observers, observer);
}

void Database::BeginLoad(Handle firstFreeHandle, std::size_t entities, std::size_t blocks)
{
    state_->loading = true;
    state_->ReserveBlocks(blocks);
    // With the next handle at 50, a file that names 20 leaves it at 50, so handles already given
    // out are not issued again.
    state_->nextHandle = std::max(state_->nextHandle, static_cast<std::uint64_t>(firstFreeHandle));
    state_->entities.Reserve(state_->entities.size() + entities);
    state_->entitySlots.reserve(state_->entitySlots.size() + entities);
    state_->idOfHandle.Reserve(state_->entities.size() + state_->groups.size() + entities);
    if (state_->ThreadsFor(entities) > 1) {
        std::vector<std::pair<void*, std::size_t>> rooms;
        const auto add = [&](void* start, std::size_t bytes) { rooms.emplace_back(start, bytes); };
        state_->entities.ForEachReservedRoom(add);
        // Looked at after the reserve above, which may move the slots; only the room behind the
        // last slot is listed.
        auto& slotRoom = state_->entitySlots;
        add(slotRoom.data() + slotRoom.size(), (slotRoom.capacity() - slotRoom.size()) * sizeof(EntitySlot));
        state_->takingPages = std::jthread([rooms = std::move(rooms)] {
            for (const auto& [start, bytes] : rooms)
                kestrane::TakePagesNow(start, bytes);
        });
    }
}

void Database::EndLoad()
{
    // The order in which an entity joined its groups is that of its reactors.
    for (auto& [entity, groups] : state_->groupsOfEntity) {
        const auto& reactors = FindEvenErased(entity)->file.Reactors();
        // A group that is missing from the reactors compares as the end of the list and sorts
        // last; the stable sort keeps such groups in their present order.
        std::ranges::stable_sort(
            groups, {}, [&](ObjectId group) { return std::ranges::find(reactors, HandleOf(group)); });
    }
    state_->loading = false;
    // Assigning an empty jthread joins the running one, so no thread touches the reserved room
    // after the load.
    state_->takingPages = {};
    state_->loadedHandles.clear();
    state_->lastLoadedHandles = {};
    state_->loadedRests = {};
    state_->loadedLayers.clear();
    state_->lastLoadedApplication = nullptr;
    state_->lastContent = {};
    // This holds a pointer to a block's content, which a purge between two loads could leave
    // dangling.
    state_->lastOwner = {};
    MarkSaved();
}

Handle Database::ClaimHandle(Handle wanted)
{
    // With the next handle at 100, a wanted 40 is granted once; a second request for 40 gets 100,
    // and so would a wanted 150.
    if (state_->loading && wanted != Handle::Null && wanted < NextHandle()) {
        const auto number = static_cast<std::uint64_t>(wanted);
        auto taken = state_->LoadedHandles(number / State::kHandlesInBlock)[number % State::kHandlesInBlock];
        if (!taken) {
            taken = true;
            return wanted;
        }
    }
    return Handle{state_->nextHandle++};
}

Handle Database::NextHandle() const
{
    return Handle{state_->nextHandle};
}

const PreservedContent& Database::Preserved() const
{
    return state_->preserved;
}

PreservedContent& Database::Preserved()
{
    return state_->preserved;
}

} // namespace drafter
