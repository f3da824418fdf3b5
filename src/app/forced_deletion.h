/// The first question of a building's deletion on the server, for an account that may delete past the
/// drawings: whether the building's folders go with it now or are deleted by hand later.
#pragma once

#include "server/site_server_data.h"

class QWidget;

namespace kestrane {

/// Asks only a forced-delete account in server mode; every other deletion takes the folders now.
FolderRemoval AskFolderRemoval(const SiteServerData& siteData, QWidget* owner = nullptr);

} // namespace kestrane
