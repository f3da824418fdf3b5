/// The concrete strength Fck, in MPa, by floor and kind of member.
#pragma once

#include "base/member_kind.h"
#include "settings/floor_set.h"

namespace kestrane {

inline constexpr int kDefaultFck = 24;

struct FckTableRow {
    FloorSet floors = FloorSet::EmptyRange();
    MemberKind kind = MemberKind::Mat;
    int fck = kDefaultFck;
    QString note{};

    bool operator==(const FckTableRow&) const = default;
    /// Whatever the notes.
    bool Equals(const FckTableRow& other) const;
    void Set(int startFloor, int endFloor, MemberKind newKind, int newFck);
    bool AppliesTo(MemberKind asked) const { return kind == MemberKind::Any || kind == asked; }

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

class FckTable : public UcArrayTemplate<FckTableRow> {
public:
    /// For the floors and kinds that no row covers.
    int defaultFck = kDefaultFck;

    bool operator==(const FckTable&) const = default;
    /// Whatever the notes.
    bool Equals(const FckTable& other) const;

    /// Of the first row that covers the floor and the kind.
    std::optional<int> FindFck(int floor, MemberKind kind) const;
    /// The ascending `values` with those of the rows for `kind`, or of all rows, sorted in.
    UcArrayTemplate<int> CollectFckValues(std::optional<MemberKind> kind,
                                          UcArrayTemplate<int> values = {}) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
