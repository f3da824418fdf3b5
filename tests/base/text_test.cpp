/*
 * Checks the helpers for cutting text, taking paths apart, filling placeholders, converting times
 * and searching lists. Results that are texts go through ExpectTexts, which compares them as
 * std::string.
 */
#include "base/lists.h"
#include "base/path_text.h"
#include "base/text.h"
#include "base/text_format.h"
#include "base/time_text.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using Texts = UcArrayTemplate<QString>;
using TextCase = std::pair<QString, std::string>;

void ExpectTexts(std::initializer_list<TextCase> cases)
{
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
}

TEST(Text, IsCutAndSplit)
{
    const QString text = u"a=b=c"_s;
    // kFromEnd works from the last separator, so After gives c instead of b=c. Without a
    // separator, Before returns the whole text and After nothing.
    ExpectTexts({{GetStringPart(text, 0, u'=', TextSide::Before), "a"},
                 {GetStringPart(text, 0, u'=', TextSide::After), "b=c"},
                 {GetStringPart(text, kFromEnd, u'=', TextSide::After), "c"},
                 {GetStringPart(text, 0, u';', TextSide::After), ""},
                 {GetStringPart(text, 0, u';', TextSide::Before), "a=b=c"},
                 {DeleteStringPart(text, 1, 2), "a=c"},
                 {DeleteStringPart(text, kFromEnd, 2), "a=b"}});
    // Empty entries are kept, so the two closing commas add two. The flag strips leading spaces
    // only, and an empty text still yields one entry.
    EXPECT_EQ(SplitString(u"a, b ,,", u',', true), (Texts{u"a"_s, u"b "_s, {}, {}}));
    EXPECT_EQ(SplitString(QString(), u',').GetCount(), 1);
}

TEST(Text, PathsComeApart)
{
    // A root keeps its separator, as in / and C:\. The extension starts at the last dot of the
    // file name, so the dot in site.old does not count.
    ExpectTexts({{GetFolderPart(u"/site/a.dxf"_s), "/site"},
                 {GetFolderPart(u"/a.dxf"_s), "/"},
                 {GetFolderPart(u"C:\\a.dxf"_s, u'\\'), "C:\\"},
                 {GetFolderPart(u"a.dxf"_s), ""},
                 {GetFileTitle(u"/site/a.tar.gz"_s), "a.tar"},
                 {GetFileExtension(u"/site/a.tar.gz"_s), ".gz"},
                 {GetFileExtension(u"/site.old/a"_s), ""},
                 {RemoveTrailingChar(u"/site/"_s), "/site"}});
    EXPECT_FALSE(IsValidFileName(u"a|b"));
    EXPECT_TRUE(IsValidFileName(u"101동.dxf"));
}

TEST(Text, PlaceholdersAreFilledOnce)
{
    // Inserted text is not scanned again, so the %d inside an argument survives. Arguments adapt
    // to their placeholder, 2.7 to 2 and 3 to 3.0, and placeholders without an argument stay as
    // written.
    ExpectTexts({{FormatText(u"%s-%d개 100%%", u"보%d", 3), "보%d-3개 100%"},
                 {FormatText(u"%03d|%-4s|%.2f|%X|%c", 7, u"보"_s, 1.5, 255, 'D'), "007|보   |1.50|FF|D"},
                 {FormatText(u"%d %.1f %s %s %", 2.7, 3, 4), "2 3.0 4 %s %"}});
}

TEST(Text, TimesRoundTripInLocalTime)
{
    const UnixTime time = ParseTimeText(u"2026-12-14- 5-33-12", u'-');
    // Overflowing fields roll on: 30 February 2026 becomes 2 March, and hour 24 becomes 00 of the
    // next day, with minute 33 kept.
    ExpectTexts({{FormatTimeText(time, TimeFormat::DateTimeStamp), "2026_1214_053312"},
                 {FormatTimeText(time, TimeFormat::ShortDottedDate), "26.12.14"},
                 {FormatTimeText(ParseTimeText(u"1999.12.14", u'.'), TimeFormat::DateSince2000), "-1.12.14"},
                 {FormatTimeText(ParseTimeText(u"2026.2.30", u'.'), TimeFormat::Date), "2026-03-02"},
                 {FormatTimeText(MakeTimeOnDate(time, 24, kKeepTimeField, 0), TimeFormat::DateTime),
                  "2026-12-15 00:33:00"}});
    // 0 stands for an unreadable text: a year before 1970, a month 13 or a missing day.
    for (const char16_t* text : {u"1969-12-31", u"2026-13-01", u"2026-12"})
        EXPECT_EQ(ParseTimeText(text, u'-'), 0);
}

TEST(Lists, SortAndSearchExactly)
{
    Texts texts{u"B"_s, u"a"_s, u"A"_s};
    SortStrings(texts);
    EXPECT_EQ(texts, (Texts{u"A"_s, u"B"_s, u"a"_s}));
    // The search starts at index 1, past the A, and the small a does not match.
    EXPECT_FALSE(ContainsString(texts, u"A", 1));
    // 2.0 is 0.04 away and within the tolerance, so the first match wins although 2.05 is nearer.
    EXPECT_EQ(FindNearDouble(std::vector{1.0, 2.0, 2.05}, 2.04, 0.05), 1);
}

} // namespace
} // namespace kestrane
