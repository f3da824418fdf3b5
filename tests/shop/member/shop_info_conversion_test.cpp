// A bar-set record of a mat or slab sheet takes its covers, lengths and grade from the building, and its
// conversion draws the bars into the sheet's maker.
#include "shop/member/shop_info_conversion.h"

#include "cadlink/ent_make.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/option_keys.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/rb_shop_info.h"
#include "support/building/test_building.h"
#include "support/members/test_member.h"
#include "tags/rebar_tag.h"
#include "tags/tag_origin.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The grade comes first, then the diameter.
constexpr UcBarSize kD13{400, 13};

// Holds what one conversion needs. The building is declared first, so it exists before the other
// members are made and goes last. Target hands on the Sheet's own maker, which is where the tests
// look for the drawn entities afterwards, so a target must not outlive its Sheet.
struct Sheet {
    TestBuilding building;
    RbTestObject rebar;
    FSlabShopOptions options;
    QoEntMake maker;

    explicit Sheet(MemberKind kind) { rebar.SetKind(kind); }
    ShopInfoTarget Target(bool slabRegion = false) { return {rebar, options, maker, slabRegion}; }
};

RbShopInfo TopRecord()
{
    RbShopInfo record;
    record.face = static_cast<int>(ShopFace::Top);
    record.barSize = kD13;
    return record;
}

TEST(ShopInfoConversion, TheCoversFollowTheKindOfTheRebarObject)
{
    struct Case {
        MemberKind kind;
        int top;
        int bottom;
        int flaggedBottom;
        int side;
    };
    // Only the mat tells the flagged bottom cover from the plain one, 150 against 80; the other
    // two kinds give 20 either way.
    for (const Case& test :
         {Case{MemberKind::Mat, 50, 80, 150, 80}, Case{MemberKind::FlatSlab, 20, 20, 20, 40},
          Case{MemberKind::IsolatedFooting, 20, 20, 20, 40}}) {
        Sheet sheet(test.kind);
        EXPECT_EQ(GetTopCover(sheet.rebar), test.top);
        EXPECT_EQ(GetBottomCover(sheet.rebar, false), test.bottom);
        EXPECT_EQ(GetBottomCover(sheet.rebar, true), test.flaggedBottom);
        EXPECT_EQ(GetSideCover(sheet.rebar), test.side);
    }
    Sheet changed(MemberKind::Mat);
    // Changing this one setting moves the flagged cover to 170, which shows that the value is read
    // from the building at the time of the call.
    changed.building.settings.covers[Cover::FootingFourth] = 170;
    EXPECT_EQ(GetBottomCover(changed.rebar, true), 170);
}

TEST(ShopInfoConversion, TopBarLengthsHoldFromTheThresholdOfTheKindsOptionOn)
{
    Sheet mat(MemberKind::Mat);
    mat.building.settings.Set(FootingOption::FootingTopBarThickness, 600);
    mat.building.settings.Set(SlabOption::SlabTopBarThickness, 200);
    const StdSettingsDB& settings = mat.building.settings;
    const int fck = mat.rebar.GetFck();
    const int plainLap = settings.GetBarLapLength(MemberKind::Mat, kD13, fck);
    const int topLap = settings.GetBarTopLapLength(MemberKind::Mat, kD13, fck);
    // If the two laps were equal, the lap check below could not tell which rule was used.
    ASSERT_NE(plainLap, topLap);

    struct Case {
        int thickness;
        bool face;
        bool slabRegion;
        bool topBar;
    };
    // The threshold itself counts as reached: 599 is plain and 600 is a top bar. A slab region
    // takes the slab's threshold of 200 instead, even though the rebar object is a mat, and a
    // bottom bar never gets the rule however thick the member is.
    for (const Case& test :
         {Case{599, true, false, false}, Case{600, true, false, true}, Case{900, false, false, false},
          Case{200, true, true, true}, Case{199, true, true, false}}) {
        RbShopInfo record = TopRecord();
        if (!test.face)
            record.face = static_cast<int>(ShopFace::Bottom);
        ResolveBarLengths(mat.Target(test.slabRegion), record, test.thickness);
        // The slab region also changes the kind under which the lap and anchorage lengths are
        // looked up, not just the threshold.
        const MemberKind kind = test.slabRegion ? MemberKind::Slab : MemberKind::Mat;
        EXPECT_EQ(record.topBarRule, test.topBar ? 1 : 0) << test.thickness;
        EXPECT_EQ(record.lapUsed, test.topBar ? settings.GetBarTopLapLength(kind, kD13, fck)
                                              : settings.GetBarLapLength(kind, kD13, fck));
        EXPECT_EQ(record.anchorLength, test.topBar ? settings.GetBarTopDevLength(kind, kD13, fck)
                                                   : settings.GetBarDevLength(kind, kD13, fck));
        EXPECT_EQ(record.hookLength, settings.GetMainBarHookLength(13));
    }
}

