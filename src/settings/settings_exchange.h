/// The files in which settings travel from one building to another.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kestrane {

class StdSettingsDB;
class UcTypedBuffer;

enum class SettingsFileKind : int { StandardTables = 1, DetailingOptions = 2, MemberLists = 3 };

enum class ExchangeResult { Read, OtherKind, NewerVersion, Damaged };

UcTypedBuffer WriteSettingsExchange(const StdSettingsDB& settings, SettingsFileKind kind);
/// Any other result than `Read` leaves the settings as they were.
ExchangeResult ReadSettingsExchange(const UcTypedBuffer& file, SettingsFileKind kind,
                                    StdSettingsDB& settings);

/// What a file dialog needs to know; it offers the name "site_building".
struct SettingsFileRequest {
    SettingsFileKind kind = SettingsFileKind::StandardTables;
    QString siteName{};
    QString buildingName{};
    QWidget* parent = nullptr;
};

/// Asks for a path and writes the file. Nothing when the user cancels, or has been told of a failure.
std::optional<QString> ExportSettings(const StdSettingsDB& settings, const SettingsFileRequest& request);
/// Asks for a file and reads it. False, with nothing changed, after a cancel or a refusal.
bool ImportSettings(StdSettingsDB& settings, const SettingsFileRequest& request);

} // namespace kestrane
