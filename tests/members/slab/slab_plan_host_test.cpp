#include "barlist/bar_list.h"
#include "barlist/tag_source.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "members/girder/rb_girder.h"
#include "members/slab/slab_fixture.h"
#include "members/slab/slab_plan.h"
#include "model/member_drawing.h"
#include "model/pour_area.h"
#include "rebar/shape_codes.h"
#include "settings/std_settings_db.h"
#include "shop/member/rb_shop_info.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <ranges>
#include <set>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// A deck type with bars in every entry.
const QString kDeckPanel = u"D1"_s;

/// A panel (0,0)-(6000,4000) between four girders 400 wide, whose outer faces the plan's lines show.
struct PlanFixture {
    explicit PlanFixture(const QString& mark = u"S1"_s)
    {
        fixture.AddGirder({-200, -200}, {6200, -200});
        fixture.AddGirder({-200, 4200}, {6200, 4200});
        fixture.AddGirder({-200, -200}, {-200, 4200});
        fixture.AddGirder({6200, -200}, {6200, 4200});
        if (mark == kDeckPanel)
            fixture.AddType(kDeckPanel, kDeckLetter);
        SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), mark);
    }

    SlabSite fixture;
    Rb4Slab& object = fixture.AddSlab();
};

std::optional<UcEntList> DrawPlans(test::TestCad& cad, Rb4Slab& object, int kind, SlabPlanResult& result,
                                   int pourArea = -1, const UcPoint& placement = {20000, 10000})
{
    QoEntMake lines;
    lines.SetLayer(EntClass::Structure);
    lines.AddPolyline(SlabSite::Box(-400, -400, 6400, 4400), true);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, lines)); });
    const UcEntId before = GetLastEnt(cad.link).value_or(kNullEntity);
    cad.user.Click(placement);
    cad.InCommand([&] { result = object.DrawSlabRebar(cad.link, pourArea, kind); });
    return ReadEntsAfter(cad.link, before);
}

struct ScheduleLine {
    int shape = 0;
    int length = 0;
    int count = 0;
    double weight = 0;

    bool operator==(const ScheduleLine&) const = default;
};

UcEntList ReadTags(test::TestCad& cad)
{
    UcEntList tags;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read) {
            if (GetRebarTagKind(ent) != TagKind::None)
                tags.Add(ent);
        }
    }
    return tags;
}

std::vector<ScheduleLine> ReadSchedule(test::TestCad& cad)
{
    UcBarList list;
    list.selection = ReadTags(cad);
    EXPECT_TRUE(list.CollectSelection(MergeMode::Separate, 1));
    list.Distribute(true);
    std::vector<ScheduleLine> lines;
    for (const UcRebar* bar : list.GetScheduleOrder())
        lines.push_back({bar->shapeCode, bar->GetLength(), bar->GetTotalCount(), bar->GetTotalWeight()});
    std::ranges::sort(lines, {}, &ScheduleLine::length);
    return lines;
}

/// The drawing's tags that the bending schedule takes for a plan drawn again.
int CountRedrawnTags(test::TestCad& cad)
{
    std::vector<UcEntId> redrawn;
    return FindRedrawnTags(ReadTags(cad), redrawn);
}

const UcEnt* FindText(const UcEntList& ents, const QString& text)
{
    for (const UcEnt& ent : ents) {
        if (ent.kind == EntKind::Text && ent.text == text)
            return &ent;
    }
    return nullptr;
}

TEST(SlabPlansInTheHost, TopPlansStandSideBySideAQuarterOfTheirWidthApart)
{
    test::TestCad cad;
    PlanFixture plan;
    cad.InCommand(
        [&] { ASSERT_TRUE(DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {})); });
    SlabPlanResult result;
    const std::optional<UcEntList> drawn = DrawPlans(cad, plan.object, 1, result);
    ASSERT_TRUE(drawn);
    const UcEnt* across = FindText(*drawn, u"단변 상부근"_s);
    const UcEnt* along = FindText(*drawn, u"장변 상부근"_s);
    ASSERT_TRUE(across);
    ASSERT_TRUE(along);
    EXPECT_EQ(result.plans, 2);
    // The plan is 6800 wide, between the columns' outer faces; the next stands 1.25 widths on.
    EXPECT_NEAR(along->points[0].x - across->points[0].x, 8500, 1);

    // Every top bar ends 380 past the girder face (400 less the cover of 20) and turns down in a hook of
    // 160: across, 4000 + 2 x 380 + 2 x 160 at 200 over 6000, both sides included; along, the same over 4000.
    const std::vector<ScheduleLine> lines = ReadSchedule(cad);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].shape, u"G2002"_shape);
    EXPECT_EQ(lines[0].length, 5080);
    EXPECT_EQ(lines[0].count, 31);
    EXPECT_EQ(lines[1].shape, u"G2002"_shape);
    EXPECT_EQ(lines[1].length, 7080);
    EXPECT_EQ(lines[1].count, 21);
    // D10 weighs 0.56 kg/m.
    EXPECT_NEAR(lines[0].weight + lines[1].weight, 0.56 * (31 * 5.080 + 21 * 7.080), 0.5);
}

