#include "platform/ui/screen_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace kestrane {
namespace {

int FitSpan(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

bool IsFittedKind(Qt::WindowType type)
{
    return type != Qt::Desktop && type != Qt::ToolTip && type != Qt::SplashScreen;
}

const QScreen* ScreenOf(const QRect& frame, const QScreen* own)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    return screen ? screen : own;
}

/// A widget's window is fitted before it reaches the window system, as its place is handed on then, and
/// once more when the window system has told the frame's margins.
void FitWidgetWindow(QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = ScreenOf(frame, window.screen());
    if (!screen)
        return;
    const QRect fitted = FitFrameWithin(frame, screen->availableGeometry());
    if (fitted.size() != frame.size())
        window.resize(window.size() - (frame.size() - fitted.size()));
    if (fitted.topLeft() != frame.topLeft())
        window.move(fitted.topLeft());
}

class WindowFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && IsFittedKind(widget->windowType())) {
                FitWidgetWindow(*widget);
                QTimer::singleShot(0, widget, [widget] { FitWidgetWindow(*widget); });
            }
        } else if (watched->isWindowType() && !watched->inherits("QWidgetWindow")) {
            auto& window = static_cast<QWindow&>(*watched);
            if (!window.parent() && IsFittedKind(window.type()))
                FitWindowOnScreen(window);
        }
        return false;
    }
};

} // namespace

QRect FitFrameWithin(const QRect& frame, const QRect& available)
{
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    return {FitSpan(frame.x(), width, available.x(), available.width()),
            FitSpan(frame.y(), height, available.y(), available.height()), width, height};
}

bool FitWindowOnScreen(QWindow& window)
{
    const QMargins margins = window.frameMargins();
    const QRect frame(window.framePosition(), window.size().grownBy(margins));
    const QScreen* screen = ScreenOf(frame, window.screen());
    if (!screen)
        return false;
    const QRect fitted = FitFrameWithin(frame, screen->availableGeometry());
    if (fitted == frame)
        return false;
    if (fitted.size() != frame.size())
        window.resize(fitted.size().shrunkBy(margins));
    window.setFramePosition(fitted.topLeft());
    return true;
}

void KeepWindowsOnScreen()
{
    static WindowFitter* fitter = nullptr;
    if (fitter || !QCoreApplication::instance())
        return;
    fitter = new WindowFitter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(fitter);
}

} // namespace kestrane
