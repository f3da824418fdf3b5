/// What is drawn in a cell, as plain geometry about the middle of the cell.
#pragma once

#include "records/ent_list.h"

namespace kestrane {

struct UcEntData {
    EntKind kind = EntKind::None;
    PointList points;
    QString text;
};

class UcEntDataList : public UcArrayTemplate<UcEntData> {
public:
    /// The middle of the two corners becomes the origin.
    void AddEntities(const UcEntPtrArray& records, const UcPoint& corner, const UcPoint& opposite);
    void Write(UcTextFile& file) const;
};

} // namespace kestrane