TEST(SlabPlansInTheHost, DeckReinforcingBarsAlongThePanelReachTheirExtentInsideIt)
{
    test::TestCad cad;
    PlanFixture plan(kDeckPanel);
    cad.InCommand(
        [&] { ASSERT_TRUE(DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {})); });
    SlabPlanResult result;
    ASSERT_TRUE(DrawPlans(cad, plan.object, 100, result));
    std::vector<int> along;
    double weight = 0;
    for (const ScheduleLine& line : ReadSchedule(cad)) {
        if (line.count != 21)
            continue;
        along.push_back(line.length);
        weight += line.weight;
    }
    // 21 bars at 200 over 4000 run along the panel. The top reinforcing bars reach 0.35 x 4000 = 1400 in from
    // each outer girder, run 380 over it (400 less the cover of 20) and turn down 160: 1940, tagged as 2000.
    // The bottom ones stop an eighth of the short span, 500, short of either girder and run on by their
    // development length of 392 at both ends: 5784, tagged as 5800. The distribution bars span the panel.
    EXPECT_EQ(along, std::vector<int>({2000, 2000, 5800, 7080, 7080}));
    // D10 weighs 0.56 kg/m.
    EXPECT_NEAR(weight, 0.56 * 21 * (2 * 2.000 + 5.800 + 2 * 7.080), 1);
}

/// The mark circles of the tags drawn, as centres with their radii in z, the texts of their shapes, shape
/// by shape, and the plans' titles.
struct DrawnTagParts {
    PointList circles;
    std::vector<std::vector<UcEntId>> shapes;
    std::vector<UcEntId> titles;

    std::vector<UcEntId> Dimensions() const
    {
        std::vector<UcEntId> all;
        for (const std::vector<UcEntId>& shape : shapes)
            all.insert(all.end(), shape.begin(), shape.end());
        return all;
    }
};

bool IsRoleTitle(const QString& text)
{
    for (const int kind : {1, 2})
        for (int role = 0; role <= 7; ++role)
            if (text == GetRoleTitle(kind, role))
                return true;
    return false;
}

DrawnTagParts ReadTagParts(test::TestCad& cad, const UcEntList& drawn)
{
    // The texts of each drawn shape follow its marker; the circles stand in the tags' blocks.
    DrawnTagParts parts;
    bool inShape = false;
    for (const UcEnt& ent : drawn) {
        if (ent.kind == EntKind::Text && IsRoleTitle(ent.text)) {
            parts.titles.push_back(ent.handle);
            continue;
        }
        if (IsShapeMarker(ent)) {
            inShape = true;
            parts.shapes.emplace_back();
        } else if (ent.kind == EntKind::Insert) {
            inShape = false;
        } else if (inShape && ent.kind == EntKind::Text) {
            parts.shapes.back().push_back(ent.handle);
        }
        if (ent.kind != EntKind::Insert)
            continue;
        const std::optional<BlockRefEnts> block = ReadBlockRefEnts(cad.link, ent.handle);
        EXPECT_TRUE(block);
        for (const UcEnt& member : block ? block->ents : UcEntList()) {
            if (member.kind != EntKind::Circle)
                continue;
            UcPoint centre = RotatePoint(member.points[0], block->insertionPoint, block->rotation);
            centre.z = GetDistance(member.points[0], member.points[1]);
            parts.circles.Add(centre);
        }
    }
    return parts;
}

double GetDistanceToBox(const UcPoint& p, const Extents& box)
{
    const double dx = std::max({box.min.x - p.x, 0.0, p.x - box.max.x});
    const double dy = std::max({box.min.y - p.y, 0.0, p.y - box.max.y});
    return std::hypot(dx, dy);
}

/// The plans of that kind of the panel of `PlanFixture` with the mark, drawn between its girders.
std::optional<UcEntList> DrawPanelPlans(test::TestCad& cad, const QString& mark, int kind,
                                        SlabPlanResult& result)
{
    PlanFixture plan(mark);
    bool girders = false;
    cad.InCommand(
        [&] { girders = DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {}); });
    EXPECT_TRUE(girders);
    return girders ? DrawPlans(cad, plan.object, kind, result) : std::nullopt;
}

/// The panels' plans whose tags are measured: S1's top bars hook down at both ends; S2 adds bent and cut
/// bars, and its bottom bars run straight.
constexpr std::pair<const char16_t*, int> kTaggedPlans[] = {{u"S1", 1}, {u"S2", 1}, {u"S2", 2}};

TEST(SlabPlansInTheHost, TheShapesDimensionsStandClearOfTheMarkCircles)
{
    for (const auto& [mark, kind] : kTaggedPlans) {
        test::TestCad cad;
        SlabPlanResult result;
        const std::optional<UcEntList> drawn = DrawPanelPlans(cad, QString::fromUtf16(mark), kind, result);
        ASSERT_TRUE(drawn);
        const DrawnTagParts parts = ReadTagParts(cad, *drawn);
        ASSERT_FALSE(parts.circles.IsEmpty());
        ASSERT_FALSE(parts.shapes.empty());
        // Measured as the host draws them.
        for (const UcEntId text : parts.Dimensions()) {
            const std::optional<Extents> box = cad.FromCommand([&] { return GetEntExtents(cad.link, text); });
            ASSERT_TRUE(box && !box->IsEmpty());
            for (const UcPoint& circle : parts.circles)
                EXPECT_GT(GetDistanceToBox(circle, *box), circle.z)
                    << QString::fromUtf16(mark).toStdString() << " " << kind << ": the text from "
                    << box->min.x << "," << box->min.y << " to " << box->max.x << "," << box->max.y
                    << " in the circle about " << circle.x << "," << circle.y;
        }
        const QString picture = u"slab_tags_%1_%2"_s.arg(QString::fromUtf16(mark)).arg(kind);
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), picture, {1600, 1000}, 0.05, true));
    }
}

/// Whether the segment runs through the inside of the box.
bool CrossesBox(const UcPoint& a, const UcPoint& b, const Extents& box)
{
    // Clipped against each pair of sides in turn, as far as the segment stays inside.
    double from = 0;
    double to = 1;
    const double starts[] = {a.x, a.y};
    const double deltas[] = {b.x - a.x, b.y - a.y};
    const double lows[] = {box.min.x, box.min.y};
    const double highs[] = {box.max.x, box.max.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(deltas[axis]) < 1e-9) {
            if (starts[axis] <= lows[axis] || starts[axis] >= highs[axis])
                return false;
            continue;
        }
        double enter = (lows[axis] - starts[axis]) / deltas[axis];
        double leave = (highs[axis] - starts[axis]) / deltas[axis];
        if (enter > leave)
            std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
    }
    return from < to;
}

