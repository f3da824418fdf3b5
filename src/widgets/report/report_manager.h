/// Opens the print preview of a report, and prints or exports a grid.
#pragma once

#include "widgets/report/grid_report.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace kestrane {

class KtReportPrintPreview;

class KtReportManager {
public:
    KtReportManager();
    virtual ~KtReportManager();

    /// Returns at once. Until the preview is closed the owner is disabled and the report must live.
    void PreviewReport(KtDrawReport& report, QWidget* owner, bool standardRules = true);
    bool IsPreviewOpen() const;
    /// Null before the first preview.
    KtReportPrintPreview* GetFrame() const { return frame_.get(); }
    /// Prints the open preview's report, after the print dialog.
    void Print();
    void CloseFrame();

private:
    void RestoreOwner();

    std::unique_ptr<KtReportPrintPreview> frame_;
    QPointer<QWidget> owner_;
};

class CReportManager : public KtReportManager {
public:
    ~CReportManager() override;

    /// Opens the workbook in the desktop's spreadsheet program. False when it failed or was cancelled.
    bool ExportGridToExcel(const KtGridCtrl& grid, const std::optional<QString>& title, int firstColumnOffset,
                           bool writeMerges, const QString& savePath = {});
    /// Previews over the program's main window. False while a preview is open.
    bool PrintGridReport(const KtGridCtrl& grid, const QString& title, const GridReportOptions& options = {});
    /// While its preview is open, brings that to the front instead and answers false.
    bool CloseReport();

private:
    std::unique_ptr<CMyGridCtrlReport> report_;
};

} // namespace kestrane
