/*
 * Looks up message texts, names and colours by their codes and compares them with tables of known
 * answers. The rows mix ordinary codes with the special ones and with codes that have no entry,
 * where the lookups answer with an empty text or the default colour instead of failing. Two of the
 * formatters are also checked in reverse, through the lap length parser and the stored form of a
 * colour.
 */
#include "base/cad_color.h"
#include "base/floor_code.h"
#include "base/messages.h"
#include "base/names.h"
#include "platform/strings.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(Messages, AreFoundByNameNumberAndPromptForm)
{
    EXPECT_EQ(GetMessageText(0), u"선택된 아이템을 삭제합니다."_s);
    EXPECT_EQ(FormatMessageText(Message::CountObjectsCreated, 3), u"3개의 객체가 생성 되었습니다."_s);
    // Numbers above 9999 ask for the prompt form of a message, here number 17, whose lines carry a
    // >> mark. Number 400 adds no text of its own, which leaves the bare mark.
    EXPECT_EQ(GetMessageText(9999 + 17), u"\n>> \n>> 배근개수를 입력하십시오."_s);
    EXPECT_EQ(GetMessageText(9999 + 400), u"\n>> "_s);
    // Gaps in the numbering and numbers below zero give an empty text, and so does 9998, just
    // under the prompt numbers.
    for (const int number : {-1, 333, 366, 369, 9998})
        EXPECT_TRUE(GetMessageText(number).isEmpty()) << number;
}

TEST(Names, FollowTheirCodes)
{
    // The flag of FormatFloorName picks the long form, B2F against -2. The letter of an extra bar
    // has a meaning only together with the member kind: U names a bar in a girder but none in a
    // column. The number in a bitmap name is not one fixed offset away: 2105 gives 105, while 2200
    // gives 1100.
    const std::pair<QString, std::string> cases[] = {{FormatFloorName(-2, true), "B2F"},
                                                     {FormatFloorName(-2, false), "-2"},
                                                     {FormatFloorName(990, false), "R"},
                                                     {FormatFloorName(985, true), "PIT5"},
                                                     {FormatFloorName(992, false), "PH2"},
                                                     {FormatFloorName(995, true), "995F"},
                                                     {GetBarGroupName(6), "기둥"},
                                                     {GetBarGroupName(7), "기타철근"},
                                                     {GetExtraBarName(MemberKind::Column, 'U'), ""},
                                                     {GetExtraBarName(MemberKind::Girder, 'U'), "YB 보강근"},
                                                     {GetExtraBarName(MemberKind::Wall, 'Q'), "전단 보강근"},
                                                     {GetBarPositionName(1), "상부근"},
                                                     {GetBarPositionName(5), "부대근"},
                                                     {GetBarPositionName(6), "Cap"},
                                                     {GetBarPositionName(7), ""},
                                                     {GetBarPositionName(8), "U-BAR"},
                                                     {FormatLapLength(-992), "일반이음"},
                                                     {FormatLapLength(1200), "1200"},
                                                     {GetTagStyleBitmapName(2105), "BTL105.bmp"},
                                                     {GetTagStyleBitmapName(2200), "BTL1100.bmp"},
                                                     {GetTagStyleBitmapName(2700), ""}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
    // Parsing takes the names back to their negative codes, and a length may carry grouping
    // commas.
    EXPECT_EQ(ParseLapLength(u"상부이음"), -991);
    EXPECT_EQ(ParseLapLength(u"1,200"), 1200);
}

TEST(Names, OfMemberKindsComeInKoreanAndShort)
{
    struct Case {
        MemberKind kind;
        const char* name;
        const char* shortName;
    };
    // The two names are independent: a flat slab and an opening have a long name but an empty
    // short one.
    const Case cases[] = {{MemberKind::Mat, "기초", "MAT"},
                          {MemberKind::IsolatedFooting, "독립기초", "FOOT"},
                          {MemberKind::Wall, "벽체", "WALL"},
                          {MemberKind::Any, "구조물", "Etc."},
                          {MemberKind::TowerCraneFooting, "타워기초", "TOWER"},
                          {MemberKind::FlatSlab, "FLAT 슬라브", ""},
                          {MemberKind::FourEdgeSlab, "TYPE 슬라브", "4SLAB"},
                          {MemberKind::StripFooting, "줄기초", "LNF"},
                          {MemberKind::Opening, "개구부", ""},
                          {MemberKind::None, "", ""}};
    for (const Case& c : cases) {
        // The left side is a std::string, so the contents are compared and not the pointers in the
        // table.
        EXPECT_EQ(GetMemberKindName(c.kind).toStdString(), c.name) << static_cast<int>(c.kind);
        EXPECT_EQ(GetMemberKindShortName(c.kind).toStdString(), c.shortName) << static_cast<int>(c.kind);
    }
}

TEST(CadColor, MixesHueAndShade)
{
    // From 10 to 249 the tens choose the hue and the last digit the shade. An odd digit mixes in
    // half white: 11 is red with 128 in place of 0, and 21 turns one step towards yellow, with
    // green at 159. Higher digits darken, down to a peak of 38 in 249. From 250 on the colours are
    // greys.
    const std::pair<int, Rgb> cases[] = {{-1, {}},
                                         {0, {}},
                                         {256, {}},
                                         {7, {255, 255, 255}},
                                         {11, {255, 128, 128}},
                                         {21, {255, 159, 128}},
                                         {142, {0, 124, 166}},
                                         {249, {38, 19, 24}},
                                         {252, {152, 152, 152}}};
    for (const auto& [index, color] : cases)
        EXPECT_EQ(AciToRgb(index), color) << index;
    // The stored form keeps red in the lowest byte: 255, 159, 128 are FF, 9F, 80, which reads
    // 0x809FFF.
    EXPECT_EQ(AciToRgb(21).ToStored(), 0x809FFFu);
}

} // namespace
} // namespace kestrane
