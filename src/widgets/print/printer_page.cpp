#include "widgets/print/printer_page.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kestrane {

PrinterPage GetPrinterPageSize()
{
    constexpr QSize kSizeWithoutPrinter(210, 297);
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return {kSizeWithoutPrinter, std::nullopt};
    const QPageLayout layout = QPrinter(defaultPrinter).pageLayout();
    return {layout.paintRect(QPageLayout::Millimeter).size().toSize(), layout.orientation()};
}

} // namespace kestrane
