/*
 * Checks how a chain of members becomes the list of spans of a girder and how stations along it
 * are answered. Stations start at 0 on the outer face of the first support and run on through
 * supports and clear spans to the outer face of the last. Most tests let TestGirders build the
 * spans; the failure test calls BuildSpans itself to see the error. The two end values passed with
 * a chain give the outer supports, and their size and sign also carry how the end is treated.
 */
#include "members/girder/girder_stations.h"
#include "members/girder/row_layout.h"
#include "members/girder/span_builder.h"
#include "platform/strings.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace kestrane {
namespace {

struct SpanList : testing::Test {
    TestGirders site;
};

TEST_F(SpanList, TwoSpansOnThreeSupportsMeasureFromTheFirstOuterFace)
{
    RbGirder& girder = site.AddGirder({.spans = {6000, 8000}, .support = 600});
    const RbGirderSpanList& spans = girder.spans;

    ASSERT_EQ(spans.GetCount(), 2);
    EXPECT_EQ(spans[0].GetLengths(), (SpanLengths{600, 6000, 600}));
    EXPECT_EQ(spans[1].GetLengths(), (SpanLengths{600, 8000, 600}));
    EXPECT_EQ(spans.GetTotalLength(), 15800);
    // The clear span starts behind its left support. With true as second argument the support is
    // counted in, so the second span starts at 7200 or at 6600.
    EXPECT_EQ(spans.GetSpanStart(0), 600);
    EXPECT_EQ(spans.GetSpanStart(1), 7200);
    EXPECT_EQ(spans.GetSpanStart(1, true), 6600);
    EXPECT_EQ(spans.GetSpanEnd(kLastSpan, true), 15800);

    // The end ratio of a large girder at its outer end, the centre ratio over the longer neighbour inside.
    EXPECT_EQ(GetCutoffPoint(girder, 0, kTopRow1, GirderSide::Left), 600 + 0.25 * 6000);
    // The longer neighbour counts: 0.30 * 8000 = 2400 back from the face at 6600. With the span's
    // own 6000 the point would lie at 4800.
    EXPECT_EQ(GetCutoffPoint(girder, 0, kTopRow1, GirderSide::Right), 6600 - 0.30 * 8000);
    EXPECT_EQ(GetCutoffPoint(girder, 0, kTopRow1, GirderSide::Left), 2100);
    EXPECT_EQ(GetCutoffPoint(girder, 0, kTopRow1, GirderSide::Right), 4200);
    EXPECT_EQ(GetCutoffPoint(girder, 1, kBottomRow1, GirderSide::Left), 7200 + 0.125 * 8000);
}

TEST_F(SpanList, LocatesStationsInSpansOnFacesAndInSupports)
{
    const RbGirderSpanList& spans = site.AddGirder({.spans = {6000, 8000}, .support = 600}).spans;
    // The first support counts as part of span 0, so 300 is InSpan, while 0 itself is Outside.
    // 6599.9 is still in the span, so the tolerance at a face is below 0.1.
    const std::pair<double, GirderPlace> cases[] = {
        {0, {GirderPlace::Outside, 0}},      {300, {GirderPlace::InSpan, 0}},
        {6599.9, {GirderPlace::InSpan, 0}},  {6600, {GirderPlace::NearFace, 0}},
        {6900, {GirderPlace::InSupport, 0}}, {7200, {GirderPlace::FarFace, 0}},
        {9000, {GirderPlace::InSpan, 1}},    {15200, {GirderPlace::NearFace, 1}},
        {15800, {GirderPlace::FarFace, 1}},  {16000, {GirderPlace::Outside, 0}},
    };
    for (const auto& [station, place] : cases)
        EXPECT_EQ(spans.Locate(station), place) << station;

    // A support goes with the span before it, but its far face already belongs to the next span,
    // although Locate names it as the far face of span 0. The two outer ends of the girder belong
    // to no span.
    EXPECT_EQ(spans.FindSpanAt(6900), &spans[0]);
    EXPECT_EQ(spans.FindSpanAt(7200), &spans[1]);
    EXPECT_EQ(spans.FindSpanAt(0), nullptr);
    EXPECT_EQ(spans.FindSpanAt(15800), nullptr);
}

/// The rule itself, span after span.
GirderPlace LocateSpanBySpan(const RbGirderSpanList& spans, double station)
{
    const double tolerance = RbGirderSpanList::kLocateTolerance;
    // Has to come first: the loop has no lower limit and would put station 0 into the first span.
    if (std::abs(station) <= tolerance)
        return {};
    for (int i = 0; i < spans.GetCount(); ++i) {
        const double end = spans.GetSpanEnd(i);
        const double far = spans.GetSpanEnd(i, true);
        // No start is compared, because stations before this span were answered in an earlier
        // round. That also puts the first support, and stations before 0 beyond the tolerance,
        // into span 0.
        if (station < end - tolerance)
            return {GirderPlace::InSpan, i};
        if (std::abs(station - end) < tolerance)
            return {GirderPlace::NearFace, i};
        if (std::abs(station - far) < tolerance)
            return {GirderPlace::FarFace, i};
        // Reached when neither face is within the tolerance, so what is left between them lies
        // inside the support.
        if (station > end && station < far)
            return {GirderPlace::InSupport, i};
    }
    return {};
}

TEST_F(SpanList, LocatesAlongSpansOfVeryUnevenLengths)
{
    // Long spans among short ones put a station far from its share of the girder's length.
    RbGirder& girder =
        site.AddGirder({.spans = {30000, 300, 300, 300, 300, 300, 300, 300, 20000, 500, 500, 500, 40000, 300},
                        .support = 600});
    RbGirderSpanList& spans = girder.spans;
    // Captures the list by reference and works the stations out anew at each call, so they follow
    // the changed support and the truncation below.
    const auto getStations = [&] {
        std::vector<double> stations = {-600, 0, spans.GetTotalLength() + 1};
        for (int i = 0; i < spans.GetCount(); ++i) {
            const double start = spans.GetSpanStart(i);
            const double end = spans.GetSpanEnd(i);
            const double far = spans.GetSpanEnd(i, true);
            // Goes just before, onto and just past each face and the middles of span and support.
            // The offsets of 0.01 and 0.03 probe the tolerance, those of 1 lie clearly outside it.
            for (double face : {start, (start + end) / 2, end, (end + far) / 2, far})
                for (double offset : {-1.0, -0.01, 0.0, 0.03, 1.0})
                    stations.push_back(face + offset);
        }
        return stations;
    };
    const auto check = [&] {
        // ASSERT_EQ leaves the lambda alone, so a mismatch in one round does not stop the later
        // ones.
        for (double station : getStations())
            ASSERT_EQ(spans.Locate(station), LocateSpanBySpan(spans, station)) << station;
    };

    // The chain runs along the x axis from the origin, so the plan's x is the station.
    for (double station : getStations()) {
        const std::optional<UcPoint> point = GetPointAt(spans, station);
        // A point is missing past the end of the girder only; a station before the start, such as
        // -600, still has one.
        ASSERT_EQ(point.has_value(), station <= spans.GetTotalLength()) << station;
        if (point) {
            EXPECT_NEAR(point->x, station, 1e-6);
        }
    }
    check();
    // Lengthens the first support by 1400 and so shifts the stations of all later faces. Locate
    // has to answer by the new starts.
    spans.SetSupportLength(0, GirderSide::Left, 2000);
    check();
    spans.Truncate(9);
    // Nine spans stay: the one of 30000, seven of 300 and the one of 20000, each with its right
    // support of 600. With the first support of 2000 that makes 59500.
    EXPECT_EQ(spans.GetTotalLength(), 2000 + 30600 + 7 * 900 + 20600);
    check();
}

TEST_F(SpanList, StartsFollowAChangedSupport)
{
    RbGirder& girder = site.AddGirder({.spans = {6000, 8000, 5000}, .support = 600});
    girder.spans.SetSupportLength(1, GirderSide::Right, 900);
    // The second span now takes 8000 + 900, so the third starts at 16100 instead of 15800. Its own
    // 5000 and the last support of 600 bring the total to 21700.
    EXPECT_EQ(girder.spans.GetSpanStart(2), 600 + 6600 + 8900);
    EXPECT_EQ(girder.spans.GetTotalLength(), 600 + 6600 + 8900 + 5600);
}

TEST_F(SpanList, ASingleSpanIsBothEndsOfTheGirder)
{
    const RbGirder& girder = site.AddGirder();
    const SpanPosition position = girder.spans.GetPosition(0);
    EXPECT_EQ(position.order, SpanOrder::Single);
    EXPECT_EQ(girder.spans[0].ends, (SpanEnds{SpanEndCode::Outer, SpanEndCode::Outer}));
    EXPECT_EQ(girder.GetStartEndCode(0), SpanEndCode::Outer);
    EXPECT_EQ(girder.GetFinishEndCode(0), SpanEndCode::Outer);
}

TEST_F(SpanList, AnEndOnAnotherGirderMakesAnOuterEndByMark)
{
    site.AddType(u"G2"_s);
    // Set on the type before the girder is built, because the codes of the ends are worked out
    // then. The mark works one way: the end of G1 at G2 becomes an outer one, while G2 names no
    // marks and its end at G1 stays an inner one.
    site.GetType(u"G1"_s).outerEndMarks = u"G2"_s;
    const RbGirder& girder = site.AddGirder({.spans = {6000, 6000}, .marks = {u"G1"_s, u"G2"_s}});
    EXPECT_EQ(girder.spans.GetPosition(0).right, SpanEndCode::OuterByMark);
    EXPECT_EQ(girder.spans.GetPosition(1).left, SpanEndCode::Inner);
}

TEST_F(SpanList, MeasuredLengthsRoundToWholeMillimetresAndNinesRoundUp)
{
    // The two halves go different ways: 5999.5 becomes 6000, but 5998.5 becomes 5998. Plain
    // rounding of halves upwards would fail the second case.
    const std::pair<double, int> cases[] = {{5999.5, 6000}, {5998.5, 5998}, {6000.4, 6000}};
    for (const auto& [length, expected] : cases) {
        QoGirder* member = site.AddMember(UcCurve({600, 0, 0}, {600 + length, 0, 0}));
        RbGirder& girder = site.AddGirder({member}, {600, 600});
        EXPECT_EQ(girder.spans[0].GetLength(), expected) << length;
    }
}

TEST_F(SpanList, ASlopedMemberIsMeasuredAlongItsSlope)
{
    QoGirder* member = site.AddMember(UcCurve({600, 0, 0}, {6600, 0, 0}));
    // Lowers the end of the member; its start stays at level 0, as the last line checks.
    member->SetBottomLevel(-800);
    const RbGirder& girder = site.AddGirder({member}, {600, 600});
    EXPECT_EQ(girder.spans[0].GetLength(), 6053); // sqrt(6000² + 800²) = 6053.1
    EXPECT_EQ(girder.spans[0].levelStart, 0);
}

TEST_F(SpanList, SmallLateralStepsBetweenMembersAreNoOffset)
{
    for (const int step : {12, 13, -13}) {
        QoGirder* a = site.AddMember(UcCurve({600, 0, 0}, {6600, 0, 0}));
        QoGirder* b = site.AddMember(UcCurve({7200, double(step), 0}, {13200, double(step), 0}));
        const RbGirder& girder = site.AddGirder({a, b}, {600, 600});
        // A step of 12 is still swallowed and 13 is not. The offset keeps its sign, so -13 stays
        // -13.
        EXPECT_EQ(girder.spans[1].offset, std::abs(step) > 12 ? step : 0) << step;
        // The support is the gap along the axis, 7200 - 6600, whatever the sideways step.
        EXPECT_EQ(girder.spans[0].GetLengths().rightSupport, 600);
    }
}

TEST_F(SpanList, EndValuesGiveSupportsShorteningAndTheSmallGirder)
{
    QoGirder* member = site.AddMember(UcCurve({0, 0, 0}, {6250, 0, 0}));
    RbGirder& overrun = site.AddGirder({member}, {10250, 400});
    // The 10250 gives a support of 250 that lies inside the member and shortens it: 6250 - 250 =
    // 6000. The plain 400 at the other end is a support beyond the member and leaves its length
    // alone.
    EXPECT_EQ(overrun.spans[0].GetLengths(), (SpanLengths{250, 6000, 400}));
    EXPECT_EQ(overrun.isSmallGirder, 0);
    EXPECT_EQ(overrun.topEndRatio, 0.25);

    site.GetSettings().Set(GirderOption::GirderMinorTopEndRatio, 20);
    QoGirder* onGirders = site.AddMember(UcCurve({300, 0, 0}, {6300, 0, 0}));
    RbGirder& small = site.AddGirder({onGirders}, {-300, -300});
    // Negative end values give supports of the same size, 300 each. With both ends negative the
    // girder counts as small and takes the end ratio of 20 percent set above.
    EXPECT_EQ(small.spans[0].GetLengths(), (SpanLengths{300, 6000, 300}));
    EXPECT_EQ(small.isSmallGirder, 1);
    EXPECT_EQ(small.topEndRatio, 0.20);
}

TEST_F(SpanList, AMarkWithoutATypeFailsAndIsNamed)
{
    RbGirder girder;
    QoGirder* member = site.AddMember(UcCurve({600, 0, 0}, {6600, 0, 0}), u"B9"_s);
    const QoGirderPtrArray chain{member};
    // Called directly, so that the failure comes back as a value. It gives the kind of error,
    // while the girder collects the marks without a type.
    const std::optional<SpanBuildFailure> failure = BuildSpans(girder, chain, {600, 600});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, SpanBuildError::MissingType);
    EXPECT_EQ(girder.missingMarks, QStringList{u"B9"_s});
    EXPECT_TRUE(DescribeSpanBuildFailure(*failure).endsWith(u" B9)"_s));