/// From where to where the points stand along the direction.
std::pair<double, double> GetRangeAlong(PointSpan points, const UcPoint& direction)
{
    auto along = points | std::views::transform([&](const UcPoint& p) { return p.x * direction.x + p.y * direction.y; });
    const auto [low, high] = std::ranges::minmax(along);
    return {low, high};
}

/// A single spread arrow, one polyline of its marks to either side of the bar it is drawn through, and the
/// bars drawn just before it, along which it stands.
struct SpreadArrow {
    const UcEnt* half = nullptr;
    std::vector<const UcEnt*> bars;
};

constexpr int kArrowPoints = 20;

std::vector<SpreadArrow> FindSpreadArrows(const UcEntList& drawn)
{
    // Each set is drawn as its marker circles, its bars, its arrow and then its tag.
    std::vector<SpreadArrow> arrows;
    std::vector<const UcEnt*> run;
    for (const UcEnt& ent : drawn) {
        if (ent.kind == EntKind::Circle || ent.kind == EntKind::Insert) {
            run.clear();
        } else if (ent.kind == EntKind::LwPolyline && ent.points.GetCount() > kArrowPoints) {
            SpreadArrow& arrow = arrows.emplace_back(SpreadArrow{&ent, {}});
            std::ranges::copy_if(run, std::back_inserter(arrow.bars),
                                 [&](const UcEnt* bar) { return bar->layer == ent.layer; });
        } else if (ent.kind == EntKind::LwPolyline) {
            run.push_back(&ent);
        }
    }
    return arrows;
}

TEST(SlabPlansInTheHost, TheSpreadArrowsStandOverTheirBarsAndCrossATagOnlyWhereTheBarsLeaveNoRoom)
{
    // A single arrow across the bars stands at their middle, where each centred tag stands too; it moves
    // along the bars off the tag, but never past their ends.
    for (const auto& [mark, kind] : kTaggedPlans) {
        test::TestCad cad;
        SlabPlanResult result;
        const std::optional<UcEntList> drawn = DrawPanelPlans(cad, QString::fromUtf16(mark), kind, result);
        ASSERT_TRUE(drawn);
        std::vector<Extents> tags;
        for (const UcEnt& ent : *drawn) {
            // The plans' block references are their tags.
            if (ent.kind != EntKind::Insert)
                continue;
            const std::optional<Extents> box = cad.FromCommand([&] { return GetEntExtents(cad.link, ent.handle); });
            ASSERT_TRUE(box && !box->IsEmpty());
            tags.push_back(*box);
        }
        const std::string where = QString::fromUtf16(mark).toStdString() + " " + std::to_string(kind);
        const std::vector<SpreadArrow> arrows = FindSpreadArrows(*drawn);
        ASSERT_FALSE(arrows.empty()) << where;
        ASSERT_FALSE(tags.empty()) << where;
        int crossings = 0;
        for (const auto& [half, bars] : arrows) {
            ASSERT_FALSE(bars.empty()) << where;
            const PointList& bar = bars.front()->points;
            const UcPoint direction = GetPolarPoint({}, GetAngle(bar[0], bar[bar.GetCount() - 1]), 1);
            PointList barPoints;
            for (const UcEnt* b : bars)
                barPoints.Append(b->points);
            const auto [barsFrom, barsTo] = GetRangeAlong(barPoints, direction);
            const auto [arrowFrom, arrowTo] = GetRangeAlong(half->points, direction);
            const double at = (arrowFrom + arrowTo) / 2;
            EXPECT_TRUE(at >= barsFrom && at <= barsTo)
                << where << ": the arrow at " << at << " beside bars from " << barsFrom << " to " << barsTo;
            for (const Extents& tag : tags) {
                bool crosses = false;
                for (int i = 1; i < half->points.GetCount(); ++i)
                    crosses = crosses || CrossesBox(half->points[i - 1], half->points[i], tag);
                if (!crosses)
                    continue;
                ++crossings;
                const auto [tagFrom, tagTo] = GetRangeAlong(PointList{tag.min, tag.max}, direction);
                const double room = arrowTo - arrowFrom;
                EXPECT_TRUE(tagFrom - barsFrom < room && barsTo - tagTo < room)
                    << where << ": the arrow at " << at << " crosses the tag from " << tagFrom << " to " << tagTo
                    << " beside bars from " << barsFrom << " to " << barsTo;
            }
        }
        // Only S2's cut bar in its opening, 2300 long beside a tag of some 2650, leaves no room: the half of
        // its arrow on the tag's side crosses the tag.
        EXPECT_EQ(crossings, mark == std::u16string_view(u"S2") && kind == 1 ? 1 : 0) << where;
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(
            cad.Db(), u"slab_spread_%1_%2"_s.arg(QString::fromUtf16(mark)).arg(kind), {1600, 1000}, 0.05, true));
    }
}

/// The boxes of the texts as the host draws them, with their texts.
std::vector<std::pair<QString, Extents>> MeasureTexts(test::TestCad& cad, const UcEntList& drawn,
                                                      const std::vector<UcEntId>& texts)
{
    std::vector<std::pair<QString, Extents>> boxes;
    for (const UcEntId id : texts) {
        const auto text = std::ranges::find(drawn, id, &UcEnt::handle);
        const std::optional<Extents> box = cad.FromCommand([&] { return GetEntExtents(cad.link, id); });
        EXPECT_TRUE(box && !box->IsEmpty());
        if (box && text != drawn.end())
            boxes.emplace_back((*text).text, *box);
    }
    return boxes;
}

