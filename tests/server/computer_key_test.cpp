/*
 * Checks how the computer's key is made, kept and replaced in a key file. Both tests work in a
 * temporary folder, get the file's path from GetComputerKeyPath and ask GetComputerKey for the key
 * twice: an equal second answer shows that the key was stored, not made for each call.
 */
#include "server/computer_key.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

constexpr QFileDevice::Permissions kOthersRead = QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Returns void because the ASSERT macros need that. The permissions are set last, once the text is
// written and the file closed, so they are exactly the case's own when the key is asked for.
void Write(const QString& path, const QByteArray& text, QFileDevice::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

TEST(ComputerKey, IsMadeOnceAndKeptForItsUserAlone)
{
    QTemporaryDir folder;
    const QString path = GetComputerKeyPath(folder.path());
    const QString key = GetComputerKey(path);
    EXPECT_EQ(key.size(), 64);
    EXPECT_EQ(GetComputerKey(path), key) << "read again, not made again";
    EXPECT_EQ(QFile::permissions(path) & kOthersRead, 0);
}

TEST(ComputerKey, ADamagedOrReadableKeyIsMadeAnew)
{
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The last text has the full length and hexadecimal digits, so its permissions alone are the
    // reason to replace it.
    const struct {
        const char* what;
        QByteArray text;
        QFileDevice::Permissions permissions;
    } cases[] = {
        {"cut short", "0123abcd", owner},
        {"not hexadecimal", QByteArray(64, 'z'), owner},
        {"empty", "", owner},
        {"readable by others", QByteArray(64, 'a'), owner | kOthersRead},
    };
    for (const auto& given : cases) {
        QTemporaryDir folder;
        const QString path = GetComputerKeyPath(folder.path());
        Write(path, given.text, given.permissions);
        const QString key = GetComputerKey(path);
        EXPECT_EQ(key.size(), 64) << given.what;
        EXPECT_NE(key.toLatin1(), given.text) << given.what;
        EXPECT_EQ(GetComputerKey(path), key) << given.what << ": the new key is kept";
        EXPECT_EQ(QFile::permissions(path) & kOthersRead, 0) << given.what;
    }
}

} // namespace
} // namespace kestrane
