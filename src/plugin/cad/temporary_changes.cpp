#include "plugin/cad/temporary_changes.h"

#include "host/database/database.h"

#include <algorithm>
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

/// Watches one drawing from the first begin to the last end.
class TemporaryChanges : public drafter::DatabaseObserver {
public:
    explicit TemporaryChanges(Database& db) : db_(db), wasSaved_(!db.IsModified()) { db_.AddObserver(this); }
    ~TemporaryChanges() override { db_.RemoveObserver(this); }
    TemporaryChanges(const TemporaryChanges&) = delete;
    TemporaryChanges& operator=(const TemporaryChanges&) = delete;

    int depth = 1;

    /// Whether the entities are as they were when the drawing was saved: each drawn since and still there
    /// stands in for one erased since that was the same, as a window that takes a member's outline into
    /// its own drawing and puts it back leaves it.
    bool LeftNothing() const
    {
        if (!wasSaved_ || touchedOld_)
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

    void OnAppended(Database&, ObjectId id) override { drawn_.insert(id); }
    void OnModified(Database&, ObjectId id) override
    {
        if (!drawn_.contains(id))
            touchedOld_ = true;
    }
    void OnErased(Database& db, ObjectId id) override
    {
        if (drawn_.contains(id))
            return;
        if (const drafter::Entity* entity = db.FindEvenErased(id))
            gone_.push_back(*entity);
        else
            touchedOld_ = true;
    }
    void OnClosing(Database&) override;

private:
    Database& db_;
    const bool wasSaved_;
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