std::string Describe(const std::pair<QString, Extents>& text)
{
    const auto& [shown, box] = text;
    return QString(u"\"%1\" from %2,%3 to %4,%5"_s)
        .arg(shown)
        .arg(box.min.x)
        .arg(box.min.y)
        .arg(box.max.x)
        .arg(box.max.y)
        .toStdString();
}

void ExpectApart(const std::vector<std::pair<QString, Extents>>& texts, const std::string& where)
{
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(DoBoxesShareArea(texts[i].second, texts[j].second))
                << where << ": " << Describe(texts[i]) << " over " << Describe(texts[j]);
}

TEST(SlabPlansInTheHost, TheTextsOfEachShapeAndThePlansTitlesStandClearOfEachOther)
{
    // S2's bent bars write "a1=" "135%%D" "H1=" "110" in one line, and two heights of 156 in another; the
    // titles of its top plans are wider than a plan.
    for (const int kind : {1, 2}) {
        test::TestCad cad;
        SlabPlanResult result;
        const std::optional<UcEntList> drawn = DrawPanelPlans(cad, u"S2"_s, kind, result);
        ASSERT_TRUE(drawn);
        const DrawnTagParts parts = ReadTagParts(cad, *drawn);
        const std::string where = "S2 " + std::to_string(kind);
        ASSERT_FALSE(parts.shapes.empty());
        for (const std::vector<UcEntId>& shape : parts.shapes)
            ExpectApart(MeasureTexts(cad, *drawn, shape), where);
        EXPECT_EQ(parts.titles.size(), static_cast<size_t>(result.plans)) << where;
        ExpectApart(MeasureTexts(cad, *drawn, parts.titles), where);
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"slab_plan_texts_%1"_s.arg(kind),
                                                      {1600, 1000}, 0.05, true));
    }
}

TEST(SlabPlansInTheHost, APlanDrawnAgainBesideTheOldOneIsFoundByTheBendingSchedule)
{
    test::TestCad cad;
    PlanFixture plan;
    cad.InCommand(
        [&] { ASSERT_TRUE(DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {})); });
    SlabPlanResult result;
    ASSERT_TRUE(DrawPlans(cad, plan.object, 1, result));
    // Its tags name no member: they say which panel and which placement they come from.
    const int first = ReadTags(cad).GetCount();
    EXPECT_GT(first, 0);
    EXPECT_EQ(CountRedrawnTags(cad), 0);
    ASSERT_TRUE(DrawPlans(cad, plan.object, 1, result, -1, {20000, 40000}));
    EXPECT_EQ(ReadTags(cad).GetCount(), 2 * first);
    EXPECT_EQ(CountRedrawnTags(cad), first);
}

TEST(SlabPlansInTheHost, EveryStripOfAPanelWithCutoffsEndsItsBarsAtTheGirders)
{
    test::TestCad cad;
    PlanFixture plan(u"S2"_s);
    cad.InCommand(
        [&] { ASSERT_TRUE(DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {})); });
    SlabPlanResult result;
    ASSERT_TRUE(DrawPlans(cad, plan.object, 2, result));
    EXPECT_EQ(result.plans, 2);
    // The strips beside the cut-off rectangle keep their square ends: each bottom bar ends 380 past the
    // girder face in a hook of 160, since the girder is narrower than the cover and the development length.
    const std::vector<ScheduleLine> lines = ReadSchedule(cad);
    ASSERT_FALSE(lines.empty());
    for (const ScheduleLine& line : lines) {
        EXPECT_TRUE(line.length == 4000 + 760 + 320 || line.length == 6000 + 760 + 320) << line.length;
        EXPECT_EQ(line.shape, u"G2002"_shape) << line.length;
    }
}

TEST(SlabPlansInTheHost, ACurvedCutoffStandsInTheTemplateWithAPointEvery1000AlongItsArcs)
{
    test::TestCad cad;
    PlanFixture plan(u"S2"_s);
    // The cut-off's long sides as arcs about a centre 100 m below: 3,500 along each, so 3 points inside
    // each arc, and with the 4 corners 10 points; a point every 100 would give 34 inside each.
    CSlabRegion& region = *SlabOf(plan.object)[0];
    const UcPoint centre{3000, -100000, 0};
    UcCurve lower;
    UcCurve upper;
    ASSERT_TRUE(lower.SetArcByCenter({4750, 1000, 0}, {1250, 1000, 0}, centre));
    ASSERT_TRUE(upper.SetArcByCenter({4750, 3000, 0}, {1250, 3000, 0}, centre));
    region.innerRect.SetFaces(lower, upper);
    ASSERT_TRUE(region.HasCutoffRect());
    EXPECT_NEAR(lower.GetLength(), 3500, 1);

    EntIdList ids;
    cad.InCommand([&] { ASSERT_GT(plan.object.SelectDrawingArea(cad.link, -1, 1, ids), 0); });
    const std::optional<UcEntList> copied = ReadEnts(cad.link, ids);
    ASSERT_TRUE(copied);
    std::vector<int> curved;
    for (const UcEnt& ent : *copied) {
        if (ent.kind != EntKind::LwPolyline)
            continue;
        int points = ent.points.GetCount();
        if (points > 1 && IsSamePoint(ent.points.GetFirst(), ent.points.GetLast()))
            --points;
        if (points > 4)
            curved.push_back(points);
    }
    EXPECT_EQ(curved, std::vector<int>{10});
}

/// The counts of the drawn tags, by the length of their bars.
std::map<int, std::multiset<int>> ReadTagCounts(test::TestCad& cad)
{
    std::map<int, std::multiset<int>> counts;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read) {
            const std::optional<TagBars> tag = ReadTagBars(ent);
            if (tag && tag->bars.size() == 1)
                counts[tag->bars[0].GetLength()].insert(tag->count);
        }
    }
    return counts;
}

