#include "widgets/controls/picture_combos.h"

#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/image_list.h"

#include <QMouseEvent>

namespace kestrane {

void SetReadOnlyColors(QPalette& palette, QPalette::ColorGroup group)
{
    constexpr QColor kReadOnlyBack(220, 220, 220);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(group, role, Qt::black);
    for (const auto role : {QPalette::Base, QPalette::Button})
        palette.setColor(group, role, kReadOnlyBack);
}

CComboBoxExt::CComboBoxExt(QWidget* parent) : QComboBox(parent)
{
    QPalette colors;
    SetReadOnlyColors(colors, QPalette::Disabled);
    setPalette(colors);
}

int KtBitmapCombo::InsertBitmap(int index, const QPixmap& picture, const QString& text)
{
    index = index < 0 ? count() : std::min(index, count());
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Disabled);
    largest_ = largest_.expandedTo(GetBitmapSize(picture));
    setSizeAdjustPolicy(AdjustToContents);
    setIconSize(largest_);
    insertItem(index, icon, text);
    return index;
}

int KtImageComboBox::AddItem(const QString& text, int picture)
{
    addItem(pictures_ ? QIcon(pictures_->At(picture)) : QIcon(), text, picture);
    return count() - 1;
}

void KtImageComboBox::mousePressEvent(QMouseEvent* event)
{
    if (clickBlocked_ && event->button() == Qt::LeftButton)
        emit BlockedClick();
    else
        CComboBoxExt::mousePressEvent(event);
}

} // namespace kestrane
