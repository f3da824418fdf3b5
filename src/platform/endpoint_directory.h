/// How programs find each other's endpoints: each one has a folder of its own in the user's private folder.
#pragma once

#include "platform/messenger.h"

#include <vector>

namespace kestrane {

enum class TitleMatch { EndsWith = -1, Contains = 0, BeginsWith = 1 };

/// The living endpoints with that parent (None: the top-level ones), the newest first.
/// On the way it clears away what dead programs have left.
std::vector<EndpointToken> ListEndpoints(EndpointToken parent);

/// The first child whose title matches in any letter case, or None. An empty title matches all, a
/// closing '*' matches by prefix, and line feeds separate alternatives, which are tried in order.
EndpointToken FindChildWindow(EndpointToken parent, const QString& title);

/// The first child whose title holds `text`, or None. Only Contains minds the case.
EndpointToken FindChildByTitle(EndpointToken parent, const QString& text, TitleMatch match);

/// Nothing when the endpoint is gone.
std::optional<EndpointInfo> GetEndpointInfo(EndpointToken token);

/// The process that made the endpoint; 0 when it is gone.
qint64 GetWindowProcessId(EndpointToken token);

/// Private to the user and removed with the endpoint: the place for what its partners share with it.
/// Empty when there is no private folder.
QString GetEndpointFolder(EndpointToken token);

/// `Endpoint` keeps its own entry with these two.
bool PublishEndpoint(EndpointToken token, const EndpointInfo& info);
void WithdrawEndpoint(EndpointToken token);

} // namespace kestrane
