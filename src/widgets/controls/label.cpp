/*
 * Styles a plain-text label through setters that return the label itself, so calls can be chained.
 * The colour setters meet in SetColor and the font setters in ChangeFont, where one property of
 * the present palette or font is replaced and the rest kept. Blinking is a timer that flips
 * blankPhase_, which paintEvent reads to decide whether the text is drawn.
 */
#include "widgets/controls/label.h"

#include "platform/shell.h"

#include <QMouseEvent>

namespace kestrane {

KtLabel::KtLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    connect(&blink_, &QTimer::timeout, this, [this] {
        blankPhase_ = !blankPhase_;
        update();
    });
}

KtLabel& KtLabel::ChangeText(const QString& text)
{
    setText(text);
    return *this;
}

KtLabel& KtLabel::SetColor(QPalette::ColorRole role, const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(role, color);
    setPalette(colors);
    return *this;
}

KtLabel& KtLabel::SetTextColor(const QColor& color)
{
    return SetColor(QPalette::WindowText, color);
}

KtLabel& KtLabel::ChangeBackground(const QColor& color)
{
    setAutoFillBackground(true);
    return SetColor(QPalette::Window, color);
}

template <class Value>
KtLabel& KtLabel::ChangeFont(void (QFont::*set)(Value), Value value)
{
    QFont changed = font();
    (changed.*set)(value);
    setFont(changed);
    return *this;
}

KtLabel& KtLabel::MakeBold(bool bold)
{
    return ChangeFont(&QFont::setBold, bold);
}

KtLabel& KtLabel::MakeUnderlined(bool underlined)
{
    return ChangeFont(&QFont::setUnderline, underlined);
}

KtLabel& KtLabel::SetCharHeight(int pixels)
{
    return ChangeFont(&QFont::setPixelSize, pixels);
}

KtLabel& KtLabel::EnableClick(bool enable)
{
    clickable_ = enable;
    return *this;
}

KtLabel& KtLabel::StartStopBlink(bool blink)
{
    constexpr int kBlinkMilliseconds = 500;
    // Reset here as well as on starting, so a label stopped in its blank half second shows its
    // text again.
    blankPhase_ = false;
    blink_.stop();
    if (blink)
        blink_.start(kBlinkMilliseconds);
    update();
    return *this;
}

void KtLabel::OpenTextWithShell() const
{
    OpenWithShell(text());
}

void KtLabel::paintEvent(QPaintEvent* event)
{
    // Skipping the base class leaves just the background, which Qt fills before this call.
    if (!blankPhase_)
        QLabel::paintEvent(event);
}

void KtLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Sent on the press, not on the release, and for the left button alone.
    if (clickable_ && event->button() == Qt::LeftButton)
        emit Clicked();
}

} // namespace kestrane
