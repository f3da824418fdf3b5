/// The administration's commands.
#pragma once

namespace kestrane {

class CommandTable;

namespace admin_command {
/// The palette group of the project's windows, which lists these with the project and building managers.
inline constexpr int kProjectGroup = 90;
inline constexpr int kSystemManager = 32842;
inline constexpr int kCompanyList = 32843;
/// Numbered requests of the dispatcher, listed on no palette.
inline constexpr int kUploadManager = 505;
inline constexpr int kBuildingCopies = 515;
} // namespace admin_command

/// Whether the program works against the server for a user who may see the administration.
bool OffersAdministration();

void RegisterAdminCommands(CommandTable& table);

} // namespace kestrane
