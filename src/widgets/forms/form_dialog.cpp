#include "widgets/forms/form_dialog.h"

#include "platform/strings.h"
#include "widgets/forms/closing_fields.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid_view.h"
#include "widgets/windows/scrolled_content.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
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

/// With the layouts nested in it, which keep what they measured until they are told.
void Invalidate(QLayout& layout)
{
    for (int index = 0; index < layout.count(); ++index) {
        if (QLayout* inner = layout.itemAt(index)->layout())
            Invalidate(*inner);
    }
    layout.invalidate();
}

/// Has every layout within `area` ask its controls again for their sizes.
void RenewSizeHints(QWidget& area)
{
    for (QWidget* control : area.findChildren<QWidget*>()) {
        control->updateGeometry();
        if (QLayout* layout = control->layout())
            Invalidate(*layout);
    }
    area.updateGeometry();
}

/// The default button of `dialog` that is shown, or null.
QPushButton* ShownDefaultButton(const QDialog& dialog)
{
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    const auto found = std::ranges::find_if(
        buttons, [](const QPushButton* button) { return button->isDefault() && button->isVisible(); });
    return found != buttons.end() ? *found : nullptr;
}

} // namespace

FormDialog::FormDialog(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
}

FormDialog::~FormDialog()
{
    QuietClosingFields(*this);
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
        // The sizes are asked once the style has set the fonts, and as the controls stand after what the
        // dialog showed or hid as it began: the layouts of a hidden window learn of that only when shown.
        ensurePolished();
        if (content_)
            RenewSizeHints(*content_);
        // A size that the dialog gave itself is the one it was laid out for, as its buttons stand.
        if (testAttribute(Qt::WA_Resized))
            given_ = size();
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
    // Asked of the content itself: the layouts round it learn of a page shown or hidden only later.
    const QWidget* body = content_->widget();
    const QSize around = AroundContent();
    QSize least = body->minimumSizeHint() + around;
    least.setWidth(std::max(least.width(), layout()->minimumSize().width()));
    QSize wanted = body->sizeHint().expandedTo(body->minimumSizeHint()) + around;
    wanted.setWidth(std::max(wanted.width(), least.width()));
    if (least.height() > room.height() || wanted.height() > room.height()) {
        const QSize scrollBar(style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
        least += scrollBar;
        wanted += scrollBar;
    }
    setMinimumSize(least.boundedTo(room));
    // As tall as the content and the buttons need, or as the screen: a window left taller shows an empty
    // band above its buttons. A size that the user gave is kept until the content's need changes; the size
    // that the dialog gave itself is the least it stands at.
    if (wanted == fitted_)
        return;
    const int width = fitted_.isEmpty() ? std::max(wanted.width(), given_.width())
                                        : std::max(this->width(), least.width());
    fitted_ = wanted;
    resize(width, std::min(std::max(wanted.height(), given_.height()), room.height()));
}

QSize FormDialog::AroundContent() const
{
    // The margins, the buttons' row and the room between it and the content.
    const QMargins margins = layout()->contentsMargins();
    const int below = layout()->minimumSize().height() - content_->minimumSizeHint().height();
    return {margins.left() + margins.right(), below};
}

void FormDialog::accept()
{
    if (!CommitGridEdits(*this) || !RefuseWrongNumbers() || !Validate())
        return;
    StoreControls();
    QDialog::accept();
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !enterAccepts_) {
        focusNextChild();
        return;
    }
    if (enter) {
        PressWithEnter();
        return;
    }
    if (event->key() != Qt::Key_Escape || !blockEscape_)
        QDialog::keyPressEvent(event);
}

void FormDialog::PressWithEnter()
{
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (!button)
        button = ShownDefaultButton(*this);
    if (button && button->isEnabled())
        button->click();
}

} // namespace kestrane
