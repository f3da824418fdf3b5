/*
 * Shows a canvas in a widget, with captions over it. Painting on screen and saving to a bitmap
 * both go through Render, so the saved picture matches the control at its current size. The
 * right-click menu either saves the picture or passes the command on by signal.
 */
#include "widgets/canvas/preview.h"

#include "widgets/canvas/canvas_painter.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace kestrane {

KtDrawRect::KtDrawRect(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize KtDrawRect::sizeHint() const
{
    return {320, 240};
}

void KtDrawRect::Render(QPainter& painter)
{
    constexpr int kCaptionGap = 5;
    KtDrawLib& shown = ShownCanvas();
    painter.fillRect(rect(), CanvasBackground(shown));
    DrawFittedCanvas(painter, shown, size(), fitMargin);

    const QColor colour = FromColorRef(shown.ColourOf(kCanvasMagenta).ToStored());
    QPoint at(kCaptionGap, 0);
    for (const QString& caption : captions) {
        if (caption.isEmpty())
            break;
        // fontInfo gives pixels even for a font set in points. At 12 pixels the captions sit at
        // 17, 34 and 51.
        at.ry() += fontInfo().pixelSize() + kCaptionGap;
        DrawTextAt(painter, at, caption, colour, Keypad::BottomLeft, font());
    }
}

void KtDrawRect::SavePicture()
{
    constexpr int kBitsPerPixel = 24;
    const auto path = BrowseSaveFile(u".bmp"_s, {}, u"BMP Files(*.bmp)|*.bmp||"_s, window());
    if (!path)
        return;
    // The image starts with undefined pixels; the background fill in Render covers them.
    QImage picture(size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    Render(painter);
    // Painting has to end before the image is written.
    painter.end();
    if (!SaveBitmapFile(picture, *path, kBitsPerPixel))
        ShowWarning(window(), {}, u"그림 파일을 저장할 수 없습니다.\n%1"_s.arg(*path));
}

void KtDrawRect::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Render(painter);
    // Only queues a repaint; two controls that name each other as companion would keep repainting.
    if (companion)
        companion->update();
}

void KtDrawRect::contextMenuEvent(QContextMenuEvent* event)
{
    // Ignoring the event lets the parent widget handle it.
    if (menuItems.isEmpty())
        return event->ignore();
    const int command = ShowPopupMenu(this, menuItems, menuCommands, event->globalPos());
    if (command == kSavePictureCommand)
        SavePicture();
    else if (command > 0)
        emit CommandChosen(command);
}

} // namespace kestrane
