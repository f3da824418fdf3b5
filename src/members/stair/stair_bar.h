/// The bars that a stair's or a ramp's generator makes, as they are kept and stored: a bar is a polyline
/// in the section plane (x along the cut, y up, millimetres), a group one bar mark of one cut with the
/// number of real bars it stands for, and a list owns its groups.
#pragma once

#include "base/array.h"
#include "geometry/point_list.h"

#include <QString>

#include <memory>
#include <vector>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

/// An end length that the bar's polyline gives.
inline constexpr int kLengthFromPolyline = -999;

struct StairBar {
    static constexpr int kVersion = 1;

    /// The bar polyline; stored only with `keepPoints`.
    PointList points;
    /// The kind of the piece, which the end-length rules and the drawing read.
    int barKind = 0;
    /// Non-zero: the polyline is stored with the bar, and `CopyFrom` takes it.
    int keepPoints = 0;
    /// "사용여부".
    int inUse = 1;
    /// "L1" and "R1": the two end lengths, or `kLengthFromPolyline`.
    int lengthL1 = kLengthFromPolyline;
    int lengthR1 = kLengthFromPolyline;
    /// Not stored: the count that the bar detail list writes.
    int detailCount = 0;
    /// Not stored: 0 no anchor mark in the bar detail list, -1 one at the start, any other at the end.
    int detailAnchor = 0;

    void Write(UcTypedBuffer& out) const;
    /// Leaves a failure in the reader.
    bool Read(TypedReader& in);
    /// The stored ints, and the points only when the source keeps them.
    void CopyFrom(const StairBar& source);
    /// The stored ints only: what the user set on a bar that the generator makes again.
    void CopyUserData(const StairBar& source);
};

struct StairBarGroup {
    static constexpr int kVersion = 1;

    StairBarGroup() = default;
    StairBarGroup(int position, int count, int isTypical)
        : positions{position}, barCount(count), typical(isTypical)
    {
    }

    /// The pieces that one cut produced.
    UcArrayTemplate<StairBar> bars;
    /// Section positions across the width, from the side of the flight or landing.
    UcArrayTemplate<int> positions{0};
    /// The real bars the group stands for.
    int barCount = 1;
    /// 1: cut at one typical section for all `barCount` bars; 0: the bar at one position.
    int typical = 0;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
    /// Every bar with its points, whatever it keeps, then the positions and counts.
    void CopyFrom(const StairBarGroup& source) { *this = source; }
};

/// Owns its groups; a copy has groups of its own.
class StairBarGroupList {
public:
    StairBarGroupList() = default;
    StairBarGroupList(const StairBarGroupList& other);
    StairBarGroupList& operator=(const StairBarGroupList& other);
    StairBarGroupList(StairBarGroupList&&) noexcept = default;
    StairBarGroupList& operator=(StairBarGroupList&&) noexcept = default;
    ~StairBarGroupList() = default;

    int GetCount() const { return static_cast<int>(groups_.size()); }
    bool IsEmpty() const { return groups_.empty(); }
    /// A bad index throws `UcException`.
    StairBarGroup& operator[](int index);
    const StairBarGroup& operator[](int index) const;
    StairBarGroup& Add(StairBarGroup group);
    void RemoveAll() { groups_.clear(); }

    auto begin() const { return groups_.begin(); }
    auto end() const { return groups_.end(); }

private:
    std::size_t Checked(int index) const;

    std::vector<std::unique_ptr<StairBarGroup>> groups_;
};

/// The number of groups, then each group.
void WriteStairBarGroups(const StairBarGroupList& list, UcTypedBuffer& out);
/// Appends the groups that read whole; a damaged group and what follows it are left out.
bool ReadStairBarGroups(StairBarGroupList& list, TypedReader& in);

/// Where the tag of a bar item says its layer.
enum class BarLocation : int {
    /// Top and bottom together, in the ramp's drawing: "(T&B)".
    TopAndBottom = -2,
    /// No suffix.
    None = -1,
    Bottom = 0,
    Top = 1,
};

/// One bar item to draw with its tag.
struct StairBarSpec {
    static constexpr int kStairOrderLength = 8000;

    /// `MemberKind` of the item; it also picks the steel grade of the bar size.
    int memberKind = 8;
    int diameter = 0;
    int spacing = 0;
    int orderLength = kStairOrderLength;
    /// The bars written in the tag.
    int count = 0;
    /// 2 for a bar that stands for the top and the bottom together.
    int multiplier = 1;
    /// The third int of the tag's preset head record.
    int tagOption1 = 0;
    int tagOption2 = 0;
    /// Anchor lengths at the bar's start and end; above 0 draws the anchor.
    int anchorStart = 0;
    int anchorEnd = 0;
    BarLocation location = BarLocation::Bottom;
    /// The mark of the member whose bars these are, which the location follows in the tag's name; empty
    /// for a bar that names no member.
    QString memberMark;
    /// Where a long bar is split into stock pieces.
    UcArrayTemplate<double> splitPoints;
};

/// "(T)", "(B)", "(T&B)" or nothing.
QString GetBarLocationSuffix(BarLocation location);

} // namespace kestrane
