/// The paper of the default printer, on which report pages are laid out.
#pragma once

#include <QPageLayout>
#include <QSize>

#include <optional>

namespace kestrane {

struct PrinterPage {
    QSize size;                                          ///< Printable width and height in millimetres.
    std::optional<QPageLayout::Orientation> orientation; ///< Nothing without a printer.
};

/// Without a printer the size is that of A4.
PrinterPage GetPrinterPageSize();

} // namespace kestrane
