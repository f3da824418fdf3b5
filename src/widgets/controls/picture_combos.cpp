/*
 * Draws combo boxes whose items are pictures, and gives disabled ones a readable palette. In
 * KtBitmapCombo, InsertBitmap keeps the size of the largest picture, from which the delegate sizes
 * the list's items. Items without text are centred by the delegate in the open list and by
 * paintEvent in the closed box; those with text are left to Qt. KtImageComboBox stores a picture
 * index as item data and looks the icon up in a list that it does not own.
 */
#include "widgets/controls/picture_combos.h"

#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/image_list.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace kestrane {
namespace {

/// Room around the largest picture in the list.
constexpr QSize kItemPadding(2, 6);

QPixmap PictureOf(const QIcon& icon, QSize size, const QWidget& widget)
{
    return icon.pixmap(size, widget.devicePixelRatioF(), widget.isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

/// Draws the list's items that have no text as their picture in the middle.
class CentredPictureDelegate : public QStyledItemDelegate {
public:
    explicit CentredPictureDelegate(const KtBitmapCombo& combo) : QStyledItemDelegate(nullptr), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!index.data(Qt::DisplayRole).toString().isEmpty())
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // The style draws the background and selection without the icon, which it would not
        // centre; the picture follows on top.
        item.icon = QIcon();
        item.features &= ~QStyleOptionViewItem::HasDecoration;
        const QWidget* view = option.widget;
        (view ? view->style() : combo_.style())->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        DrawBitmapCentered(*painter, PictureOf(icon, combo_.LargestPicture(), combo_), option.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize own = combo_.LargestPicture() + kItemPadding;
        // The width may grow with Qt's own hint, but the height is exactly that of the largest
        // picture plus padding. For a 40 by 20 picture and a hint of 60 by 30 the item is 60 by
        // 26.
        return QStyledItemDelegate::sizeHint(option, index).expandedTo(own).boundedTo({QWIDGETSIZE_MAX, own.height()});
    }

private:
    const KtBitmapCombo& combo_;
};

} // namespace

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

KtBitmapCombo::KtBitmapCombo(QWidget* parent) : CComboBoxExt(parent)
{
    auto* delegate = new CentredPictureDelegate(*this);
    // The combo owns the delegate, so the reference the delegate holds to it does not outlive the
    // combo.
    delegate->setParent(this);
    setItemDelegate(delegate);
}

int KtBitmapCombo::InsertBitmap(int index, const QPixmap& picture, const QString& text)
{
    // A negative index appends and one past the end is cut back: with 3 items, both -1 and 9 give
    // 3.
    index = index < 0 ? count() : std::min(index, count());
    QIcon icon(picture);
    // The same picture is registered for the disabled state, or Qt would make a greyed version of
    // it.
    icon.addPixmap(picture, QIcon::Disabled);
    largest_ = largest_.expandedTo(GetBitmapSize(picture));
    setSizeAdjustPolicy(AdjustToContents);
    setIconSize(largest_);
    insertItem(index, icon, text);
    return index;
}

void KtBitmapCombo::paintEvent(QPaintEvent* event)
{
    if (currentIndex() < 0 || !currentText().isEmpty())
        return QComboBox::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // The clip keeps a picture larger than the field from covering the frame and the arrow.
    painter.setClipRect(field);
    DrawBitmapCentered(painter, PictureOf(itemIcon(currentIndex()), iconSize(), *this), field);
}

void KtImageComboBox::SetImageList(const KtImageList* pictures)
{
    pictures_ = pictures;
    // Icons are looked up again from the index in the item data, so items added before the list
    // get theirs now. A null list clears them.
    for (int index = 0; index < count(); ++index)
        setItemIcon(index, IconOf(itemData(index).toInt()));
}

QIcon KtImageComboBox::IconOf(int picture) const
{
    return pictures_ ? QIcon(pictures_->At(picture)) : QIcon();
}

int KtImageComboBox::AddItem(const QString& text, int picture)
{
    addItem(IconOf(picture), text, picture);
    return count() - 1;
}

void KtImageComboBox::mousePressEvent(QMouseEvent* event)
{
    // The press is not passed on, so the list stays closed.
    if (clickBlocked_ && event->button() == Qt::LeftButton)
        emit BlockedClick();
    else
        CComboBoxExt::mousePressEvent(event);
}

} // namespace kestrane
