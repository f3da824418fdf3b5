/*
 * Supplies the built-in layers, styles and drawing categories, and the display names of the
 * categories. The lists are built afresh on each call, so a caller may change its own. They refer
 * to one another by plain values: a category holds a layer's index and a dimension style holds a
 * text style's name, so both sides must change together. The names stay here, and a category finds
 * its own again through its id, even after its colour or layer was changed.
 */
#include "settings/drawing/draw_category.h"

#include "platform/strings.h"

namespace kestrane {
namespace {

// The numbers that tie a category to a layer, matched with UC_LAYER::index and not with the place
// in the layer list. Inserting one in the middle renumbers those after it, and a category list
// holding the old numbers would then point to other layers.
enum LayerIndex {
    kTitleLayer,
    kCenterLayer,
    kStructureLayer,
    kConcreteLayer,
    kRebarLayer,
    kGridLayer,
    kDimensionLayer,
    kTagLayer,
    kOtherLayer,
    kTemporaryLayer,
    kObjectLayer,
};

// Pairs a category with its display name. The name is a view of a string literal, which lives as
// long as the program, so the table owns no text.
struct NamedCategory {
    _ENTDB_ category;
    QStringView name;
};

// Order matters between rows of the same class and sub-kind, since a look-up takes the n-th match:
// for Rebar, 0 gives colour 1 and 3 gives colour 201. Among the schedule lines, id 16 must stay
// ahead of id 49, because GetMemberColor takes the second row for MemberKind::Any. The ids follow
// no order but must differ, as a name comes from the first row with its id.
constexpr NamedCategory kCategories[] = {
    {{EntClass::Title, kTitleLayer, 7, MemberKind::Any, 1}, u"도면 타이틀"},
    {{EntClass::DimensionLine, kDimensionLayer, 7, MemberKind::Any, 2}, u"디멘션 라인"},
    {{EntClass::DimensionText, kDimensionLayer, 3, MemberKind::Any, 3}, u"디멘션 문자"},
    {{EntClass::CenterLine, kCenterLayer, 1, MemberKind::Any, 4}, u"중심선"},
    {{EntClass::Structure, kStructureLayer, 2, MemberKind::Any, 5}, u"구조물 (Main)"},
    {{EntClass::Structure, kStructureLayer, 8, MemberKind::Any, 6}, u"구조물 (Sub)"},
    {{EntClass::Rebar, kRebarLayer, 1, MemberKind::Any, 7}, u"철근선 1"},
    {{EntClass::Rebar, kRebarLayer, 6, MemberKind::Any, 8}, u"철근선 2"},
    {{EntClass::Rebar, kRebarLayer, 32, MemberKind::Any, 9}, u"철근선 3"},
    {{EntClass::Rebar, kRebarLayer, 201, MemberKind::Any, 10}, u"철근선 4"},
    {{EntClass::TagText, kTagLayer, 7, MemberKind::Any, 11}, u"철근태그 문자"},
    {{EntClass::TagLine, kTagLayer, 7, MemberKind::Any, 12}, u"철근태그 라인"},
    {{EntClass::TagText, kTagLayer, 6, MemberKind::Any, 20}, u"철근태그 TEMPLARY"},
    {{EntClass::TagText, kTagLayer, 5, MemberKind::Any, 39}, u"철근태그 FIND"},
    {{EntClass::TagText, kTagLayer, 250, MemberKind::Any, 40}, u"철근태그 마이너스 수량"},
    {{EntClass::TagLine, kTagLayer, 7, MemberKind::Any, 50}, u"철근태그 화살표"},
    {{EntClass::TagShapeText, kTagLayer, 2, MemberKind::Any, 13}, u"태그형상 문자"},
    {{EntClass::TagShapeLine, kTagLayer, 1, MemberKind::Any, 14}, u"태그형상 라인"},
    {{EntClass::TagShapeLine, kTagLayer, 8, MemberKind::Any, 62}, u"태그형상 용접커플러"},
    {{EntClass::ScheduleReference, kGridLayer, 141, MemberKind::Any, 15}, u"집계표 (참고용)"},
    {{EntClass::ScheduleLine, kGridLayer, 253, MemberKind::Any, 16}, u"집계표 라인"},
    {{EntClass::ScheduleText, kGridLayer, 7, MemberKind::Any, 17}, u"집계표 문자"},
    {{EntClass::ScheduleHeaderHatch, kGridLayer, 0, MemberKind::Any, 18}, u"집계표 헤더해치"},
    {{EntClass::ScheduleHeaderText, kGridLayer, 7, MemberKind::Any, 19}, u"집계표 헤더문자"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Mat, 21}, u"부재-기초"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::IsolatedFooting, 22}, u"부재-독립기초"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::StripFooting, 23}, u"부재-줄기초"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Slab, 24}, u"부재-슬라브"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::DeckSlab, 25}, u"부재-데크"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Wall, 26}, u"부재-벽체"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Girder, 27}, u"부재-보"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Girder, 28}, u"부재-인방보"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Column, 29}, u"부재-기둥"},
    {{EntClass::Member, kConcreteLayer, 39, MemberKind::Balcony, 30}, u"부재-난간"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Stair, 31}, u"부재-계단"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Pit, 32}, u"부재-피트"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Ramp, 33}, u"부재-경사로"},
    {{EntClass::Member, kConcreteLayer, 251, MemberKind::Any, 34}, u"부재-기타"},
    {{EntClass::Member, kConcreteLayer, 5, kSubKindOpening, 63}, u"부재-개구부"},
    {{EntClass::Member, kConcreteLayer, 10, kSubKindMemberError, 35}, u"부재-에러"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Mat, 51}, u"배근-기초"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Slab, 52}, u"배근-슬라브"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Wall, 53}, u"배근-벽체"},
    {{EntClass::MemberBars, kRebarLayer, 150, MemberKind::Wall, 54}, u"배근-벽체 보강근"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Girder, 55}, u"배근-보"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Column, 56}, u"배근-기둥"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Balcony, 57}, u"배근-난간"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Stair, 58}, u"배근-계단"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Pit, 59}, u"배근-피트"},
    {{EntClass::MemberBars, kRebarLayer, 5, MemberKind::Ramp, 60}, u"배근-경사로"},
    {{EntClass::Other, kOtherLayer, 7, MemberKind::Any, 61}, u"Etc"},
    {{EntClass::ScheduleLine, kGridLayer, 50, MemberKind::Mat, 41}, u"집계표 부재별 색상 (기초)"},
    {{EntClass::ScheduleLine, kGridLayer, 70, MemberKind::Column, 42}, u"집계표 부재별 색상 (기둥)"},
    {{EntClass::ScheduleLine, kGridLayer, 120, MemberKind::Wall, 43}, u"집계표 부재별 색상 (벽체)"},
    {{EntClass::ScheduleLine, kGridLayer, 150, MemberKind::Girder, 44}, u"집계표 부재별 색상 (보)"},
    {{EntClass::ScheduleLine, kGridLayer, 31, MemberKind::Slab, 45}, u"집계표 부재별 색상 (슬라브)"},
    {{EntClass::ScheduleLine, kGridLayer, 210, MemberKind::Stair, 46}, u"집계표 부재별 색상 (계단)"},
    {{EntClass::ScheduleLine, kGridLayer, 240, MemberKind::Pit, 47}, u"집계표 부재별 색상 (피트)"},
    {{EntClass::ScheduleLine, kGridLayer, 170, MemberKind::TowerCraneFooting, 48},
     u"집계표 부재별 색상 (타워)"},
    {{EntClass::ScheduleLine, kGridLayer, 56, kSubKindColumnDowels, 36}, u"집계표 부재별 색상 (기둥다월)"},
    {{EntClass::ScheduleLine, kGridLayer, 36, kSubKindWallDowels, 37}, u"집계표 부재별 색상 (벽체다월)"},
    {{EntClass::ScheduleLine, kGridLayer, 243, kSubKindConstructionBars, 38},
     u"집계표 부재별 색상 (시공철근)"},
    {{EntClass::ScheduleLine, kGridLayer, 7, MemberKind::Any, 49}, u"집계표 부재별 색상 (기타철근)"},
};

