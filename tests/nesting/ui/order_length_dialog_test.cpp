// The order length dialog of a first cutting run offers to set the order lengths once it has the keyboard,
// however late the window manager gives it, and only once.
#include "nesting/bar_size_table.h"
#include "nesting/project_data.h"
#include "nesting/ui/length_set_panel.h"
#include "nesting/ui/order_length_dialog.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// Well past the moment that the dialog waits before it asks.
constexpr int kPastTheOfferMs = 1500;

TEST(OrderLengthDialog, OffersToSetTheLengthsOnceItHasTheKeyboardHoweverLateThatComes)
{
    ScriptedPrompts prompts;
    WovProjectData project;
    CBarDB sizes;
    sizes.LoadDefaults();
    CBarOrderLenDlg dialog(project, sizes, true, nullptr);
    QWidget other;
    dialog.show();
    other.show();
    other.activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return other.isActiveWindow(); }));
    QTest::qWait(kPastTheOfferMs);
    EXPECT_TRUE(prompts.Texts().isEmpty()) << "nothing is asked while another window has the keyboard";

    dialog.activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !prompts.Texts().isEmpty(); }, test::Stretched(kPastTheOfferMs)));
    EXPECT_EQ(prompts.Texts(), QStringList{CProjectSubDlg::GetInvitation()});

    other.activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return other.isActiveWindow(); }));
    QTest::qWait(kPastTheOfferMs / 2);
    dialog.activateWindow();
    ASSERT_TRUE(test::WaitUntil([&] { return dialog.isActiveWindow(); }));
    QTest::qWait(kPastTheOfferMs);
    EXPECT_EQ(prompts.Texts().size(), 1) << "asked once";
}

} // namespace
} // namespace kestrane