TEST(SlabPlansInTheHost, EachBarAtAZoneLineIsLaidByOneStripOnly)
{
    // S2's cut-off rectangle stands a quarter of the 4000 short span, 1000, in from every side. Across the
    // 6000 the first side strip's bars start a spacing in from the girder face and stop half a spacing short
    // of the zone line: 700 hold 3 spaces and a rest, 5 bars; the middle strip's 4000 hold 20 spaces, 21 bars
    // from line to line; the last side strip 5 again: 31, as 6000 at 200 hold. Across the 4000 the middle's
    // 2000 hold 11: 21. Each side strip keeps the main bars, the middle strip its bent and cut bars.
    struct Case {
        int kind;
        std::map<int, std::multiset<int>> tags;
    };
    // The main bars hook down at the girders, 5080 and 7080; the bent bars are 5170 and 7170, the cut bars
    // 2300 and 4300.
    const Case cases[] = {
        {2, {{5080, {5, 21, 5}}, {7080, {5, 11, 5}}}},
        {1, {{5080, {5, 5}}, {7080, {5, 5}}, {5170, {21}}, {7170, {11}}, {2300, {21}}, {4300, {11}}}},
    };
    for (const Case& c : cases) {
        test::TestCad cad;
        PlanFixture plan(u"S2"_s);
        cad.InCommand([&] {
            ASSERT_TRUE(DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {}));
        });
        SlabPlanResult result;
        ASSERT_TRUE(DrawPlans(cad, plan.object, c.kind, result));
        EXPECT_EQ(ReadTagCounts(cad), c.tags) << "kind " << c.kind;
    }
}

/// The pieces of each drawn tag's bars, by their lengths, with the tag's count.
std::multiset<std::pair<std::vector<int>, int>> ReadTagPieces(test::TestCad& cad)
{
    std::multiset<std::pair<std::vector<int>, int>> pieces;
    if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
        for (const UcEnt& ent : *read) {
            if (const std::optional<TagBars> tag = ReadTagBars(ent)) {
                std::vector<int> lengths;
                for (const UcRebar& bar : tag->bars)
                    lengths.push_back(bar.GetLength());
                std::ranges::sort(lengths);
                pieces.insert({lengths, tag->count});
            }
        }
    }
    return pieces;
}

TEST(SlabPlansInTheHost, TheSideStripsOfARunOverPanelsOfTwoTypesKeepTheirTopMainBars)
{
    // S2 (letter A) has no top main bars in its middle strip, where its bent and cut bars lie; S3 (letter B)
    // has, so that the run of both across the girder between them is mixed in its middle strip. Its side
    // strips keep the main bars of the ends: a quarter of the 4000 short span in from each girder, 1000 wide,
    // less a spacing at the girder and the first-bar distance of 50 at the zone line: 750, 3 spaces and a
    // rest, 5 bars. Each runs the 4000 of both panels and the 400 girder between them, 380 past the outer
    // girders' faces and hooked down 160 at both ends: 9480, an 8000 from the start and, a lap of 510 back,
    // the 1990 left, 2000.
    test::TestCad cad;
    SlabSite fixture;
    fixture.AddType(u"S3"_s, u'B');
    for (const double at : {-200.0, 4200.0, 8600.0})
        fixture.AddGirder({-200, at}, {6200, at});
    for (const double at : {-200.0, 6200.0})
        fixture.AddGirder({at, -200}, {at, 8600});
    Rb4Slab& object = fixture.AddSlab();
    SlabOf(object).AddRegion(SlabSite::Box(0, 0, 6000, 4000), u"S2"_s);
    SlabOf(object).AddRegion(SlabSite::Box(0, 4400, 6000, 8400), u"S3"_s);
    cad.InCommand(
        [&] { ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {})); });
    SlabPlanResult result;
    ASSERT_TRUE(DrawPlans(cad, object, 1, result));
    const std::pair<std::vector<int>, int> sideStrip{{2000, 8000}, 5};
    EXPECT_EQ(ReadTagPieces(cad).count(sideStrip), 2u) << "the side strips' top main bars across both panels";
}

TEST(SlabPlansInTheHost, BarsRunOnByTheLapIntoTheLaterPourAndStartAtTheJointInIt)
{
    PlanFixture plan;
    PourAreaSet& pours = plan.fixture.GetFloor().pourAreas;
    pours.AddArea(SlabSite::Box(-400, -400, 3000, 4400));
    pours.AddArea(SlabSite::Box(3000, -400, 6400, 4400));
    pours.ResetDirections();
    const StdSettingsDB& settings = plan.fixture.GetSettings();
    UcBarSize d10{kGradeSD400, 10};
    // 150 is thinner than the top-bar threshold: the plain lap of the slab table.
    const int lap = settings.GetBarLapLength(MemberKind::Slab, d10, plan.object.GetFck());
    ASSERT_GT(lap, 0);

    struct Case {
        int pourArea;
        int longBar;
    };
    // The girder end: 380 and a hook of 160. Poly1 runs on past the joint by the lap; Poly2 starts at it.
    // Bars cut at the joint are rounded up to the slab row of the building's length rounding, not to the
    // row that happens to share the diameter's number.
    const int slabStep = settings.GetRoundingStep(RoundingGroup::Slab);
    ASSERT_NE(slabStep, settings.rounding.Lookup(d10.diameter));
    const auto rounded = [&](int length) { return RoundToModule(length, slabStep, RoundDirection::Up); };
    const Case cases[] = {{0, rounded(380 + 3000 + lap + 160)}, {1, rounded(3000 + 380 + 160)}};
    for (const Case& c : cases) {
        test::TestCad cad;
        cad.InCommand([&] {
            ASSERT_TRUE(DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {}));
        });
        SlabPlanResult result;
        ASSERT_TRUE(DrawPlans(cad, plan.object, 1, result, c.pourArea));
        EXPECT_EQ(result.plans, 2);
        std::vector<ScheduleLine> lines = ReadSchedule(cad);
        ASSERT_EQ(lines.size(), 2u) << c.pourArea;
        std::ranges::sort(lines, {}, &ScheduleLine::count);
        // The short-span bars stay inside the area, 3000 wide.
        EXPECT_EQ(lines[0].length, 5080);
        EXPECT_EQ(lines[0].count, 16);
        EXPECT_EQ(lines[1].length, c.longBar) << c.pourArea;
        EXPECT_EQ(lines[1].count, 21);
    }
}

