/*
 * Decides which drawings a summation counts, by independent tests on work state, period,
 * classification and construction stage. The state filter is one table, read both for the states
 * to look up in memory and for whether delivered drawings belong to it. The tests keep no state
 * and a caller can combine them in any order. Several of them let a drawing pass when they lack
 * the data to judge it.
 */
#include "barlist/summation_filters.h"

#include "base/date_text.h"
#include "base/floor_code.h"
#include "server/dwg_item.h"
#include "server/work_state.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// The floor that marks the first upper floor, and the one that stands for it where a building has none.
constexpr int kFirstUpperFloor = 1;
constexpr int kSpareUpperMarker = 990;

// Delivered is kept apart from the other states because a caller may fetch those drawings
// elsewhere; SelectedStates adds it on request.
struct StateSelection {
    std::vector<int> fromMemory;
    bool delivered = false;
};

// Kind 6 takes delivered drawings alone, so its list is empty but its flag is set; an unknown kind
// selects nothing at all.
StateSelection SelectionOf(int stateFilter)
{
    switch (stateFilter) {
    case 0:
        return {{3, 5, 6, 7}, true};
    case 1:
        return {{6, 7}, true};
    case 2:
        return {{7}, true};
    case 3:
        return {{3}, false};
    case 4:
        return {{6}, false};
    case 5:
        return {{7}, false};
    case 6:
        return {{}, true};
    default:
        return {};
    }
}

// Only the last character decides: "A0" is open just like "0", while "01" must match exactly.
bool IsOpenLevel(const QString& value)
{
    return value.isEmpty() || value.back() == u'0';
}

// The day in local time, so that period limits compare as whole days.
QDate DayOf(UnixTime time)
{
    return QDateTime::fromSecsSinceEpoch(time).date();
}

bool IsSpecialFloor(int floor)
{
    return floor == kPitFloor || floor == kFoundationFloor;
}

// Walks the sequence in its own order, not by number. With floors -2, -1, 1, 2, 3 and a range from
// -1 to 2, floor 1 passes and 3 does not. The end is tested after the floor, so both limits are
// included.
bool PassesRange(const SumStage& stage, const std::vector<int>& floors, int floor)
{
    const auto occurs = [&](int f) { return std::ranges::find(floors, f) != floors.end(); };
    if (!occurs(floor) || !occurs(stage.from) || !occurs(stage.to))
        return true;
    bool inRange = false;
    for (const int f : floors) {
        if (f == stage.from)
            inRange = true;
        if (inRange && f == floor)
            return true;
        if (inRange && f == stage.to)
            inRange = false;
    }
    return false;
}

} // namespace

ClassFilter ClassFilter::Of(const DwgItem& item)
{
    ClassFilter filter;
    std::copy_n(item.classes.begin(), filter.classes.size(), filter.classes.begin());
    return filter;
}

bool ClassFilter::Matches(int siteId, const DwgItem& item) const
{
    if (siteId != 0 && item.siteId != siteId)
        return false;
    for (std::size_t level = 0; level < classes.size(); ++level)
        if (!IsOpenLevel(classes[level]) && classes[level] != item.classes[level])
            return false;
    return true;
}

std::vector<int> SelectedStates(int stateFilter, bool withDelivered)
{
    StateSelection selection = SelectionOf(stateFilter);
    // Kind 1 gives 6, 7 and the delivered state; kind 4 gives just 6 even when delivered drawings
    // are asked for.
    if (withDelivered && selection.delivered)
        selection.fromMemory.push_back(static_cast<int>(WorkState::Delivered));
    return selection.fromMemory;
}

bool SelectsDelivered(int stateFilter)
{
    return SelectionOf(stateFilter).delivered;
}

int DrawingFloor(const DwgItem& item)
{
    // A single character counts on from '0', so ':' right after '9' means floor 10. Longer codes
    // such as "-1" are read as numbers, and unreadable ones become 0.
    const QString& code = item.classes[kDrawingClassColumns - 1];
    if (code.size() == 1)
        return code.front().unicode() - u'0';
    return code.toInt();
}

UnixTime PeriodDate(const DwgItem& item, int dateKind)
{
    return dateKind == static_cast<int>(SumDateKind::Requested) ? item.orderTime : item.deliveryTime;
}

bool PassesPeriod(const SumPeriod& period, const DwgItem& item)
{
    if (!period.periodOn)
        return true;
    if (period.dateKind == static_cast<int>(SumDateKind::DeliveredOnly) &&
        item.state != static_cast<int>(WorkState::Delivered))
        return false;
    const QDate day = DayOf(PeriodDate(item, period.dateKind));
    return day >= DayOf(period.first) && day <= DayOf(period.last);
}

bool PassesStage(const SumStage& stage, const std::vector<int>& floors, int floor)
{
    if (stage.mode == static_cast<int>(SumStageMode::None))
        return true;
    if (stage.mode == static_cast<int>(SumStageMode::Range))
        return PassesRange(stage, floors, floor);
    const auto at = std::ranges::find(floors, floor);
    if (at == floors.end())
        return true;
    // Floors are split by their position relative to the marker: in -2, -1, 1, 2 the lower part is
    // -2 and -1, and the marker itself is upper.
    auto marker = std::ranges::find(floors, kFirstUpperFloor);
    if (marker == floors.end())
        marker = std::ranges::find(floors, kSpareUpperMarker);
    const bool lower = stage.mode == static_cast<int>(SumStageMode::Lower);
    if (marker != floors.end())
        return lower ? at < marker : at >= marker;
    // Without a marker the sign decides, except that pit and foundation always count as lower.
    return lower ? floor < 0 || IsSpecialFloor(floor) : floor > 0 && !IsSpecialFloor(floor);
}

QString FormatPeriodText(const SumPeriod& period)
{
    const QString span =
        period.periodOn ? u"%1~%2"_s.arg(FormatDate(period.first), FormatDate(period.last)) : u"전체기간"_s;
    return u" %1 : %2"_s.arg(GetWorkStateFilterName(period.stateFilter), span);
}

} // namespace kestrane