TEST(ShopInfoConversion, ADiameterWithoutAnOrderLengthTakesTheStockLength)
{
    Sheet sheet(MemberKind::FlatSlab);
    sheet.building.settings.orderLengths.SetValue(13, 9000);
    RbShopInfo record = TopRecord();
    // The length is returned and also stored in the record. Diameter 13 has its own entry of 9000;
    // 57 has none, so 8000 replaces the earlier length in the same record.
    EXPECT_EQ(ResolveBarLengths(sheet.Target(), record, 300), 9000);
    record.barSize = {400, 57};
    EXPECT_EQ(ResolveBarLengths(sheet.Target(), record, 300), 8000);
    EXPECT_EQ(record.orderLength, 8000);
}

TEST(ShopInfoConversion, ABarWithoutAGradeGetsTheKindsSteel)
{
    Sheet sheet(MemberKind::Mat);
    // Grade 0 means that no grade has been chosen, and the call fills it in place.
    UcBarSize bar{0, 13};
    AssignDefaultGrade(sheet.rebar, bar);
    EXPECT_GT(bar.grade, 0);
}

RbShopInfo BarsBetween(const UcPoint& base)
{
    RbShopInfo record = TopRecord();
    record.spacing = 200;
    record.lapUsed = 600;
    record.orderLength = 8000;
    record.firstBarOn = record.lastBarOn = 1;
    record.barLines.first = UcCurve({0, 0}, {3000, 0});
    record.barLines.second = UcCurve({0, 1000}, {3000, 1000});
    record.basePoint = base;
    return record;
}

TEST(ShopInfoConversion, ConvertingMovesTheBarLinesByTheBasePointEachTimeAndDrawsIntoTheMaker)
{
    Sheet sheet(MemberKind::Mat);
    RbShopInfo record = BarsBetween({10000, 500});
    BuildAreaDrawing(sheet.Target(), record, ShopLayMode::BetweenLines);
    EXPECT_GT(sheet.maker.GetCount(), 0);
    // The conversion writes the moved lines back into the record. A second run adds the base point
    // again, from (10000, 500) to (20000, 1000), so a record must be built anew if it is to be
    // drawn twice in the same place.
    EXPECT_EQ(record.barLines.first.start, UcPoint(10000, 500));
    BuildAreaDrawing(sheet.Target(), record, ShopLayMode::BetweenLines);
    EXPECT_EQ(record.barLines.first.start, UcPoint(20000, 1000));
}

TEST(ShopInfoConversion, TheTagsSayTheMemberAndThePlacementOfTheirSheet)
{
    Sheet sheet(MemberKind::Mat);
    QoTestMember mat;
    ASSERT_TRUE(sheet.rebar.AddMember(&mat));
    RbShopInfo record = BarsBetween({10000, 500});
    BuildAreaDrawing(sheet.Target(), record, ShopLayMode::BetweenLines);
    int tags = 0;
    for (const UcEnt& ent : sheet.maker) {
        // The maker also holds entities that are not tags; these carry no tag kind and are passed
        // over.
        if (GetRebarTagKind(ent) == TagKind::None)
            continue;
        ++tags;
        const std::optional<TagOrigin> origin = GetTagOrigin(ent);
        ASSERT_TRUE(origin);
        // The member is kept as the decimal text of its id, not as its name.
        EXPECT_EQ(origin->member, QString::number(mat.GetId().ToInt64()));
        EXPECT_EQ(origin->base, UcPoint(10000, 500));
    }
    // Without this count the test would pass on a drawing that has no tags at all.
    EXPECT_GT(tags, 0);
}

