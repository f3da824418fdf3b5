// Creation order, draw order, and where entities lie.
#include "host/database/database_state.h"

namespace drafter {

ObjectIds Database::State::IdsOf(std::set<EntityNumber>::const_iterator first,
                                 std::set<EntityNumber>::const_iterator last) const
{
    ObjectIds ids;
    std::transform(first, last, std::back_inserter(ids),
                   [this](EntityNumber number) { return EntityId(number); });
    return ids;
}

ObjectIds Database::Entities(const QString& block) const
{
    if (!Blocks().Has(block))
        return {};
    const auto& numbers = state_->Content(block).entities;
    return state_->IdsOf(numbers.begin(), numbers.end());
}

std::size_t Database::EntityCount(const QString& block) const
{
    return Blocks().Has(block) ? state_->Content(block).entities.size() : 0;
}

ObjectId Database::LastEntity() const
{
    const auto& numbers = state_->model->entities;
    return numbers.empty() ? ObjectId::Null : state_->EntityId(*numbers.rbegin());
}

ObjectId Database::NextEntity(ObjectId id) const
{
    const EntitySlot* slot = state_->SlotOf(id);
    if (!slot && id != ObjectId::Null)
        return ObjectId::Null;
    const auto& numbers = (slot ? slot->owner : state_->model)->entities;
    const auto next = slot ? numbers.upper_bound(State::NumberOf(id)) : numbers.begin();
    return next == numbers.end() ? ObjectId::Null : state_->EntityId(*next);
}

ObjectIds Database::EntitiesAfter(ObjectId marker) const
{
    const EntitySlot* slot = state_->SlotOf(marker);
    if (!slot)
        return marker == ObjectId::Null ? Entities() : ObjectIds();
    const auto& numbers = slot->owner->entities;
    return state_->IdsOf(numbers.upper_bound(State::NumberOf(marker)), numbers.end());
}

void Database::State::Restack(std::span<const ObjectId> ids, bool toFront)
{
    ObjectIds sorted(ids.begin(), ids.end());
    std::erase_if(sorted, [this](ObjectId id) { return !database.Find(id); });
    database.SortByDrawOrder(sorted);
    if (!toFront)
        std::ranges::reverse(sorted);
    for (const ObjectId id : sorted) {
        EntitySlot* slot = SlotOf(id);
        const std::int64_t old = std::exchange(slot->drawOrder, toFront ? ++frontOrder : --backOrder);
        Changed([slot, old] { slot->drawOrder = old; });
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

void Database::State::Invalidate(EntityNumber number)
{
    EntitySlot& slot = entities[number];
    if (slot.owner != model) {
        ++definitionRevision;
    } else if (slot.erased) {
        index.Remove(number);
    } else if (!std::exchange(slot.unindexed, true)) {
        unindexed.push_back(number);
    }
    if (std::exchange(slot.owner->extents, std::nullopt)) {
        for (const EntityNumber reference : slot.owner->references)
            Invalidate(reference);
    }
}

void Database::State::UpdateIndex()
{
    for (const EntityNumber number : std::exchange(unindexed, {})) {
        EntitySlot& slot = entities[number];
        slot.unindexed = false;
        if (!slot.erased)
            index.Set(number, ExtentsOf(slot.entity, database));
    }
}

ObjectIds Database::EntitiesIn(const Extents& box) const
{
    state_->UpdateIndex();
    ObjectIds ids;
    for (const EntityNumber number : state_->index.Query(box))
        ids.push_back(state_->EntityId(number));
    SortByDrawOrder(ids);
    return ids;
}

Extents Database::EntityExtents(ObjectId id) const
{
    const EntitySlot* slot = state_->SlotOf(id);
    if (!slot || slot->erased)
        return {};
    return slot->owner == state_->model && !slot->unindexed ? state_->index.BoxOf(State::NumberOf(id))
                                                            : ExtentsOf(slot->entity, *this);
}

Extents Database::DrawingExtents() const
{
    state_->UpdateIndex();
    Extents box;
    for (const EntityNumber number : state_->model->entities) {
        if (IsShown(state_->entities[number].entity))
            box.Add(state_->index.BoxOf(number));
    }
    return box;
}

Extents Database::BlockExtents(const QString& block) const
{
    if (!Blocks().Has(block))
        return {};
    BlockContent& content = state_->Content(block);
    if (!content.extents) {
        Extents box;
        for (const EntityNumber number : content.entities) {
            // A reference shows its attributes in place of their definitions.
            const Entity& entity = state_->entities[number].entity;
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
