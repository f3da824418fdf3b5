#include "members/wall/wall_bar_names.h"

#include "members/wall/wall_bar_zone.h"

#include <array>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

struct KindNames {
    WallBarKind kind;
    /// Of the added category, and of a layer; an empty one falls back to `plain`.
    QString added;
    QString layered;
    QString plain;
};

const std::array<KindNames, 8>& GetKindNames()
{
    static const std::array<KindNames, 8> names{{
        {WallBarKind::Vertical, u"수직 보강근"_s, u"수직근 %1단"_s, u"일반 수직근"_s},
        {WallBarKind::Opening, {}, {}, u"오픈 수직근"_s},
        {WallBarKind::Crossing, {}, {}, u"교차 보강근"_s},
        {WallBarKind::EndBar, {}, {}, u"단부 보강근"_s},
        {WallBarKind::Horizontal, u"수평 보강근"_s, u"수평근 %1단"_s, u"일반 수평근"_s},
        {WallBarKind::Dowel, {}, {}, u"Dowel 보강근"_s},
        {WallBarKind::Counted, {}, {}, u"개수 보강근"_s},
        {WallBarKind::WidthFixing, {}, {}, u"폭고정근"_s},
    }};
    return names;
}

/// Horizontal slots from this one on hold added bars.
constexpr int kFirstAddedSlot = 2;
constexpr int kLastSlot = 4;

} // namespace

QString GetWallBarKindName(int kindDigit, bool added, int layer)
{
    for (const KindNames& names : GetKindNames()) {
        if (static_cast<int>(names.kind) != kindDigit)
            continue;
        if (added && !names.added.isEmpty())
            return names.added;
        if (layer != 0 && !names.layered.isEmpty())
            return names.layered.arg(layer);
        return names.plain;
    }
    return u"벽체근"_s;
}

QString GetHorzSlotName(int slot)
{
    if (slot < 0 || slot > kLastSlot)
        return {};
    return slot < kFirstAddedSlot ? u"일반 수평근"_s : u"수평 보강근"_s;
}

QString WallBarZone::GetKindName() const
{
    return GetWallBarKindName(GetKindDigit(), IsAdded(), layer);
}

} // namespace kestrane
