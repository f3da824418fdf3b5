#include "widgets/report/report.h"

#include "platform/strings.h"
#include "widgets/canvas/canvas_painter.h"
#include "widgets/print/printer_page.h"

#include <QDate>

namespace kestrane {

KtDrawPage::KtDrawPage(double textHeight, QSizeF size) : sheetSize(size), defaultTextHeight(textHeight)
{
    scale = 1;
    backgroundColour = kCanvasWhite;
    GrowExtents({0, 0});
    GrowExtents({size.width(), size.height()});
}

KtDrawReport::KtDrawReport()
{
    const PrinterPage paper = GetPrinterPageSize();
    orientation_ = paper.orientation.value_or(QPageLayout::Portrait);
    printableSize_ = paper.size;
}

KtDrawPage& KtDrawReport::AddPage(std::optional<double> textHeight, std::optional<QSizeF> size)
{
    return pages_.emplace_back(textHeight.value_or(defaultTextHeight), size.value_or(pageSize));
}

KtDrawPage* KtDrawReport::GetPage(int index)
{
    return index >= 0 && index < GetPageCount() ? &pages_[index] : nullptr;
}

void KtDrawReport::DrawPage(QPainter& painter, int number, QSize size)
{
    if (KtDrawPage* page = GetPage(number - 1)) {
        page->FitToRect({QPoint(), size}, 0);
        DrawCanvas(painter, *page);
    }
}

void KtDrawReport::SetOrientation(QPageLayout::Orientation orientation)
{
    if (std::exchange(orientation_, orientation) != orientation)
        printableSize_.transpose();
}

QString ReportDateText()
{
    const QDate today = QDate::currentDate();
    return u"DATE : %1.%2.%3"_s.arg(today.year()).arg(today.month()).arg(today.day());
}

} // namespace kestrane
