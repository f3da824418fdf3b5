#include "widgets/dialogs/picture_picker.h"

#include "platform/strings.h"
#include "widgets/application_services.h"
#include "widgets/controls/button.h"
#include "widgets/forms/controls.h"
#include "widgets/pictures/bitmaps.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace kestrane {

CBarTypeDlg::CBarTypeDlg(QWidget* parent, int visibleCount)
    : FormDialog(u"철근형상"_s, parent), scroll_(Make<QScrollBar>("scroll", Qt::Vertical))
{
    QVBoxLayout* column = Column({});
    for (int index = 0; index < visibleCount; ++index) {
        auto* button = new KtButtonST;
        button->setObjectName(u"picture%1"_s.arg(index));
        button->SetupButton({});
        connect(button, &QPushButton::clicked, this, [this, index] { Choose(index); });
        column->addWidget(button);
        buttons_.push_back(button);
    }
    CancelButton()->setText(u"닫기"_s);
    setLayout(Column({Row({column, scroll_}), CancelButton()}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(scroll_, &QScrollBar::valueChanged, this, &CBarTypeDlg::DrawButtons);
}

void CBarTypeDlg::AddPicture(const QPixmap& picture, int value)
{
    if (picture.isNull())
        return;
    values.push_back(value);
    pictures_.emplace(value, picture);
}

void CBarTypeDlg::AddPictureFile(const QString& name, int value)
{
    AddPicture(Services().LoadPicture(name), value);
}

void CBarTypeDlg::OnInitDialog()
{
    for (int index = 0; index < std::ssize(values); ++index)
        pictureSize_ = pictureSize_.expandedTo(GetBitmapSize(PictureAt(index)));
    scroll_->setRange(0, std::max(0, static_cast<int>(std::ssize(values) - std::ssize(buttons_))));
    scroll_->setPageStep(static_cast<int>(buttons_.size()));
    DrawButtons();
    if (position.x() != 0 && position.y() != 0)
        move(position);
}

QPixmap CBarTypeDlg::PictureAt(int index) const
{
    if (index >= std::ssize(values))
        return {};
    const auto added = pictures_.find(values[index]);
    return added != pictures_.end() ? added->second : Services().TagStylePicture(values[index]);
}

void CBarTypeDlg::DrawButtons()
{
    for (int index = scroll_->value(); KtButtonST * button : buttons_) {
        const bool used = index < std::ssize(values);
        button->setEnabled(used);
        button->SetImages(FitBitmap(PictureAt(index++), pictureSize_, used ? background_ : Qt::transparent));
    }
}

void CBarTypeDlg::Choose(int button)
{
    chosen = values[scroll_->value() + button];
    accept();
}

void CBarTypeDlg::wheelEvent(QWheelEvent* event)
{
    if (const int turn = event->angleDelta().y(); turn != 0)
        scroll_->setValue(scroll_->value() + (turn > 0 ? -1 : 1));
}

} // namespace kestrane
