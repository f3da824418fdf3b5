#include "platform/text_metric.h"

#include "platform/strings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QTransform>
#include <mutex>

namespace kestrane {
namespace {

/// One pixel to each design unit of the font, so that nothing is rounded.
constexpr int kFontPixelSize = 1000;

/// The advances that any thread has measured. Measuring takes a font engine, which Qt loads for each thread
/// that asks for one: the short-lived threads that work out the boxes of a drawing's texts would each load
/// it again.
double SharedAdvanceOf(char32_t character)
{
    static std::mutex mutex;
    static QHash<char32_t, double> advances;
    const std::scoped_lock lock(mutex);
    auto found = advances.constFind(character);
    if (found == advances.cend()) {
        const QString text = QString::fromUcs4(&character, 1);
        found = advances.insert(character, QFontMetricsF(GetTextFont()).horizontalAdvance(text));
    }
    return *found;
}

double AdvanceOf(char32_t character)
{
    thread_local QHash<char32_t, double> advances;
    auto found = advances.constFind(character);
    if (found == advances.cend())
        found = advances.insert(character, SharedAdvanceOf(character));
    return *found;
}

} // namespace

double MeasureTextWidth(QStringView text, double height, double widthFactor)
{
    double advance = 0;
    for (const char32_t character : text.toUcs4())
        advance += AdvanceOf(character);
    return advance / GetTextFontHeight() * height * widthFactor;
}

QFont GetTextFont()
{
    QFont font(u"NanumGothic"_s);
    font.setPixelSize(kFontPixelSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

double GetTextFontHeight()
{
    static const double height = [] {
        QPainterPath capital;
        capital.addText(0, 0, GetTextFont(), u"H"_s);
        return capital.isEmpty() ? kFontPixelSize : -capital.boundingRect().top();
    }();
    return height;
}

QPainterPath MakeTextPath(const QString& text)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, GetTextFont(), text);
    const double scale = 1 / GetTextFontHeight();
    return QTransform::fromScale(scale, -scale).map(path);
}

} // namespace kestrane
