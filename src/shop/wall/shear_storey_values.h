/// The storey that the shear ties of a wall repeat up: its height, the slab or girder depth above, the
/// offsets of the highest and lowest horizontal bars and the tier ratio, from which the number of tiers and
/// their spacing follow; and the filling of a tie set from the wall type's schedule entry. The batch dialog
/// edits these values and keeps its offsets and ratio in the building's cfg folder. Millimetres.
#pragma once

#include <QString>

namespace kestrane {

class VyShopWallSAdd;
struct MbWallType;

inline const QString kShearBatchSettingsName = QStringLiteral("WallSAddBatch");
inline constexpr int kShearBatchSettingsVersion = 3;

/// The tier spacing as a multiple of the horizontal bar spacing; `Auto` takes the schedule's.
enum class ShearTierRatio : int { Auto = 0, OneToOne = 1, TwoToOne = 2, ThreeToOne = 3 };

struct ShearStoreyValues {
    int floor = 1;
    int storeyHeight = 3000;
    /// "슬라브(보춤)": of the floor above.
    int slabDepth = 0;
    /// `kOneSpacing` "S", `kHalfSpacing` "S / 2", else millimetres.
    int topOffset = 0;
    int bottomOffset = 0;
    ShearTierRatio ratio = ShearTierRatio::Auto;
    int horizontalSpacing = 0;
    /// The tier spacing that the last `ComputeTiers` used.
    int keptTierSpacing = 0;

    /// The current building's values of the floor: storey height, girder depth of the floor above, and its
    /// horizontal-bar offsets, which the settings file's offsets and ratio replace when it reads.
    static ShearStoreyValues ForFloor(int floor, const QString& settingsPath);

    bool LoadSettings(const QString& path);
    bool SaveSettings(const QString& path) const;
};

/// The number of tiers over the clear height for a tier spacing (the horizontal spacing when 0), the
/// schedule's horizontal bar count (0 when not counted) and its vertical multiplier; keeps the tier spacing
/// used in `keptTierSpacing`.
int ComputeTiers(ShearStoreyValues& values, int spacing, int count, int multiplier);

/// Fills a tie set from the wall type's entry of the floor; false when there is none or it has no shear
/// reinforcement.
bool FillFromWallType(ShearStoreyValues& values, VyShopWallSAdd& set, const MbWallType* type, int floor);

} // namespace kestrane
