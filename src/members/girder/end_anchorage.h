/// How the bars of a girder end. Lengths are millimetres.
#pragma once

#include "settings/option_values.h"

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

struct RbGirderEndAnchorage {
    GirderEndMode kind = GirderEndMode::StraightAnchorage;
    /// Beyond the face of the support, for the two kinds of anchorage.
    int length = 0;
    /// From the outer end of the girder, for `HookClearance`.
    int clearance = 0;
    /// Negative for the standard hook; the magnitude waits for the next manual entry.
    int hook = 0;

    bool operator==(const RbGirderEndAnchorage&) const = default;

    /// How far the bars reach into a support of that length.
    int GetReach(int supportLength) const
    {
        return kind == GirderEndMode::HookClearance ? supportLength - clearance : length;
    }

    /// For a multiple edit, field by field.
    void MergeEdit(const RbGirderEndAnchorage& other, bool first);
    void ApplyEdit(const RbGirderEndAnchorage& merged);

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

} // namespace kestrane
