/*
 * Translates between the splice code stored with a column, the digit shown for it in a choice
 * list, and the kind of joint at either end of a bar. GetDigit and FromDigit are the two
 * directions, but not exact inverses: several codes share digit 1, so FromDigit needs the floor
 * kind to pick one. ForFloorKind swaps a coupler for the floor's plain one. The functions keep no
 * state.
 */
#include "members/column/column_bar_link.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kDigitNone = 0;
constexpr int kDigitCoupler = 1;
constexpr int kDigitLapThenCoupler = 2;
constexpr int kDigitCouplerThenLap = 3;
constexpr int kDigitWeld = 4;

} // namespace

QString GetColumnFloorKindName(int kind)
{
    switch (static_cast<ColumnFloorKind>(kind)) {
    case ColumnFloorKind::Ordinary:
        return QStringLiteral("일반층");
    case ColumnFloorKind::Top:
        return QStringLiteral("최상층");
    case ColumnFloorKind::Dowel:
        return QStringLiteral("DOWEL");
    case ColumnFloorKind::DowelAndTop:
        return QStringLiteral("DOWEL+최상층");
    case ColumnFloorKind::DowelAndMiddle:
        return QStringLiteral("DOWEL+중층");
    }
    return {};
}

QStringList GetSpliceChoices(int floorKind)
{
    QStringList choices = {QStringLiteral("0=No"), QStringLiteral("1=Yes")};
    if (floorKind == static_cast<int>(ColumnFloorKind::Ordinary))
        choices << QStringLiteral("2=이음->커플러") << QStringLiteral("3=커플러->이음");
    choices << QStringLiteral("4=압접");
    return choices;
}

bool IsTopFloorKind(int kind)
{
    return kind == static_cast<int>(ColumnFloorKind::Top) ||
           kind == static_cast<int>(ColumnFloorKind::DowelAndTop);
}

// DowelAndTop is left out because IsTopFloorKind claims it, so the two tests never both hold and
// such a floor gets the top storey's coupler.
bool IsDowelFloorKind(int kind)
{
    return kind == static_cast<int>(ColumnFloorKind::Dowel) ||
           kind == static_cast<int>(ColumnFloorKind::DowelAndMiddle);
}

namespace SpliceCode {

int GetLowerKind(int code)
{
    // The lap test comes first, as 92 / 10 would give 9 instead of 0. Code 39 gives 3, and code 2
    // gives 0.
    if (code >= kLapBelow)
        return 0;
    return code == kWelded ? kWelded : code / 10;
}

int GetUpperKind(int code)
{
    if (code == kWelded)
        return kWelded;
    const int units = code % 10;
    return units == kLapDigit ? 0 : units;
}

int GetDigit(int code)
{
    if (code == kLapped)
        return kDigitNone;
    if (code == kWelded)
        return kDigitWeld;
    // A lapped bottom decides before the units digit is read: 92 gives 2, 39 gives 3, and 32, 42,
    // 10 and 2 give 1.
    if (code >= kLapBelow)
        return kDigitLapThenCoupler;
    if (code % 10 == kLapDigit)
        return kDigitCouplerThenLap;
    return kDigitCoupler;
}

int ForFloorKind(int code, int floorKind)
{
    if (code == kLapped || code == kWelded)
        return code;
    if (IsTopFloorKind(floorKind))
        return kTopStoreyCoupler;
    if (IsDowelFloorKind(floorKind))
        return kDowelCoupler;
    return kCoupler;
}

int FromDigit(int digit, int floorKind)
{
    if (digit == kDigitNone)
        return kLapped;
    if (digit == kDigitWeld)
        return kWelded;
    // Lap and coupler combinations exist on ordinary floors only, so digits 1 to 3 all become 10
    // on a top storey and 2 on dowels.
    if (IsTopFloorKind(floorKind) || IsDowelFloorKind(floorKind))
        return ForFloorKind(kCoupler, floorKind);
    if (digit == kDigitLapThenCoupler)
        return kLapThenCoupler;
    return digit == kDigitCouplerThenLap ? kCouplerThenLap : kCoupler;
}

int WithMixedDiameters(int code)
{
    // 32 becomes 42 and 39 becomes 49. 92, 10 and 2 come back unchanged, since their tens digit is
    // not 3.
    if (code > 0 && code < kLapBelow && code / 10 == kCouplerDigit)
        return kMixedCouplerDigit * 10 + code % 10;
    return code;
}

} // namespace SpliceCode

int GetMaxTopEnd(const ColumnBarLinkArray& links, bool all)
{
    // Ends below -1 do not lower the result: a single hooked bar ending at -80 still yields -1.
    int highest = -1;
    for (const ColumnBarLink& link : links) {
        const BarLinkKind kind = link.GetKind();
        if (all || kind == BarLinkKind::Straight || kind == BarLinkKind::Cranked)
            highest = std::max(highest, link.topEnd);
    }
    return highest;
}

} // namespace kestrane
