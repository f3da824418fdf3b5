/// What the quantity summation takes of a site's drawings: the work states of a filter kind, the period of
/// a date kind, the classification records and the construction stage.
#pragma once

#include "base/time_text.h"

#include <QString>

#include <array>
#include <vector>

namespace kestrane {

struct DwgItem;

/// Which dates the period applies to.
enum class SumDateKind : int { Requested = 0, DeliveredOnly = 1, Delivery = 2 };

struct SumPeriod {
    /// 0 to 6, as `GetWorkStateFilterName` names them.
    int stateFilter = 0;
    int dateKind = 0;
    bool periodOn = false;
    UnixTime first = 0;
    UnixTime last = 0;
};

/// The stage filter's modes; any mode that is neither none, lower nor a range takes the upper floors.
enum class SumStageMode : int { None = 0, Lower = 1, Upper = 2, Range = 3 };

struct SumStage {
    int mode = 0;
    int from = 0;
    int to = 0;
};

/// CLASS_1 to CLASS_4 of a drawing; a level whose position is '0' (or empty) matches any value.
struct ClassFilter {
    std::array<QString, 4> classes;

    static ClassFilter Of(const DwgItem& item);
    /// Also false for a drawing of another site, unless `siteId` is 0.
    bool Matches(int siteId, const DwgItem& item) const;
    bool operator==(const ClassFilter&) const = default;
};

/// The states that the filter kind selects from the site's list in memory; the member view takes the
/// delivered drawings from the server instead of from that list.
std::vector<int> SelectedStates(int stateFilter, bool withDelivered);
/// Whether the filter kind takes the delivered drawings.
bool SelectsDelivered(int stateFilter);

/// The floor of a drawing's CLASS_5: the code character 0x30 + floor, or a number written out.
int DrawingFloor(const DwgItem& item);

/// The date that the period of a date kind looks at.
UnixTime PeriodDate(const DwgItem& item, int dateKind);
/// True with the period off; else the day of the date kind lies between the first and the last day, and
/// date kind 1 takes delivered drawings only.
bool PassesPeriod(const SumPeriod& period, const DwgItem& item);

/// Whether a floor of a building's floor sequence passes the stage; a floor outside the sequence passes.
bool PassesStage(const SumStage& stage, const std::vector<int>& floors, int floor);

/// " 작업완료 이상 : 2013.12.15~2013.12.31", or "전체기간" with the period off.
QString FormatPeriodText(const SumPeriod& period);

} // namespace kestrane
