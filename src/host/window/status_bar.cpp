/*
 * Shows the cursor's point, the drawing mode switches and the progress of long work. A click on a
 * switch or a snap mode flips a bit of an editor variable, and StateChanged sets the check marks
 * from those variables, which are the only record of the modes. Progress reports arrive while the
 * work holds the event loop, so WorkProgressed paints by itself.
 */
#include "host/window/status_bar.h"

#include "host/display/snapping.h"
#include "host/editor/editor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>

namespace drafter {
namespace {

// The order is that of the menu, and each mode's numeric value is its bit in the variable.
constexpr std::pair<SnapMode, QStringView> kSnapNames[] = {
    {SnapMode::Endpoint, u"끝점"},    {SnapMode::Midpoint, u"중간점"},    {SnapMode::Center, u"중심"},
    {SnapMode::Node, u"노드"},        {SnapMode::Quadrant, u"사분점"},    {SnapMode::Intersection, u"교차점"},
    {SnapMode::Insertion, u"삽입점"}, {SnapMode::Perpendicular, u"직교"}, {SnapMode::Tangent, u"접점"},
    {SnapMode::Nearest, u"근처점"},
};

/// Work that ends sooner shows no progress, which would only flicker.
constexpr qint64 kProgressDelayMs = 300;
constexpr int kPercent = 100;

} // namespace

// AddSwitch runs within the initializer list and needs only the base class by then. ortho_ is
// declared before snaps_, which also sets their order on the bar.
StatusBar::StatusBar(Editor& editor, QWidget* parent)
    : QStatusBar(parent), editor_(editor), coordinates_(new QLabel), progress_(new QProgressBar),
      ortho_(AddSwitch(u"직교 (F8)"_s, variable::kOrthoMode, 1)),
      snaps_(AddSwitch(u"객체 스냅 (F3)"_s, variable::kOsMode, kSnapsOff))
{
    addWidget(coordinates_, 1);
    progress_->setObjectName(u"progress_"_s);
    progress_->setRange(0, kPercent);
    progress_->hide();
    addWidget(progress_, 1);
    auto* modes = new QMenu(snaps_);
    for (const auto& [mode, name] : kSnapNames) {
        const int bit = static_cast<int>(mode);
        QAction* action =
            modes->addAction(name.toString(), this, [this, bit] { Toggle(variable::kOsMode, bit); });
        action->setCheckable(true);
        action->setData(bit);
    }
    snaps_->setMenu(modes);
    // The button itself turns all snaps on or off; its arrow opens the menu of single modes.
    snaps_->setPopupMode(QToolButton::MenuButtonPopup);
    editor_.AddListener(*this);
    // Must come after setMenu, since it walks the actions of that menu.
    StateChanged();
}

StatusBar::~StatusBar()
{
    editor_.RemoveListener(*this);
}

QToolButton* StatusBar::AddSwitch(const QString& label, const QString& variable, int bit)
{
    auto* button = new QToolButton;
    button->setText(label);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Listens to clicked and not to toggled: setChecked in StateChanged emits toggled, which would
    // flip the variable again.
    connect(button, &QToolButton::clicked, this, [this, variable, bit] { Toggle(variable, bit); });
    addPermanentWidget(button);
    return button;
}

// Flips one bit and keeps the others: 3 with bit 1 becomes 2, and then 3 again. Turning the snaps
// off therefore keeps the chosen modes for later.
void StatusBar::Toggle(const QString& variable, int bit)
{
    editor_.Variables().Set(variable, editor_.Variables().Int(variable) ^ bit);
}

void StatusBar::ShowPoint(const kestrane::UcPoint& point)
{
    coordinates_->setText(u" %1, %2"_s.arg(point.x, 0, 'f', 2).arg(point.y, 0, 'f', 2));
}

bool StatusBar::HandleKey(int key)
{
    if (key != Qt::Key_F3 && key != Qt::Key_F8) {
        return false;
    }
    (key == Qt::Key_F3 ? snaps_ : ortho_)->click();
    return true;
}

// A share of 1 or more ends the work and invalidates the timer, so the next report starts a new
// delay.
void StatusBar::WorkProgressed(const QString& what, double share)
{
    if (share >= 1) {
        working_.invalidate();
        progress_->hide();
        return;
    }
    if (!working_.isValid())
        working_.start();
    const int percent = static_cast<int>(share * kPercent);
    // Shares of 0.421 and 0.428 both give 42, so the second is not painted again.
    if (working_.elapsed() < kProgressDelayMs || (progress_->isVisible() && progress_->value() == percent))
        return;
    progress_->setFormat(what + u" %p%"_s);
    progress_->setValue(percent);
    if (!progress_->isVisible()) {
        progress_->show();
        // The work holds the event loop, so the bar is laid out and painted here and now.
        QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    }
    // Paints at once, where update() would wait for the event loop.
    repaint();
}

void StatusBar::StateChanged()
{
    const int modes = editor_.Variables().Int(variable::kOsMode);
    ortho_->setChecked(editor_.Variables().Int(variable::kOrthoMode) != 0);
    // This bit means off, so the button is checked while it is clear.
    snaps_->setChecked((modes & kSnapsOff) == 0);
    for (QAction* action : snaps_->menu()->actions()) {
        action->setChecked((modes & action->data().toInt()) != 0);
    }
}

} // namespace drafter
