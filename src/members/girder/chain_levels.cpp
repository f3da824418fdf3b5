/*
 * Gathers the levels of several girder chains into one pair, and sets an edited pair back on a
 * chain.
 */
#include "members/girder/chain_levels.h"

#include "model/qo_object.h"

namespace kestrane {

void ChainLevels::CopyLevels(const QoObject& first, const QoObject& last, bool firstChain)
{
    if (firstChain) {
        start = first.GetTopLevel();
        end = last.GetBottomLevel();
        return;
    }
    // A value once mixed equals no real level, so later chains leave it mixed.
    if (start != first.GetTopLevel())
        start = kMixedValue;
    if (end != last.GetBottomLevel())
        end = kMixedValue;
}

void ChainLevels::ApplyLevels(QoObject& first, QoObject& last) const
{
    if (start != kMixedValue)
        first.SetTopLevel(start);
    if (end != kMixedValue)
        last.SetBottomLevel(end);
}

} // namespace kestrane
