/// A read-only grid that shows one of the nesting program's result tables.
#pragma once

#include "nesting/result_tables.h"
#include "widgets/grid/grid.h"

namespace kestrane {

class ResultGrid : public KtGridCtrl {
public:
    /// When `sortable`, a click on a heading sorts by that column.
    explicit ResultGrid(bool sortable);

    void Refill(WovResultTable table);

private:
    void SetupColumns();
    void FillRows();
    void SortBy(int column);

    WovResultTable table_;
    int sortColumn_ = -1;
    bool descending_ = false;
};

} // namespace kestrane
