#include "widgets/forms/form_dialog.h"

#include "platform/strings.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/scrolled_content.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>

#include <functional>

namespace kestrane {
namespace {

/// Tells when the layout of a widget asks to be done again, as when a part of it was shown or hidden.
class LayoutWatcher : public QObject {
public:
    LayoutWatcher(QWidget* watched, std::function<void()> changed)
        : QObject(watched), changed_(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

} // namespace

FormDialog::FormDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
}

QPushButton* FormDialog::OkButton()
{
    if (!ok_) {
        ok_ = MakeButton("ok", u"확인"_s);
        ok_->setDefault(true);
        connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    }
    return ok_;
}

QPushButton* FormDialog::CancelButton()
{
    if (!cancel_) {
        cancel_ = MakeButton("cancel", u"취소"_s);
        connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    }
    return cancel_;
}

void FormDialog::SetContent(const LayoutItem& content, const LayoutItems& extraButtons)
{
    LayoutItems buttons = extraButtons;
    buttons.insert(buttons.end(), {Stretch(), OkButton(), CancelButton()});
    // On a screen too small for it the content scrolls, so that the window fits with its buttons.
    auto* body = new QWidget;
    QLayout* inner = Column({Grow(content)});
    inner->setContentsMargins({});
    body->setLayout(inner);
    content_ = new ScrolledContent(body);
    // The window is kept as wide as the content: only the height scrolls.
    content_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLayout(Column({Grow(content_), Row(buttons)}));
    new LayoutWatcher(body, [this] {
        if (initialised_)
            KeepContentWhole();
    });
}

void FormDialog::setVisible(bool visible)
{
    if (visible && !std::exchange(initialised_, true)) {
        LoadControls();
        OnInitDialog();
        KeepContentWhole();
    }
    QDialog::setVisible(visible);
}

void FormDialog::KeepContentWhole()
{
    const QScreen* shown = screen();
    if (!shown || !content_ || !layout())
        return;
    // The window system adds the title bar and the frame; the window fitting then places the frame.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = shown->availableGeometry().size() - QSize(0, frame);
    const QMargins margins = layout()->contentsMargins();
    const int below = layout()->minimumSize().height() - content_->minimumSizeHint().height();
    QSize least = content_->widget()->minimumSizeHint() + QSize(margins.left() + margins.right(), below);
    least.setWidth(std::max(least.width(), layout()->minimumSize().width()));
    if (least.height() > room.height())
        least += QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
    setMinimumSize(least.boundedTo(room));
}

void FormDialog::accept()
{
    if (!RefuseWrongNumbers() || !Validate())
        return;
    StoreControls();
    QDialog::accept();
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && !enterAccepts_)
        focusNextChild();
    else if (enter && button)
        button->click();
    else if (event->key() != Qt::Key_Escape || !blockEscape_)
        QDialog::keyPressEvent(event);
}

} // namespace kestrane
