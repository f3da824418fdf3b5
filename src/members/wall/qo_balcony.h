/// A balcony parapet: a wall of its own kind, named by a mark of the balcony schedule.
#pragma once

#include "members/wall/qo_wall.h"

namespace kestrane {

struct MbBalconyType;

class QoBalcony : public QoWall {
public:
    explicit QoBalcony(bool newId = true);

    std::unique_ptr<QoObject> Clone() const override { return std::make_unique<QoBalcony>(*this); }
    bool CopyMemberData(const QoObject& other) override;
    /// The width against the thickness of its balcony type.
    MemberCheck CheckMemberDB(MemberCheckMode mode) const override;

    /// The balcony type whose mark is its name exactly and whose floors hold its floor.
    const MbBalconyType* FindBalconyType() const;
};

} // namespace kestrane