/// The member names of the bars of every tag in the maker.
QStringList TagMemberNames(const QoEntMake& maker)
{
    // A multi tag gives one name for each of its bars, any other tag gives one. A tag that cannot
    // be read adds nothing, so a caller must check that the list is not empty.
    QStringList names;
    for (const UcEnt& ent : maker) {
        const TagKind kind = GetRebarTagKind(ent);
        if (kind == TagKind::Multi) {
            UcMRebarTag tag;
            if (tag.ReadFromEntity(ent)) {
                for (const UcRebar& bar : tag.bars.bars)
                    names << bar.memberName;
            }
        } else if (kind != TagKind::None) {
            UcSRebarTag tag;
            if (tag.ReadXData(ent))
                names << tag.bar.memberName;
        }
    }
    return names;
}

TEST(ShopInfoConversion, TheBarsAreBookedUnderTheFootingTheRecordNames)
{
    // A footing's bar set names its footing; a region's names no member, which the bars keep as a blank.
    for (const auto& [name, booked] : {std::pair{u"F2"_s, u"F2"_s}, std::pair{QString(), u" "_s}}) {
        Sheet sheet(MemberKind::Mat);
        RbShopInfo record = BarsBetween({10000, 500});
        record.name = name;
        BuildAreaDrawing(sheet.Target(), record, ShopLayMode::BetweenLines);
        const QStringList names = TagMemberNames(sheet.maker);
        ASSERT_FALSE(names.isEmpty());
        // The stored name may start with the hidden-text prefix, which is taken off before
        // comparing. A record without a name gives a single blank, not an empty text.
        for (const QString& each : names)
            EXPECT_EQ(each.startsWith(kHiddenTextPrefix) ? each.mid(1) : each, booked) << name.toStdString();
    }
}

TEST(ShopInfoConversion, LabelBoxesUnderTheLabelLineShiftItOnceByHalfATextHeight)
{
    Sheet sheet(MemberKind::Mat);
    const double height = GetDrawingTextHeight(sheet.Target());
    ASSERT_GT(height, 0);
    // The boxes are put on the rebar layer before the conversion runs, since they have to be in
    // the maker when the label line is looked at.
    sheet.maker.current.layer = GetDrawingEnvironment().GetEntLayerName(EntClass::Rebar, MemberKind::Any);
    // Two boxes whose second edge lies along the first bar line, and one whose edge is too short.
    for (const double from : {100.0, 900.0})
        sheet.maker.AddPolyline4({from, -300}, {from, 0}, {from + 5 * height, 0}, {from + 5 * height, -300},
                                 true);
    // This edge also lies on the bar line but is only half a text height long, so it does not
    // count as a label in the way.
    sheet.maker.AddPolyline4({2000, -300}, {2000, 0}, {2000 + height / 2, 0}, {2000 + height / 2, -300},
                             true);
    RbShopInfo record = BarsBetween({});
    BuildAreaDrawing(sheet.Target(), record, ShopLayMode::BetweenLines);
    // Two boxes lie on the line, yet the offset is one half height and not two: finding any box
    // shifts the label, and further ones add nothing. The empty base point keeps the bar lines at
    // y = 0, where the boxes were drawn.
    EXPECT_DOUBLE_EQ(record.labelOffset, height / 2);

    Sheet apart(MemberKind::Mat);
    apart.maker.current.layer = GetDrawingEnvironment().GetEntLayerName(EntClass::Rebar, MemberKind::Any);
    // The long edge lies 400 above the first bar line, and the upright sides only cross that line.
    // Neither runs along it, so the label stays in place.
    apart.maker.AddPolyline4({100, -300}, {100, 400}, {600, 400}, {600, -300}, true);
    RbShopInfo clear = BarsBetween({});
    BuildAreaDrawing(apart.Target(), clear, ShopLayMode::BetweenLines);
    EXPECT_EQ(clear.labelOffset, 0);
}

} // namespace
} // namespace kestrane
