/// Where something meets a wall along its length: a crossing wall, a joint between two walls of a chain, a
/// door or a window, with the bars added there. Stations and levels are millimetres.
#pragma once

#include "members/wall/wall_bar_zone.h"
#include "model/member_id.h"

namespace kestrane {

enum class WallJunctionType : int {
    CrossingWall = 0,
    MemberJoint = 1,
    /// An opening from the wall bottom.
    Door = 2,
    /// An opening above a sill.
    Window = 3,
};

/// The extra bars of a window: three bar sizes and fourteen lengths and counts.
struct WallJunctionBars {
    static constexpr int kValueCount = 14;
    static constexpr int kStoredItems = 21;
    static constexpr UcBarSize kDefaultBar{kGradeSD400, 16};
    /// Values 6 to 11 (from 1): the switches that `InsertJunction` sets.
    static constexpr int kFirstSwitch = 5;
    static constexpr int kLastSwitch = 10;

    /// The bars by their places.
    enum Bar : int { kHorzBar, kVertBar, kDiagBar };
    /// The values by their places: the anchorages, the fixed lengths (0 from the anchorage), the switches
    /// of the sides and the corners, and the counts.
    enum Value : int {
        kHorzAnchorage,
        kVertAnchorage,
        kDiagAnchorage,
        kXLength,
        kYLength,
        kTop,
        kBottom,
        kLeft,
        kRight,
        kUpperDiagonals,
        kLowerDiagonals,
        kHorzCount,
        kVertCount,
        kDiagCount,
    };
    /// What a value holds in an edit record of several openings that differ in it: -1, or 0 for a count.
    /// A bar that differs has the diameter 0.
    static constexpr int GetMixedMarker(int value) { return value >= kHorzCount ? 0 : -1; }

    std::array<UcBarSize, 3> bars{kDefaultBar, kDefaultBar, kDefaultBar};
    std::array<int, kValueCount> values{700, 300, 300, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2};

    bool operator==(const WallJunctionBars&) const = default;

    int& operator[](Value value) { return values[static_cast<std::size_t>(value)]; }
    int operator[](Value value) const { return values[static_cast<std::size_t>(value)]; }
    /// Folds another selected opening's bars into this edit record, marking what differs.
    void MergeForEdit(const WallJunctionBars& other);
    /// Takes every bar and value of the edit record that is not marked as differing.
    void ApplyEdit(const WallJunctionBars& edited);
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

struct WallJunction {
    static constexpr int kVersion = 2;
    /// The first version that stores the crossing wall.
    static constexpr int kVersionWithCrossWall = 2;
    static constexpr int kStoredItems = 20;

    /// The range along face 1.
    int start = 0;
    int end = 0;
    /// The range along face 0.
    int start0 = 0;
    int end0 = 0;
    WallJunctionType type = WallJunctionType::CrossingWall;
    /// Of an opening: its bottom above the wall bottom (0 for a door) and its top.
    int junctionParam1 = 0;
    int junctionParam2 = 0;
    int allowBefore = 0;
    int allowAfter = 0;
    WallBarGroup group;
    /// Only a window stores them.
    WallJunctionBars bars;
    MemberId crossWallId;

    bool operator==(const WallJunction&) const = default;

    bool IsOpening() const { return type == WallJunctionType::Door || type == WallJunctionType::Window; }
    /// `which` -1: within 10 beyond the range between the middles of the two faces' starts and ends; 0:
    /// within face 0's range; any other: within face 1's. The range's ends count.
    bool Contains(double x, int which) const;

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

using WallJunctionArray = UcArrayTemplate<WallJunction>;

} // namespace kestrane
