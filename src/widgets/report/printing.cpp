/*
 * Draws the pages of a report on a printer or into a PDF through one shared loop, scaled from
 * screen pixels to the device's resolution. The printer and paper the user picks are kept in a
 * variable for as long as the program runs and are copied onto a printer on request.
 */
#include "widgets/report/printing.h"

#include "platform/safe_file.h"
#include "widgets/report/report.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace kestrane {
namespace {

/// Pages are drawn in screen pixels, so that a pen is as wide on every printer.
constexpr double kScreenDotsPerInch = 96;
constexpr double kPdfMargin = 5;

// False when a page cannot be started, when drawing cannot be finished, or when no page was
// wanted, as the painter then never became active.
bool DrawPages(KtDrawReport& report, QPagedPaintDevice& device, const QPageRanges& wanted)
{
    device.setPageOrientation(report.GetOrientation());
    QPainter painter;
    for (int number = 1; number <= report.GetPageCount(); ++number) {
        if (!wanted.isEmpty() && !wanted.contains(number))
            continue;
        // The first wanted page opens the device and each later one asks for a new sheet. Skipped
        // pages thus leave no blank paper: for pages 3 and 4, begin serves 3 and newPage serves 4.
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        // At 600 dots per inch the factor is 6.25, so a width of 4960 dots is handed to the report
        // as 794 pixels.
        const double dotsPerPixel = device.logicalDpiX() / kScreenDotsPerInch;
        painter.setTransform(QTransform::fromScale(dotsPerPixel, dotsPerPixel));
        report.DrawPage(painter, number, QSize(device.width(), device.height()) / dotsPerPixel);
    }
    return painter.isActive() && painter.end();
}

struct PrinterSetup {
    QString name;
    QPageSize paper;
};
std::optional<PrinterSetup> chosenSetup;

} // namespace

void SetUpPrinter(QWidget* owner)
{
    QPrinter printer;
    ApplyPrinterSetup(printer);
    // Cancelling the dialog keeps the earlier choice.
    if (QPrintDialog(&printer, owner).exec() == QDialog::Accepted)
        chosenSetup = {printer.printerName(), printer.pageLayout().pageSize()};
}

void ApplyPrinterSetup(QPrinter& printer)
{
    if (!chosenSetup)
        return;
    printer.setPrinterName(chosenSetup->name);
    printer.setPageSize(chosenSetup->paper);
}

bool PrintReport(KtDrawReport& report, QPrinter& printer)
{
    return DrawPages(report, printer, printer.pageRanges());
}

bool WriteReportPdf(KtDrawReport& report, const QString& path)
{
    return WriteFileSafely(path, [&report](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins({kPdfMargin, kPdfMargin, kPdfMargin, kPdfMargin}, QPageLayout::Millimeter);
        // Passes an empty range, which the loop takes as all pages. The result tells
        // WriteFileSafely whether the drawing succeeded.
        return DrawPages(report, pdf, {});
    });
}

} // namespace kestrane
