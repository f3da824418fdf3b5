/*
 * Draws push buttons with colours, pictures and borders of their own, a check box with its own
 * text colour, and a caption button with embossed letters. KtButtonST's setters store a value and
 * ask for a repaint. Each of its paints first refreshes the generated faces, then lays down
 * background, picture and caption, and the picture step tells the caption what room is left. A
 * colour slot left invalid falls back to the palette or the style.
 */
#include "widgets/controls/button.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <span>

namespace kestrane {
namespace {

constexpr int kMargin = 3;
constexpr qreal kRoundedCorner = 2.5;

struct EmbossLayer {
    QPalette::ColorRole color;
    std::array<QPoint, 3> offsets;
};

// Painted in this order, so the one-pixel layers cover part of the two-pixel ones. The shadows
// lean to the lower right and the lights to the upper left.
constexpr std::array<EmbossLayer, 4> kEmbossLayers = {{
    {QPalette::Shadow, {{{-2, 2}, {2, -2}, {2, 2}}}},
    {QPalette::Light, {{{1, -2}, {-2, 1}, {-2, -2}}}},
    {QPalette::Dark, {{{-1, 1}, {1, -1}, {1, 1}}}},
    {QPalette::Midlight, {{{0, -1}, {-1, 0}, {-1, -1}}}},
}};

} // namespace

KtButtonST::KtButtonST(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Inside a dialog, Qt would otherwise let Enter press this button whenever it has the focus.
    setAutoDefault(false);
    // Makes Qt repaint when the mouse enters or leaves, which the hover test in IsLit depends on.
    setAttribute(Qt::WA_Hover);
}

void KtButtonST::SetupButton(const QPixmap& picture, FlatMode mode, const QColor& background, bool rounded)
{
    SetImages(picture);
    for (const ColorSlot slot : {ColorSlot::LitBack, ColorSlot::Back, ColorSlot::FocusBack})
        SetStateColor(slot, background);
    SetStateColor(ColorSlot::LitCaption, Qt::blue);
    SetBorderOnHover(false);
    const bool roundedBorder = rounded && mode == FlatMode::Raised;
    if (roundedBorder)
        SetStateColor(ColorSlot::PressedBorder, background);
    SetRoundedBorder(roundedBorder);
    SetFlatMode(mode);
    setCursor(Qt::PointingHandCursor);
}

void KtButtonST::SetImages(const QPixmap& in, const QPixmap& out)
{
    // A face source left in place would overwrite these pictures at the next paint.
    faces_ = {};
    in_ = in;
    out_ = in.isNull() ? QPixmap() : out;
    updateGeometry();
    update();
}

void KtButtonST::SetFaceImages(FaceSource faces)
{
    faces_ = std::move(faces);
    imageAlign_ = ImageAlign::Behind;
    updateGeometry();
    update();
}

void KtButtonST::UpdateFaces()
{
    // The source returns the plain face first, which goes to out_, and the lit one second, which
    // goes to in_. It is asked at each paint, so the faces follow a new size or pixel ratio
    // without further handling.
    if (faces_)
        std::tie(out_, in_) = faces_(size(), devicePixelRatioF());
}

void KtButtonST::SetRoundedBorder(bool on)
{
    rounded_ = on;
    update();
}

void KtButtonST::SetFlatMode(FlatMode mode)
{
    flatMode_ = mode;
    update();
}

void KtButtonST::SetBorderOnHover(bool on)
{
    borderOnHover_ = on;
    update();
}

void KtButtonST::SetImageAlign(ImageAlign align)
{
    imageAlign_ = align;
    updateGeometry();
    update();
}

void KtButtonST::SetCaptionLeftAligned(bool on)
{
    captionLeft_ = on;
    update();
}

void KtButtonST::SetStateColor(ColorSlot slot, const QColor& color)
{
    colors_[static_cast<size_t>(slot)] = color;
    update();
}

void KtButtonST::ResetColors()
{
    colors_ = {};
    update();
}

// A 32 by 32 picture to the left of a 40 by 16 caption needs 32 + 40 + 12 = 84 by 32. The frame
// adds 8 each way, which makes 92 by 40 before Qt's own hint is considered.
QSize KtButtonST::sizeHint() const
{
    // Faces take the button's size, so they cannot tell it.
    const QSize image = faces_ ? QSize(0, 0) : GetBitmapSize(in_);
    const QSize caption = text().isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, text());
    QSize content = image.expandedTo(caption);
    if (imageAlign_ == ImageAlign::Above)
        content.setHeight(image.height() + caption.height());
    else if (imageAlign_ != ImageAlign::Behind && !caption.isEmpty())
        content.setWidth(image.width() + caption.width() + 4 * kMargin);
    content += QSize(2 * kMargin + 2, 2 * kMargin + 2);
    // A button with only a picture stays as tight as the picture; the others do not go below Qt's
    // own hint.
    return text().isEmpty() && !in_.isNull() ? content : content.expandedTo(QPushButton::sizeHint());
}

bool KtButtonST::IsLit() const
{
    const bool hovered = flatMode_ != FlatMode::Raised && underMouse() && isEnabled();
    return isDown() || isChecked() || hovered;
}

QPoint KtButtonST::PressOffset() const
{
    constexpr QPoint kPressOffset(1, 1);
    return isDown() && !isCheckable() ? kPressOffset : QPoint();
}

bool KtButtonST::event(QEvent* event)
{
    // The colours of their own give way to a new scheme of the desktop's.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ResetColors();
    return QPushButton::event(event);
}

