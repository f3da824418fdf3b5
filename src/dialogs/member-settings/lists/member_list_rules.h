/// The rules of a member list page that need no window: fresh marks, clashing keys and the runs of
/// equal marks that the grid merges.
#pragma once

#include "schedule/type_heads.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace kestrane {

/// The floor on which a fresh mark must be free.
inline constexpr int kFreshMarkFloor = 1;

/// `mark` with its trailing number raised until no type that lies on the first floor has it: G1, G2 on
/// floor 1 give G3. The marks are compared trimmed and in any case.
QString MakeUniqueMark(const MbTypeHeads& list, const QString& mark);
/// The same whatever the floors: no type of the list has the mark.
QString MakeFreeMark(const MbTypeHeads& list, const QString& mark);

enum class KeyClash {
    None,
    EmptyMark,
    /// Another type has this mark and these floors.
    SameItem,
    /// Another type of this mark shares a floor.
    SharedFloor,
};

/// How the key of `edited` clashes with the types of `list` other than the one at `self`.
KeyClash FindKeyClash(const MbTypeHeads& list, const MbTypeKey& edited, std::optional<int> self);

/// Consecutive equal marks, exactly compared, as the grid shows them under one number.
struct MarkRun {
    int first = 0;
    int count = 1;
};
std::vector<MarkRun> FindMarkRuns(const QStringList& marks);

/// The first mark that equals the trimmed text in any case.
std::optional<int> FindMark(const QStringList& marks, const QString& text);

} // namespace kestrane
