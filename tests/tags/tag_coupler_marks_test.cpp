// The marks of welded couplers in the shape pictures that tags draw beside their text.
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "drafting/coupler_marks.h"
#include "rebar/shape_codes.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Couplers at both ends.
constexpr int kTwoCouplers = u"C1006"_shape;
/// A coupler at the start, a thread at the end.
constexpr int kCouplerAndThread = u"C1008"_shape;

// The shape code decides which ends have couplers, and the type stored in the bar's head decides
// which of those are welded. The diameter can be varied to put bars of two sizes into one tag.
UcRebar CouplerBar(int shape, CouplerType type, int diameter = 22)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, diameter), shape, 4);
    bar.SetSegment(1, 4000);
    bar.spacing = 200;
    bar.SetMark(u"1"_s);
    bar.head.SetCouplerType(type);
    return bar;
}

// Five points with the last equal to the first. This leaves out the bar's own open outline,
// whichever polyline kind it is drawn as.
bool IsClosedRectangle(const UcEnt& ent)
{
    return (ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) && ent.points.GetCount() == 5 &&
           ent.points[0] == ent.points[4];
}

/// The closed rectangles of the shape drawn from `first`: its sleeves, then its marks.
std::vector<Extents> Rectangles(const QoEntMake& maker, int first)
{
    // The order of drawing is kept, because the tests tell sleeves from marks by index alone.
    std::vector<Extents> boxes;
    for (int i = first; i < maker.GetCount(); ++i)
        if (IsClosedRectangle(maker[i]))
            boxes.push_back(GetExtents(maker[i].points));
    return boxes;
}

// Draws one bar shape into a fresh maker and returns its rectangles. If nothing is drawn, the
// failure is recorded and the list is empty, so the size checks in the tests fail as well.
class TagCouplerMarks : public testing::Test {
protected:
    TestBuilding building;

    std::vector<Extents> Draw(int shape, CouplerType type)
    {
        QoEntMake maker;
        const std::optional<int> first =
            DrawBarShapeAt(maker, CouplerBar(shape, type), {0, 0}, 500, 1, TagShapeUse::Group);
        EXPECT_TRUE(first.has_value());
        return first ? Rectangles(maker, *first) : std::vector<Extents>();
    }
};

// The comparison is strict on all four sides, so a mark that merely touches its sleeve does not
// count as standing round it.
bool Encloses(const Extents& outer, const Extents& inner)
{
    return outer.min.x < inner.min.x && outer.min.y < inner.min.y && outer.max.x > inner.max.x &&
           outer.max.y > inner.max.y;
}

TEST_F(TagCouplerMarks, EachWeldedCouplerIsMarkedRoundItsSleeveAndAPlainOneIsNot)
{
    // With two couplers the type decides the number of marks: both for Welded and for Differs, one
    // for PlainAndWelded. With a single coupler, PlainAndWelded still marks it, since the last
    // coupler is the welded one.
    const struct {
        int shape;
        CouplerType type;
        std::size_t sleeves, marks;
    } cases[] = {
        {kTwoCouplers, CouplerType::Plain, 2, 0},
        {kTwoCouplers, CouplerType::Welded, 2, 2},
        {kTwoCouplers, CouplerType::PlainAndWelded, 2, 1},
        {kTwoCouplers, CouplerType::Differs, 2, 2},
        {kCouplerAndThread, CouplerType::Welded, 1, 1},
        {kCouplerAndThread, CouplerType::PlainAndWelded, 1, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.shape << " type " << static_cast<int>(each.type));
        const std::vector<Extents> boxes = Draw(each.shape, each.type);
        // Has to stop the test on a mismatch, because the loop below indexes the list by these
        // counts.
        ASSERT_EQ(boxes.size(), each.sleeves + each.marks);
        for (std::size_t i = 0; i < each.marks; ++i) {
            const Extents& mark = boxes[each.sleeves + i];
            // Any sleeve will do, so the marks need not come in the order of the sleeves.
            const bool round =
                std::ranges::any_of(boxes.begin(), boxes.begin() + each.sleeves,
                                    [&](const Extents& sleeve) { return Encloses(mark, sleeve); });
            EXPECT_TRUE(round) << "mark " << i;
            // A rectangle 2.5 e long along the bar and e wide.
            EXPECT_NEAR(mark.Width(), 2.5 * mark.Height(), 1e-6);
        }
    }
    // Of a plain and a welded coupler, the welded one is the bar's last.
    const std::vector<Extents> halfWelded = Draw(kTwoCouplers, CouplerType::PlainAndWelded);
    // Two sleeves at indexes 0 and 1, then the single mark at index 2.
    ASSERT_EQ(halfWelded.size(), 3u);
    EXPECT_TRUE(Encloses(halfWelded[2], halfWelded[0]) || Encloses(halfWelded[2], halfWelded[1]));
    // The bar's last coupler is the one furthest to the right, so the mark must be centred on the
    // sleeve with the larger x.
    const double lastSleeve = std::max(halfWelded[0].Center().x, halfWelded[1].Center().x);
    EXPECT_NEAR(halfWelded[2].Center().x, lastSleeve, 1e-6);
}

TEST_F(TagCouplerMarks, AGroupTagOfWeldedCouplerBarsDrawsItsMarksInTheDrawing)
{
    test::TestCad cad;
    UcMRebarTag tag;
    tag.bars.bars.Add(CouplerBar(kTwoCouplers, CouplerType::Welded));
    // Two sleeves but only one mark, against two and two for the bar above: 4 + 3 rectangles in
    // the whole tag.
    tag.bars.bars.Add(CouplerBar(kTwoCouplers, CouplerType::PlainAndWelded, 25));
    tag.tagShape = 1;
    ASSERT_NE(tag.BuildAtAngle({0, 0}, 0, 4, 0), nullptr);
    int rectangles = 0;
    for (const UcEnt& ent : tag.maker)
        rectangles += IsClosedRectangle(ent) ? 1 : 0;
    EXPECT_EQ(rectangles, 4 + 3) << "four sleeves and three marks";
    // The entities counted so far exist only in the tag's maker. This step sends them to the test
    // drawing from inside a command, and the picture is taken from that drawing's database, so it
    // has to come first.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"tag_coupler_marks"_s, {1200, 500}));
}

} // namespace
} // namespace kestrane
