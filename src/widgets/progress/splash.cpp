/*
 * A picture in a topmost window carries a progress bar along its lower edge; the caller sets the
 * picture, shows the window, then reports steps until it hides it.
 */
#include "widgets/progress/splash.h"

#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/windows/window_tools.h"

#include <QProgressBar>

namespace kestrane {

CSplash::CSplash() : QSplashScreen(QPixmap(), Qt::WindowStaysOnTopHint), bar_(new QProgressBar(this))
{
    setWindowTitle(LabelText("Banner"));
    bar_->setTextVisible(false);
}

bool CSplash::LoadBitmapFile(const QString& path)
{
    SetBitmap(QPixmap(path));
    return !pixmap().isNull();
}

void CSplash::SetBitmap(const QPixmap& picture)
{
    constexpr int kBarHeight = 20;
    setPixmap(picture);
    // Read after setPixmap, which resizes the window to the picture.
    bar_->setGeometry(0, height() - kBarHeight, width(), kBarHeight);
}

void CSplash::Show(const QWidget* over)
{
    CentreWindow(over ? WindowFrameAround(*over) : GetOwnerRect(*this), *this);
    show();
    setFocus();
    // Paints at once, without waiting for the event loop.
    repaint();
}

// -40 sets the range 0 to 40 and puts the bar at 0; a following 10 then shows a quarter.
void CSplash::SetProgress(int n)
{
    if (n < 0)
        bar_->setRange(0, -n);
    bar_->setValue(std::max(n, 0));
}

bool CSplash::Hide()
{
    const bool showing = isVisible();
    hide();
    return showing;
}

void CSplash::keyPressEvent(QKeyEvent*)
{
    hide();
}

} // namespace kestrane
