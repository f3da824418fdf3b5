#include "core/dialog_lists.h"

#include "base/number_parse.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "rebar/steel_grade.h"
#include "settings/std_settings_db.h"

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr double kWireCodeScale = 100;
constexpr double kWireRounding = 0.05;

const StdSettingsDB* CurrentSettings()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? &building->settings : nullptr;
}

/// A wire's number times 100, moved away from zero and cut: "5.5" is 550.
int ParseWireCode(const QString& text)
{
    const double value = ParseDouble(text) * kWireCodeScale;
    return static_cast<int>(value + std::copysign(kWireRounding, value));
}

QStringList Mark(QStringList entries, const UcArrayTemplate<int>& used, const std::function<int(const QString&)>& valueOf,
                 const std::function<bool(int)>& neverMarked = {})
{
    for (QString& entry : entries) {
        const int value = valueOf(entry);
        if ((!neverMarked || !neverMarked(value)) && !used.Contains(value))
            entry += kUnusedMark;
    }
    return entries;
}

bool MarksNothing(const StdSettingsDB* settings, MemberKind kind)
{
    return !settings || kind == MemberKind::None;
}

} // namespace

QStringList MarkFckList(QStringList entries, const StdSettingsDB* settings, MemberKind kind)
{
    if (MarksNothing(settings, kind))
        return entries;
    UcArrayTemplate<int> used = settings->fckTable.CollectFckValues(kind);
    used.AddUnique(settings->fckTable.defaultFck);
    return Mark(std::move(entries), used, [](const QString& text) { return ParseInt(text); });
}

QStringList MarkSteelGradeList(QStringList entries, const StdSettingsDB* settings, MemberKind kind)
{
    if (MarksNothing(settings, kind))
        return entries;
    const UcArrayTemplate<int> used = settings->steelTable.CollectGradesAndDiameters(kind).grades;
    return Mark(std::move(entries), used, [](const QString& text) { return ParseSteelGrade(text); },
                [](int grade) { return grade <= 0; });
}

QStringList MarkBarSizeList(QStringList entries, const StdSettingsDB* settings, MemberKind kind, bool wires)
{
    if (MarksNothing(settings, kind))
        return entries;
    const UcArrayTemplate<int> used = settings->steelTable.CollectGradesAndDiameters(kind).diameters;
    if (wires)
        return Mark(std::move(entries), used, ParseWireCode);
    return Mark(std::move(entries), used, [](const QString& text) { return ParseInt(text); });
}

QStringList GetFckList(MemberKind kind)
{
    QStringList entries;
    for (const int fck : UcBarLapDB::GetFckValues())
        entries << QString::number(fck);
    return MarkFckList(std::move(entries), CurrentSettings(), kind);
}

QStringList GetSteelGradeList(MemberKind kind, bool withAuto, bool withWire)
{
    return MarkSteelGradeList(FillSteelGradeList(withAuto, withWire), CurrentSettings(), kind);
}

QStringList GetBarSizeList(MemberKind kind, bool wires)
{
    QStringList entries;
    if (wires) {
        for (const WireSize& wire : UcBarLapDB::GetWireSizes())
            entries << wire.name.toString();
    } else {
        for (const int diameter : GetBarTable().GetDiameters())
            entries << QString::number(diameter);
    }
    return MarkBarSizeList(std::move(entries), CurrentSettings(), kind, wires);
}

} // namespace kestrane