TEST(SlabPlansInTheHost, APlanTooFullToCopyIsToldAndThePlansStillStandApart)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    PlanFixture plan;
    UcEntList crowd;
    for (int i = 0; i < 10000; ++i)
        crowd.AddLine({100.0 + i % 100 * 50, 100.0 + i / 100 * 30, 0},
                      {120.0 + i % 100 * 50, 100.0 + i / 100 * 30, 0});
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, crowd)); });
    SlabPlanResult result;
    const std::optional<UcEntList> drawn = DrawPlans(cad, plan.object, 1, result);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(prompts.Texts().contains(u"엔티티 개수가 너무 많습니다. - 10000개 이상"_s))
        << prompts.Texts().join(u'|').toStdString();
    const UcEnt* across = FindText(*drawn, u"단변 상부근"_s);
    const UcEnt* along = FindText(*drawn, u"장변 상부근"_s);
    ASSERT_TRUE(across && along);
    // The boundary: with no girder drawn, the region's box grown by 500 on each side.
    EXPECT_NEAR(along->points[0].x - across->points[0].x, 1.25 * 7000, 1);
}

TEST(SlabPlansInTheHost, ACancelledProgressKeepsThePlansDrawnAndErasesTheTemplate)
{
    ScriptedPrompts prompts;
    prompts.WillCancelProgressAfter(0);
    test::TestCad cad;
    PlanFixture plan;
    SlabPlanResult result;
    const std::optional<UcEntList> drawn = DrawPlans(cad, plan.object, 1, result);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.plans, 1);
    EXPECT_TRUE(FindText(*drawn, u"단변 상부근"_s));
    EXPECT_FALSE(FindText(*drawn, u"장변 상부근"_s));
    // The copy of the plan's outline stands with the first plan only; the template is gone.
    int outlines = 0;
    for (const UcEnt& ent : *drawn)
        outlines += ent.kind == EntKind::LwPolyline && ent.points.GetCount() == 5 ? 1 : 0;
    EXPECT_EQ(outlines, 1);
}

TEST(SlabPlansInTheHost, ADeckPlanWithoutDeckBarsDrawsNothingAndErasesItsTemplate)
{
    test::TestCad cad;
    PlanFixture plan;
    SlabPlanResult result;
    const std::optional<UcEntList> drawn = DrawPlans(cad, plan.object, 100, result);
    EXPECT_EQ(result.plans, 0);
    EXPECT_FALSE(result.cancelled);
    EXPECT_TRUE(!drawn || drawn->IsEmpty());
}

/// Two by two panels of `mark` between girders 400 wide, with the outline of the columns' outer faces.
void BuildTwoByTwo(SlabSite& fixture, Rb4Slab& object, const QString& mark)
{
    for (const double at : {-200.0, 6200.0, 12600.0}) {
        fixture.AddGirder({at, -200}, {at, 8600});
    }
    for (const double at : {-200.0, 4200.0, 8600.0}) {
        fixture.AddGirder({-200, at}, {12600, at});
    }
    for (const double x : {0.0, 6400.0}) {
        for (const double y : {0.0, 4400.0})
            SlabOf(object).AddRegion(SlabSite::Box(x, y, x + 6000, y + 4000), mark);
    }
}

int CountTitles(const UcEntList& ents)
{
    int titles = 0;
    for (const UcEnt& ent : ents)
        titles +=
            ent.kind == EntKind::Text && (ent.text.startsWith(u"단변"_s) || ent.text.startsWith(u"장변"_s));
    return titles;
}

/// The drawing's anonymous blocks that no reference of its model space names.
int CountUnreferencedAnonymousBlocks(const drafter::Database& db)
{
    std::set<QString> named;
    for (const drafter::ObjectId id : db.Entities())
        if (const auto* insert = db.Find(id)->As<drafter::Insert>())
            named.insert(insert->block.toUpper());
    return static_cast<int>(std::ranges::count_if(db.Blocks(), [&](const drafter::Block& block) {
        return block.IsAnonymous() && !named.contains(block.name.toUpper());
    }));
}

TEST(SlabPlansInTheHost, AFloorOfFourPanelsDrawsAPlanForEveryRoleWithBars)
{
    struct Case {
        const char16_t* mark;
        int kind;
        int plans;
    };
    // Letter E (type 5): main bars only. Letter A (type 1): main, bent and cut bars on top, main bars only
    // below, in both directions; a deck
    // type with bars in every entry: all eight deck roles.
    const Case cases[] = {{u"S1", 1, 2}, {u"S2", 1, 6}, {u"S2", 2, 2}, {u"D1", 100, 8}};
    for (const Case& c : cases) {
        test::TestCad cad;
        SlabSite fixture;
        fixture.AddType(u"D1"_s, kDeckLetter);
        Rb4Slab& object = fixture.AddSlab();
        BuildTwoByTwo(fixture, object, QString::fromUtf16(c.mark));
        cad.InCommand(
            [&] { ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {})); });
        QoEntMake lines;
        lines.SetLayer(EntClass::Structure);
        lines.AddPolyline(SlabSite::Box(-400, -400, 12800, 8800), true);
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, lines)); });
        const UcEntId before = GetLastEnt(cad.link).value_or(kNullEntity);
        cad.user.Click({20000, 10000});
        SlabPlanResult result;
        cad.InCommand([&] { result = object.DrawSlabRebar(cad.link, -1, c.kind); });
        EXPECT_EQ(result.plans, c.plans) << c.kind;
        const std::optional<UcEntList> drawn = ReadEntsAfter(cad.link, before);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(CountTitles(*drawn), c.plans) << c.kind;
        // Each plan defines the blocks of its own tags, not those of the plans before it again, nor those of
        // the deck drawings that were joined into one.
        EXPECT_EQ(CountUnreferencedAnonymousBlocks(cad.Db()), 0) << c.kind;
        EXPECT_FALSE(ReadSchedule(cad).empty()) << c.kind;
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(
            cad.Db(), u"slab_plans_%1_%2"_s.arg(QString::fromUtf16(c.mark)).arg(c.kind)));
    }
}

