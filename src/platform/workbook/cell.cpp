#include "platform/workbook/cell.h"

namespace kestrane {
namespace {

constexpr int kLetters = 26;

std::optional<QPoint> ParseAddress(QStringView text)
{
    int column = 0;
    for (; !text.isEmpty() && text[0] >= u'A' && text[0] <= u'Z' && column <= kXlsMaxColumns;
         text = text.mid(1))
        column = column * kLetters + (text[0].unicode() - u'A' + 1);
    const int row = text.toInt();
    if (column < 1 || column > kXlsMaxColumns || row < 1 || row > kXlsMaxRows)
        return std::nullopt;
    return QPoint(column, row);
}

} // namespace

KtXlsCellContent& KtXlsCell::SetText(const QString& text, std::optional<double> fontSize,
                                     XlsAlignment horizontal, XlsAlignment vertical)
{
    if (!content)
        content.emplace();
    content->text = text;
    content->font.size = fontSize;
    content->horizontal = horizontal;
    content->vertical = vertical;
    return *content;
}

QString CellAddress(int column, int row)
{
    QString letters;
    for (; column > 0; column = (column - 1) / kLetters)
        letters.prepend(QChar(u'A' + (column - 1) % kLetters));
    return row == 0 ? letters : letters + QString::number(row);
}

std::optional<XlsRange> ParseCellRange(QStringView text)
{
    const qsizetype colon = text.indexOf(u':');
    const auto first = ParseAddress(colon < 0 ? text : text.left(colon));
    const auto last = colon < 0 ? first : ParseAddress(text.mid(colon + 1));
    if (!first || !last || last->x() < first->x() || last->y() < first->y())
        return std::nullopt;
    return XlsRange{first->x(), first->y(), last->x(), last->y()};
}

} // namespace kestrane
