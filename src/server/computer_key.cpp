#include "server/computer_key.h"

#include "platform/safe_file.h"
#include "platform/user_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cctype>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

const QString kKeyFileName = u"computer.key"_s;
constexpr int kKeyBytes = 32;
constexpr QFileDevice::Permissions kOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

bool IsKeyText(const QByteArray& text)
{
    return text.size() == 2 * kKeyBytes && std::ranges::all_of(text, [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

QByteArray NewKeyText()
{
    std::array<quint32, kKeyBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), kKeyBytes).toHex();
}

/// The key of an existing file: one that others may read, or that is damaged, is none.
QString ReadKey(const QString& path)
{
    if ((QFile::permissions(path) & kOthers) != 0)
        return {};
    const std::optional<QByteArray> text = ReadWholeFile(path);
    return text && IsKeyText(text->trimmed()) ? QString::fromLatin1(text->trimmed()) : QString();
}

} // namespace

QString GetComputerKeyPath(const QString& folder)
{
    return QDir(folder.isEmpty() ? GetConfigFolder() : folder).filePath(kKeyFileName);
}

QString GetComputerKey(const QString& path)
{
    if (QFileInfo::exists(path)) {
        if (QString key = ReadKey(path); !key.isEmpty())
            return key;
        // A damaged key, or one that others could read, is trusted no more: it is made anew.
        if (!QFile::remove(path))
            return {};
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Made private as it is created; of two programs that start at once, the second reads the first's key.
    const QByteArray key = NewKeyText();
    if (!WriteFileSafely(path, key, Durability::HandOverNew))
        return ReadKey(path);
    return QString::fromLatin1(key);
}

} // namespace kestrane
