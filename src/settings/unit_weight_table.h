/// The weights of a building's bars in kg/m, by diameter.
#pragma once

#include "base/array.h"

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

class UnitWeightTable {
public:
    bool operator==(const UnitWeightTable&) const = default;

    const UcArrayTemplate<int>& GetDiameters() const { return diameters_; }
    std::optional<double> FindWeight(int diameter) const;
    void SetWeight(int diameter, double weight);
    void Reset() { *this = {}; }

    void Write(UcTypedBuffer& out) const;
    /// Fails unless there is a weight for each diameter.
    bool Read(TypedReader& in);

private:
    UcArrayTemplate<int> diameters_;
    UcArrayTemplate<double> weights_;
};

} // namespace kestrane
