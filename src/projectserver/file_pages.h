/// The file page, the patch folder and the patch list page, on the HTTP server.
#pragma once

#include "projectserver/file_service.h"
#include "projectserver/http_server.h"

namespace kestrane::projectserver {

/// The file page (POST with NON, PDB, CMD, SITE, PATH, OFFSET, TOTAL, CHUNK and DATA), the patch folder
/// served read-only below "/patch/", and the page that lists its packages for a browser. The patch folder
/// asks no session: a program reads it before its login.
void AddFilePages(HttpServer& http, FileService& files, const QString& patchFolder);

} // namespace kestrane::projectserver
