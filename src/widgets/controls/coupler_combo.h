/// The picture list of the five ways in which a bar ends at a coupler.
#pragma once

#include "widgets/controls/picture_combos.h"

namespace kestrane {

/// The end of the bar that the pictures show.
enum class CouplerEnd { Start = -1, End = 1 };

/// The item's index is the coupler kind: 0 plain end, 1 sleeve, 2 thread, 3 threaded coupler, 4 reducer.
class CCouplerCombo : public KtBitmapCombo {
    Q_OBJECT

public:
    static constexpr int kKindCount = 5;

    using KtBitmapCombo::KtBitmapCombo;

    void Fill(CouplerEnd end);
    /// Lists and selects only this kind.
    void ShowSingle(CouplerEnd end, int kind);

    bool fullSize = true; ///< Otherwise the pictures are cut down to the bar's tip.
};

} // namespace kestrane
