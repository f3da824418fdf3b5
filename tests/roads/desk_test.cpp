#include "roads/desk.h"

#include <QDir>
#include <QFile>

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

} // namespace
} // namespace kestrane::test
