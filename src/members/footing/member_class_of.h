/// The copies that only a member's own class can make, for the families of footing members that share a
/// base below the class of each kind.
#pragma once

#include "model/qo_object.h"

#include <concepts>

namespace kestrane {

template <class Self, std::derived_from<QoObject> Base>
class MemberClassOf : public Base {
public:
    using Base::Base;

    std::unique_ptr<QoObject> Clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

    bool CopyMemberData(const QoObject& other) override
    {
        const auto* same = dynamic_cast<const Self*>(&other);
        if (same && same != this)
            static_cast<Self&>(*this) = *same;
        return same != nullptr;
    }
};

} // namespace kestrane
