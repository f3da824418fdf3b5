/// Finds the handler of a request. Each family of requests is one file that ends in its table.
#pragma once

#include "plugin/requests/request.h"

namespace kestrane {

RequestFamily PickRequests();
RequestFamily EdgeRequests();
RequestFamily EditRequests();
RequestFamily InputRequests();
RequestFamily DragRequests();
RequestFamily DrawingRequests();
RequestFamily QueryRequests();
RequestFamily ViewRequests();
RequestFamily GroupRequests();
RequestFamily StateRequests();
RequestFamily DocumentRequests();
RequestFamily UiRequests();
RequestFamily TagExportRequests();

/// Leaves an answer in `request` whatever happens; a request without a handler answers 0.
void Execute(Request& request);

} // namespace kestrane
