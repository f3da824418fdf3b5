/// One drawing: entities, blocks, tables, groups and dictionaries, with undo and change events.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "host/database/extents.h"
#include "host/database/symbols.h"

namespace drafter {

class Database;
struct PreservedContent;

/// Hears of changes after they are made, and may itself change the database.
class DatabaseObserver {
public:
    virtual ~DatabaseObserver() = default;
    /// These three tell of entities, and are silent during undo.
    virtual void OnAppended(Database&, ObjectId) {}
    virtual void OnModified(Database&, ObjectId) {}
    virtual void OnErased(Database&, ObjectId) {}
    /// Anything may look different now; this includes highlight, tables and undo. Only take note.
    virtual void OnChanged(Database&) {}
    virtual void OnClosing(Database&) {}
};

struct Group {
    /// "*A" and a number when anonymous.
    QString name;
    QString description;
    bool anonymous = true;
    bool selectable = true;
    /// In order, and with the erased ones: see `Database::GroupEntities`.
    ObjectIds members;
    Dictionary extension;
    Tags xdata;
    FileData file;
};

/// Ids that are null, stale or from another database are harmless: nothing is found or done.
/// Pointers to entities and groups stay valid as long as the database.
class Database {
public:
    /// An empty drawing with the standard records.
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Entities

    /// Adds the entity under a new id and handle. A missing layer is made; a missing linetype or
    /// style becomes the default. Null when a block is missing or would come to contain itself.
    ObjectId Append(Entity entity, const QString& block = kModelSpace);
    /// Null for an erased entity.
    const Entity* Find(ObjectId id) const;
    const Entity* FindEvenErased(ObjectId id) const;
    /// The shape of a live entity, when it is of this type.
    template <class T>
    const T* FindShape(ObjectId id) const
    {
        const Entity* entity = Find(id);
        return entity ? entity->As<T>() : nullptr;
    }
    bool Replace(ObjectId id, Entity entity);
    /// Lets `change` edit a copy, which then replaces the entity.
    bool Modify(ObjectId id, const std::function<void(Entity&)>& change);
    /// False, with nothing changed, for an entity that cannot be transformed.
    bool Transform(ObjectId id, const UcMatrix& matrix);
    /// Erases an entity, or a group while leaving its members.
    bool Erase(ObjectId id);

    /// True for an entity or group that is not erased.
    bool IsLive(ObjectId id) const;
    /// Such as "LINE" or "GROUP", also when erased; empty for an unknown id.
    QString DxfName(ObjectId id) const;
    Handle HandleOf(ObjectId id) const;
    /// The live entity or group with this handle.
    ObjectId IdOf(Handle handle) const;

    // Creation order; only live entities are listed, but a marker may be erased.

    ObjectIds Entities(const QString& block = kModelSpace) const;
    /// The same in turn, without a list of them: `visit` may erase the entity that it is given.
    void ForEachEntity(const QString& block, const std::function<void(ObjectId)>& visit) const;
    std::size_t EntityCount(const QString& block = kModelSpace) const;
    /// In model space.
    ObjectId LastEntity() const;
    /// The entity after this one in its block; after null, the first of model space.
    ObjectId NextEntity(ObjectId id) const;
    /// Those after the marker in its block; after null, all of model space.
    ObjectIds EntitiesAfter(ObjectId marker) const;

    // Draw order and place

    /// The entities keep their order among themselves.
    void BringToFront(std::span<const ObjectId> ids);
    void SendToBack(std::span<const ObjectId> ids);
    /// Back to front.
    void SortByDrawOrder(ObjectIds& ids) const;
    /// The entities of model space whose extents meet the box in plan, back to front, hidden ones too.
    ObjectIds EntitiesIn(const Extents& box) const;
    Extents EntityExtents(ObjectId id) const;
    /// Of the entities of model space that are shown.
    Extents DrawingExtents() const;
    /// In the block's own coordinates.
    Extents BlockExtents(const QString& block) const;

    // Appearance

