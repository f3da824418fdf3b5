/// The floors to which a schedule type or a row of a standard table applies.
#pragma once

#include "settings/floor_text.h"

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

enum class FloorFilter { All, AboveGround, Basements };

/// A set is all floors (the first code is `kAllFloors`), a range (the flag and two floors), or a list
/// as `ParseFloorList` gives it.
///
/// A range of ordinary floors is counted through. One that touches a named level, and with
/// `viaBuilding` every range, holds the floors that the current building has between its ends.
struct FloorSet {
    UcArrayTemplate<int> codes;
    /// 1 for a range, else 0; -1 while editing rows in which it differs.
    int rangeFlag = 0;

    static FloorSet All() { return {{kAllFloors}}; }
    /// No floors yet, as a new table row has it.
    static FloorSet EmptyRange() { return {{}, 1}; }
    /// Empty when `Parse` refuses the text.
    static FloorSet FromText(QStringView text);

    /// The same codes in the same form.
    bool operator==(const FloorSet&) const = default;

    bool IsAll() const { return !codes.IsEmpty() && codes.GetFirst() == kAllFloors; }
    bool IsEmptyOrAll() const { return codes.IsEmpty() || IsAll(); }
    bool IsRange() const { return rangeFlag != 0 && codes.GetCount() == 2 && !IsRangeEnd(codes[1]); }
    /// `kAllFloors` for an empty set.
    int GetFirstCode() const { return codes.IsEmpty() ? kAllFloors : codes.GetFirst(); }

    void SetSingle(int floor);
    /// Two zeros give all floors; a zero at one end is floor 1.
    void SetRange(int start, int end);

    /// A text that begins with a range keeps only that range. A refused text changes nothing.
    bool Parse(QStringView text);
    /// Sets one code, if the text names exactly one floor.
    void ParseCode(int index, QStringView text);
    QString Format(bool longForm = false) const;
    /// The index is clamped to the codes.
    QString FormatCode(int index, bool longForm = false) const;
    void Normalize() { Parse(Format()); }

    /// Allocates nothing.
    bool Contains(int floor, bool viaBuilding = false) const;
    /// The floors in order. The set of all floors gives the one code `kAllFloors`.
    UcArrayTemplate<int> Expand(FloorFilter filter = FloorFilter::All, bool viaBuilding = false) const;
    /// Whether the expansions share a code.
    bool Overlaps(const FloorSet& other, bool viaBuilding = false) const;
    /// By the first codes: -1 when this set lies higher. An empty order is the current building's.
    int CompareByFloorOrder(const FloorSet& other, std::span<const int> floorOrder = {}) const;

    /// The flag and the codes: "1,1,5".
    QString GetStoredText() const;
    bool SetStoredText(QStringView text);

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

/// The current building's floors from `start` to `end`; all of them for two zeros.
UcArrayTemplate<int> ExpandFloorRange(int start, int end);

} // namespace kestrane
