/*
 * Empties the program's folders once per test, told by a marker file that holds the name of the
 * last test they were emptied for.
 */
#include "support/home/fresh_home.h"

#include "platform/user_folders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

/// Names the test for which the folders were last emptied; it lies outside them.
QString MarkerPath()
{
    return QDir::home().filePath(u".kestrane-test"_s);
}

QByteArray RunningTestName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Empty outside a running test, and then the folders are left alone.
    return test ? QByteArray(test->test_suite_name()) + '.' + test->name() : QByteArray();
}

} // namespace

void EmptyProgramFoldersForThisTest()
{
    const QByteArray name = RunningTestName();
    QFile marker(MarkerPath());
    if (name.isEmpty() || (marker.open(QIODevice::ReadOnly) && marker.readAll() == name))
        return;
    // The marker may still be open from the comparison, and an open QFile cannot be opened again
    // for writing.
    marker.close();
    for (const QString& folder : {GetSitesFolder(), GetConfigFolder(), GetUserDataFolder()})
        QDir(folder).removeRecursively();
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(name);
}

} // namespace kestrane::test
