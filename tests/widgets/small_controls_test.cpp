/*
 * Drives a range-limited splitter with real mouse events and a splash window through its progress
 * calls, then reads the resulting sizes and bar values.
 */
#include "platform/strings.h"
#include "support/widgets/driver.h"
#include "widgets/controls/splitter.h"
#include "widgets/progress/splash.h"

#include <QProgressBar>
#include <QSplitterHandle>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

TEST(Splitter, ADragStopsAtTheEndsOfItsRange)
{
    CSplitterControl splitter(Qt::Horizontal);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    splitter.resize(400, 100);
    Show(splitter);
    splitter.setSizes({200, 200});
    // Read back instead of assumed to be 200, since the handle takes part of the 400 pixels.
    const int start = splitter.sizes()[0];
    splitter.SetRange(50, 30);
    QSplitterHandle* handle = splitter.handle(1);
    const QPoint grip = handle->rect().center();
    const auto dragBy = [&](int distance) {
        // Each drag starts again from the same place, so the limits of 50 to the left and 30 to
        // the right can be compared directly.
        splitter.setSizes({start, 400 - start});
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(distance, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(distance, 0));
        return splitter.sizes()[0] - start;
    };
    EXPECT_EQ(dragBy(150), 30);
    EXPECT_EQ(dragBy(-150), -50);
    EXPECT_GT(dragBy(15), 0) << "within the range it follows the mouse";
}

TEST(Splash, ANegativeStepStartsTheRange)
{
    CSplash splash;
    QPixmap picture(300, 120);
    picture.fill(Qt::darkBlue);
    splash.SetBitmap(picture);
    splash.Show();
    const auto* bar = splash.findChild<QProgressBar*>();
    // A negative value sets the maximum, here 10, and later values are absolute positions: 1 and
    // then 2 show 2, not 3.
    splash.SetProgress(-10);
    splash.SetProgress(1);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 1);
    splash.SetProgress(2);
    EXPECT_EQ(bar->value(), 2);
    // The bar is a strip 20 high along the bottom of the 120 high picture.
    EXPECT_EQ(bar->geometry(), QRect(0, 100, 300, 20));
    QTest::keyClick(&splash, Qt::Key_Space);
    EXPECT_FALSE(splash.Hide()) << "a key hid it";
}

} // namespace
} // namespace kestrane::test