    QoGirder* other = site.AddMember(UcCurve({7200, 0, 0}, {9200, 0, 0}));
    // The member beside it keeps the strength of the site. One chain cannot mix two, since a
    // girder is built for a single Fck.
    other->SetFck(30);
    const QoGirderPtrArray mixed{site.AddMember(UcCurve({600, 0, 0}, {6600, 0, 0})), other};
    EXPECT_EQ(BuildSpans(girder, mixed, {600, 600})->error, SpanBuildError::MixedFck);
}

TEST_F(SpanList, SizesThatDifferAnchorTheBarsAtTheSupport)
{
    // Bars of 25 against the 22 of G1, so that the sizes differ where the two meet.
    site.AddType(u"G2"_s, 25);
    const RbGirder& same = site.AddGirder({.spans = {6000, 6000}});
    EXPECT_EQ(same.spans[0].GetConditionText(GirderBarKind::Top, GirderSide::Right), u"통과"_s);

    const RbGirder& anchored = site.AddGirder({.spans = {6000, 6000}, .marks = {u"G1"_s, u"G2"_s}});
    // The length expected is that of the 25 bar of G2, not of the 22 bar of the first span.
    const int development = site.GetSettings().GetBarTopDevLength(MemberKind::Girder, {kGradeSD400, 25}, 24);
    EXPECT_EQ(anchored.spans[0].GetConditionText(GirderBarKind::Top, GirderSide::Left),
              u"정착:%1"_s.arg(development));

    // Set after the anchored girder was built, so it affects just the next one, whose bottom bars
    // end in a hook. That hook goes by the 22 bar of the first span.
    site.GetSettings().Set(GirderOption::GirderCutBottomBarEnd, 1);
    const RbGirder& hooked = site.AddGirder({.spans = {6000, 6000}, .marks = {u"G1"_s, u"G2"_s}});
    EXPECT_EQ(hooked.spans[0].GetConditionText(GirderBarKind::Bottom, GirderSide::Right),
              u"후크:%1"_s.arg(site.GetSettings().GetMainBarHookLength(22)));
    EXPECT_FALSE(same.spans.HasOffset());
    // Different bar sizes alone do not make a junction incompatible.
    EXPECT_TRUE(hooked.spans.HasCompatibleJunctions());
}

} // namespace
} // namespace kestrane