// The styles share everything but the name and the text colour. The text style named here has to
// be one that MakeDefaultTextStyles lists.
UC_DIMSTYLE MakeDimStyle(const QString& name, int textColor)
{
    return {.name = name,
            .lineColor = 7,
            .textColor = textColor,
            .arrow = u"DOT"_s,
            .textStyle = u"LKWK1"_s,
            .scale = 50,
            .textHeight = 2.5,
            .arrowSize = 1,
            .extension = 2,
            .offset = 0};
}

} // namespace

// The last two rows stand in the opposite order to their indexes: position 9 holds LK_OBJECT with
// index 10, and position 10 holds LK_TEMP$ with index 9. Looking up by position and by index
// therefore differs there, while for 0 to 8 both agree.
QoLayerList MakeDefaultLayers()
{
    return {
        {u"LK_TITLE"_s, 7, 0, kTitleLayer, u"Title block"_s},
        {u"LK_CEN"_s, 1, 0, kCenterLayer, u"Center Line"_s},
        {u"LK_STRUCT"_s, 2, 0, kStructureLayer, u"Structure"_s},
        {u"LK_CONC"_s, 3, 0, kConcreteLayer, u"Concrete"_s},
        {u"LK_REBAR"_s, 1, 0, kRebarLayer, u"Rebar"_s},
        {u"LK_GRID"_s, 2, 0, kGridLayer, u"Grid Line"_s},
        {u"LK_DIM"_s, 7, 0, kDimensionLayer, u"Dimension && Text"_s},
        {u"LK_TAG"_s, 7, 0, kTagLayer, u"Rebar tag"_s},
        {u"LK_ETC"_s, 7, 0, kOtherLayer, u"Etc."_s},
        {u"LK_OBJECT"_s, 7, 0, kObjectLayer, u"Object"_s},
        {u"LK_TEMP$"_s, 7, 0, kTemporaryLayer, u"Temporary"_s},
    };
}

QoDimStyleList MakeDefaultDimStyles()
{
    return {MakeDimStyle(u"LKWKM"_s, 3), MakeDimStyle(u"LKWKS"_s, 6)};
}

// LKWK1 is also the name that GetTextStyleName falls back on for a position outside the list.
// LKWK2 has no big font, and both leave the height at 0.
QoTxtStyleList MakeDefaultTextStyles()
{
    return {{u"LKWK1"_s, u"Romans.shx"_s, u"whgtxt.shx"_s}, {u"LKWK2"_s, u"Romans.shx"_s, {}}};
}

// Keeps the table's order, which the n-th match look-ups rely on, and leaves the names out.
QoEntDBList MakeDefaultCategories()
{
    QoEntDBList categories;
    for (const NamedCategory& row : kCategories)
        categories.Add(row.category);
    return categories;
}

// Searches by id alone, so 27 and 28 get different names although their class, layer, colour and
// sub-kind are equal.
QString GetDrawCategoryName(int id)
{
    const auto row = std::ranges::find(kCategories, id, [](const NamedCategory& r) { return r.category.id; });
    return row == std::end(kCategories) ? QString() : row->name.toString();
}

QString GetDrawCategoryNameOf(const _ENTDB_& category)
{
    return GetDrawCategoryName(category.id);
}

} // namespace kestrane
