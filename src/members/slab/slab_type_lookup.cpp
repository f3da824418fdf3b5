#include "members/slab/slab_type_lookup.h"

#include "schedule/member_schedules.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <QHash>

namespace kestrane {

namespace {

/// As the schedule matches marks: the stored one trimmed, in any case; the text asked for as it is.
QString KeyOf(QStringView storedMark)
{
    return storedMark.trimmed().toString().toCaseFolded();
}

QString QueryKey(QStringView mark)
{
    return mark.toString().toCaseFolded();
}

/// The types of each mark, in list order, with their places in the list as it stood when it was hashed.
/// A type found is checked against its place, so that a list that changed round it is hashed again; a
/// mark that is not found at all is checked against the whole list before it counts as missing.
class SlabMarkIndex {
public:
    const MbSlabType* Find(const MbSlabList& list, const QString& mark, int floor)
    {
        if (list_ != &list || count_ != list.GetCount())
            Rebuild(list);
        const QString key = QueryKey(mark);
        Lookup found = FindHashed(list, key, floor);
        if (found.stale) {
            Rebuild(list);
            found = FindHashed(list, key, floor);
        } else if (!found.type && IsStale(list)) {
            // Nothing is found only when the marks are still those that were hashed.
            Rebuild(list);
            found = FindHashed(list, key, floor);
        }
        return found.type;
    }

private:
    struct Entry {
        int index = 0;
        const MbSlabType* type = nullptr;
    };

    struct Lookup {
        const MbSlabType* type = nullptr;
        /// A type of the key is no longer where it was hashed.
        bool stale = false;
    };

    Lookup FindHashed(const MbSlabList& list, const QString& key, int floor) const
    {
        const auto found = types_.constFind(key);
        if (found == types_.cend())
            return {};
        for (const Entry& entry : *found) {
            if (entry.index >= list.GetCount() || &list[entry.index] != entry.type ||
                KeyOf(entry.type->mark) != key)
                return {nullptr, true};
            if (entry.type->floors.Contains(floor, true))
                return {entry.type, false};
        }
        return {};
    }

    /// Whether any mark changed since the hash was made.
    bool IsStale(const MbSlabList& list) const
    {
        if (list_ != &list || count_ != list.GetCount())
            return true;
        for (int i = 0; i < list.GetCount(); ++i) {
            if (marks_[static_cast<std::size_t>(i)] != list[i].mark)
                return true;
        }
        return false;
    }

    void Rebuild(const MbSlabList& list)
    {
        list_ = &list;
        count_ = list.GetCount();
        marks_.clear();
        types_.clear();
        for (int i = 0; i < list.GetCount(); ++i) {
            marks_.push_back(list[i].mark);
            types_[KeyOf(list[i].mark)].push_back({i, &list[i]});
        }
    }

    const MbSlabList* list_ = nullptr;
    int count_ = -1;
    std::vector<QString> marks_;
    QHash<QString, std::vector<Entry>> types_;
};

SlabMarkIndex& Index()
{
    static SlabMarkIndex index;
    return index;
}

} // namespace

const StdSettingsDB* GetSlabSettings()
{
    return GetCurrentSettings();
}

const SlabLetterTable* GetCurrentSlabLetters()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? &settings->slabLetters : nullptr;
}

const MbSlabType* FindSlabTypeOnFloor(const QString& mark, int floor)
{
    const BuildingView* building = GetCurrentBuildingView();
    if (!building)
        return nullptr;
    if (floor == kCurrentFloor)
        floor = building->GetCurrentFloorNo();
    return Index().Find(GetSchedules(building->GetSettings()).slabs, mark, floor);
}

} // namespace kestrane
