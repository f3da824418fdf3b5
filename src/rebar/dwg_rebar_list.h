/// The rebar list of one drawing as its sheet file holds it: groups of bar rows by sheet or by
/// member kind, and the weight per bar size in kilograms.
#pragma once

#include "rebar/bar_geometry.h"
#include "rebar/bar_size_array.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace kestrane {

struct DwgRebarRow {
    QString mark;
    QString name;
    int shapeCode = 0;
    int quantity = 0;
    int length = 0;
    int weight = 0; ///< Kilograms.
    UcBarSize barSize{0, 0};
    /// The bar's segments and points, where the row comes from a bar list in memory.
    UcBarGeo geometry;
};

struct DwgRebarGroup {
    QString name;
    int code = 0;
    std::vector<DwgRebarRow> rows;

    /// Adds each row's kilograms to its size in `target`.
    void CollectSizes(UcBarSizeArray& target) const;
};

class DwgRebarList {
public:
    /// A sheet of this member kind never joins another.
    static constexpr int kOwnGroup = -1;

    std::vector<DwgRebarGroup> groups;
    UcBarSizeArray sizeTotals;
    QString tagText;

    /// Reads a sheet file. With `byStructure` sheets of one member kind form one group, else all
    /// sheets form one. Nothing changes when the file is not a sheet file, when its weights add up
    /// beyond what a total can hold, or when a row's size is none that a bar can have
    /// (`IsBarSizeInRange`). A row of negative weight is skipped, as a malformed one is.
    bool ReadQuantityFile(const QString& path, bool byStructure);
    static std::optional<DwgRebarRow> ParseBarLine(QStringView line);

    void CollectSizes();
    /// Adds the kilograms of each size to the same size of `target`, inserting it when new.
    void MergeSizesInto(UcBarSizeArray& target) const;
};

} // namespace kestrane
