/*
 * Keeps a dock widget at the size remembered for the way it lies. One array slot per way of
 * docking holds the size; a move schedules ApplySize, which gives the bar the size of its new
 * slot, and resizeEvent writes the user's changes back into that slot. Two members keep these
 * apart: applying_ marks resizes made by the bar itself, and applied_ names the slot last put into
 * effect. Loading and saving move the slots to and from an INI file.
 */
#include "widgets/bars/control_bar.h"

#include "widgets/application_services.h"

#include <QMainWindow>
#include <QResizeEvent>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

constexpr QSize kDefaultSize{200, 200};
// Indexed by BarDocking, as are kKeys and sizes_, so the order must follow the enumerators.
constexpr std::array<QSize, 3> kMinimums{QSize(33, 32), QSize(33, 32), QSize(37, 32)};
const QString kBarSettingsFile = u"bars"_s;

struct SizeKeys {
    const char* width;
    const char* height;
};
constexpr std::array<SizeKeys, 3> kKeys{
    {{"sizeHorzCX", "sizeHorzCY"}, {"sizeVertCX", "sizeVertCY"}, {"sizeFloatCX", "sizeFloatCY"}}};

std::size_t Slot(BarDocking docking)
{
    return static_cast<std::size_t>(docking);
}

QSettings BarSettings()
{
    return QSettings(Services().CfgFilePath(kBarSettingsFile), QSettings::IniFormat);
}

} // namespace

KtControlBar::KtControlBar(const QString& title, int barId, QWidget* parent)
    : QDockWidget(title, parent), barId_(barId)
{
    sizes_.fill(kDefaultSize);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    // The main window places the bar only after the signal, so the size follows once it has.
    const auto applyLater = [this] { QTimer::singleShot(0, this, [this] { ApplySize(); }); };
    // The zero timer fires on a later pass of the event loop, and naming the bar as its context
    // cancels the call if the bar is destroyed first.
    connect(this, &QDockWidget::dockLocationChanged, this, applyLater);
    connect(this, &QDockWidget::topLevelChanged, this, applyLater);
}

void KtControlBar::SetSize(BarDocking docking, const QSize& size)
{
    // Each side is raised on its own: 20 x 300 for Vertical is stored as 33 x 300. A size for
    // another way of docking waits in its slot until the bar is moved there.
    sizes_[Slot(docking)] = size.expandedTo(GetMinimum(docking));
    if (docking == Docking())
        ApplySize();
}

QSize KtControlBar::GetSize(BarDocking docking) const
{
    return sizes_[Slot(docking)];
}

QSize KtControlBar::GetMinimum(BarDocking docking) const
{
    return kMinimums[Slot(docking)];
}

BarDocking KtControlBar::Docking() const
{
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (isFloating() || !window)
        return BarDocking::Floating;
    // The Qt call takes a non-const pointer although it only looks the bar up.
    const Qt::DockWidgetArea area = window->dockWidgetArea(const_cast<KtControlBar*>(this));
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)
        return BarDocking::Horizontal;
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        return BarDocking::Vertical;
    return BarDocking::Floating;
}

QString KtControlBar::SectionName(const QString& profileName) const
{
    return u"%1-SCBar-%2"_s.arg(profileName).arg(barId_);
}

void KtControlBar::LoadState(const QString& profileName)
{
    QSettings settings = BarSettings();
    settings.beginGroup(SectionName(profileName));
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        const QSize& minimum = kMinimums[i];
        const int width = settings.value(QLatin1String(kKeys[i].width), sizes_[i].width()).toInt();
        const int height = settings.value(QLatin1String(kKeys[i].height), sizes_[i].height()).toInt();
        // An entry that is no number reads as 0 and so ends at the minimum too.
        sizes_[i] = QSize(std::max(width, minimum.width()), std::max(height, minimum.height()));
    }
    ApplySize();
}

void KtControlBar::SaveState(const QString& profileName) const
{
    QSettings settings = BarSettings();
    settings.beginGroup(SectionName(profileName));
    for (std::size_t i = 0; i < sizes_.size(); ++i) {
        settings.setValue(QLatin1String(kKeys[i].width), sizes_[i].width());
        settings.setValue(QLatin1String(kKeys[i].height), sizes_[i].height());
    }
}

void KtControlBar::ApplySize()
{
    const BarDocking docking = Docking();
    const QSize size = GetSize(docking);
    // Set before the minimum, because raising that can already resize the bar and the event would
    // be recorded as the user's choice.
    applying_ = true;
    applied_ = docking;
    setMinimumSize(GetMinimum(docking));
    if (docking == BarDocking::Floating) {
        resize(size);
    } else if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
        const bool horizontal = docking == BarDocking::Horizontal;
        // Only the depth is asked for: the height of a bar at the top or bottom, the width of one
        // at a side.
        window->resizeDocks({this}, {horizontal ? size.height() : size.width()},
                            horizontal ? Qt::Vertical : Qt::Horizontal);
    }
    applying_ = false;
}

void KtControlBar::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    if (applying_ || !isVisible())
        return;
    // A docked bar keeps the length that its dock row gives it; only its depth is the user's choice.
    const BarDocking docking = Docking();
    // After a move the main window resizes the bar before the delayed ApplySize has run; recording
    // that would overwrite the size remembered for the new place.
    if (docking != applied_)
        return;
    QSize& size = sizes_[Slot(docking)];
    // For a horizontal slot of 200 x 200, a resize to 900 x 150 leaves 200 x 150.
    const QSize now = event->size().expandedTo(GetMinimum(docking));
    if (docking == BarDocking::Horizontal)
        size.setHeight(now.height());
    else if (docking == BarDocking::Vertical)
        size.setWidth(now.width());
    else
        size = now;
}

} // namespace kestrane
