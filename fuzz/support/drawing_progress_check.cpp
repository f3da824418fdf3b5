/*
 * Passes each share that a read or write tells to Tell, which holds it against the last one and
 * aborts on a breach. The callback keeps this object's address and the counts are not reset, so
 * use one check per run and let it outlive the callback.
 */
#include "support/drawing_progress_check.h"

#include <cstdio>
#include <cstdlib>

namespace kestrane::fuzz {
namespace {

/// More than the reader and writer tell for any size of drawing.
constexpr int kMostShares = 500;

[[noreturn]] void Fail(const char* what, double share)
{
    std::fprintf(stderr, "drawing progress: %s (%.17g)\n", what, share);
    std::abort();
}

} // namespace

drafter::DrawingProgress DrawingProgressCheck::Progress()
{
    return [this](double share) { Tell(share); };
}

void DrawingProgressCheck::Tell(double share)
{
    // Negated so that NaN, which fails both comparisons, is refused too.
    if (!(share >= 0 && share <= 1))
        Fail("share out of range", share);
    if (share < last_)
        Fail("share fell", share);
    if (++told_ > kMostShares)
        Fail("told too often", share);
    last_ = share;
}

void DrawingProgressCheck::CheckFinished() const
{
    if (last_ != 1)
        Fail("did not end at the whole", last_);
}

} // namespace kestrane::fuzz
