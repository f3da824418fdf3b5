/*
 * Turns typed floor lists into integer codes. ParseFloorList splits the text at commas and '~',
 * ParseFloorWord brings each word to a token or a signed number, and FloorTokenToCode gives its
 * code. NormalizeFloorText does the rewriting, and its replacements depend on their order.
 * kNamedLevels ties names, tokens and codes together; the roof has no row there and is handled
 * apart.
 */
#include "settings/floor_text.h"

#include "base/number_parse.h"
#include "base/text.h"
#include "platform/strings.h"

namespace kestrane {
namespace {

constexpr QChar kRoofToken = u'^';
constexpr QChar kPenthouseToken = u'!';
constexpr QChar kPitToken = u'*';
/// Far beyond any floor, and small enough to be raised to a range end.
constexpr int kLargestNumber = 1'000'000;

struct NamedLevel {
    QStringView name;
    QChar token;
    int floor;
};

constexpr NamedLevel kNamedLevels[] = {
    {u"PH1", kPenthouseToken, kFirstPenthouseFloor},
    {u"PH2", u'@', kFirstPenthouseFloor + 1},
    {u"PH3", u'#', kLastPenthouseFloor},
    {u"PHR", u'&', kPenthouseRoofFloor},
    {u"PIT", kPitToken, kPitFloor},
    {u"BFF", u'`', kFoundationFloor},
};

int ParseFloorNumber(QStringView text)
{
    return std::clamp(ParseInt(text), -kLargestNumber, kLargestNumber);
}

int ParseFloorWord(const QString& word)
{
    // Normalising comes before any letter is cut, so that "BFF" is already a token and loses
    // neither its B nor an F. "B2F" becomes "-2".
    QString token = NormalizeFloorText(word.trimmed());
    if (token.endsWith(u'F'))
        token.chop(1);
    if (token.startsWith(u'B'))
        token[0] = u'-';
    return FloorTokenToCode(token);
}

} // namespace

UcArrayTemplate<int> ParseFloorList(QStringView text)
{
    UcArrayTemplate<int> codes;
    for (const QString& part : SplitString(text, u',', true)) {
        int start = ParseFloorWord(GetStringPart(part, 0, u'~', TextSide::Before));
        int end = ParseFloorWord(GetStringPart(part, 0, u'~', TextSide::AfterOrWhole));
        // The numbers say nothing of the order of an ordinary floor and a named level.
        const auto named = [](int code) { return code >= kLastOrdinaryFloor; };
        // Reversed floors are put in order, so "3F~B2" gives -2 and 10003, as "B2~3F" does.
        if (end < start && named(start) == named(end))
            std::swap(start, end);
        codes.Add(start);
        if (end != start)
            codes.Add(end + kRangeEndOffset);
    }
    return codes;
}

bool FloorCodesValid(std::span<const int> codes)
{
    return std::ranges::find(codes, kMixedFloor) == codes.end();
}

QString NormalizeFloorText(const QString& text)
{
    QString word = text.toUpper();
    // "PHRF" becomes "&F" here; if the roof words went first, their "RF" would leave "PH^", which
    // matches no level.
    for (const NamedLevel& level : kNamedLevels)
        word.replace(level.name.toString(), level.token);
    word.remove(u"지상"_s).replace(u"지하"_s, u"-"_s);
    for (const QString& roof : {u"지붕"_s, u"ROOF"_s, u"RF"_s})
        word.replace(roof, kRoofToken);
    word.replace(u"층"_s, u"F"_s);
    // "R층" has become "RF" just now, after the roof words were replaced, so its R is caught here.
    if (word.startsWith(u'R'))
        word[0] = kRoofToken;
    return word == u"PH" || word == u"PHF" ? QString(kPenthouseToken) : word;
}

QString SpecialFloorToken(const QString& name)
{
    if (name == u"R")
        return kRoofToken;
    if (name == u"PH")
        return kPenthouseToken;
    const auto level = std::ranges::find(kNamedLevels, QStringView(name), &NamedLevel::name);
    return level == std::end(kNamedLevels) ? name : QString(level->token);
}

bool IsSpecialFloorToken(QChar character)
{
    return character == kRoofToken || std::ranges::count(kNamedLevels, character, &NamedLevel::token) > 0;
}

int FloorTokenToCode(QStringView token)
{
    if (token == kRoofToken)
        return kRoofFloor;
    for (const NamedLevel& level : kNamedLevels) {
        if (token == level.token)
            return level.floor;
    }
    // A bare "PIT" was matched above, so something follows the token here: "*2" gives
    // kFirstNumberedPitFloor + 1.
    if (token.startsWith(kPitToken))
        return kFirstNumberedPitFloor - 1 + ParseFloorNumber(token.mid(1));
    return IsNumericText(token) ? ParseFloorNumber(token) : kAllFloors;
}

} // namespace kestrane