/// What a detailer compares of two drawings of the same plans: every entity's kind, colour, points to the
/// unit, text and tag values, in order; and the schedule of their tags.
struct DrawnPlans {
    QStringList entities;
    std::vector<ScheduleLine> schedule;
    int plans = 0;
};

QString Describe(const UcEnt& ent)
{
    QStringList points;
    for (const UcPoint& point : ent.points)
        points << u"%1,%2"_s.arg(std::lround(point.x)).arg(std::lround(point.y));
    return u"%1 %2 [%3] %4 {%5}"_s.arg(static_cast<int>(ent.kind))
        .arg(ent.color)
        .arg(points.join(u' '))
        .arg(ent.text, ent.attributeValues.join(u'|'));
}

/// Draws the plans at the same place and erases them again, so that the next drawing starts alike.
DrawnPlans DrawAndErase(test::TestCad& cad, Rb4Slab& object, int kind)
{
    const UcEntId before = GetLastEnt(cad.link).value_or(kNullEntity);
    cad.user.Click({20000, 10000});
    DrawnPlans drawn;
    cad.InCommand([&] { drawn.plans = object.DrawSlabRebar(cad.link, -1, kind).plans; });
    if (const std::optional<UcEntList> ents = ReadEntsAfter(cad.link, before)) {
        for (const UcEnt& ent : *ents)
            drawn.entities << Describe(ent);
    }
    drawn.schedule = ReadSchedule(cad);
    cad.InCommand([&] { EXPECT_TRUE(EraseEntsAfter(cad.link, before)); });
    return drawn;
}

Rb4Slab* FindSlabObject(const FloorObject& floor)
{
    for (int i = 0; i < floor.GetRbObjectCount(); ++i) {
        if (auto* object = dynamic_cast<Rb4Slab*>(floor.GetRbObject(i)))
            return object;
    }
    return nullptr;
}

TEST(SlabPlansInTheHost, TheFloorSavedAndLoadedAndTheDrawingReopenedDrawTheSamePlans)
{
    // Top (type 1), bottom (type 2) and deck plans of four panels.
    const std::pair<const char16_t*, int> cases[] = {{u"S2", 1}, {u"S2", 2}, {u"D1", 100}};
    for (const auto& [mark, kind] : cases) {
        test::TestCad cad;
        SlabSite fixture;
        fixture.AddType(u"D1"_s, kDeckLetter);
        Rb4Slab& object = fixture.AddSlab();
        BuildTwoByTwo(fixture, object, QString::fromUtf16(mark));
        cad.InCommand(
            [&] { ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {})); });
        QoEntMake lines;
        lines.SetLayer(EntClass::Structure);
        lines.AddPolyline(SlabSite::Box(-400, -400, 12800, 8800), true);
        cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, lines)); });

        const DrawnPlans first = DrawAndErase(cad, object, kind);
        ASSERT_GT(first.plans, 0) << kind;
        ASSERT_FALSE(first.schedule.empty()) << kind;

        FloorObject& floor = fixture.GetFloor();
        const int members = floor.GetMemberCount();
        ASSERT_TRUE(floor.Save()) << kind;
        const FileResult loading = floor.Load();
        ASSERT_TRUE(loading) << kind;
        EXPECT_TRUE(loading.dropped.isEmpty()) << loading.dropped.join(u", "_s).toStdString();
        EXPECT_EQ(floor.GetMemberCount(), members) << kind;
        Rb4Slab* loaded = FindSlabObject(floor);
        ASSERT_NE(loaded, nullptr) << kind;
        const DrawnPlans afterLoad = DrawAndErase(cad, *loaded, kind);
        EXPECT_EQ(afterLoad.plans, first.plans) << kind;
        EXPECT_EQ(afterLoad.entities, first.entities) << kind;
        EXPECT_EQ(afterLoad.schedule, first.schedule) << kind;

        cad.SaveAndReopen();
        const DrawnPlans afterReopen = DrawAndErase(cad, *loaded, kind);
        EXPECT_EQ(afterReopen.plans, first.plans) << kind;
        EXPECT_EQ(afterReopen.entities, first.entities) << kind;
        EXPECT_EQ(afterReopen.schedule, first.schedule) << kind;
    }
}

TEST(SlabPlansInTheHost, TheSheetsRequestDrawsItsFirstRebarObjectAndNeedsOne)
{
    test::TestCad cad;
    PlanFixture plan;
    EXPECT_EQ(Rb4Slab::DrawForRequest(cad.link, {}), 0);
    Rb4Slab* objects[] = {&plan.object};
    const UcEntId before = GetLastEnt(cad.link).value_or(kNullEntity);
    cad.user.Click({20000, 10000});
    int answer = 0;
    cad.InCommand(
        [&] { answer = Rb4Slab::DrawForRequest(cad.link, {.objects = objects, .pourArea = -1, .kind = 2}); });
    EXPECT_EQ(answer, 1);
    const std::optional<UcEntList> drawn = ReadEntsAfter(cad.link, before);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(FindText(*drawn, u"단변 하부근"_s));
    EXPECT_TRUE(FindText(*drawn, u"장변 하부근"_s));
}

