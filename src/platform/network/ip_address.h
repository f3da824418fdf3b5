/// IPv4 addresses, as the server records them with a login. Values are in network byte order.
#pragma once

#include <QString>

namespace kestrane {

inline constexpr quint32 kNoIPv4Address = 0xFFFFFFFF;

/// The last address of this computer's network interfaces; empty when it has none.
QString GetLocalIPText();

/// `kNoIPv4Address` when the text is not a dotted address.
quint32 ParseIPv4(const QString& text);

/// Reads the last four dotted parts, with blanks around them allowed; 0 when there are fewer.
quint32 ParseIPv4Parts(const QString& text);

} // namespace kestrane
