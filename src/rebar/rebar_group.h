/// The bars of one multi-bar tag, with the arcs of the path on which they lie. Distances are
/// millimetres along that path.
#pragma once

#include "rebar/leg_order.h"
#include "rebar/rebar_array.h"

namespace kestrane {

class UcShopRebarDB;
struct UcShopRebar;

struct ArcSpan {
    double start = 0;
    double end = 0;
    /// Has the sign of the bulge.
    double radius = 0;
};

/// What a group needs to know of one piece of a bar run.
struct GroupPiece {
    /// The first bend at one end; the angle is in radians.
    struct Bend {
        double length = 0;
        double angle = 0;
    };

    /// With its shape and segments up to date.
    UcRebar bar;
    double start = 0;
    double end = 0;
    /// Of the straight part.
    double length = 0;
    double startLevel = 0;
    std::optional<Bend> startBend;
    std::optional<Bend> endBend;
};

enum class GroupTextForm : int { Full = 0, Short = 2 };

struct UcRebarGroup {
    /// As the multiplier: each bar has the count with which it was drawn.
    static constexpr int kCountsFromBars = -3;

    /// Equal bars that follow each other.
    struct Run {
        UcRebar* bar;
        int length = 1;
    };

    UcRebarArray bars;
    /// A count that all bars share.
    int count = 1;
    int multiplier = 1;
    UcArrayTemplate<ArcSpan> arcSpans;
    /// Widens the tests of whether a piece reaches into an arc.
    int tolerance = 1;
    /// Curved L-bars take the shapes that tell the side of the arc rather than that of the bend.
    bool altArcCodes = false;

    // None of these changes a group whose counts come from its bars.
    void SetGroupCount(int newCount);
    void AddGroupCount(int change);
    void SetGroupMultiplier(int newMultiplier);
    void AddGroupMultiplier(int change);
    /// Adds `extra` to the count of every bar, none going below 0.
    void AddToCounts(int extra);
    /// Moves a count that two or more bars all share to the group.
    bool FactorCommonCount();

    /// Unless the counts come from the bars, every bar is a run of its own.
    std::vector<Run> CollectRuns();
    /// "3-HD13@200-(1500+900)x2". The bars keep `lengthMode`. By default the full form has the member name.
    QString GetGroupText(GroupTextForm form, BarLengthMode lengthMode,
                         std::optional<bool> withMemberName = std::nullopt);

    void AddArcSpan(double start, double end, double radius) { arcSpans.Add({start, end, radius}); }
    /// `offset` is where the run starts on the path.
    void AddArcSpansFromPath(PointSpan points, BulgeSpan bulges, double offset);
    /// Gives `bar` the curved shape that `piece`, moved by `offset`, takes on `span`.
    void ApplyArcShape(UcRebar& bar, const GroupPiece& piece, double offset, const ArcSpan& span) const;
    /// The bar of a piece, curved by the group's arcs and fitted to the catalogue.
    UcRebar MakeBar(double offset, const GroupPiece& piece, LegOrder order) const;
    /// Starts the group anew from the pieces, or from those that start at `level`. Returns the number of
    /// bars.
    int BuildFromPieces(double offset, std::span<const GroupPiece> pieces,
                        std::optional<double> level = std::nullopt);
    /// With `merge`, a piece with the dimensions of the last bar is counted to it. Returns the number of
    /// bars.
    int AddFromPieces(std::span<const GroupPiece> pieces, bool merge, LegOrder order);
    // The same from the pieces of a run. One without segments counts with the shape of its length and bends.
    int BuildFromShopList(double offset, const UcShopRebarDB& list,
                          std::optional<double> level = std::nullopt);
    int AddFromShopList(const UcShopRebarDB& list, bool merge, LegOrder order);
    int AddFromShopArray(std::span<UcShopRebar* const> shopPieces, bool merge, LegOrder order);
};

} // namespace kestrane
