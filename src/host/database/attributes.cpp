/*
 * Builds the attributes of a block reference from the definitions in its block, and brings
 * existing references up to date when those definitions change. Syncing builds a fresh set,
 * carries the old texts over by tag and stores the result.
 */
#include "host/database/attributes.h"

#include "host/database/database.h"
#include "host/database/transform.h"

namespace drafter {
namespace {

// Only the text is carried over; placement and properties stay those of the definition. The first
// tag that matches, in either case, wins, and without a match the default text remains.
void KeepValue(Entity& fresh, const std::vector<Entity>& present)
{
    Attribute& attribute = *fresh.As<Attribute>();
    for (const Entity& entity : present) {
        const auto* old = entity.As<Attribute>();
        if (old && old->tag.compare(attribute.tag, Qt::CaseInsensitive) == 0) {
            attribute.text = old->text;
            return;
        }
    }
}

} // namespace

std::vector<Entity> DefaultAttributes(const Insert& insert, const Database& database)
{
    std::vector<Entity> attributes;
    for (const ObjectId id : database.Entities(insert.block)) {
        const auto* definition = database.FindShape<AttributeDefinition>(id);
        if (!definition || (definition->flags & Attribute::kConstant))
            continue;
        attributes.push_back({Boxed<Attribute>(*definition), database.Find(id)->properties});
        // Takes the attribute from block coordinates to where the reference puts it.
        Transform(attributes.back(), BlockTransform(insert, database.Blocks().Find(insert.block)->basePoint));
    }
    return attributes;
}

void SyncBlockAttributes(Database& database, const QString& block)
{
    for (const ObjectId id : database.ReferencesTo(block)) {
        const auto* insert = database.FindShape<Insert>(id);
        if (!insert)
            continue;
        std::vector<Entity> attributes = DefaultAttributes(*insert, database);
        for (Entity& attribute : attributes)
            KeepValue(attribute, insert->attributes);
        // References that already match are not modified. Attributes whose tag is no longer
        // defined disappear here.
        if (attributes != insert->attributes)
            database.Modify(id,
                            [&](Entity& entity) { entity.As<Insert>()->attributes = std::move(attributes); });
    }
}

} // namespace drafter
