#include "plugin/input/snap_modes.h"

#include "host/editor/editor.h"

namespace kestrane {
namespace {

namespace variable = drafter::variable;

constexpr int kAllSnapModes = 1023;
constexpr int kSnapsSuspended = 16384;

int ChangeModes(int current, SnapChange change, int modes)
{
    if (change == SnapChange::Replace)
        current = 0;
    if (change == SnapChange::Suspend || modes == 0)
        return current | kSnapsSuspended;
    if (change == SnapChange::Remove)
        return current & ~(modes & kAllSnapModes);
    return (current & ~kSnapsSuspended) | (modes & kAllSnapModes);
}

} // namespace

SnapModeGuard::SnapModeGuard(drafter::Editor& editor, int modes) : editor_(editor)
{
    SetOsnapMode(SnapChange::Add, modes);
}

SnapModeGuard::~SnapModeGuard()
{
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved)
        editor_.Variables().Set(saved->first, saved->second);
}

void SnapModeGuard::SetOsnapMode(SnapChange change, int modes)
{
    // The main program sends -1 for "as they are".
    if (modes >= 0)
        Set(variable::kOsMode, ChangeModes(editor_.Variables().Int(variable::kOsMode), change, modes));
}

void SnapModeGuard::Set(const QString& variable, int value)
{
    saved_.emplace_back(variable, editor_.Variables().Int(variable));
    editor_.Variables().Set(variable, value);
}

UngroupedPicking::UngroupedPicking(drafter::Editor& editor) : editor_(editor)
{
    editor_.Variables().Set(variable::kPickStyle, 0);
}

UngroupedPicking::~UngroupedPicking()
{
    editor_.Variables().Set(variable::kPickStyle, 1);
}

} // namespace kestrane
