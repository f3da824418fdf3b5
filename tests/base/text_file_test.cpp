/*
 * Writes small files into a temporary folder and reads them back through UcTextFile and the
 * whole-file helpers. The fixture supplies a path and one file object; most tests fill the file
 * with Open and then read on from token to token, so the order of the reads matters. The rest look
 * at the stored bytes and at writes that fail or are cut short.
 */
#include "base/text_file.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

class TextFile : public testing::Test {
protected:
    // Declared first because path is initialised from it. Members are destroyed in reverse, so
    // file goes before the folder is removed.
    QTemporaryDir folder;
    QString path = folder.filePath(u"a.txt"_s);
    UcTextFile file;

    void Open(QStringView content) { ASSERT_TRUE(WriteTextFile(path, content) && file.OpenRead(path)); }

    void ExpectToken(char delimiter, const std::string& text, TokenEnd end)
    {
        const TextToken token = file.ReadToken(delimiter);
        EXPECT_EQ(token.text.toStdString(), text);
        EXPECT_EQ(token.end, end) << text;
    }
};

TEST_F(TextFile, IsStoredInTheKoreanCodePageWithCrLf)
{
    ASSERT_TRUE(WriteTextFile(path, u"\n가\n"));
    ASSERT_TRUE(file.Open(path, UcTextFile::Mode::Append) && file.WriteFormat(u"D%d", 13) && file.Close());
    // The syllable is stored as B0 A1 and each \n as CR LF; the appended D13 starts right after
    // the last line end.
    EXPECT_EQ(ReadWholeFile(path), QByteArray("\r\n\xB0\xA1\r\nD13"));
    // Reading the whole text turns CR LF back into \n and drops the empty line at the start.
    EXPECT_EQ(ReadTextFile(path), u"가\nD13"_s);
}

TEST_F(TextFile, TokensEndAtDelimitersAndLines)
{
    Open(u"a b;c\n\nx\ty\tz");
    // A token ends at the delimiter or the line end, whichever comes first, and an empty line
    // counts as an empty token.
    ExpectToken(';', "a b", TokenEnd::Delimiter);
    ExpectToken(';', "c", TokenEnd::LineEnd);
    ExpectToken(';', "", TokenEnd::LineEnd);
    ExpectToken(' ', "x", TokenEnd::Delimiter);
    file.SetExpandTabs(true);
    // The last token is ended by the file itself and still reports Delimiter; EndOfFile comes with
    // the next read, which has no text.
    ExpectToken(';', "y    z", TokenEnd::Delimiter);
    ExpectToken(';', "", TokenEnd::EndOfFile);
}

TEST_F(TextFile, AViewIsTheTokenAsItStandsAndTheReadingGoesOn)
{
    Open(u"x\ty;z");
    file.SetExpandTabs(true);
    const TextTokenView view = file.ReadTokenView(';');
    // The tab stays although expansion is on, which affects ReadToken but not the view.
    EXPECT_EQ(view.text, u"x\ty");
    EXPECT_EQ(view.end, TokenEnd::Delimiter);
    ExpectToken(';', "z", TokenEnd::Delimiter);
    EXPECT_FALSE(file.ReadTokenView(';'));
}

TEST_F(TextFile, ALinesBytesAreTheFilesWithoutItsEnd)
{
    Open(u"1.5\n가,x\n\nlast");
    EXPECT_EQ(file.ReadLineBytes().bytes, "1.5");
    const TextBytesView korean = file.ReadLineBytes();
    EXPECT_EQ(korean.bytes, "\xB0\xA1,x");
    EXPECT_EQ(korean.end, TokenEnd::LineEnd);
    // Token and line reads share one position, so they can be mixed.
    ExpectToken(';', "", TokenEnd::LineEnd);
    const TextBytesView last = file.ReadLineBytes();
    EXPECT_EQ(last.bytes, "last");
    EXPECT_EQ(last.end, TokenEnd::Delimiter);
    EXPECT_FALSE(file.ReadLineBytes());
}

TEST_F(TextFile, ATokenInKoreanIsItsText)
{
    Open(u"가나;다\r\n");
    EXPECT_EQ(file.ReadTokenView(';').text, u"가나");
    // The writer adds a CR of its own before \n, and the reader strips only that one, so the CR of
    // the content remains.
    EXPECT_EQ(file.ReadToken(';').text, u"다\r"_s);
    EXPECT_FALSE(file.ReadToken(';'));
}

TEST_F(TextFile, CommentsAndSectionsAreNoNumbers)
{
    Open(u"1,250;#1\n[DB]\n\n");
    // A blank line reads as 0, while #1, [DB] and the end of the file give kNoNumber.
    for (const int expected :
         {1250, UcTextFile::kNoNumber, UcTextFile::kNoNumber, 0, UcTextFile::kNoNumber}) {
        EXPECT_EQ(file.ReadInt(';'), expected);
        EXPECT_EQ(file.IsNotANumber(), expected == UcTextFile::kNoNumber);
    }
}

TEST_F(TextFile, WritingCutShortLeavesTheOldFile)
{
    Open(u"old");
    const auto writeHalf = [&] {
        UcTextFile out;
        out.OpenWrite(path);
        out.WriteString(u"half");
        // Leaves without Close, so out is destroyed half written; the new content must not replace
        // the old.
        throw std::runtime_error("cut short");
    };
    EXPECT_THROW(writeHalf(), std::runtime_error);
    EXPECT_EQ(ReadTextFile(path), u"old"_s);
}

TEST_F(TextFile, FailuresAreReported)
{
    EXPECT_FALSE(ReadTextFile(path));
    EXPECT_FALSE(WriteTextFile(folder.filePath(u"missing/a.txt"_s), u"x"));
    // With the folder gone after a successful open, the failure surfaces only in Close, so its
    // result matters.
    ASSERT_TRUE(file.OpenWrite(path) && folder.remove());
    EXPECT_FALSE(file.Close());
}

} // namespace
} // namespace kestrane