void KtButtonST::paintEvent(QPaintEvent*)
{
    // Must come first: the test of in_ below and PaintImage both read what it stores.
    UpdateFaces();
    QPainter painter(this);
    PaintBackground(painter);
    const QRect room =
        rect().adjusted(kMargin + 1, kMargin, -kMargin - 1, -kMargin).translated(PressOffset());
    PaintCaption(painter, in_.isNull() ? room : PaintImage(painter, room));
}

void KtButtonST::PaintBackground(QPainter& painter)
{
    const QColor back = StateColor(IsLit()      ? ColorSlot::LitBack
                                   : hasFocus() ? ColorSlot::FocusBack
                                                : ColorSlot::Back);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (back.isValid())
        option.palette.setColor(QPalette::Button, back);
    if (flatMode_ != FlatMode::Raised && back.isValid())
        painter.fillRect(rect(), back);
    if (rounded_ && flatMode_ == FlatMode::Raised) {
        PaintRoundedBorder(painter);
    } else if (flatMode_ == FlatMode::Framed) {
        painter.setPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::black));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    } else if (flatMode_ == FlatMode::Raised || isChecked() || (borderOnHover_ && IsLit())) {
        // A flat button gets this bevel only when checked, or when lit with borderOnHover_ set. A
        // raised one without rounding has it in every state.
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    }
}

void KtButtonST::PaintRoundedBorder(QPainter& painter)
{
    const QColor pen = StateColor(isDown() || isChecked() ? ColorSlot::PressedBorder : ColorSlot::Border);
    const QColor brush = StateColor(ColorSlot::LitBack);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen.isValid() ? pen
                                 : palette().color(isDown() ? QPalette::Light : QPalette::Dark));
    painter.setBrush(brush.isValid() ? brush : palette().color(QPalette::Button));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRoundedCorner, kRoundedCorner);
    painter.restore();
}

QRect KtButtonST::PaintImage(QPainter& painter, QRect room)
{
    // On a toggle button the mouse alone does not change the picture; on others out_ gives way
    // whenever the button is lit.
    const bool showOut = !out_.isNull() && (isCheckable() ? !isDown() && !isChecked() : !IsLit());
    QPixmap image = showOut ? out_ : in_;
    const QSize size = GetBitmapSize(image);
    if (!isEnabled())
        image = QIcon(image).pixmap(size, QIcon::Disabled);
    Qt::Alignment alignment = Qt::AlignCenter;
    QRect rest = room;
    // Without a caption there is nothing to stand beside, so the picture is centred whatever
    // alignment is set.
    if (const ImageAlign align = text().isEmpty() ? ImageAlign::Behind : imageAlign_;
        align == ImageAlign::Left) {
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
        rest.setLeft(room.left() + size.width() + kMargin);
    } else if (align == ImageAlign::Right) {
        alignment = Qt::AlignRight | Qt::AlignVCenter;
        rest.setRight(room.right() - size.width() - kMargin);
    } else if (align == ImageAlign::Above) {
        alignment = Qt::AlignTop | Qt::AlignHCenter;
        rest.setTop(room.top() + size.height());
    }
    // Centring uses the whole button instead of room, so that generated faces reach the edges.
    if (alignment == Qt::AlignCenter)
        DrawBitmapCentered(painter, image, rect().translated(PressOffset()));
    else
        style()->drawItemPixmap(&painter, room, alignment, image);
    return rest;
}

void KtButtonST::PaintCaption(QPainter& painter, const QRect& room)
{
    const QColor own = StateColor(IsLit() ? ColorSlot::LitCaption : ColorSlot::Caption);
    // A disabled button ignores its own caption colour and takes the palette's.
    painter.setPen(own.isValid() && isEnabled() ? own : palette().color(QPalette::ButtonText));
    const auto side = imageAlign_ == ImageAlign::Right ? Qt::AlignRight
                      : captionLeft_                   ? Qt::AlignLeft
                                                       : Qt::AlignHCenter;
    painter.drawText(room, int(side | Qt::AlignVCenter) | Qt::TextShowMnemonic | Qt::TextDontClip, text());
}

void KtButtonCheck::SetTextColor(const QColor& color)
{
    QPalette colors = palette();
    // The disabled group is left alone, so a disabled box keeps the palette's usual text colour.
    colors.setColor(QPalette::Active, QPalette::WindowText, color);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(colors);
}

// Measures the caption at 20 pixels and scales by the tighter side. A trial of 50 by 25 in a room
// of 100 by 40 scales by 1.6 to 32, less one pixel: 31. The floor of 1.0 avoids a division by zero
// for an empty caption.
QFont C3DTextButton::FittedFont() const
{
    constexpr int kTrialHeight = 20;
    QFont fitted = font();
    fitted.setWeight(QFont::Black);
    fitted.setPixelSize(kTrialHeight);
    const QSizeF trial = QFontMetricsF(fitted).size(0, text());
    const QSizeF room = embossed ? size() - QSize(2 * kMargin, 2 * kMargin) : size();
    const double scale =
        std::min(room.width() / std::max(trial.width(), 1.0), room.height() / trial.height());
    fitted.setPixelSize(std::max(1, qRound(kTrialHeight * scale) - 1));
    return fitted;
}

void C3DTextButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!icon().isNull()) {
        icon().paint(&painter, rect(), Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    painter.setFont(FittedFont());
    for (const EmbossLayer& layer : std::span(kEmbossLayers).first(embossed ? kEmbossLayers.size() : 0)) {
        painter.setPen(palette().color(layer.color));
        // Negated offsets swap the light and dark sides, so the letters look sunk while pressed.
        for (const QPoint offset : layer.offsets)
            painter.drawText(rect().translated(isDown() ? -offset : offset), Qt::AlignCenter, text());
    }
    painter.setPen(hasFocus() ? palette().color(QPalette::ButtonText) : QColor(Qt::darkGray));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace kestrane
