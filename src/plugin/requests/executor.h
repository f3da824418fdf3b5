/// Finds the handler of a request. Each family of requests is one file that ends in its table.
#pragma once

#include "plugin/requests/request.h"

namespace kestrane {

RequestFamily PickRequests();
RequestFamily EdgeRequests();
RequestFamily ViewRequests();
RequestFamily StateRequests();
RequestFamily ExtDataRequests();
RequestFamily WindowRequests();
RequestFamily TagExportRequests();

/// Leaves an answer in `request` whatever happens; a request without a handler fails.
void Execute(Request& request);

} // namespace kestrane
