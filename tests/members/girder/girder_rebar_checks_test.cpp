#include "members/girder/girder_rebar_checks.h"

#include "members/girder/rb_girder.h"
#include "support/girder/test_girders.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(GirderRebarChecks, SpansOfDifferentMainBarsMustEndTheirBarsAtTheSupportBetweenThem)
{
    TestGirders site;
    site.AddType(u"G2"_s, 25);
    RbGirder& same = site.AddGirder({{6000, 6000}, 600});
    RbGirder& mixed = site.AddGirder({{6000, 6000}, 600, {u"G1"_s, u"G2"_s}});
    EXPECT_TRUE(CheckGirderConnection(same));
    ASSERT_NE(mixed.spans[0].GetMainBarSize(), mixed.spans[1].GetMainBarSize());
    // The builder ends the bars of G1 at the support before G2; one top bar run on through is an error.
    EXPECT_TRUE(CheckGirderConnection(mixed));
    mixed.spans[0].top.rightwards.condition = JunctionCondition::Through;
    EXPECT_FALSE(CheckGirderConnection(mixed));
    std::vector<RbObject*> objects{&same, &mixed};
    EXPECT_EQ(FindGirderOfBadConnection(objects), &mixed);
    EXPECT_EQ(FindGirderOfWrongGrade(objects, site.GetSettings()), nullptr);
}

} // namespace
} // namespace kestrane
