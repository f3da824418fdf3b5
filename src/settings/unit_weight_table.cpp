/*
 * Keeps diameters and weights in two parallel arrays where an equal index means the same bar, so
 * both must change together.
 */
#include "settings/unit_weight_table.h"

#include "records/typed_reader.h"

namespace kestrane {

std::optional<double> UnitWeightTable::FindWeight(int diameter) const
{
    const auto index = diameters_.Find(diameter);
    return index ? std::optional(weights_[*index]) : std::nullopt;
}

void UnitWeightTable::SetWeight(int diameter, double weight)
{
    diameters_.AddUnique(diameter);
    weights_.SetAtGrow(diameters_.IndexOf(diameter), weight);
}

void UnitWeightTable::Write(UcTypedBuffer& out) const
{
    out.WriteIntArray(diameters_, ArrayForm::OneItem);
    out.WriteDoubleArray(weights_, ArrayForm::OneItem);
}

bool UnitWeightTable::Read(TypedReader& in)
{
    diameters_ = in.ReadIntArray(ArrayForm::OneItem);
    weights_ = in.ReadDoubleArray(ArrayForm::OneItem);
    if (diameters_.GetCount() != weights_.GetCount()) {
        // Unequal counts would break the pairing, so both arrays are emptied before the reader is
        // marked as failed.
        Reset();
        in.Fail();
    }
    return in.IsOk();
}

} // namespace kestrane
