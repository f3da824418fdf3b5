/*
 * Builds its buttons up front, hidden, and reveals one when it is given a picture. A click stores
 * the button's number in `chosen` and accepts; the close button rejects and leaves `chosen` alone.
 * `placement` is read when the dialog is shown, so it has to be set before that.
 */
#include "dialogs/pickers/shape_type_picker.h"

#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/controls/button.h"
#include "widgets/forms/controls.h"

#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace kestrane {

CXShapeSelectDlg::CXShapeSelectDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(LabelText("TYPE"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(1);
    // Makes the window follow its layout as buttons appear and disappear.
    column->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < kMostPictures; ++i) {
        QPushButton* button = buttons_[i] = MakeButton(qPrintable(u"type%1"_s.arg(i + 1)), {});
        column->addWidget(button);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] {
            chosen = i + 1;
            accept();
        });
    }
    auto* close = Make<KtButtonST>("cancel", u"닫기"_s);
    close->SetupButton({}, KtButtonST::FlatMode::Framed);
    column->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CXShapeSelectDlg::SetPicture(int index, const QPixmap& picture)
{
    QPushButton* button = buttons_.at(index);
    button->setHidden(picture.isNull());
    if (picture.isNull())
        return;
    QPixmap face = picture;
    QPainter painter(&face);
    // Multiplying by the button's colour keeps black lines black.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(face.rect(), palette().button());
    painter.end();
    button->setIcon(face);
    button->setIconSize(face.size());
}

void CXShapeSelectDlg::setVisible(bool visible)
{
    if (visible && placement.x() != 0 && placement.y() != 0) {
        // The height must be current here, as it is subtracted from the placement: y 500 with
        // height 300 puts the top at 200, or lower if the screen's free area starts below that.
        adjustSize();
        // The frame is not known before the window shows, so the contents are placed.
        setGeometry(placement.x(), std::max(placement.y() - height(), screen()->availableGeometry().top()),
                    width(), height());
    }
    QDialog::setVisible(visible);
}

} // namespace kestrane
