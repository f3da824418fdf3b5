#include "plugin/cad/temporary_changes.h"

#include "host/database/database.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kestrane {

namespace {

/// The same shape, properties and data, whatever handle and file record each has.
bool IsSameContent(drafter::Entity a, drafter::Entity b)
{
    a.file = {};
    b.file = {};
    return a == b;
}

std::size_t CountRecords(const Database& db)
{
    return db.Layers().size() + db.Linetypes().size() + db.TextStyles().size() + db.DimStyles().size() +
           db.Applications().size() + db.Blocks().size() + db.NamedDictionaries().size();
}

/// Watches one drawing from the first begin to the last end.
class TemporaryChanges : public drafter::DatabaseObserver {
public:
    explicit TemporaryChanges(Database& db)
        : db_(db), wasSaved_(!db.IsModified()), startRevision_(db.Revision()), startRecords_(CountRecords(db))
    {
        db_.AddObserver(this);
    }
    ~TemporaryChanges() override { db_.RemoveObserver(this); }
    TemporaryChanges(const TemporaryChanges&) = delete;
    TemporaryChanges& operator=(const TemporaryChanges&) = delete;

    int depth = 1;

    /// Whether the entities are as they were when the drawing was saved: each drawn since and still there
    /// stands in for one erased since that was the same, as a window that takes a member's outline into
    /// its own drawing and puts it back leaves it.
    bool LeftNothing() const
    {
        if (!wasSaved_ || touchedOld_ || ChangedBesidesEntities())
            return false;
        std::vector<bool> matched(gone_.size(), false);
        for (const ObjectId id : drawn_) {
            const drafter::Entity* entity = db_.Find(id);
            if (!entity)
                continue;
            std::size_t i = 0;
            while (i < gone_.size() && (matched[i] || !IsSameContent(*entity, gone_[i])))
                ++i;
            if (i == gone_.size())
                return false;
            matched[i] = true;
        }
        return std::ranges::all_of(matched, std::identity{});
    }

    void OnAppended(Database&, ObjectId id) override
    {
        ++entityChanges_;
        drawn_.insert(id);
    }
    void OnModified(Database&, ObjectId id) override
    {
        ++entityChanges_;
        if (!drawn_.contains(id))
            touchedOld_ = true;
    }
    void OnErased(Database& db, ObjectId id) override
    {
        ++entityChanges_;
        if (drawn_.contains(id))
            return;
        if (const drafter::Entity* entity = db.FindEvenErased(id))
            gone_.push_back(*entity);
        else
            touchedOld_ = true;
    }
    void OnClosing(Database&) override;

private:
    /// Whether anything changed besides the entities and the layers, styles and other records that the
    /// windows add for what they draw: a record that was there, a variable, a group, the draw order, or an
    /// undo, which tells of no entity. Each change of an entity, and each record added, counts one revision.
    bool ChangedBesidesEntities() const
    {
        const std::size_t records = CountRecords(db_);
        const std::uint64_t added = records > startRecords_ ? records - startRecords_ : 0;
        return db_.Revision() - startRevision_ > entityChanges_ + added;
    }

    Database& db_;
    const bool wasSaved_;
    const std::uint64_t startRevision_;
    const std::size_t startRecords_;
    std::uint64_t entityChanges_ = 0;
    bool touchedOld_ = false;
    std::set<ObjectId> drawn_;
    /// The entities that were there before, as they were erased.
    std::vector<drafter::Entity> gone_;
};

std::map<const Database*, std::unique_ptr<TemporaryChanges>>& Watched()
{
    static std::map<const Database*, std::unique_ptr<TemporaryChanges>> watched;
    return watched;
}

void TemporaryChanges::OnClosing(Database& db)
{
    Watched().erase(&db);
}

} // namespace

void BeginTemporaryChanges(Database& db)
{
    auto& watched = Watched();
    if (const auto found = watched.find(&db); found != watched.end())
        ++found->second->depth;
    else
        watched.emplace(&db, std::make_unique<TemporaryChanges>(db));
}

void EndTemporaryChanges(Database& db)
{
    auto& watched = Watched();
    const auto found = watched.find(&db);
    if (found == watched.end() || --found->second->depth > 0)
        return;
    const bool leftNothing = found->second->LeftNothing();
    watched.erase(found);
    if (leftNothing)
        db.MarkSaved();
}

} // namespace kestrane
