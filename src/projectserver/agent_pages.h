/// The pages of the agent and of the server's information, on the HTTP server.
#pragma once

#include "projectserver/agent_service.h"
#include "projectserver/http_server.h"

namespace kestrane::projectserver {

/// What the information page tells of the server, times as "yyyy-MM-ddTHH:mm:ss" UTC.
struct ServerInfo {
    QString buildStamp;
    QString oldestClientBuild;
    QString agentPage;
};

/// The agent page (POST with NON, PDB, CMD and DATA; GET with cmd, data, non and pdb), the information
/// page and the database-address page.
void AddAgentPages(HttpServer& http, AgentService& agent, const ServerInfo& info);

/// How the server's HTTP is bounded by its settings.
HttpSettings ServerHttpSettings(const ServerConfig& config);

/// The build stamp of a program file: its modification time.
QString GetProgramBuildStamp(const QString& programFile);

} // namespace kestrane::projectserver
