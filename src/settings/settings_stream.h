/// The pieces of the settings' stored form, which building files and exchange files share.
#pragma once

#include "rebar/bar_standard.h"
#include "settings/settings_section.h"

#include <QString>

#include <optional>

namespace kestrane {

class StdSettingsDB;
class TypedReader;
class UcTypedBuffer;

inline constexpr int kSettingsVersion = 7;
/// Versions up to this one promise to stay readable.
inline constexpr int kLastReadableSettingsVersion = 20;

/// The first items of a building file.
struct SettingsHeader {
    int version = kSettingsVersion;
    QString name;
    BarStandard standard = BarStandard::KS;

    bool IsOfSiteStandard() const;
};

std::optional<SettingsHeader> ReadSettingsHeader(TypedReader& in);

/// A section without its number.
void WriteSectionBody(const StdSettingsDB& settings, SettingsSection section, UcTypedBuffer& out);
/// A failure leaves the section half read, so `settings` should be a scratch copy.
bool ReadSectionBody(StdSettingsDB& settings, SettingsSection section, TypedReader& in, int version);

} // namespace kestrane
