// The DB-check window: the failing members' rows, what it asks of the window that opened it, and the list
// drawn as a table where the user places it in the host.
#include "dialogs/object-manager/member_db_check_window.h"

#include "host/database/database.h"
#include "host/database/shapes.h"
#include "support/cad/test_cad.h"
#include "support/members/test_member.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// Stands in for the window that opened the check. It counts the draw requests and keeps each
// report of members with its zoom flag in order of arrival, so calls.back() is the latest choice.
struct RecordingOwner : QObject, MemberDbCheckOwner {
    void OnDbCheckDrawRequest() override { ++drawRequests; }
    void OnDbCheckMembers(bool zoom, const MemberList& members) override
    {
        // Copied into a vector, which can be compared with == against the expected members.
        calls.emplace_back(zoom, std::vector<QoObject*>(members.begin(), members.end()));
    }

    int drawRequests = 0;
    std::vector<std::pair<bool, std::vector<QoObject*>>> calls;
};

struct DbCheckSite {
    DbCheckSite() : window(MemberList({&unnamed, &other}), owner) { test::Show(window); }

    // Declared first, so the kind is there before the two members are built and goes after them;
    // the window, declared last, goes before the members and owner it was given.
    TestMemberKind kind;
    QoTestMember unnamed{QString(), {0, 0, 0}};
    QoTestMember other{QString(), {1000, 0, 0}, 500, 700};
    RecordingOwner owner;
    CObjectXDBChkDlg window;
};

TEST(MemberDbCheckWindow, ItListsTheSizeAndTheReasonAndTellsItsOwnerWhatTheUserChose)
{
    DbCheckSite site;
    KtGridCtrl& grid = site.window.Grid();
    // One heading row and a row for each of the two members.
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(1, 0), u"1"_s);
    EXPECT_EQ(grid.GetItemText(2, 0), u"2"_s);
    EXPECT_EQ(grid.GetItemText(2, 2), u"500 x 700"_s);
    EXPECT_EQ(grid.GetItemText(2, 3), u"부호 없음"_s);
    EXPECT_FALSE(test::Find<QWidget>(site.window, "zoom")->isEnabled()) << "zoom needs one row chosen";

    test::ClickGridCell(grid, 2, 1);
    QCoreApplication::processEvents();
    // back() on an empty vector is undefined, so the test ends here if no report came.
    ASSERT_FALSE(site.owner.calls.empty());
    EXPECT_EQ(site.owner.calls.back(), std::pair(false, std::vector<QoObject*>{&site.other}));
    test::Click(site.window, "zoom");
    QCoreApplication::processEvents();
    EXPECT_EQ(site.owner.calls.back(), std::pair(true, std::vector<QoObject*>{&site.other}));
    test::Click(site.window, "drawTable");
    QCoreApplication::processEvents();
    EXPECT_EQ(site.owner.drawRequests, 1);
}

TEST(MemberDbCheckWindow, ItsListIsDrawnAsATableWhereTheUserPlacesIt)
{
    test::TestCad cad;
    DbCheckSite site;
    // The clicks are given beforehand, since FromCommand comes back only with DrawReport's result.
    cad.user.Click({0, 0}).Click({1000, 0});
    const bool drawn = cad.FromCommand([&] { return site.window.DrawReport(cad.link); });
    ASSERT_TRUE(drawn);
    QStringList texts;
    for (const drafter::ObjectId id : cad.Db().Entities()) {
        // Entities that are not texts give a null pointer here and are passed over.
        if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
            texts << text->text;
    }
    for (const QString& expected : {u"부호"_s, u"400 x 600"_s, u"500 x 700"_s, u"부호 없음"_s})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " in " << texts.join(u", ").toStdString();

    // Escape in place of a point makes DrawReport answer false.
    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return site.window.DrawReport(cad.link); }));
}

} // namespace
} // namespace kestrane
