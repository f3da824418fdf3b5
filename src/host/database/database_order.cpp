// Creation order, draw order, and where entities lie.
#include "host/database/database_state.h"
#include "host/database/explode.h"
#include "host/database/threads.h"

#include <ranges>

namespace drafter {
namespace {

/// Fewer entities are measured on the caller's thread alone, as starting threads would cost more.
constexpr std::size_t kLeastForThreads = 10'000;
/// Entities that a thread measures before it takes more.
constexpr std::size_t kEntitiesPerShare = 4'096;

/// Whether the entities of each layer met are shown, by the place of the layer's name: entities share few
/// layers, whose records are then looked up once each.
class ShownLayers {
public:
    explicit ShownLayers(const SymbolTable<Layer>& layers) : layers_(layers) {}

    // Looks a layer up on its first appearance and answers from `shown_` afterwards, so an object
    // of this class is good only while the table stays as it is. A layer that the table lacks
    // counts as shown. Since a question may write to `shown_`, threads must not share one object.
    bool Shows(SymbolName name)
    {
        const std::uint32_t place = name.Place();
        if (place >= shown_.size())
            shown_.resize(place + 1, kUnknown);
        if (shown_[place] == kUnknown) {
            const Layer* layer = layers_.Find(name);
            shown_[place] = layer && (layer->off || layer->frozen) ? kHidden : kShown;
        }
        return shown_[place] == kShown;
    }

private:
    enum State : std::uint8_t { kUnknown, kShown, kHidden };

