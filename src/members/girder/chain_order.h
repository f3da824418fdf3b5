/// The place of a girder along a chain, found from the middles of the girders already in it. Millimetres.
#pragma once

#include "members/girder/qo_girder.h"

#include <span>
#include <vector>

namespace kestrane {

/// Where a girder whose middle is `middle` goes among girders with these middles, in their order: before
/// the first pair whose joining segment has the middle within its band, else at the front when the first
/// middle lies within the band from it to the second, else at the end (the size).
std::size_t FindChainPlace(std::span<const UcPoint> middles, const UcPoint& middle);

/// A chain growing one girder at a time, each put where `FindChainPlace` puts it. A girder beyond every
/// pair of the chain along its run, as each one continuing the chain at an end is, finds its place without
/// a look at the pairs: the chain keeps how far its middles reach along the run of its first pair and how
/// far its pairs turn from that run, which bounds every pair's band.
class ChainOrder {
public:
    /// Of the girders already in the chain, which it goes on to hold.
    explicit ChainOrder(QoGirderPtrArray& chain);

    /// At its place: a girder not in the chain yet.
    void Insert(QoGirder* girder);

private:
    std::size_t FindPlace(const UcPoint& middle) const;
    /// Whether every pair's band lies short of the middle, going forward, or beyond it.
    bool IsPastEveryBand(const UcPoint& middle, bool forward) const;
    void Add(std::size_t place, QoGirder* girder, const UcPoint& middle);
    /// The run from the first two middles, and the bounds of the whole chain against it.
    void StartRun();
    void AddPair(const UcPoint& from, const UcPoint& to);
    void Reach(const UcPoint& middle);

    QoGirderPtrArray& chain_;
    std::vector<UcPoint> middles_;
    /// The run of the first pair, a unit direction, from the first middle.
    UcPoint origin_{};
    UcPoint run_{};
    bool hasRun_ = false;
    /// The middles' least and greatest distance along the run, and their box.
    double nearest_ = 0;
    double farthest_ = 0;
    UcPoint low_{};
    UcPoint high_{};
    /// The most any pair's direction, as a unit vector, has differed from the run.
    double turn_ = 0;
};

} // namespace kestrane
