/// Puts a report on paper or into a PDF file.
#pragma once

class QPrinter;
class QString;

namespace kestrane {

class KtDrawReport;

/// The printer's page range, or all pages, in the report's orientation. A report without pages prints
/// nothing.
bool PrintReport(KtDrawReport& report, QPrinter& printer);

/// All pages on A4. On failure an older file is as it was.
[[nodiscard]] bool WriteReportPdf(KtDrawReport& report, const QString& path);

} // namespace kestrane
