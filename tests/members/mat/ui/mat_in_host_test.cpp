// The mat window's host of the tests ends as the program does: the windows that were opened beside the host
// close while the core, the host and the floor that they reach are still there.
#include "members/mat/ui/mat_in_host.h"

#include "dialogs/object-manager/member_db_check_window.h"
#include "members/mat/ui/mat_window.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace kestrane {
namespace {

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

} // namespace
} // namespace kestrane
