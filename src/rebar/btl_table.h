/// The BTL table (.rst): for each built-in shape its catalogue shape, and the formulas that give
/// that shape's dimensions from those that the engines store.
#pragma once

#include "geometry/extents.h"
#include "rebar/rebar.h"

#include <map>
#include <unordered_map>

namespace kestrane {

/// Formulas by dimension key. Key 601 is a rule for the multiplier.
struct BtlFormulaTable {
    std::map<int, QString> formulas;

    /// Empty when there is none.
    QString GetFormula(int key) const;
    int CountKind(DimensionKind kind) const;
};

struct BtlShapeEntry {
    struct Label {
        UcPoint position;
        int key = 0;
        QString text;
    };

    int baseShapeCode = kShapeNone;
    int variant = 0;
    /// The built-in shape's own picture, with the bulges in z.
    std::vector<PointList> polylines;
    std::vector<Label> labels;
    int catalogueCode = kShapeNone;
    BtlFormulaTable formulaTable;

    /// Gives `bar` the catalogue shape with the dimensions computed from `source`. It fails on a
    /// length of 0, and when `strict` on any dimension of 0; what it has written stays.
    bool ConvertBar(const UcBarGeo& source, UcRebar& bar, bool strict) const;
};

class BtlShapeTable {
public:
    /// Nothing when the file is missing, of another kind, or cut short.
    static std::optional<BtlShapeTable> Load(const QString& path);

    /// By base code, then variant.
    std::span<const BtlShapeEntry> GetEntries() const { return entries_; }
    const BtlShapeEntry* FindByBaseCode(int baseCode, int variant) const;
    /// The first of the entries that lead to this shape.
    const BtlShapeEntry* FindByCatalogueCode(int code) const;

private:
    Extents pictureBox_;
    std::vector<BtlShapeEntry> entries_;
    std::unordered_map<int, std::size_t> indexByCatalogueCode_;
};

} // namespace kestrane
