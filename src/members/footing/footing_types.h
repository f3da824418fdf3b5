/// The schedule types that footings and pits name by their mark, in the current building.
#pragma once

#include "base/member_kind.h"

#include <QStringView>

namespace kestrane {

struct MbFootType;
struct MbPitType;

/// Among the isolated or the strip footings; null without a building or a type of the mark.
const MbFootType* FindCurrentFootingType(MemberKind kind, QStringView mark);
const MbPitType* FindCurrentPitType(QStringView mark);

} // namespace kestrane