TEST(SlabPlansInTheHost, ACancelledPlacementDrawsNothingAndLeavesNoTemplate)
{
    test::TestCad cad;
    PlanFixture plan;
    QoEntMake lines;
    lines.SetLayer(EntClass::Structure);
    lines.AddPolyline(SlabSite::Box(-400, -400, 6400, 4400), true);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, lines)); });
    const UcEntId before = GetLastEnt(cad.link).value_or(kNullEntity);
    cad.user.Escape();
    SlabPlanResult result;
    cad.InCommand([&] { result = plan.object.DrawSlabRebar(cad.link, -1, 1); });
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.plans, 0);
    const std::optional<UcEntList> after = ReadEntsAfter(cad.link, before);
    EXPECT_TRUE(!after || after->IsEmpty());
}

TEST(SlabPlanTitles, FollowTheRoleAndTheKindOfPlan)
{
    struct Case {
        int kind;
        int role;
        const char16_t* title;
    };
    const Case cases[] = {
        {1, 0, u"단변 상부근"},         {1, 1, u"장변 상부근"},         {2, 0, u"단변 하부근"},
        {2, 7, u"장변 하부근"},         {1, 3, u"장변 벤트근"},         {2, 4, u"단변 커트바"},
        {100, 10, u"단변 상부 연결근"}, {100, 17, u"장변 하부 보강근"}, {1, 8, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRoleTitle(c.kind, c.role), QString::fromUtf16(c.title)) << c.kind << " " << c.role;
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

/// The marks that a structural plan gives its members, on their own layers: the panel's at its middle, each
/// girder's at the middle of its line.
struct TemplateMark {
    /// Null for the panel's own.
    const char16_t* text;
    const char16_t* layer;
    UcPoint at;
    double rotation = 0;
};

constexpr TemplateMark kTemplateMarks[] = {
    {nullptr, u"SLAB", {3000, 2000, 0}},     {u"G1", u"GIRDER", {3000, -450, 0}},
    {u"G1", u"GIRDER", {3000, 4450, 0}},     {u"G2", u"GIRDER", {-450, 2000, 0}, std::numbers::pi / 2},
    {u"G2", u"GIRDER", {6450, 2000, 0}, std::numbers::pi / 2},
};
constexpr double kTemplateMarkHeight = 300;

/// The plans of the panel drawn over a plan that marks it and its girders: the marks as drawn in the plans,
/// and the tags.
struct MarkedPlans {
    std::vector<std::pair<QString, Extents>> marks;
    std::vector<Extents> tags;
};

MarkedPlans DrawMarkedPlans(test::TestCad& cad, const QString& panel, int kind)
{
    PlanFixture plan(panel);
    cad.InCommand([&] { ASSERT_TRUE(DrawFloorMembers(cad.link, plan.fixture.GetFloor(), MemberKind::Girder, {})); });
    UcEntList marks;
    QStringList texts;
    for (const TemplateMark& mark : kTemplateMarks) {
        const QString text = !mark.text ? panel : QString::fromUtf16(mark.text);
        marks.current.layer = QString::fromUtf16(mark.layer);
        marks.AddText(text, mark.at, kTemplateMarkHeight, kMiddleCenter, mark.rotation, {});
        texts << text;
    }
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, marks)); });
    SlabPlanResult result;
    const std::optional<UcEntList> drawn = DrawPlans(cad, plan.object, kind, result);
    EXPECT_TRUE(drawn);
    MarkedPlans found;
    for (const UcEnt& ent : drawn ? *drawn : UcEntList()) {
        if (ent.kind != EntKind::Text || !texts.contains(ent.text))
            continue;
        const std::optional<Extents> box = cad.FromCommand([&] { return GetEntExtents(cad.link, ent.handle); });
        if (!box || box->IsEmpty())
            continue;
        found.marks.emplace_back(ent.text, *box);
    }
    for (const UcEnt& tag : ReadTags(cad))
        if (const std::optional<Extents> box = cad.FromCommand([&] { return GetEntExtents(cad.link, tag.handle); }))
            found.tags.push_back(*box);
    return found;
}

std::string Describe(const Extents& box)
{
    return std::to_string(box.min.x) + "," + std::to_string(box.min.y) + " to " + std::to_string(box.max.x) +
           "," + std::to_string(box.max.y);
}

// A tag centred on its bars fell on the panel's mark that the plan shows at the panel's middle.
TEST(SlabPlansInTheHost, TheTagsStandClearOfThePlansOwnMarks)
{
    for (const auto& [panel, kind] : {std::pair{u"S1"_s, 1}, {u"S2"_s, 1}, {u"S2"_s, 2}, {kDeckPanel, 100}}) {
        test::TestCad cad;
        const MarkedPlans plans = DrawMarkedPlans(cad, panel, kind);
        const std::string where = panel.toStdString() + " " + std::to_string(kind);
        ASSERT_FALSE(plans.marks.empty()) << where;
        ASSERT_FALSE(plans.tags.empty()) << where;
        for (const Extents& tag : plans.tags)
            for (const auto& mark : plans.marks)
                EXPECT_FALSE(DoBoxesShareArea(mark.second, tag))
                    << where << ": a tag from " << Describe(tag) << " over " << Describe(mark);
        EXPECT_TRUE(drafter::test::SaveDrawingPicture(
            cad.Db(), u"slab_plan_marks_%1_%2"_s.arg(panel).arg(kind), {1600, 1000}, 0.05, true));
    }
}

} // namespace
} // namespace kestrane
