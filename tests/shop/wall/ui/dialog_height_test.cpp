// The wall dialogs stand as tall as their content and buttons need where the screen has room for them, with
// no empty band above the buttons, and scroll their content where it has not, on a small and a large screen:
// when they open and after each page of their tabs was shown.
#include "shop/wall/ui/spot_rebar_dialog.h"
#include "shop/wall/ui/wall_elevation_dialog.h"
#include "shop/wall/ui/wall_hbar_dialog.h"
#include "shop/wall/ui/wall_sadd_batch_dialog.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/widgets/driver.h"
#include "support/widgets/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

/// The lowest bottom edge, in the window's coordinates, of what the content area shows: its lowest control,
/// or its own bottom edge when the content scrolls. Plain panels, which only hold controls, are passed over.
int LowestShown(const QScrollArea& area, const QWidget& window)
{
    const QWidget* content = area.widget();
    int lowest = 0;
    for (const QWidget* control : content->findChildren<QWidget*>()) {
        if (control->isVisibleTo(content) && control->metaObject() != &QWidget::staticMetaObject)
            lowest = std::max(lowest, control->mapTo(&window, QPoint(0, control->height())).y());
    }
    return std::min(lowest, area.viewport()->mapTo(&window, QPoint(0, area.viewport()->height())).y());
}

void ExpectNoBand(QWidget& dialog, const QString& where)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const auto* area = dialog.findChild<QScrollArea*>();
    const auto* ok = dialog.findChild<QAbstractButton*>(u"ok"_s);
    ASSERT_TRUE(area && ok) << where.toStdString();
    const QRect available = dialog.screen()->availableGeometry();
    const int gap = ok->mapTo(&dialog, QPoint()).y() - LowestShown(*area, dialog);
    const bool scrolls = area->verticalScrollBar()->isVisible();
    EXPECT_EQ(gap, dialog.layout()->spacing())
        << where.toStdString() << ": " << dialog.height() << " high on a screen of " << available.height()
        << (scrolls ? ", scrolled" : "");
    EXPECT_TRUE(available.contains(dialog.frameGeometry())) << where.toStdString();
    // Only a content taller than the screen scrolls.
    EXPECT_EQ(scrolls, area->widget()->minimumSizeHint().height() > area->viewport()->height())
        << where.toStdString();
}

using OpenDialog = std::function<QWidget*(TestCad&)>;

QWidget* OpenHorizontalBars(TestCad& cad)
{
    cad.user.Click({0, 0}).Click({3000, 200}).Enter();
    return cad.FromCommand(
        [&] { return RunWallHBarCommand(cad.link, CShopWallHBarDlg::kTwoCornersItem, nullptr); });
}

QWidget* OpenSpotBars(TestCad& cad)
{
    cad.user.Click({0, 0}).Click({2000, 0}).Click({1000, 500});
    return cad.FromCommand([&] {
        return WallShopDialog::Open<CShopSpotRebarDlg>(cad.link, CShopSpotRebarDlg::kLineItem, nullptr);
    });
}

TEST(WallDialogHeights, EachDialogIsAsTallAsItsContentAndButtonsOrTheScreen)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    TestSite site;
    site.GetBuilding().SetCurrentFloorNo(1);
    const std::pair<QString, OpenDialog> dialogs[] = {
        {u"wall_hbar"_s, OpenHorizontalBars},
        {u"spot_rebar"_s, OpenSpotBars},
        {u"wall_elevation"_s,
         [](TestCad& cad) -> QWidget* { return new CShopWallElevDlg(cad.link, nullptr); }},
        {u"wall_sadd_batch"_s,
         [](TestCad& cad) -> QWidget* { return new CShopWallSAddBatchDlg(cad.link, nullptr); }},
    };
    const QString screen = ConfiguredScreen();
    for (const auto& [name, open] : dialogs) {
        TestCad cad;
        const std::unique_ptr<QWidget> dialog(open(cad));
        ASSERT_TRUE(dialog) << name.toStdString();
        Show(*dialog);
        ExpectNoBand(*dialog, name);
        CheckLooks(*dialog, u"dialog_height_%1_%2"_s.arg(name, screen));
        for (QTabBar* tabs : dialog->findChildren<QTabBar*>()) {
            for (int page = tabs->count() - 1; page >= 0; --page) {
                tabs->setCurrentIndex(page);
                ExpectNoBand(*dialog, u"%1, page %2"_s.arg(name).arg(page));
            }
        }
    }
}

} // namespace
} // namespace kestrane
