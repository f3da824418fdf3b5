// Adding, changing and erasing entities.
#include "host/database/database_state.h"
#include "host/database/dimension.h"
#include "host/database/explode.h"
#include "host/database/spline.h"
#include "host/database/text_layout.h"
#include "host/database/transform.h"

namespace drafter {
namespace {

// Append and Replace check an entity's references, fit its names to the tables, settle a
// dimension's picture, store the result, record the inverse for undo and then tell the observers;
// Modify and Transform edit a copy and end in Replace. Erasing sets a flag and leaves the entity
// in its place, so ids stay valid and undo can bring it back. SetErased and SetEntity keep slots
// and block references in step, and the undo actions go through them too. While loading, much of
// the tidying is skipped.
const QString kDimensionBlock = u"*D"_s;

/// A new entity has no ties to the one that it may be a copy of.
void Detach(Entity& entity)
{
    // A null handle makes ClaimHandle issue a new one.
    entity.file.handle = Handle::Null;
    entity.file.ClearReactors();
    entity.extension.Detach();
    // Attributes are entities within the insert, with handles and reactors of their own, so they
    // are detached in the same way.
    if (auto* insert = entity.As<Insert>())
        std::ranges::for_each(insert->attributes, Detach);
    if (auto* hatch = entity.As<Hatch>()) {
        for (HatchLoop& loop : hatch->loops)
            loop.sources.clear();
    }
}

/// Gives the name the spelling of its record, or the fallback when there is none.
template <class Name, class Record>
void Resolve(Name& name, const SymbolTable<Record>& table, const QString& fallback)
{
    const Record* record = table.Find(name);
    const QString& resolved = record ? record->name : fallback;
    if (name != resolved)
        name = resolved;
}

bool IsShift(const UcMatrix& matrix)
{
    // A shift leaves directions alone, so both axes must come back exactly. A quarter turn sends
    // (1, 0) to (0, 1) and fails.
    return TransformDirection(matrix, {1, 0}) == UcPoint(1, 0) &&
           TransformDirection(matrix, {0, 1}) == UcPoint(0, 1);
}

/// Whether the picture of `source`, shifted at most, is right for `entity`.
bool LooksLike(const Entity& entity, Entity source)
{
    // The entity must be a dimension, as SettleDimension has made sure; the source is a copy
    // because it gets transformed here.
    const auto& pending = entity.As<Dimension>()->blockTransform;
    if (!source.As<Dimension>() || (pending && !IsShift(*pending)))
        return false;
    if (pending)
        Transform(source, *pending);
    Dimension& shifted = *source.As<Dimension>();
    // The pending transform is copied over so that it does not count as a difference in the
    // comparison below.
    shifted.blockTransform = pending;
    return shifted == *entity.As<Dimension>() && source.xdata == entity.xdata;
}

} // namespace

void Database::State::TrackReference(EntityNumber number, bool present)
{
    EntitySlot& slot = entitySlots[number];
    if (present) {
        const QString block = entities[number].ReferencedBlock();
        slot.showsBlock = !block.isEmpty();
        if (slot.showsBlock)
            Content(block).references.insert(number);
    } else if (slot.showsBlock) {
        // The flag showsBlock stays set on removal, and EraseEntity relies on that.
        Content(entities[number].ReferencedBlock()).references.erase(number);
    }
}

void Database::State::SetErased(EntityNumber number, bool erased)
{
    EntitySlot& slot = entitySlots[number];
    slot.erased = erased;
    // Highlight is not undone, so an entity that is erased and brought back returns without it.
    slot.highlighted = false;
    // The place in the block's list is kept, so a restored entity returns to its old position in
    // creation order.
    OwnerOf(slot).entities.SetLive(slot.place, !erased);
    TrackReference(number, !erased);
    Invalidate(number);
}

void Database::State::SetEntity(EntityNumber number, Entity entity)
{
    // The reference must go before the entity is overwritten, since its block's name is read from
    // the stored entity.
    TrackReference(number, false);
    entities[number] = std::move(entity);
    TrackReference(number, true);
    Invalidate(number);
}

const Application* Database::State::RegisterApplication(const QString& name)
{
    const Application* known = applications.Find(name);
    // The name may lie in another's bytes.
    if (!known && database.Put(Application{{QString(name.constData(), name.size())}}))
        known = applications.Find(name);
    // Null when the table refused the name.
    return known;
}

void Database::State::RegisterApplications(Tags& xdata)
{
    for (Tag& tag : xdata) {
        auto* name = tag.code == kXApplication ? std::get_if<QString>(&tag.value) : nullptr;
        const Application* known = name ? RegisterApplication(*name) : nullptr;
        // Every record of the application then shares the one string.
        if (known && known->name == *name)
            *name = known->name;
    }
}

void Database::State::RegisterApplications(const PackedTags& xdata)
{
    xdata.ForEachText(kXApplication, [this](const QString& name) {
        // Runs of entities with the same application skip the table lookup during a load.
        if (loading && lastLoadedApplication && name == lastLoadedApplication->name)
            return;
        const Application* known = RegisterApplication(name);
        if (loading)
            lastLoadedApplication = known;
    });
}

bool Database::State::HasLayer(SymbolName layer)
{
    if (!loading)
        return layers.Has(layer);
    // The place of the name serves as index into a list of flags: place 7 with 3 flags grows the
    // list to 8. Only layers that were found are noted, because Adopt may add a missing one right
    // after the question.
    const std::uint32_t place = layer.Place();
    if (place < loadedLayers.size() && loadedLayers[place])
        return true;
    if (!layers.Has(layer))
        return false;
    if (place >= loadedLayers.size())
        loadedLayers.resize(place + 1);
    loadedLayers[place] = true;
    return true;
}

void Database::State::Adopt(Entity& entity)
{
    Properties& properties = entity.properties;
    // When the table refuses the new layer, as for an invalid name, the entity falls back to the
    // default layer.
    if (!HasLayer(properties.layer) && !database.Put(Layer{{properties.layer}}))
        properties.layer = kDefaultLayer;
    RegisterApplications(entity.xdata);
    if (auto* insert = entity.As<Insert>()) {
        std::erase_if(insert->attributes, [](const Entity& attribute) { return !attribute.As<Attribute>(); });
        // Each attribute has its own layer, xdata and style to settle.
        for (Entity& attribute : insert->attributes)
            Adopt(attribute);
    }
    if (auto* spline = entity.As<Spline>())
        CompleteSpline(*spline);
    // The steps above hold for loaded entities too; the names below stay as the file gave them.
    if (loading)
        return;

    Resolve(properties.layer, layers, kDefaultLayer);
    Resolve(properties.linetype, linetypes, kByLayer);
    VisitShape(
        [&]<class T>(T& shape) {
            // These two take their style from the dimension styles, so they must be caught before
            // the general branch, which looks among the text styles.
            if constexpr (std::is_same_v<T, Dimension> || std::is_same_v<T, Leader>)
                Resolve(shape.style, dimStyles, kStandardStyle);
            else if constexpr (requires { shape.style; })
                Resolve(shape.style, textStyles, kStandardStyle);
            else if constexpr (std::is_same_v<T, Insert>)
                Resolve(shape.block, blocks, {});
        },
        entity.shape);
    if (Text* text = entity.AsAnyText())
        AlignText(*text);
}

void Database::State::SettleDimension(Entity& entity, const Entity* stored)
{
    auto* dimension = entity.As<Dimension>();
    if (!dimension || loading)
        return;
    const Entity* source = stored;
    // A new dimension that names a block in use is probably a copy, so the first entity that
    // refers to the block is taken as its model.
    if (!source && blocks.Has(dimension->block) && !Content(dimension->block).references.empty())
        source = &entities[*Content(dimension->block).references.begin()];
    // Dimensions that are not linear keep their picture whatever changed. A linear one keeps it
    // only if it equals its source apart from a pending shift; otherwise it is drawn anew.
    const bool keepsPicture =
        !IsLinear(*dimension) || (blocks.Has(dimension->block) && source && LooksLike(entity, *source));
    // A stored dimension without a pending transform can go on using its block. An appended one
    // goes on to get a block of its own, so that two dimensions do not share a picture.
    if (keepsPicture && stored && !dimension->blockTransform)
        return;
    std::vector<Entity> picture = keepsPicture
                                      ? Explode(entity, database)
                                      : DrawDimension(*dimension, EffectiveDimStyle(entity, database));
    dimension->block = database.AddBlock(kDimensionBlock, {}, std::move(picture));
    // The new block shows the dimension as it now stands; a transform left here would count as
    // pending again at the next change.
    dimension->blockTransform = nullptr;
}

void Database::State::EraseEntity(EntityNumber number)
{
    SetErased(number, true);
    Changed([this, number] { SetErased(number, false); });
    // The block is purged after SetErased has removed the reference to it; PurgeBlock spares a
    // block that is still used elsewhere.
    if (const auto* dimension = entitySlots[number].showsBlock ? entities[number].As<Dimension>() : nullptr;
        dimension && !loading)
        database.PurgeBlock(dimension->block);
}

BlockContent* Database::State::OwnerFor(const QString& block)
{
    // Model space is a layout, which is never purged.
    if (model && block == kModelSpace)
        return model;
    // Entities that follow each other in the same block skip the lookup during a load.
    if (loading && lastOwner.content && lastOwner.name == block)
        return lastOwner.content;
    if (!blocks.Has(block))
        return nullptr;
    BlockContent& owner = Content(block);
    if (loading)
        lastOwner = {block, &owner};
    return &owner;
}

ObjectId Database::Append(Entity entity, const QString& block)
{
    State& state = *state_;
    BlockContent* const owner = state.OwnerFor(block);
    if (!owner)
        return ObjectId::Null;
    if (!state.loading) {
        // This comes before Adopt, which may add layers and applications, so a refused entity
        // leaves nothing behind.
        if (!state.MayRefer(entity, *owner))
            return ObjectId::Null;
        // Only a reference can hold an attribute.
        if (const auto* attribute = entity.As<Attribute>())
            entity = {Text(*attribute), entity.properties, entity.xdata, entity.extension};
        Detach(entity);
    }
    state.Adopt(entity);
    state.SettleDimension(entity, nullptr);
    entity.file.handle = ClaimHandle(entity.file.handle);
    if (state.loading)
        state.loadedRests.Share(entity);

    // The number is taken only now, because settling a dimension can add the entities of its
    // picture first.
    const auto number = static_cast<EntityNumber>(state.entities.size());
    const ObjectId id = state.EntityId(number);
    state.entities.push_back(std::move(entity));
    // Raising frontOrder puts the new entity in front of the others.
    state.entitySlots.push_back(
        {.owner = owner->number, .place = owner->entities.Add(number), .drawOrder = ++state.frontOrder});
    state.IndexHandle(id);
    // A new entity becomes live by the same path as a restored one, which also enters its block
    // reference.
    state.SetErased(number, false);
    // Undoing an append only marks the entity as erased, so later numbers do not move.
    state.Changed([&state, number] { state.SetErased(number, true); });
    // Observers may change the database, so they are told once everything is stored; the id is
    // returned even if one of them erases the entity.
    state.Notify(&DatabaseObserver::OnAppended, id);
    return id;
}

const Entity* Database::Find(ObjectId id) const
{
    const EntitySlot* slot = state_->SlotOf(id);
    return slot && !slot->erased ? &state_->entities[State::NumberOf(id)] : nullptr;
}

const Entity* Database::FindEvenErased(ObjectId id) const
{
    const EntitySlot* slot = state_->SlotOf(id);
    return slot ? &state_->entities[State::NumberOf(id)] : nullptr;
}

bool Database::Replace(ObjectId id, Entity entity)
{
    State& state = *state_;
    EntitySlot* slot = state.SlotOf(id);
    // The slot is not used after this check, since settling a dimension may append entities and
    // move the slots.
    if (!slot || slot->erased || entity.As<Attribute>() || !state.MayRefer(entity, state.OwnerOf(*slot)))
        return false;
    Entity old = *Find(id);
    if (entity.DxfName() != old.DxfName())
        entity.file.SetKept({});
    // A change of colour alone clears the true colour, which would otherwise override it. A caller
    // that changes both keeps both.
    if (entity.properties.color != old.properties.color &&
        entity.properties.trueColor == old.properties.trueColor)
        entity.properties.trueColor = kNoTrueColor;
    // The index finds the entity by its handle, so a replacement cannot bring another.
    entity.file.handle = old.file.handle;
    state.Adopt(entity);
    state.SettleDimension(entity, &old);
    // Writing an entity as it stands is no change: no undo step, no unsaved work.
    if (entity == old)
        return true;

    const QString oldPicture = old.As<Dimension>() ? old.ReferencedBlock() : QString();
    const EntityNumber number = State::NumberOf(id);
    state.SetEntity(number, std::move(entity));
    state.Changed([&state, number, old = std::move(old)] { state.SetEntity(number, old); });
    // The old picture goes once the new entity is stored. If the dimension kept its block, the
    // reference is there again and the block stays.
    if (!oldPicture.isEmpty())
        PurgeBlock(oldPicture);
    state.Notify(&DatabaseObserver::OnModified, id);
    return true;
}

bool Database::Modify(ObjectId id, const std::function<void(Entity&)>& change)
{
    if (!Find(id))
        return false;
    // Working on a copy leaves the stored entity untouched if Replace refuses the result.
    Entity entity = *Find(id);
    change(entity);
    return Replace(id, std::move(entity));
}

bool Database::Transform(ObjectId id, const UcMatrix& matrix)
{
    if (!Find(id))
        return false;
    Entity entity = *Find(id);
    // The qualifier is needed because the member of the same name hides the free function. If that
    // fails, the copy is dropped.
    return drafter::Transform(entity, matrix) && Replace(id, std::move(entity));
}

bool Database::Erase(ObjectId id)
{
    State& state = *state_;
    if (const Group* group = FindGroup(id)) {
        // The whole group is kept for undo. There is no OnErased here, as that event tells of
        // entities.
        const GroupSlot old{*group, false};
        state.SetGroup(id, {*group, true});
        state.Changed([&state, id, old] { state.SetGroup(id, old); });
        return true;
    }
    if (!Find(id))
        return false;
    state.EraseEntity(State::NumberOf(id));
    state.Notify(&DatabaseObserver::OnErased, id);
    return true;
}

void Database::SetHighlighted(ObjectId id, bool highlighted)
{
    if (!Find(id) || IsHighlighted(id) == highlighted)
        return;
    state_->SlotOf(id)->highlighted = highlighted;
    state_->Notify(&DatabaseObserver::OnChanged);
}

bool Database::IsHighlighted(ObjectId id) const
{
    const EntitySlot* slot = state_->SlotOf(id);
    // An erased entity needs no check of its own, because SetErased clears the flag.
    return slot && slot->highlighted;
}

bool Database::IsShown(const Entity& entity) const
{
    const Layer* layer = state_->layers.Find(entity.properties.layer);
    // A layer without a record hides nothing; a visible entity on a frozen layer is not shown.
    return entity.properties.visible && !(layer && (layer->off || layer->frozen));
}

} // namespace drafter
