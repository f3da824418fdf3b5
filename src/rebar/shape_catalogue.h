/// The catalogue of bar shapes, and the fitting of the engines' bars to it.
#pragma once

#include "rebar/btl_table.h"
#include "rebar/leg_order.h"
#include "rebar/shape_record.h"

namespace kestrane {

/// Pointers to its shapes hold until the next `Load` or `Clear`.
class XShapeCodeDB {
public:
    /// Reads the files of the shipped support folder.
    XShapeCodeDB();
    explicit XShapeCodeDB(QString supportFolder) : supportFolder_(std::move(supportFolder)) {}

    void SetSetCode(int setCode) { setCode_ = setCode; }
    int GetSetCode() const { return setCode_; }
    /// The set's name in file names; empty for an unknown set.
    QString GetSetText() const;
    bool HasSubDigits() const { return setCode_ == 0; }

    QString GetCatalogueFilePath() const;
    QString GetBtlFilePath() const;
    QString GetShippedUsualListPath() const;
    /// In the user's config folder, since the support folder may be read-only.
    QString GetUserUsualListPath() const;

    /// Reads the current set's file, or the one at `path`. A wrong header keeps the old shapes;
    /// after a later failure those read so far are held.
    bool Load(const QString& path = {});
    void Clear();
    /// Reads the table once; a later change of the set keeps it.
    bool LoadBtlTable();
    const BtlShapeTable* GetBtlTable() const { return btlTable_ ? &*btlTable_ : nullptr; }

    /// In the order of the file.
    std::span<const XShapeCode> GetShapes() const { return shapes_; }
    /// The first that `XShapeCode::MatchesCode`.
    const XShapeCode* FindShape(char16_t letter, int group, int number, int subDigit) const;
    const XShapeCode* FindByCode(int code) const;
    /// The shape of a catalogue code, or the one to which a built-in code is converted: its picture.
    const XShapeCode* FindPicturedShape(int code) const;
    /// Replaces `shape` by the catalogue's record of its code, if there is one.
    bool ReloadShape(XShapeCode& shape) const;
    /// The outline's width and height as x and y; zeros without a shape.
    UcPoint GetShapePictureSize(int code) const;

    /// The built-in shape that a catalogue code stands for, or `kShapeNone`.
    int GetBaseShapeCode(int code) const;
    /// Whether the code, or its base, is one of the U shapes.
    bool IsBentBaseShape(int code) const;

    /// Turns a built-in bar into its catalogue shape, with every length spelled out, and brings a
    /// catalogue bar's derived dimensions up to date. A code that the catalogue lacks stays.
    void FitShapeToBar(UcRebar& bar, int variant = 0, LegOrder order = LegOrder::BuiltIn) const;
    void ApplyCodeRulesByCode(UcRebar& bar) const;

private:
    QString supportFolder_;
    int setCode_ = 0;
    std::vector<XShapeCode> shapes_;
    std::unordered_map<int, std::size_t> indexByCode_;
    std::optional<BtlShapeTable> btlTable_;
};

/// The codes of a usual list, the user's favourite shapes; nothing when the file cannot be read.
std::optional<std::vector<int>> ReadUsualList(const QString& path);
[[nodiscard]] bool WriteUsualList(const QString& path, std::span<const int> codes);

} // namespace kestrane
