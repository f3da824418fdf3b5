/*
 * Runs the drawing conversion with a small shell script as the converter, so that the arguments,
 * the names of the results and the clean-up can be checked from outside. Two tests hand that
 * script straight to ConvertDrawing; the other two go through ConvertDwgVersion with a test CAD,
 * where the choice of a file comes from scripted prompts. The script, its record of arguments and
 * the drawings share one temporary folder per test. The script has to be written and made
 * executable before a conversion starts.
 */
#include "utilities/ui/version_convert_command.h"

#include "base/text_file.h"
#include "platform/shell.h"
#include "platform/user_folders.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A converter that records its arguments and writes the DXF of each input drawing, or nothing.
struct VersionConverter : testing::Test {
    QTemporaryDir home;
    ScriptedPrompts prompts;

    QString Path(const QString& name) const { return home.filePath(name); }

    QString WriteConverter(bool writesOutput) const
    {
        // Each argument goes on a line of its own, and `>` overwrites the record, so after two
        // conversions Read sees the arguments of the second.
        QString script = u"#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n"_s.arg(Path(u"arguments"_s));
        if (writesOutput)
            script += u"for f in \"$1\"/*; do b=$(basename \"$f\"); echo converted > \"$2/${b%.*}.dxf\"; done\n"_s;
        const QString program = Path(u"converter"_s);
        QFile file(program);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        // Closing flushes the script to disk; it must be complete before a conversion runs it.
        file.close();
        // A file made by QFile has no execute permission, and without it the script could not be
        // started as a program.
        QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
        return program;
    }

    // A missing file and an empty one both read as an empty string. Trimming drops the last
    // newline, so splitting the record adds no empty entry.
    QString Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    QStringList TemporaryFolders() const
    {
        return QDir(GetPrivateFolder()).entryList({u"qtv*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

TEST_F(VersionConverter, ADrawingConvertedTwiceGetsANumberedSecondNameBesideIt)
{
    const QString converter = WriteConverter(true);
    const QString chosen = Path(u"Plan.dwg"_s);
    ASSERT_TRUE(WriteTextFile(chosen, u"drawing"_s));

    EXPECT_EQ(ConvertDrawing(converter, chosen, 22), Path(u"Plan_conv.dxf"_s));
    // Plan_conv.dxf exists since the call before, so the same drawing now gets the number 1.
    EXPECT_EQ(ConvertDrawing(converter, chosen, 22), Path(u"Plan_conv1.dxf"_s));
    EXPECT_EQ(Read(u"Plan_conv1.dxf"_s), u"converted"_s);
    const QStringList arguments = Read(u"arguments"_s).split(u'\n');
    // Two folders and five fixed arguments. The size is asserted first because the checks below
    // index into the list.
    ASSERT_EQ(arguments.size(), 7);
    EXPECT_EQ(arguments.mid(2), (QStringList{u"ACAD2013"_s, u"DXF"_s, u"0"_s, u"1"_s, u"*.DWG"_s}));
    EXPECT_EQ(arguments[1], arguments[0] + u"_new"_s);
    EXPECT_TRUE(TemporaryFolders().isEmpty()) << TemporaryFolders().join(u' ').toStdString();
    EXPECT_TRUE(QFile::exists(chosen)) << "the chosen drawing stays";
}

TEST_F(VersionConverter, AConverterThatWritesNothingLeavesNoTrace)
{
    const QString chosen = Path(u"Plan.dwg"_s);
    ASSERT_TRUE(WriteTextFile(chosen, u"drawing"_s));
    EXPECT_EQ(ConvertDrawing(WriteConverter(false), chosen, 18), std::nullopt);
    EXPECT_TRUE(TemporaryFolders().isEmpty());
    EXPECT_FALSE(QFile::exists(Path(u"Plan_conv.dxf"_s)));
    // The record shows that the converter did run, so the empty result comes from the missing
    // output and not from a failed start.
    EXPECT_TRUE(Read(u"arguments"_s).contains(u"ACAD2010"_s));
}

TEST_F(VersionConverter, WithoutTheConverterTheCommandSaysSoAndOpensTheDownloadPage)
{
    test::TestCad cad;
    QStringList opened;
    const DesktopOpener previous = ReplaceDesktopOpener([&opened](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    const ToolSettings tools{.dwgConverter = Path(u"missing"_s), .dwgConverterPage = u"https://example.org/conv"_s};
    EXPECT_EQ(FindDwgConverter(tools), std::nullopt);
    ConvertDwgVersion(cad.link, tools);
    // The opener is put back before the first ASSERT, which could leave the test early; the lambda
    // refers to the local `opened` and must not outlive it.
    ReplaceDesktopOpener(previous);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"[DWG Version 컨버터]를 설치하십시오."_s);
    EXPECT_EQ(opened, QStringList{u"https://example.org/conv"_s});
    EXPECT_TRUE(prompts.FilePrompts().empty()) << "nothing asked";
    // The same lookup succeeds once a file exists at the configured path.
    EXPECT_EQ(FindDwgConverter({.dwgConverter = WriteConverter(true)}), Path(u"converter"_s));
}

TEST_F(VersionConverter, TheDrawingChosenInTheHostIsConvertedBesideItAndOpened)
{
    test::TestCad cad;
    const QString chosen = Path(u"Plan.dwg"_s);
    ASSERT_TRUE(WriteTextFile(chosen, u"drawing"_s));
    // The stand-in writes a drawing that the host reads.
    const QString converter = Path(u"converter"_s);
    {
        QFile file(converter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The smallest drawing the test needs: pairs of group code and value that hold an empty
        // ENTITIES section.
        file.write("#!/bin/sh\nfor f in \"$1\"/*; do b=$(basename \"$f\"); "
                   "printf '  0\\nSECTION\\n  2\\nENTITIES\\n  0\\nENDSEC\\n  0\\nEOF\\n' > \"$2/${b%.*}.dxf\"; done\n");
    }
    QFile::setPermissions(converter, QFile::permissions(converter) | QFileDevice::ExeOwner);
    // Waits up to 400 rounds of 25 ms, about 10 s, until the current drawing has the name.
    // Comparing the end of the name keeps the two copies apart: Plan_conv1.dxf does not end with
    // Plan_conv.dxf.
    const auto opened = [&](const QString& name) {
        for (int wait = 0; wait < 400 && !(cad.editor.Docs().Current() &&
                                           cad.editor.Docs().Current()->FileName().endsWith(name));
             ++wait) {
            QTest::qWait(25);
            cad.Settle();
        }
        return cad.editor.Docs().Current() && cad.editor.Docs().Current()->FileName().endsWith(name);
    };
    // Converted twice: each copy is opened under its own name.
    for (const QString& name : {u"Plan_conv.dxf"_s, u"Plan_conv1.dxf"_s}) {
        SCOPED_TRACE(name.toStdString());
        // The answer is queued before the command asks, once for each round.
        prompts.WillChoose(chosen);
        cad.InCommand([&] { ConvertDwgVersion(cad.link, {.dwgConverter = converter}); });
        EXPECT_TRUE(opened(name)) << (cad.editor.Docs().Current()
                                          ? cad.editor.Docs().Current()->FileName().toStdString()
                                          : std::string("no drawing"));
        EXPECT_TRUE(QFile::exists(Path(name)));
    }
    ASSERT_FALSE(prompts.FilePrompts().empty());
    EXPECT_EQ(prompts.FilePrompts()[0].defaultExtension, u"*.DWG"_s);
    EXPECT_EQ(cad.editor.Docs().All().size(), 3u) << "the drawing the host had and the two copies";
}

} // namespace
} // namespace kestrane
