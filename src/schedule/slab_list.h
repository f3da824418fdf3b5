/// The slab schedule of a building, which also has its deck slabs and ramps.
#pragma once

#include "schedule/slab_type.h"
#include "schedule/type_list.h"

namespace kestrane {

/// Which types a query is about: these, `kDeckLetter`, `kRampLetter`, or those of one standard type.
inline constexpr int kLetteredSlabs = 0;

class MbSlabList : public MbTypeList<MbSlabType> {
public:
    /// For all floors. Without a letter, of the table's first.
    MbSlabType& AddNewType(const SlabLetterTable& letters, char16_t letter = 0);

    /// The mark in any case; `kAllFloors` matches every type.
    const MbSlabType* FindExact(QStringView mark, int floor) const;
    /// A text that is no mark may carry its floors in front, as 3~5S1 does.
    const MbSlabType* FindByMarkText(const QString& text, int floor) const;

    /// Of the first type of the key's mark, trimmed and in any case, and of exactly its floors.
    std::optional<int> FindByMarkAndFloors(const MbTypeKey& key) const;
    std::vector<const MbSlabType*> Collect(const SlabLetterTable& letters, int kind, int floor,
                                           const MarkFilter& mark = {}) const;
    bool HasTypesOfKind(const SlabLetterTable& letters, int kind) const;
    bool HasType(const SlabLetterTable& letters, const MarkFilter& mark, int kind, int floor) const;
    QString GetFirstMark(const SlabLetterTable& letters, int kind, int floor) const;

    void SetGrade(int grade);
    void UpdateGrades(const StdSettingsDB& settings, bool always);
};

} // namespace kestrane
