#include "base/names.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/text_format.h"

#include <utility>

namespace kestrane {
namespace {

template <class Code>
struct Named {
    Code code;
    QStringView text;
};

template <class Code, std::size_t Size>
QString TextOf(const Named<Code> (&table)[Size], const Code& code, QString otherwise = {})
{
    for (const Named<Code>& row : table) {
        if (row.code == code)
            return row.text.toString();
    }
    return otherwise;
}

/// The Korean name that dialogs and drawings show, and the short English one of lists and area drawings.
struct KindNames {
    MemberKind kind;
    QStringView name;
    QStringView shortName;
};

constexpr KindNames kMemberKindNames[] = {
    {MemberKind::Mat, u"기초", u"MAT"},          {MemberKind::IsolatedFooting, u"독립기초", u"FOOT"},
    {MemberKind::Slab, u"슬라브", u"SLAB"},      {MemberKind::Wall, u"벽체", u"WALL"},
    {MemberKind::Girder, u"보", u"GIRDER"},      {MemberKind::Column, u"기둥", u"COLUMN"},
    {MemberKind::Any, u"구조물", u"Etc."},       {MemberKind::Stair, u"계단", u"STAIR"},
    {MemberKind::Pit, u"피트", u"PIT"},          {MemberKind::TowerCraneFooting, u"타워기초", u"TOWER"},
    {MemberKind::FlatSlab, u"FLAT 슬라브", {}},  {MemberKind::FourEdgeSlab, u"TYPE 슬라브", u"4SLAB"},
    {MemberKind::DeckSlab, u"데크 슬라브", {}},  {MemberKind::Balcony, u"발코니 난간", {}},
    {MemberKind::Ramp, u"경사로", {}},           {MemberKind::StripFooting, u"줄기초", u"LNF"},
    {MemberKind::Opening, u"개구부", {}},        {MemberKind::MatFooting, u"매트기초", {}},
    {MemberKind::BasementWall, u"지하외벽", {}}, {MemberKind::Lintel, u"인방보", {}},
};

const KindNames* FindKindNames(MemberKind kind)
{
    for (const KindNames& row : kMemberKindNames) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

constexpr Named<BarGroup> kBarGroupNames[] = {
    {BarGroup::Other, u"기타철근"},     {BarGroup::Tower, u"타워"},
    {BarGroup::Erection, u"시공철근"},  {BarGroup::ColumnDowel, u"기둥다월"},
    {BarGroup::WallDowel, u"벽체다월"},
};

constexpr Named<std::pair<MemberKind, int>> kExtraBarNames[] = {
    {{MemberKind::Column, 'B'}, u"XB 보조대근"}, {{MemberKind::Column, 'C'}, u"캡후프"},
    {{MemberKind::Column, 'D'}, u"보조대근"},    {{MemberKind::Column, 'G'}, u"YB 보조대근"},
    {{MemberKind::Column, 'M'}, u"메인후프"},    {{MemberKind::Column, 'X'}, u"XL 보조대근"},
    {{MemberKind::Column, 'Y'}, u"YL 보조대근"}, {{MemberKind::Girder, 'B'}, u"XB 보강근"},
    {{MemberKind::Girder, 'C'}, u"캡바"},        {{MemberKind::Girder, 'F'}, u"F 폭고정근"},
    {{MemberKind::Girder, 'M'}, u"스터럽"},      {{MemberKind::Girder, 'U'}, u"YB 보강근"},
    {{MemberKind::Girder, 'W'}, u"W 폭고정근"},  {{MemberKind::Girder, 'X'}, u"XL 보강근"},
    {{MemberKind::Girder, 'Y'}, u"YL 보강근"},
};
constexpr QStringView kWallExtraBarName = u"전단 보강근";

constexpr Named<int> kBarPositionNames[] = {
    {1, u"상부근"}, {2, u"하부근"}, {3, u"수직근"}, {4, u"스터럽"},
    {5, u"부대근"}, {6, u"Cap"},    {8, u"U-BAR"},
};

constexpr Named<Label> kLabels[] = {
    {Label::Part, u"부위"},
    {Label::RebarOptions, u"배근옵션"},
    {Label::ScheduleSettings, u"DB설정"},
    {Label::RebarSettings, u"배근설정"},
    {Label::RebarGroup, u"배근그룹"},
    {Label::Top, u"상부"},
    {Label::Bottom, u"하부"},
    {Label::BarInfo, u"철근정보"},
    {Label::MemberName, u"부재명"},
    {Label::Grade, u"강종"},
    {Label::Diameter, u"규격"},
    {Label::Spacing, u"배근간격"},
    {Label::Quantity, u"수량"},
    {Label::Places, u"개소"},
    {Label::ItemInfo, u"개별정보"},
    {Label::Mark, u"부호"},
    {Label::ElementCount, u"요소개수"},
    {Label::CalculatedLength, u"계산길이"},
    {Label::LengthInfo, u"길이정보"},
    {Label::TotalWeightKg, u"총중량 (KG)"},
    {Label::LengthMm, u"길이 (mm)"},
    {Label::QuantityEach, u"수량 (Ea)"},
    {Label::TopLayerBars, u"상부%d단근"},
    {Label::BottomLayerBars, u"하부%d단근"},
    {Label::TopBars, u"상부근"},
    {Label::BottomBars, u"하부근"},
    {Label::SideBars, u"측면근"},
    {Label::Hoops, u"대  근"},
    {Label::Stirrups, u"스터럽근"},
    {Label::Ties, u"보조대근"},
    {Label::Chairs, u"우마철근"},
    {Label::WidthFixingBars, u"폭고정근"},
    {Label::ErectionBars, u"시공철근"},
    {Label::HorizontalSupportBars, u"수평 지지근"},
    {Label::LapLength, u"이음길이"},
};

constexpr Named<int> kLapWords[] = {
    {kTopLapCode, u"상부이음"},
    {kNormalLapCode, u"일반이음"},
    {kTopAnchorageCode, u"상부정착"},
    {kNormalAnchorageCode, u"일반정착"},
};

/// Each family has the hundred styles that follow its code.
constexpr int kStylesPerFamily = 100;
constexpr Named<int> kTagStyleFamilies[] = {
    {2100, u"BTL1%s.bmp"}, {2200, u"BTL2%s.bmp"}, {2300, u"BTL3%s.bmp"}, {2400, u"BTL4%s.bmp"},
    {2500, u"BTL5%s.bmp"}, {2900, u"BTL9%s.bmp"}, {3400, u"BTS4%s.bmp"}, {3500, u"BTS5%s.bmp"},
    {4400, u"BTC4%s.bmp"}, {6100, u"BTA1%s.bmp"},
};

} // namespace

QString GetMemberKindName(MemberKind kind)
{
    const KindNames* names = FindKindNames(kind);
    return names ? names->name.toString() : QString();
}

QString GetMemberKindShortName(MemberKind kind)
{
    const KindNames* names = FindKindNames(kind);
    return names ? names->shortName.toString() : QString();
}

QString GetBarGroupName(int group)
{
    return TextOf(kBarGroupNames, static_cast<BarGroup>(group),
                  GetMemberKindName(static_cast<MemberKind>(group)));
}

QString GetExtraBarName(MemberKind kind, int letter)
{
    return kind == MemberKind::Wall ? kWallExtraBarName.toString() : TextOf(kExtraBarNames, {kind, letter});
}

QString GetBarPositionName(int position)
{
    return TextOf(kBarPositionNames, position);
}

QString GetLabelText(Label label)
{
    return TextOf(kLabels, label);
}

QString FormatLapLength(int value)
{
    return TextOf(kLapWords, value, FormatInt(value));
}

int ParseLapLength(QStringView text)
{
    for (const auto& [code, word] : kLapWords) {
        if (word == text)
            return code;
    }
    return ParseInt(text);
}

QString GetTagStyleBitmapName(int style)
{
    for (const auto& [family, format] : kTagStyleFamilies) {
        if (style > family && style <= family + kStylesPerFamily)
            return FormatText(format, FormatInt(style - family, 2));
    }
    return {};
}

} // namespace kestrane
