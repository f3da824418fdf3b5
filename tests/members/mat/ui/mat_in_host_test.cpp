// The mat window's host of the tests ends as the program does: the windows that were opened beside the host
// close while the core, the host and the floor that they reach are still there.
#include "members/mat/ui/mat_in_host.h"

#include "dialogs/object-manager/member_db_check_window.h"
#include "members/mat/ui/mat_window.h"

#include "host/database/shapes.h"
#include "support/widgets/driver.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(MatBesideTheHost, ClosesEveryWindowOpenedBesideTheHostBeforeTheHostGoes)
{
    auto host = std::make_unique<MatBesideHost>();
    CRbFootSlabDlg* window = host->OpenOverHost();
    ASSERT_TRUE(window);
    // The check window that the footings' page opens for members the schedule does not know.
    auto* owner = dynamic_cast<MemberDbCheckOwner*>(window->GetPage(MatPage::IsoFootings));
    ASSERT_TRUE(owner);
    const QPointer<QWidget> check = CObjectXDBChkDlg::Open(MemberList{host->mat}, *owner);
    ASSERT_TRUE(check);
    std::vector<bool> closedWithTheCore;
    for (QWidget* opened : std::initializer_list<QWidget*>{window, check})
        QObject::connect(opened, &QObject::destroyed,
                         [&closedWithTheCore] { closedWithTheCore.push_back(theCore != nullptr); });
    host.reset();
    EXPECT_EQ(closedWithTheCore, (std::vector<bool>{true, true}));
    EXPECT_FALSE(check);
}

constexpr int kCloseRounds = 20;

/// Opens the window over the host and closes it with its close button, as the user does.
void OpenAndClose(MatBesideHost& host, const std::function<void()>& meanwhile = {})
{
    QPointer<CRbFootSlabDlg> window = host.OpenOverHost();
    ASSERT_TRUE(window);
    if (meanwhile)
        meanwhile();
    test::Click(*window, "cancel");
    // It closes once its own handler has returned.
    for (int i = 0; i < kCloseRounds && window; ++i)
        QCoreApplication::processEvents();
    ASSERT_TRUE(window.isNull()) << "the window closes";
}

int CountEntitiesOn(const drafter::Database& db, const QString& layer)
{
    const drafter::ObjectIds ids = db.Entities();
    return static_cast<int>(std::ranges::count_if(ids, [&](drafter::ObjectId id) {
        return db.Find(id)->properties.layer.ToString() == layer;
    }));
}

TEST(MatBesideTheHost, OpeningAndClosingTheWindowLeavesASavedDrawingSavedAndOneOutline)
{
    MatBesideHost host;
    // The first time the mat gets its outline in the drawing, which the user saves.
    ASSERT_NO_FATAL_FAILURE(OpenAndClose(host));
    EXPECT_TRUE(host.cad.Db().IsModified());
    EXPECT_EQ(CountEntitiesOn(host.cad.Db(), u"LK_ETC"_s), 1);
    host.cad.Db().MarkSaved();
    ASSERT_NO_FATAL_FAILURE(OpenAndClose(host));
    EXPECT_FALSE(host.cad.Db().IsModified()) << "nothing to save after a look at the mat";
    EXPECT_EQ(CountEntitiesOn(host.cad.Db(), u"LK_ETC"_s), 1) << "the window takes its outline back";
    // What the user draws meanwhile is work to save.
    ASSERT_NO_FATAL_FAILURE(OpenAndClose(host, [&] { host.cad.Add(drafter::Line{{0, -5000}, {1000, -5000}}); }));
    EXPECT_TRUE(host.cad.Db().IsModified());
}


TEST(MatBesideTheHost, AChangeBesidesTheEntitiesWhileTheWindowIsOpenIsWorkToSave)
{
    MatBesideHost host;
    ASSERT_NO_FATAL_FAILURE(OpenAndClose(host));
    drafter::Database& db = host.cad.Db();
    const auto recolourLayer0 = [&](int color) {
        drafter::Layer layer = *db.Layers().Find(u"0"_s);
        layer.color = color;
        db.Put(layer);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a layer's colour", [&] { recolourLayer0(3); }},
        {"a header variable", [&] { db.SetVariable(u"LTSCALE"_s, drafter::Tag{40, 25.0}); }},
        // A window may add a layer for what it draws; that does not hide a change beside it.
        {"a layer's colour beside a new layer", [&] {
             recolourLayer0(5);
             drafter::Layer added;
             added.name = u"NEW"_s;
             db.Put(added);
         }},
    };
    for (const auto& [what, change] : changes) {
        db.MarkSaved();
        ASSERT_NO_FATAL_FAILURE(OpenAndClose(host, change));
        EXPECT_TRUE(db.IsModified()) << what << " changed while the window was open";
    }
}

} // namespace
} // namespace kestrane
