/// How the shop drawing of a mat or a flat slab is drawn: options that the mat's rebar object holds and
/// the building keeps in "ShopMFoot" for mats and "ShopFSlab" for flat slabs. Lengths in millimetres.
#pragma once

#include <QString>

namespace kestrane {

inline constexpr QStringView kShopMatSettings = u"ShopMFoot";
inline constexpr QStringView kShopFlatSlabSettings = u"ShopFSlab";

struct FSlabShopOptions {
    /// The archive begins with this and its version after the "v".
    static constexpr QStringView kTag = u"SHOP_INFO";
    static constexpr int kVersion = 2;

    /// Drawing scale denominator.
    int shopScale = 250;
    /// 0 no arrow, 1 a single arrow, 2 arrows.
    int shopArrowMode = 1;
    int shopTagShape = 1;
    int shopLineWidthOn = 1;
    /// In hundredths of a millimetre on the paper: 50 is 0.50.
    int shopLineWidth = 50;
    int shopHook45 = 0;
    int shopLapDim = 0;
    int shopTagMark = 1;
    /// Kept and stored; no drawing reads it.
    int shopSpare = 0;
    /// Variable sections: the least length applied, the longest variable length, and the least ratio in
    /// hundredths (105 is 1.05).
    int minApplyLength = 250;
    int maxVariableLength = 1000;
    int minVariableRatio = 105;

    /// False when the file could not be written.
    bool Write(const QString& path) const;
    /// False when the file is missing, foreign or short; what was read before a short end stays.
    bool Read(const QString& path);

    bool operator==(const FSlabShopOptions&) const = default;
};

} // namespace kestrane
