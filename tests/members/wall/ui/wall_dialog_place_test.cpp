// The wall dialogs that place themselves by their owner's window land where they belong, and whole on the
// screen, while the window manager is still making the owner's frame.
#include "members/wall/ui/wall_cover_dialog.h"
#include "members/wall/ui/wall_length_dialog.h"
#include "members/wall/ui/wall_opening_dialog.h"
#include "members/wall/ui/wall_step_dialog.h"
#include "platform/ui/screen_fit.h"
#include "support/widgets/driver.h"
#include "support/widgets/unfinished_frame.h"

#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

const QRect kOwnerPlace(300, 200, 640, 480);

/// Where a dialog's frame belongs beside its owner's window `owner`.
using Expected = std::function<void(const QRect& dialog, const QRect& owner)>;

struct PlacedDialog {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget& owner)> make;
    Expected expect;
};

void ExpectCentred(const QRect& dialog, const QRect& owner)
{
    EXPECT_LE((dialog.center() - owner.center()).manhattanLength(), 2);
}

void ExpectAtFoot(const QRect& dialog, const QRect& owner)
{
    EXPECT_LE(std::abs(dialog.center().x() - owner.center().x()), 1);
    EXPECT_EQ(dialog.bottom(), owner.bottom());
}

void ExpectRightOf(const QRect& dialog, const QRect& owner)
{
    EXPECT_EQ(dialog.left(), owner.right() + 1);
    EXPECT_LE(std::abs(dialog.center().y() - owner.center().y()), 1);
}

const PlacedDialog kDialogs[] = {
    {"수평근 배근옵션", [](QWidget& owner) { return std::make_unique<CRbWallSubHCoverDlg>(&owner); },
     ExpectCentred},
    {"단차", [](QWidget& owner) { return std::make_unique<CRbWallStepDlg>(&owner); }, ExpectAtFoot},
    {"개구부", [](QWidget& owner) { return std::make_unique<CRbWallOpenDlg>(&owner); }, ExpectAtFoot},
    {"길이", [](QWidget& owner) { return std::make_unique<CRbWallSubFuncDlg>(u"길이"_s, &owner); },
     ExpectRightOf},
};

/// The frame that `dialog` has when it has opened, as the screen fitter leaves it.
QRect OpenedFrame(QDialog& dialog)
{
    QRect opened;
    QTimer::singleShot(0, &dialog, [&] {
        opened = WindowFrameGeometry(dialog);
        dialog.reject();
    });
    dialog.exec();
    return opened;
}

TEST(WallDialogPlace, ADialogLandsByItsOwnerWhileTheOwnersFrameIsStillBeingMade)
{
    QWidget owner;
    owner.setGeometry(kOwnerPlace);
    Show(owner);
    const auto frame = GiveUnfinishedFrame(owner);
    ASSERT_TRUE(frame);
    ASSERT_EQ(owner.frameGeometry().size(), QSize(1, 1)) << "the owner's frame is not the one being made";
    for (const PlacedDialog& entry : kDialogs) {
        SCOPED_TRACE(entry.name);
        const std::unique_ptr<QDialog> dialog = entry.make(owner);
        const QRect opened = OpenedFrame(*dialog);
        EXPECT_TRUE(owner.screen()->availableGeometry().contains(opened));
        entry.expect(opened, kOwnerPlace);
    }
}

} // namespace
} // namespace kestrane
