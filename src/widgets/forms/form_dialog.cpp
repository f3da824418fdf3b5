#include "widgets/forms/form_dialog.h"

#include "platform/strings.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/scrolled_content.h"

#include <QKeyEvent>
#include <QLayout>

namespace kestrane {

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
    setLayout(Column({Grow(new ScrolledContent(body)), Row(buttons)}));
}

void FormDialog::setVisible(bool visible)
{
    if (visible && !std::exchange(initialised_, true)) {
        LoadControls();
        OnInitDialog();
    }
    QDialog::setVisible(visible);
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
