/// The project server's reasons for refusing a request, in the words the program shows its user.
#pragma once

#include "records/server_protocol.h"

#include <QString>

namespace kestrane {

/// The reason for `error`, a sentence in Korean; empty for no error.
QString GetServerRefusalText(protocol::ServerError error);
/// The reason of a refused answer: for a login held back, until when (in the computer's time) or for how
/// many seconds more, as the answer tells it; else the reason for its error.
QString DescribeRefusal(const protocol::Answer& answer, qint64 now);
/// Whether the reason says all by itself, in place of the message of the step that failed: a login that
/// the server holds back for wrong passwords or while it is busy was not told that it was wrong, nor was
/// a request that named a database the server does not hold.
bool IsRefusalOfItsOwn(protocol::ServerError error);

} // namespace kestrane
