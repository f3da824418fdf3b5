#include "platform/network/ip_address.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QtEndian>

namespace kestrane {
namespace {

constexpr int kLongestAddressText = 15;
constexpr int kAddressParts = 4;

} // namespace

QString GetLocalIPText()
{
    QString text;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && (text.isEmpty() || !address.isLoopback()))
            text = address.toString();
    }
    return text;
}

quint32 ParseIPv4(const QString& text)
{
    const QHostAddress address(text);
    if (text.size() > kLongestAddressText || address.protocol() != QAbstractSocket::IPv4Protocol)
        return kNoIPv4Address;
    return qToBigEndian(address.toIPv4Address());
}

quint32 ParseIPv4Parts(const QString& text)
{
    QStringList parts = text.split(u'.');
    if (parts.size() < kAddressParts)
        return 0;
    for (QString& part : parts)
        part = part.trimmed();
    return ParseIPv4(parts.last(kAddressParts).join(u'.'));
}

} // namespace kestrane
