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

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

const QRect kOwnerPlace(300, 200, 640, 480);

/// Where a dialog's frame of `size` belongs beside its owner's window `owner`, were the screen unbounded.
using Ideal = std::function<QRect(const QSize& size, const QRect& owner)>;

struct PlacedDialog {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget& owner)> make;
    Ideal ideal;
};

QRect Centred(const QSize& size, const QRect& owner)
{
    QRect frame({}, size);
    frame.moveCenter(owner.center());
    return frame;
}

QRect AtFoot(const QSize& size, const QRect& owner)
{
    QRect frame = Centred(size, owner);
    frame.moveBottom(owner.bottom());
    return frame;
}

QRect RightOf(const QSize& size, const QRect& owner)
{
    QRect frame = Centred(size, owner);
    frame.moveLeft(owner.right() + 1);
    return frame;
}

/// `frame` moved the least that brings it onto `screen`, its top-left corner kept in reach: every window is
/// kept on its screen, so a dialog that has no room beside its owner is moved in.
QRect OnScreen(QRect frame, const QRect& screen)
{
    frame.moveLeft(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())));
    frame.moveTop(std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
    return frame;
}

/// Within a pixel in each direction: centring an odd difference may round either way.
void ExpectPlacedAt(const QRect& opened, const QRect& expected)
{
    EXPECT_LE(std::abs(opened.left() - expected.left()), 1)
        << "left " << opened.left() << ", not " << expected.left();
    EXPECT_LE(std::abs(opened.top() - expected.top()), 1)
        << "top " << opened.top() << ", not " << expected.top();
    EXPECT_EQ(opened.size(), expected.size());
}

const PlacedDialog kDialogs[] = {
    {"수평근 배근옵션", [](QWidget& owner) { return std::make_unique<CRbWallSubHCoverDlg>(&owner); },
     Centred},
    {"단차", [](QWidget& owner) { return std::make_unique<CRbWallStepDlg>(&owner); }, AtFoot},
    {"개구부", [](QWidget& owner) { return std::make_unique<CRbWallOpenDlg>(&owner); }, AtFoot},
    {"길이", [](QWidget& owner) { return std::make_unique<CRbWallSubFuncDlg>(u"길이"_s, &owner); }, RightOf},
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
    const QRect screen = owner.screen()->availableGeometry();
    ASSERT_TRUE(screen.contains(kOwnerPlace)) << "the owner needs a screen larger than its place";
    for (const PlacedDialog& entry : kDialogs) {
        SCOPED_TRACE(entry.name);
        const std::unique_ptr<QDialog> dialog = entry.make(owner);
        const QRect opened = OpenedFrame(*dialog);
        EXPECT_TRUE(screen.contains(opened));
        ExpectPlacedAt(opened, OnScreen(entry.ideal(opened.size(), kOwnerPlace), screen));
    }
}

} // namespace
} // namespace kestrane
