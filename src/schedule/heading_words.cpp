/*
 * Recognises what a schedule heading stands for by looking for Korean and English word pieces in
 * its texts. Texts and words are first brought to one form, upper case without spaces, and then
 * compared by containment. MatchHeading walks an ordered table and answers the first variant that
 * fits, with its category and its index there. HeadingTextsContainAll uses the same comparison for
 * words that the caller brings.
 */
#include "schedule/heading_words.h"

#include "platform/strings.h"

#include <algorithm>
#include <vector>

namespace kestrane {
namespace {

// The words may occur in any order and in different texts, so a heading split over several cells
// or lines still matches.
struct HeadingVariant {
    std::vector<QString> words;
    /// The variant does not match when all of these occur.
    std::vector<QString> unless{};
};

// A variant's place in the list is part of the answer of MatchHeading, so inserting one shifts the
// index of those behind it.
struct HeadingCategoryWords {
    int category;
    std::vector<HeadingVariant> variants;
};

/// In the order in which they are tried: the end hoops before the hoops, for one.
const std::vector<HeadingCategoryWords>& HeadingWords()
{
    // A longer word must stand before one it contains: "TYPE" is found at index 6 of the shapes,
    // which "TYP" would take if it came first. The exclusions pass a heading on to a later
    // category: "부재크기" is no mark and ends up as a size.
    static const std::vector<HeadingCategoryWords> words = {
        {kMarkHeading,
         {{{u"부"_s, u"호"_s}},
          {{u"기"_s, u"호"_s}},
          {{u"구"_s, u"분"_s}, {u"층"_s}},
          {{u"MARK"_s}},
          {{u"NAME"_s}},
          {{u"부"_s, u"재"_s}, {u"크"_s, u"기"_s}},
          {{u"NUMBER"_s}}}},
        {kFloorHeading, {{{u"층"_s}}, {{u"위"_s, u"치"_s}}, {{u"STORY"_s}}, {{u"ST."_s}}, {{u"FLOOR"_s}}}},
        {kShapeHeading,
         {{{u"형"_s, u"태"_s}},
          {{u"형"_s, u"상"_s}},
          {{u"타"_s, u"입"_s}},
          {{u"단"_s, u"면"_s}},
          {{u"유"_s, u"형"_s}},
          {{u"SECTION"_s}},
          {{u"TYPE"_s}},
          {{u"TYP"_s}},
          {{u"SHAPE"_s}}}},
        {kSizeHeading,
         {{{u"크"_s, u"기"_s}},
          {{u"사"_s, u"이"_s, u"즈"_s}},
          {{u"SIZE"_s}},
          {{u"S"_s, u"I"_s, u"Z"_s, u"E"_s}},
          {{u"B * D"_s}}}},
        {kTopBarHeading,
         {{{u"상"_s, u"부"_s, u"근"_s}}, {{u"UPPER"_s, u"BAR"_s}}, {{u"TOP"_s, u"BAR"_s}}, {{u"TOP"_s}}}},
        {kBottomBarHeading,
         {{{u"하"_s, u"부"_s, u"근"_s}},
          {{u"LOWER"_s, u"BAR"_s}},
          {{u"BOTT"_s, u"BAR"_s}},
          {{u"BOTT"_s}},
          {{u"BOT"_s}}}},
        // The centre hoops of a schedule are headed "대근(중앙부)": they are no end hoops.
        {kEndHoopHeading,
         {{{u"단"_s, u"부"_s, u"대"_s, u"근"_s}},
          {{u"단"_s, u"부"_s, u"HOOP"_s}},
          {{u"END"_s, u"HOOP"_s}},
          {{u"T.B"_s, u"HOOP"_s}},
          {{u"부"_s, u"대"_s, u"근"_s}, {u"중앙"_s}},
          {{u"대"_s, u"근"_s, u"END"_s}}}},
        {kHoopHeading,
         {{{u"HOOP"_s}},
          {{u"STR."_s}},
          {{u"STRP."_s}},
          {{u"STIRRUP"_s}},
          {{u"CENTER"_s}},
          {{u"띠"_s, u"근"_s}},
          {{u"늑"_s, u"근"_s}},
          {{u"대"_s, u"근"_s}},
          {{u"스"_s, u"터"_s, u"럽"_s}},
          {{u"스"_s, u"트"_s, u"럽"_s}},
          {{u"전"_s, u"단"_s}}}},
        {kMainBarHeading, {{{u"M.B"_s}}, {{u"MAIN"_s}}, {{u"주"_s, u"근"_s}}}},
        {kSideBarHeading, {{{u"온"_s, u"도"_s, u"근"_s}}, {{u"표"_s, u"면"_s, u"근"_s}}, {{u"SIDE"_s}}}},
        {kThicknessHeading, {{{u"두"_s, u"께"_s}}, {{u"THK"_s}}}},
        {kVerticalBarHeading, {{{u"수"_s, u"직"_s}}, {{u"VER"_s}}}},
        {kHorizontalBarHeading, {{{u"수"_s, u"평"_s}}, {{u"HOR"_s}}}},
        {kUBarHeading, {{{u"UBAR"_s}}}},
        {kAddedBarHeading, {{{u"SADD"_s}}}},
    };
    return words;
}

// Spaces inside go as well, so "S I Z E" is found as "SIZE".
QString Squeezed(const QString& text)
{
    QString squeezed = text.trimmed().toUpper();
    squeezed.remove(u' ');
    return squeezed;
}

// The word is squeezed here, but the texts must come squeezed already. That is why the table can
// say "B * D".
bool AnyContains(const QStringList& texts, const QString& word)
{
    const QString squeezed = Squeezed(word);
    return std::ranges::any_of(texts, [&](const QString& text) { return text.contains(squeezed); });
}

bool AllOccur(const QStringList& texts, std::span<const QString> words)
{
    return std::ranges::all_of(words, [&](const QString& word) { return AnyContains(texts, word); });
}

bool Matches(const QStringList& texts, const HeadingVariant& variant)
{
    // AllOccur is true for an empty list, so without the test for empty each variant that has no
    // exclusions would be ruled out.
    return AllOccur(texts, variant.words) && (variant.unless.empty() || !AllOccur(texts, variant.unless));
}

} // namespace

// With kNoHeading the whole table is searched, otherwise just the given category. "대근(중앙부)" is
// kept from the end hoops by "중앙" and matches as a hoop.
HeadingMatch MatchHeading(const QStringList& texts, int category)
{
    if (texts.isEmpty())
        return {};
    QStringList squeezed;
    for (const QString& text : texts)
        squeezed.append(Squeezed(text));
    for (const HeadingCategoryWords& entry : HeadingWords()) {
        if (category != kNoHeading && entry.category != category)
            continue;
        for (int variant = 0; variant < static_cast<int>(entry.variants.size()); ++variant) {
            if (Matches(squeezed, entry.variants[variant]))
                return {entry.category, variant};
        }
    }
    return {};
}

// With a single text, all words of a variant must occur in it.
int ClassifyHeadingText(const QString& text, int category)
{
    return MatchHeading({text}, category).category;
}

// The words need no squeezing by the caller. An empty list of words answers true, even without
// texts.
bool HeadingTextsContainAll(const QStringList& texts, std::span<const QString> words)
{
    QStringList squeezed;
    for (const QString& text : texts)
        squeezed.append(Squeezed(text));
    return AllOccur(squeezed, words);
}

} // namespace kestrane
