/*
 * Stored settings and computed ones live in two tables, both keyed by the upper-case name. The
 * constructor fills the stored table, and from then on Set only replaces values in it, so a
 * variable keeps the type it starts with. Get looks in the stored table first and turns to a
 * computation only when the name is not there.
 */
#include "host/editor/system_variables.h"

#include <algorithm>
#include <array>

namespace drafter {
namespace {

struct IntegerVariable {
    QStringView name;
    int initial;
    int lowest;
    int highest;
};

constexpr auto kIntegerVariables = std::to_array<IntegerVariable>({
    {u"OSMODE", 37, 0, 32767},
    {u"ORTHOMODE", 0, 0, 1},
    {u"PICKSTYLE", 1, 0, 3},
    {u"PICKBOX", 5, 0, 50},
    {u"CURSORSIZE", 5, 1, 100},
    {u"DBLCLKEDIT", 1, 0, 1},
    {u"SHORTCUTMENU", 11, 0, 31},
    {u"MIRRTEXT", 0, 0, 1},
    {u"FILLMODE", 1, 0, 1},
    {u"DYNMODE", 0, -3, 3},
    {u"QPMODE", 0, -2, 2},
    {u"SELECTIONCYCLING", 0, -2, 2},
    {u"LOCKUI", 0, -15, 15},
    {u"LAYLOCKFADECTL", 0, -90, 90},
});

constexpr double kInitialTextSize = 250.0;

bool IsInRange(const QString& name, const VariableValue& value)
{
    // A name without a row, such as LASTPOINT, has no limits. A row promises an int: std::get
    // throws on any other type, so the caller compares the types first.
    const auto found = std::ranges::find(kIntegerVariables, QStringView(name), &IntegerVariable::name);
    if (found == kIntegerVariables.end()) {
        return true;
    }
    return std::get<int>(value) >= found->lowest && std::get<int>(value) <= found->highest;
}

} // namespace

SystemVariables::SystemVariables(std::function<void()> changed) : changed_(std::move(changed))
{
    for (const IntegerVariable& variable : kIntegerVariables) {
        stored_.insert(variable.name.toString(), variable.initial);
    }
    stored_.insert(variable::kLastPoint, kestrane::UcPoint{});
    stored_.insert(variable::kTextSize, kInitialTextSize);
}

std::optional<VariableValue> SystemVariables::Get(const QString& name) const
{
    const QString key = name.toUpper();
    if (const auto stored = stored_.constFind(key); stored != stored_.cend()) {
        return *stored;
    }
    const auto computed = computed_.constFind(key);
    // The computation runs anew at each call and may itself give none.
    return computed == computed_.cend() ? std::nullopt : (*computed)();
}

int SystemVariables::Int(const QString& name) const
{
    return GetAs<int>(name).value_or(0);
}

bool SystemVariables::Set(const QString& name, const VariableValue& value)
{
    const auto stored = stored_.find(name.toUpper());
    // The order matters: the range is looked at only once the types agree. TEXTSIZE starts as a
    // double, so the int 300 is refused and 300.0 is taken.
    if (stored == stored_.end() || stored->index() != value.index() || !IsInRange(stored.key(), value)) {
        return false;
    }
    *stored = value;
    if (changed_) {
        changed_();
    }
    return true;
}

void SystemVariables::AddComputed(const QString& name, Computation computation)
{
    computed_.insert(name.toUpper(), std::move(computation));
}

} // namespace drafter
