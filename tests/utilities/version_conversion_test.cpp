/*
 * Checks the pure parts of the conversion, which need no converter and no files: the name of the
 * result, the output format and the argument list.
 */
#include "utilities/version_conversion.h"

#include <gtest/gtest.h>

#include <set>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// One chosen path, the names already in use, and the name expected.
struct NameCase {
    QString chosen;
    std::set<QString> taken;
    std::optional<QString> expected;
};

TEST(VersionConversion, TheConvertedNameKeepsThePathsCaseAndReplacesTheLastExtension)
{
    // With Plan_conv.dxf and Plan_conv1.dxf taken, the search goes on to 2. A dot in a folder
    // name, as in Work.v2, or at the start of the file name does not begin an extension.
    const std::vector<NameCase> cases{
        {u"/Work/Plan.DWG"_s, {}, u"/Work/Plan_conv.dxf"_s},
        {u"/Work/Plan.dwg"_s, {u"/Work/Plan_conv.dxf"_s}, u"/Work/Plan_conv1.dxf"_s},
        {u"/Work/Plan.Dwg"_s, {u"/Work/Plan_conv.dxf"_s, u"/Work/Plan_conv1.dxf"_s}, u"/Work/Plan_conv2.dxf"_s},
        {u"/Work.v2/Plan"_s, {}, u"/Work.v2/Plan_conv.dxf"_s},
        {u"/Work/a.b.dwg"_s, {}, u"/Work/a.b_conv.dxf"_s},
        {u"/Work/.dwg"_s, {}, u"/Work/.dwg_conv.dxf"_s},
    };
    for (const NameCase& item : cases) {
        const auto exists = [&item](const QString& path) { return item.taken.contains(path); };
        EXPECT_EQ(ConvertedFileName(item.chosen, exists), item.expected) << item.chosen.toStdString();
    }
}

TEST(VersionConversion, TheSearchForAFreeNameEndsWhenAllAreTaken)
{
    int asked = 0;
    const auto everyName = [&asked](const QString&) { return ++asked > 0; };
    EXPECT_EQ(ConvertedFileName(u"/Work/Plan"_s, everyName), std::nullopt);
    // One question for the name without a number, then one for each number from 1 to the maximum.
    EXPECT_EQ(asked, kMaxConvertedNumber + 1);
}

TEST(VersionConversion, TheHostVersionChoosesTheFormatAndTheOutputIsDxf)
{
    EXPECT_EQ(ConverterOutputVersion(18), u"ACAD2010"_s);
    // The format changes between host versions 18 and 19.
    EXPECT_EQ(ConverterOutputVersion(19), u"ACAD2013"_s);
    EXPECT_EQ(ConverterOutputVersion(22), u"ACAD2013"_s);
    EXPECT_EQ(ConverterArguments(u"/t/in"_s, u"/t/in_new"_s, 22),
              (QStringList{u"/t/in"_s, u"/t/in_new"_s, u"ACAD2013"_s, u"DXF"_s, u"0"_s, u"1"_s, u"*.DWG"_s}));
}

} // namespace
} // namespace kestrane
