#include "app/window_placed.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace kestrane {
namespace {

constexpr int kLookEveryMs = 20;
/// A window manager that never exposes the window leaves the call waiting no longer than this.
constexpr int kLongestWaitMs = 3'000;

bool IsPlaced(const QWidget* window)
{
    if (!window || !window->isVisible())
        return true;
    const QWindow* handle = window->windowHandle();
    return handle && handle->isExposed();
}

} // namespace

void WhenWindowPlaced(QWidget& widget, QObject& context, std::function<void()> then)
{
    const QPointer<QWidget> window(widget.window());
    auto* look = new QTimer(&context);
    look->setInterval(kLookEveryMs);
    auto waited = std::make_shared<int>(0);
    QObject::connect(look, &QTimer::timeout, &context, [look, window, waited, then = std::move(then)] {
        *waited += kLookEveryMs;
        if (!IsPlaced(window) && *waited < kLongestWaitMs)
            return;
        look->stop();
        look->deleteLater();
        // The window manager sends the frame's place with the exposure; it is taken in before this runs.
        then();
    });
    look->start();
}

} // namespace kestrane
