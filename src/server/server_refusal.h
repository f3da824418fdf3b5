/// The project server's reasons for refusing a request, in the words the program shows its user.
#pragma once

#include "records/server_protocol.h"

#include <QString>

namespace kestrane {

/// The reason for `error`, a sentence in Korean; empty for no error.
QString GetServerRefusalText(protocol::ServerError error);

} // namespace kestrane
