#include "host/editor/plugin_host.h"
#include "platform/safe_file.h"
#include "plugin/module/autoload_list.h"
#include "support/cad/test_cad.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

QString Read(const QString& path)
{
    return QString::fromUtf8(ReadWholeFile(path).value_or(QByteArray()));
}

TEST(AutoloadList, ThePlugInIsNamedOnceAtTheEndAndShortLinesGo)
{
    const QTemporaryDir folder;
    const QString list = folder.filePath(u"gcad.rx"_s);
    ASSERT_TRUE(WriteFileSafely(list, "  other.so \n\nab\n/old/place/QOEDIT.so\nthird.so\n"));
    ASSERT_TRUE(RegisterInAutoloadList(list, u"/opt/bin/QoEdit.so"_s));
    ASSERT_TRUE(RegisterInAutoloadList(list, u"/opt/bin/QoEdit.so"_s));
    EXPECT_EQ(Read(list), u"other.so\nthird.so\nQoEdit.so\n");

    EXPECT_TRUE(UnregisterFromAutoloadList(list, u"/opt/bin/QoEdit.so"_s));
    EXPECT_EQ(Read(list), u"other.so\nthird.so\n");
    EXPECT_FALSE(UnregisterFromAutoloadList(list, u"/opt/bin/QoEdit.so"_s));
    EXPECT_EQ(Read(list), u"other.so\nthird.so\n");
}

TEST(AutoloadList, ALineWithBlanksAroundThePlugInNamesItAsTheHostReadsIt)
{
    const QTemporaryDir folder;
    const QString list = folder.filePath(u"gcad.rx"_s);
    ASSERT_TRUE(WriteFileSafely(list, "other.so\n /old/QoEdit.so \n"));
    EXPECT_TRUE(UnregisterFromAutoloadList(list, u"/opt/bin/QoEdit.so"_s));
    EXPECT_EQ(Read(list), u"other.so\n");

    ASSERT_TRUE(WriteFileSafely(list, "\tQoEdit.so \nother.so\n"));
    ASSERT_TRUE(RegisterInAutoloadList(list, u"/opt/bin/QoEdit.so"_s));
    EXPECT_EQ(Read(list), u"other.so\nQoEdit.so\n");
}

TEST(AutoloadList, TheHostCommandsWriteTheHostsList)
{
    test::TestCad cad;
    QDir(QFileInfo(drafter::AutoloadListPath()).absolutePath()).removeRecursively();
    cad.editor.Execute(u"QoEditRegister"_s);
    EXPECT_TRUE(Read(drafter::AutoloadListPath()).endsWith(u"QoEdit.so\n"_s)) << "its folder made on the way";
    cad.editor.Execute(u"QoEditUnregister"_s);
    EXPECT_FALSE(Read(drafter::AutoloadListPath()).contains(u"QoEdit.so"_s));
}

} // namespace
} // namespace kestrane
