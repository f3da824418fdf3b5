/// Puts a report on paper or into a PDF file.
#pragma once

class QPrinter;
class QString;
class QWidget;

namespace kestrane {

class KtDrawReport;

/// Lets the user choose the printer and the paper with which later previews begin.
void SetUpPrinter(QWidget* owner);
void ApplyPrinterSetup(QPrinter& printer);

/// The printer's page range, or all pages, in the report's orientation. A report without pages prints
/// nothing.
bool PrintReport(KtDrawReport& report, QPrinter& printer);

/// All pages on A4. On failure an older file is as it was.
[[nodiscard]] bool WriteReportPdf(KtDrawReport& report, const QString& path);

} // namespace kestrane
