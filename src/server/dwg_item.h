/// A drawing of a site's register: its DWG row (where it stands in the classification, its member part,
/// file, work state and dates, in seconds since 1970) and its rebar list with the kilograms per bar size.
#pragma once

#include "rebar/dwg_rebar_list.h"
#include "records/server_protocol.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kestrane {

class PhpAgent;

/// CLASS_1 to CLASS_5: the building key's five characters take the first four (the first holds two), the
/// floor's code character the fifth.
inline constexpr int kDrawingClassColumns = 5;

struct DwgItem {
    int id = 0;
    int siteId = 0;
    std::array<QString, kDrawingClassColumns> classes;
    /// The member part: a 1-based position in `GetMemberPartTable`, as text.
    QString structId;
    QString fileName;
    int state = 0;
    std::int64_t workTime = 0;     ///< WTIME: the last change of state
    std::int64_t registerTime = 0; ///< RDATE
    std::int64_t nDate = 0;        ///< NDATE
    std::int64_t orderTime = 0;    ///< CDATE: processing requested
    std::int64_t deliveryTime = 0; ///< FDATE: delivered
    QString note;
    std::int64_t zipSize = 0;
    DwgRebarList rebar;

    /// CLASS_1 … CLASS_5 and STRUCT_ID joined: its first five characters are the building's key, the sixth
    /// the floor's code.
    QString GetClassKey() const;
    /// Whether the first group of the rebar list has rows.
    bool HasRebarRows() const;
    /// Reads the drawing's bar rows from the server in place of those it has, in one group or, `byStructure`,
    /// a group for each group code; then counts the size totals again. False when the server did not answer.
    bool LoadRebarRows(const PhpAgent& agent, bool byStructure);
    /// The member part as a number; 0 when it names none.
    int GetStructPosition() const;
};

/// A place of the site's classification whose drawings a list shows: the buildings whose key begins with
/// `buildingKey`, or with a floor that building's floor, and with a member part that part of the floor.
struct DrawingSelection {
    QString buildingKey;
    std::optional<int> floor;
    int structPosition = 0;

    bool Holds(const DwgItem& item) const;
};

DwgItem ReadDwgItem(const protocol::Row& row);
/// Without ID for an insert.
protocol::Row WriteDwgItem(const DwgItem& item, bool withId = true);
/// The five class columns of a floor key (a building key and a floor code).
std::array<QString, kDrawingClassColumns> SplitClassKey(const QString& key);

/// A bar size as the size and bar tables keep it in their 32-bit column: grade code × `kBarSizeGradeFactor`
/// + diameter.
inline constexpr int kBarSizeGradeFactor = 100000;
/// Nothing for a size that the column cannot give back as it was: a grade below 0, a diameter outside 0 to
/// `kBarSizeGradeFactor` - 1, or a packed value beyond the column.
std::optional<int> PackBarSize(const UcBarSize& size);
UcBarSize UnpackBarSize(qint64 packed);

/// Adds a DWGSIZE row (bar size, kilograms) to the item's size totals.
void AddSizeRow(DwgItem& item, const protocol::Row& row);
/// Appends a DWGREBAR row to the group of its code (`byStructure`) or to the one group.
void AddRebarRow(DwgRebarList& list, const protocol::Row& row, bool byStructure);

} // namespace kestrane
