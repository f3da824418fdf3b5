#include "core/cad_placement.h"

#include <QVariant>
#include <QWidget>

namespace kestrane {

namespace {

constexpr char kPlacedOverCad[] = "placedOverCad";

} // namespace

void MarkPlacedOverCad(QWidget* window, bool placed)
{
    if (window)
        window->setProperty(kPlacedOverCad, placed);
}

QWidget* FindCadChildAncestor(const QWidget* window)
{
    for (auto* w = const_cast<QWidget*>(window); w; w = w->parentWidget()) {
        if (w->property(kPlacedOverCad).toBool())
            return w;
    }
    return nullptr;
}

bool IsUnderCadWindow(const QWidget* window)
{
    return FindCadChildAncestor(window) != nullptr;
}

} // namespace kestrane
