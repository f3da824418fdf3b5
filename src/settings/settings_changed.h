/// The program-wide note that a detailing-option page changed the current building's settings; the
/// option windows of the rebar commands save the building after OK while it is raised.
#pragma once

namespace kestrane {

/// What a settings read sets when it refused a newer file.
inline constexpr int kSettingsRefusedNewer = -999;

int GetSettingsChangedFlag();
void SetSettingsChangedFlag(int flag);
inline void RaiseSettingsChanged() { SetSettingsChangedFlag(1); }
inline bool IsSettingsChanged() { return GetSettingsChangedFlag() == 1; }

} // namespace kestrane