    const SymbolTable<Layer>& layers_;
    std::vector<State> shown_;
};

} // namespace

ObjectIds Database::State::IdsOf(const std::vector<EntityNumber>& numbers) const
{
    ObjectIds ids(numbers.size());
    std::ranges::transform(numbers, ids.begin(), [this](EntityNumber number) { return EntityId(number); });
    return ids;
}

ObjectIds Database::Entities(const QString& block) const
{
    // The block table is asked first, because `Content` would make a content for any name, and the
    // content of a purged block is still there.
    return Blocks().Has(block) ? state_->IdsOf(state_->Content(block).entities.From(0)) : ObjectIds();
}

void Database::ForEachEntity(const QString& block, const std::function<void(ObjectId)>& visit) const
{
    if (!Blocks().Has(block))
        return;
    state_->Content(block).entities.ForEachFrom(0, [&](EntityNumber number) {
        visit(state_->EntityId(number));
        return true;
    });
}

std::size_t Database::EntityCount(const QString& block) const
{
    return Blocks().Has(block) ? state_->Content(block).entities.LiveCount() : 0;
}

ObjectId Database::LastEntity() const
{
    const auto last = state_->model->entities.Last();
    return last ? state_->EntityId(*last) : ObjectId::Null;
}

// A null id starts the walk at the first entity of model space; an unknown id ends it. Otherwise
// the walk stays within the block that holds the entity. An erased entity still has its slot, so a
// walk can go on from it.
ObjectId Database::NextEntity(ObjectId id) const
{
    const EntitySlot* slot = state_->SlotOf(id);
    if (!slot && id != ObjectId::Null)
        return ObjectId::Null;
    const auto next =
        slot ? state_->OwnerOf(*slot).entities.From(slot->place + 1, 1) : state_->model->entities.From(0, 1);
    return next.empty() ? ObjectId::Null : state_->EntityId(next.front());
}

// Null stands for the beginning, which suits a marker taken from `LastEntity` while model space
// was empty. An unknown marker gives nothing.
ObjectIds Database::EntitiesAfter(ObjectId marker) const
{
    const EntitySlot* slot = state_->SlotOf(marker);
    if (!slot)
        return marker == ObjectId::Null ? Entities() : ObjectIds();
    return state_->IdsOf(state_->OwnerOf(*slot).entities.From(slot->place + 1));
}

// Moves the live entities among the ids while keeping their order relative to one another. With
// `frontOrder` at 10 and A below B, A gets 11 and B gets 12. Towards the back the list is
// reversed: with `backOrder` at 0, B gets -1 and then A gets -2, so A still lies below B.
void Database::State::Restack(std::span<const ObjectId> ids, bool toFront)
{
    ObjectIds sorted(ids.begin(), ids.end());
    std::erase_if(sorted, [this](ObjectId id) { return !database.Find(id); });
    database.SortByDrawOrder(sorted);
    if (!toFront)
        std::ranges::reverse(sorted);
    for (const ObjectId id : sorted) {
        EntitySlot* slot = SlotOf(id);
        const std::int64_t old = slot->drawOrder;
        slot->drawOrder = toFront ? ++frontOrder : --backOrder;
        // Undo looks the slot up again, as a pointer to it is good only until the next `Append`.
        // `frontOrder` and `backOrder` are not wound back, so later moves still go beyond all
        // numbers handed out.
        Changed([this, id, old] { SlotOf(id)->drawOrder = old; });
    }
}

void Database::BringToFront(std::span<const ObjectId> ids)
{
    state_->Restack(ids, true);
}

void Database::SendToBack(std::span<const ObjectId> ids)
{
    state_->Restack(ids, false);
}

// Equal draw orders are settled by id, so the result does not depend on the order given. Ids
// without a slot rank at 0.
void Database::SortByDrawOrder(ObjectIds& ids) const
{
    std::vector<std::pair<std::int64_t, ObjectId>> ranked;
    ranked.reserve(ids.size());
    for (const ObjectId id : ids) {
        const EntitySlot* slot = state_->SlotOf(id);
        ranked.emplace_back(slot ? slot->drawOrder : 0, id);
    }
    if (std::is_sorted(ranked.begin(), ranked.end()))
        return;
    std::sort(ranked.begin(), ranked.end());
    std::ranges::transform(ranked, ids.begin(), [](const auto& entry) { return entry.second; });
}

// Works upwards from the changed entity. If a wheel block is shown in a car block, and that in
// model space, a change in the wheel forgets the extents of the wheel, then those of the car, and
// finally queues the car's reference for the index.
void Database::State::Invalidate(EntityNumber number)
{
    EntitySlot& slot = entitySlots[number];
    BlockContent& owner = OwnerOf(slot);
    // The index holds model space alone; entities of other blocks count as definitions instead.
    if (&owner != model) {
        ++definitionRevision;
    } else if (!slot.erased && !slot.unindexed) {
        // The flag keeps an entity from being queued twice, however often it changes between two
        // searches.
        slot.unindexed = true;
        unindexed.push_back(number);
    }
    // Extents that are already unset end the climb, since those of the blocks further up were
    // forgotten along with them. This rests on the rule that a block's extents are never set while
    // those of a block inside it are unset.
    if (std::exchange(owner.extents, std::nullopt)) {
        for (const EntityNumber reference : owner.references)
            Invalidate(reference);
    }
}

void Database::State::UpdateIndex()
{
    if (unindexed.empty())
        return;
    index.Reserve(static_cast<std::uint32_t>(entitySlots.size()));
    std::vector<EntityNumber> live = std::exchange(unindexed, {});
    std::erase_if(live, [this](EntityNumber number) {
        EntitySlot& slot = entitySlots[number];
        // Cleared for erased entities too, or `Invalidate` would take them for queued and never
        // queue them again once they are restored.
        slot.unindexed = false;
        return slot.erased;
    });
    const int threads = ThreadsFor(live.size());
    // A single thread needs no such preparation, as it can measure blocks when it comes to them.
    if (threads > 1)
        MeasureShownBlocks(live, threads);
    index.Set(
        live, [this](EntityNumber number) { return ExtentsOf(entities[number], database); }, threads);
}

// With `threads` at 4, a step over 9,999 entities runs on one thread and a step over 10,000 on
// four.
int Database::State::ThreadsFor(std::size_t entities) const
{
    return entities < kLeastForThreads ? 1 : threads > 0 ? threads : ProcessorThreads();
}

void Database::State::MeasureShownBlocks(std::span<const EntityNumber> numbers, int threads) const
{
    // Measuring a block keeps its box; those that an entity's box is worked out from are measured first,
    // that the threads which work out the boxes only read them. References that follow one of the same
    // block are passed over.
    std::vector<std::vector<EntityNumber>> measured(threads);
    // Each thread writes only to its own list in `measured`, so no lock is needed.
    RunOnThreads(threads, [&](int part) {
        const auto [begin, end] = PartOf(numbers.size(), part, threads);
        const QString* lastBlock = nullptr;
        for (const EntityNumber number : numbers.subspan(begin, end - begin)) {
            const Entity& entity = entities[number];
            const auto* insert = entity.As<Insert>();
            if (insert && lastBlock && insert->block == *lastBlock)
                continue;
            if (insert || IsCompound(entity) || entity.As<Dimension>())
                measured[part].push_back(number);
            if (insert)
                lastBlock = &insert->block;
        }
    });
    // Back on the caller's thread, as `BlockExtents` stores what it measures and `Content` may add
    // to the tables.
    for (const EntityNumber number : std::views::join(measured)) {
        const Entity& entity = entities[number];
        if (const auto* insert = entity.As<Insert>())
            database.BlockExtents(insert->block);
        else
            ExtentsOf(entity, database);
    }
}

ObjectIds Database::EntitiesIn(const Extents& box) const
{
    // Entities changed since the last search have outdated boxes until this is done.
    state_->UpdateIndex();
    ObjectIds ids;
    for (const EntityNumber number : state_->index.Query(box)) {
        if (state_->entitySlots[number].erased)
            state_->index.Remove(number);
        else
            ids.push_back(state_->EntityId(number));
    }
    SortByDrawOrder(ids);
    return ids;
}

// Takes the box from the index only for an entity of model space that is not waiting to be
// measured again. Anything else is measured here and now, without working through the whole queue
// for the sake of one entity.
Extents Database::EntityExtents(ObjectId id) const
{
    const EntitySlot* slot = state_->SlotOf(id);
    if (!slot || slot->erased)
        return {};
    return &state_->OwnerOf(*slot) == state_->model && !slot->unindexed
               ? state_->index.BoxOf(State::NumberOf(id))
               : ExtentsOf(*Find(id), *this);
}

void Database::SetThreads(int threads)
{
    state_->threads = threads;
}

Extents Database::DrawingExtents() const
{
    state_->UpdateIndex();
    // The live entities of model space, taken in shares of all entities, each thread with its own layers.
    const State& state = *state_;
    // Counts all slots, erased ones and those of other blocks included, as the loop has to pass
    // over them as well.
    const int threads = state.ThreadsFor(state.entitySlots.size());
    // Each share's box apart, that they are joined in one order however the threads took them.
    std::vector<Extents> boxes(ShareCount(state.entitySlots.size(), kEntitiesPerShare));
    std::vector<ShownLayers> layers(threads, ShownLayers(state.layers));
    ShareOnThreads(state.entitySlots.size(), kEntitiesPerShare, threads,
                   [&](std::size_t begin, std::size_t end, std::size_t share, int thread) {
                       Extents box;
                       // The threads only read the state here: `UpdateIndex` has brought the boxes
                       // up to date, and each thread writes to its own layers and to the box of
                       // the share it holds.
                       for (auto number = static_cast<EntityNumber>(begin); number < end; ++number) {
                           const EntitySlot& slot = state.entitySlots[number];
                           if (slot.erased || slot.owner != state.model->number)
                               continue;
                           const Properties& properties = state.entities[number].properties;
                           if (properties.visible && layers[thread].Shows(properties.layer))
                               box.Add(state.index.BoxOf(number));
                       }
                       boxes[share] = box;
                   });
    Extents box;
    for (const Extents& part : boxes)
        box.Add(part);
    return box;
}

// Measures a block once and keeps the box until `Invalidate` forgets it. The box of an empty block
// is kept as well, so it is not worked out again either.
Extents Database::BlockExtents(const QString& block) const
{
    if (!Blocks().Has(block))
        return {};
    // The reference stays good even if measuring makes further contents, because an unordered map
    // does not move its elements when it grows.
    BlockContent& content = state_->Content(block);
    if (!content.extents) {
        Extents box;
        for (const EntityNumber number : content.entities.From(0)) {
            // A reference shows its attributes in place of their definitions.
            const Entity& entity = state_->entities[number];
            const auto* definition = entity.As<AttributeDefinition>();
            if (!definition)
                box.Add(ExtentsOf(entity, *this));
            else if (definition->flags & Attribute::kConstant)
                box.Add(ExtentsOf({Text(*definition)}, *this));
        }
        content.extents = box;
    }
    return *content.extents;
}

} // namespace drafter
