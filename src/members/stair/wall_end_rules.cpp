/*
 * Looks up and stores lengths by bar diameter, and works out how far a bar reaches into a wall.
 */
#include "members/stair/wall_end_rules.h"

#include <cstdlib>

namespace kestrane {

int DiameterLengths::Get(int diameter) const
{
    // The list is flat, a diameter followed by its length, hence the step of two.
    for (int i = 0; i + 1 < pairs.GetCount(); i += 2) {
        if (pairs[i] == diameter)
            return pairs[i + 1];
    }
    return absent_;
}

void DiameterLengths::Set(int diameter, int length)
{
    for (int i = 0; i + 1 < pairs.GetCount(); i += 2) {
        if (pairs[i] == diameter) {
            pairs[i + 1] = length;
            return;
        }
    }
    pairs.Add(diameter);
    pairs.Add(length);
}

int WallEndRules::GetEmbedment(bool hasWall, int storedThickness, int clearance) const
{
    if (!hasWall || clearance == 0)
        return 0;
    if (clearance < 0)
        return std::abs(clearance);
    // With a thickness of 200, a clearance of 50 gives 150; a clearance of -80 gave 80 above,
    // whatever the thickness.
    return GetThickness(storedThickness) - clearance;
}

} // namespace kestrane
