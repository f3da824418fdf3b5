/// A whole grid as a report, under a title and the date.
#pragma once

#include "widgets/report/table_report.h"

namespace kestrane {

struct GridReportOptions {
    /// Nothing keeps the printer's.
    std::optional<QPageLayout::Orientation> orientation = QPageLayout::Landscape;
    int trailingColumnsLeftOut = 0;
    bool boldTitle = true;
};

class CMyGridCtrlReport : public KtGridCtrlReport {
public:
    explicit CMyGridCtrlReport(const GridReportOptions& options = {});

    /// An empty last row, the input row, is not printed. Answers as `FinishPage` does.
    double BuildFromGrid(const KtGridCtrl& grid, const QString& title);
    void DrawTitle(const QString& title) override;

protected:
    std::vector<int> ColumnsOf(const KtGridCtrl& grid) const override;

private:
    void StartPage(const QString& title);

    bool boldTitle_;
};

} // namespace kestrane
