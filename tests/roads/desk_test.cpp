#include "roads/desk.h"

#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// A program that the host starts writes no output that a test reads: its sanitizer's report, left on the
// desk, fails the test all the same.
TEST(Desk, AReportThatASanitizerLeftOnTheDeskFailsTheTestWithTheReport)
{
    EXPECT_NONFATAL_FAILURE(
        {
            const Desk desk;
            QFile report(QDir(desk.SanitizerReports()).filePath(u"report.4242"_s));
            if (report.open(QIODevice::WriteOnly))
                report.write("ERROR: AddressSanitizer: heap-use-after-free on address 0x6020000000f0\n");
        },
        "heap-use-after-free");
    EXPECT_TRUE(QDir(QDir::home().filePath(u"sanitizer-reports"_s)).isEmpty()) << "each report fails one test";
}

// The nesting program, which starts with no drawing and no login: its menu bar's "File (F)", and a spot of
// its empty list, which opens nothing.
const QString kNestingTitle = u"Mollivar"_s;
constexpr int kFileMenuX = 28;
constexpr int kFileMenuY = 8;
constexpr int kListX = 600;
constexpr int kListY = 400;
/// How long a click that opens nothing is watched.
constexpr int kNothingOpensMs = 2'000;

// A road types into a menu only once it shows: a menu that the program opens is seen by its window, whatever
// kind the program gives it, and a click that opens none is not taken for one.
TEST(Desk, AMenuIsAwaitedUntilItShowsAndAClickThatOpensNoneIsNotTakenForOne)
{
    const Desk desk(true);
    ASSERT_TRUE(desk.HasScreen());
    QProcess nesting;
    nesting.setProcessEnvironment(desk.Environment());
    nesting.start(ProgramPath(u"Mollivar"_s), {});
    ASSERT_TRUE(desk.AwaitShown(kNestingTitle)) << desk.Account().toStdString();
    ASSERT_TRUE(desk.Activate(kNestingTitle));

    EXPECT_FALSE(desk.OpenMenu(kNestingTitle, kListX, kListY, kLeftButton, kNothingOpensMs));
    EXPECT_TRUE(desk.OpenMenu(kNestingTitle, kFileMenuX, kFileMenuY, kLeftButton, kStartLimitMs))
        << desk.Account().toStdString();
    EXPECT_TRUE(desk.Xdo({u"key"_s, u"Escape"_s}).has_value());
    // Closed, the same menu shows again as a click opens it once more.
    EXPECT_TRUE(desk.OpenMenu(kNestingTitle, kFileMenuX, kFileMenuY, kLeftButton, kStartLimitMs));
    nesting.kill();
    nesting.waitForFinished();
}

} // namespace
} // namespace kestrane::test