    /// Highlight is neither saved nor undone.
    void SetHighlighted(ObjectId id, bool highlighted);
    bool IsHighlighted(ObjectId id) const;
    /// Visible, and on a layer that is on and thawed.
    bool IsShown(const Entity& entity) const;

    // Tables. `Put` adds a record or replaces the one of its name; false for an invalid new name.

    const SymbolTable<Layer>& Layers() const;
    const SymbolTable<Linetype>& Linetypes() const;
    const SymbolTable<TextStyle>& TextStyles() const;
    const SymbolTable<DimStyle>& DimStyles() const;
    const SymbolTable<Application>& Applications() const;
    const SymbolTable<Block>& Blocks() const;
    const SymbolTable<NamedDictionary>& NamedDictionaries() const;
    bool Put(Layer layer);
    bool Put(Linetype linetype);
    bool Put(TextStyle style);
    bool Put(DimStyle style);
    bool Put(Application application);
    bool Put(Block block);
    bool Put(NamedDictionary dictionary);

    const Viewport& ActiveViewport() const;
    /// Saved with the drawing, but no change to it.
    void SetActiveViewport(Viewport viewport);

    // Blocks

    /// Defines a block and returns its name, numbered for "*U" or "*D"; empty when the name is
    /// taken or invalid.
    QString AddBlock(const QString& name, const UcPoint& basePoint, std::vector<Entity> entities = {});
    /// How many live entities refer to the block directly.
    int ReferenceCount(const QString& block) const;
    ObjectIds ReferencesTo(const QString& block) const;
    /// Erases a block that nothing uses, with its entities.
    bool PurgeBlock(const QString& block);

    // Groups

    /// Adds a group; an anonymous one gets its name here.
    ObjectId AddGroup(Group group);
    ObjectId AddAnonymousGroup(std::span<const ObjectId> members);
    const Group* FindGroup(ObjectId id) const;
    /// Members that are no entities, and repeated ones, are dropped.
    bool ModifyGroup(ObjectId id, const std::function<void(Group&)>& change);
    ObjectIds Groups() const;
    /// The live members in order.
    ObjectIds GroupEntities(ObjectId group) const;
    /// In the order in which the entity joined them.
    ObjectIds GroupsOf(ObjectId entity) const;

    // Header variables, named in capitals without the "$"

    const Tag* Variable(const QString& name) const;
    void SetVariable(const QString& name, Tag value);
    /// The current layer, colour, linetype, linetype scale and lineweight.
    Properties CurrentProperties() const;

    // Undo

    /// Brackets nest, and the outermost makes one step. Changes between brackets make one too.
    void BeginUndoStep();
    void EndUndoStep();
    /// Takes back the last step that changed something; false when there is none.
    bool Undo();

    /// Whether there is unsaved work.
    bool IsModified() const;
    void MarkSaved();
    /// Grows with every change other than highlight.
    std::uint64_t Revision() const;

    /// The threads that long steps, as indexing the entities, may share at once: 0 for `ProcessorThreads`.
    void SetThreads(int threads);

    void AddObserver(DatabaseObserver* observer);
    void RemoveObserver(DatabaseObserver* observer);

    // For file formats

    /// Until `EndLoad`, objects are taken as they are, with their handles where those are free,
    /// and nothing is recorded for undo. New handles start at `firstFreeHandle`. Room is made at once for
    /// about `entities` more entities and `blocks` more blocks, where the file tells how many it holds.
    void BeginLoad(Handle firstFreeHandle, std::size_t entities = 0, std::size_t blocks = 0);
    void EndLoad();
    /// The wanted handle when nothing loaded so far has it, else a new one.
    Handle ClaimHandle(Handle wanted);
    Handle NextHandle() const;
    const PreservedContent& Preserved() const;
    PreservedContent& Preserved();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Makes one undo step of everything that changes during its life.
class UndoStep {
public:
    explicit UndoStep(Database& database) : database_(database) { database_.BeginUndoStep(); }
    ~UndoStep() { database_.EndUndoStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    Database& database_;
};

} // namespace drafter
