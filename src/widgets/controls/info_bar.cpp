/*
 * Paints a banner with two texts over a plain part and a gradient. The setters store their value
 * and ask for a repaint; SetFont and SetMargin also notify the layout, because the bar's fixed
 * height comes from sizeHint.
 */
#include "widgets/controls/info_bar.h"

#include "widgets/pictures/bitmaps.h"

#include <QPainter>

namespace kestrane {

// end_ is derived from start_, so start_ must stay declared before it.
KtInfoBar::KtInfoBar(QWidget* parent)
    : QWidget(parent), start_(palette().color(QPalette::Highlight)), end_(start_.lighter())
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KtInfoBar::SetText(const QString& text, bool subText)
{
    (subText ? subText_ : title_).text = text;
    update();
}

void KtInfoBar::SetFont(const QString& face, int height, bool subText)
{
    constexpr double kCharactersPerLine = 0.8;
    QFont bold = font();
    // The widget's own family stays as the fallback when `face` is not installed.
    bold.setFamilies({face, bold.family()});
    bold.setBold(true);
    bold.setPixelSize(std::max(1, qRound(height * kCharactersPerLine)));
    (subText ? subText_ : title_).font = bold;
    updateGeometry();
    update();
}

void KtInfoBar::SetGradient(Qt::Orientation direction, const QColor& start, const QColor& end)
{
    direction_ = direction;
    if (start.isValid() && end.isValid()) {
        start_ = start;
        end_ = end;
    }
    update();
}

void KtInfoBar::SetSolidPart(int size)
{
    solidPart_ = size;
    update();
}

void KtInfoBar::SetSubTextOffset(QPoint offset)
{
    subTextOffset_ = offset;
    update();
}

void KtInfoBar::SetMargin(int margin)
{
    margin_ = margin;
    updateGeometry();
    update();
}

void KtInfoBar::SetTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

QSize KtInfoBar::sizeHint() const
{
    // Only the title is measured, so the sub-text adds neither width nor height.
    const QFontMetrics metrics(title_.font.value_or(font()));
    return {metrics.horizontalAdvance(title_.text), metrics.height() + 2 * margin_};
}

void KtInfoBar::paintEvent(QPaintEvent*)
{
    const bool vertical = direction_ == Qt::Vertical;
    const int length = vertical ? height() : width();
    // On a bar 400 pixels long, 90030 means 30 percent, or 120 pixels, while 30 means 30 pixels.
    const int solid = solidPart_ > kPercentBase ? length * (solidPart_ - kPercentBase) / 100 : solidPart_;
    QPainter painter(this);
    painter.fillRect(rect(), start_);
    // The start colour already fills the whole bar, so the gradient covers only what follows the
    // solid part.
    FillGradientRect(painter, rect().adjusted(vertical ? 0 : solid, vertical ? solid : 0, 0, 0), start_, end_,
                     direction_);
    painter.setPen(textColor_);
    const auto draw = [&](const Line& line, QPoint offset) {
        painter.setFont(line.font.value_or(font()));
        painter.drawText(rect().adjusted(offset.x(), offset.y(), 0, 0), Qt::AlignVCenter, line.text);
    };
    draw(title_, {});
    draw(subText_, subTextOffset_);
}

} // namespace kestrane
