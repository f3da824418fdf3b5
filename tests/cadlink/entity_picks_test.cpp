// Picking one entity through the real host and plug-in: a point that hits nothing is asked again, as the
// host's own commands do, while Enter alone and Escape end the pick.
#include "cadlink/pick_requests.h"

#include "cadlink/cad_link.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// Far from the line, typed as a detailer types a point by its coordinates.
const QString kEmptyPoint = u"88000,38000"_s;
const QString kPrompt = u"\n>> Select Line : "_s;

struct PickCase {
    const char* name;
    std::function<void(drafter::test::ScriptedInput&)> user;
    bool picked;
    LinkInputStatus status;
};

const std::vector<PickCase> kCases{
    {"a point on nothing, then the line", [](auto& user) { user.Type(kEmptyPoint).Click({500, 0}); }, true,
     LinkInputStatus::Normal},
    {"a point on nothing, then Enter", [](auto& user) { user.Type(kEmptyPoint).Enter(); }, false,
     LinkInputStatus::Normal},
    {"a point on nothing, then Escape", [](auto& user) { user.Type(kEmptyPoint).Escape(); }, false,
     LinkInputStatus::Cancelled},
};

TEST(EntityPicks, APointOnNothingIsAskedAgainUntilAnEntityEnterOrEscape)
{
    for (const PickCase& each : kCases) {
        SCOPED_TRACE(each.name);
        for (const bool records : {true, false}) {
            SCOPED_TRACE(records ? "its record" : "its handle");
            test::TestCad cad;
            cad.Add(drafter::Line{{0, 0}, {1000, 0}});
            each.user(cad.user);
            const bool picked = cad.FromCommand([&] {
                return records ? static_cast<bool>(PickEnt(cad.link, kPrompt, {EntKind::Line}))
                               : static_cast<bool>(PickOneEnt(cad.link, kPrompt, {{EntKind::Line}}));
            });
            EXPECT_EQ(picked, each.picked);
            EXPECT_EQ(cad.link.lastInputStatus, each.status);
            EXPECT_EQ(cad.printed.count(u">> Select Line"_s), 2) << cad.printed.toStdString();
            EXPECT_TRUE(cad.user.IsSpent());
        }
    }
}

} // namespace
} // namespace kestrane
