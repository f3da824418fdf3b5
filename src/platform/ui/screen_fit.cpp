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

/// `margins` with no side below 0: a frame still being made can be measured smaller than its window.
QMargins KnownFrameMargins(const QMargins& margins)
{
    return {std::max(margins.left(), 0), std::max(margins.top(), 0), std::max(margins.right(), 0),
            std::max(margins.bottom(), 0)};
}

/// A widget's window is fitted before it reaches the window system, as its place is handed on then, and
/// again while the window manager frames and places it.
void FitWidgetWindow(QWidget& window)
{
    const QRect frame = WindowFrameGeometry(window);
    const QScreen* screen = ScreenOf(frame, window.screen());
    if (!screen)
        return;
    const QRect fitted = FitFrameWithin(frame, screen->availableGeometry());
    if (fitted.size() != frame.size())
        window.resize(window.size() - (frame.size() - fitted.size()));
    if (fitted.topLeft() != frame.topLeft())
        window.move(fitted.topLeft());
}

/// How long after it shows a window is fitted again whenever it moves or changes size: the window manager
/// frames and places it a moment after it shows, and only then are its title bar and borders known, later
/// still on a busy machine. A move after that is the user's own, who may leave a window half off the screen.
constexpr int kSettleMs = 5'000;
const char* const kSettlingProperty = "kestraneSettlingOnScreen";

bool IsSettling(const QObject& window)
{
    return window.property(kSettlingProperty).toBool();
}

void SetSettling(QObject& window, bool settling)
{
    window.setProperty(kSettlingProperty, settling);
}

class WindowFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose && watched->isWindowType())
            FitFramedWidget(static_cast<QWindow&>(*watched));
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        if (type != QEvent::Show && !IsSettling(*watched))
            return false;
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && IsFittedKind(widget->windowType()))
                FitShownWidget(*widget, type == QEvent::Show);
        } else if (watched->isWindowType() && !watched->inherits("QWidgetWindow")) {
            auto& window = static_cast<QWindow&>(*watched);
            if (!window.parent() && IsFittedKind(window.type()))
                FitShownWindow(window, type == QEvent::Show);
        }
        return false;
    }

private:
    static void FitShownWidget(QWidget& widget, bool shown)
    {
        FitWidgetWindow(widget);
        if (shown) {
            SetSettling(widget, true);
            QTimer::singleShot(0, &widget, [&widget] { FitWidgetWindow(widget); });
            QTimer::singleShot(kSettleMs, &widget, [&widget] { SetSettling(widget, false); });
        }
    }

    /// A window shows before the window manager frames it, and is fitted then by itself alone; the title bar
    /// and borders come as the frame is made, without a move, and the frame is known once the window is
    /// exposed. A window of a screen's height less its title bar would keep its bottom border below it.
    static void FitFramedWidget(QWindow& window)
    {
        if (!window.inherits("QWidgetWindow") || window.parent())
            return;
        QWidget* widget = QWidget::find(window.winId());
        if (widget && widget->isWindow() && IsSettling(*widget) && IsFittedKind(widget->windowType()))
            FitWidgetWindow(*widget);
    }

    static void FitShownWindow(QWindow& window, bool shown)
    {
        FitWindowOnScreen(window);
        if (shown) {
            SetSettling(window, true);
            QTimer::singleShot(kSettleMs, &window, [&window] { SetSettling(window, false); });
        }
    }
};

} // namespace

QRect WindowFrameGeometry(const QWidget& window)
{
    return window.frameGeometry().united(window.geometry());
}

QRect FitFrameWithin(const QRect& frame, const QRect& available)
{
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    return {FitSpan(frame.x(), width, available.x(), available.width()),
            FitSpan(frame.y(), height, available.y(), available.height()), width, height};
}

bool FitWindowOnScreen(QWindow& window)
{
    const QMargins margins = KnownFrameMargins(window.frameMargins());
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
