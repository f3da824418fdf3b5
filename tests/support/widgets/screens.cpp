/*
 * Starts the test program again for each screen size, passing the size in an environment variable
 * that the new process reads back. A test has to ask OnConfiguredScreen first and call
 * RunOnEachScreen only when that is false; otherwise each copy would start further copies without
 * end.
 */
#include "support/widgets/screens.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

constexpr auto kScreenVariable = "KESTRANE_TEST_SCREEN";

} // namespace

const QStringList kTestScreens{u"1280x800"_s, u"1920x1080"_s};

bool OnConfiguredScreen()
{
    return !qEnvironmentVariableIsEmpty(kScreenVariable);
}

QString ConfiguredScreen()
{
    return qEnvironmentVariable(kScreenVariable);
}

QStringList ThisTestAlone()
{
    // Null outside a running test, so this may be called only from within one.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return {u"--gtest_filter=%1.%2"_s.arg(QString::fromLatin1(test->test_suite_name()),
                                          QString::fromLatin1(test->name()))};
}

void RunOnEachScreen()
{
    for (const QString& screen : kTestScreens) {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kScreenVariable), screen);
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), ThisTestAlone());
        // Waits without a time limit. A copy that cannot be started ends the loop here, while one
        // that merely fails lets the next screen run.
        ASSERT_TRUE(run.waitForFinished(-1));
        EXPECT_EQ(run.exitCode(), 0) << screen.toStdString() << "\n" << run.readAll().toStdString();
    }
}

} // namespace kestrane::test
