/// Which bars each bundle code (family B) stands for. The catalogue's generator draws the bundles
/// from this table too, so it needs nothing else of the library.
#pragma once

#include <array>
#include <string_view>

namespace kestrane {

struct BundlePiece {
    /// 0 where there is no piece.
    int shapeCode = 0;
    /// For each of its lengths the letter of the bundle's length, or '0'. Empty keeps them all.
    std::string_view lengths;
};

enum class BundleAngles { Kept, First45, Second135, OfTrapezoid };

struct BundleRule {
    int bundleCode;
    /// How many of the first piece make one bundle.
    int firstCount;
    std::array<BundlePiece, 3> pieces;
    BundleAngles angles = BundleAngles::Kept;
};

const BundleRule* FindBundleRule(int bundleCode);

} // namespace kestrane
