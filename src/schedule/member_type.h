/// What all types of a member schedule have in common: a mark and the floors on which it applies.
#pragma once

#include "geometry/point_list.h"
#include "records/grid_cell.h"
#include "settings/floor_set.h"

namespace kestrane {

/// A cell of a drawn schedule that a scanned type was read from, kept as a value: its table is gone soon.
struct SourceCell {
    GridRange range;
    CellRect bounds;

    bool operator==(const SourceCell&) const = default;
};

struct MbTypeKey {
    QString mark;
    FloorSet floors = FloorSet::EmptyRange();

    bool operator==(const MbTypeKey&) const = default;
};

/// The types are values: assignment copies everything.
struct MbType : MbTypeKey {
    // The scan of a drawn schedule fills these three. They are not stored.
    /// The cells that the values came from.
    UcArrayTemplate<SourceCell> sourceCells;
    PointList points;
    /// Further marks that share this type's data.
    UcArrayTemplate<MbTypeKey> extraKeys;

    /// Of a wall read from a box drawn round its table.
    void SetBoxCorners(const UcPoint& a, const UcPoint& b) { points = {a, b}; }

    /// Whether the trimmed mark is `text`, in any case.
    bool IsMarked(QStringView text) const;
    void TrimMark();

    /// The mark and the stored text of the floors: "C1:1,1,3".
    QString GetKeyText() const;
    /// False, and nothing changes, without a colon.
    bool SetKeyText(QStringView text);
    QString GetFloorText(bool longForm = false) const { return floors.Format(longForm); }
};

} // namespace kestrane
