/// How the accounts page edits a site of its work list: with the project's site dialog, which stands above
/// the administration's windows and which the program installs.
#pragma once

#include "server/site_server_data.h"

#include <functional>

class QWidget;

namespace kestrane {

/// Edits the site and writes it to the server; true once the server took it.
using SiteEditor = std::function<bool(SiteServerData& data, SiteRow& site, QWidget* parent)>;

void InstallSiteEditor(SiteEditor editor);
/// Empty until one is installed.
const SiteEditor& GetSiteEditor();

} // namespace kestrane
