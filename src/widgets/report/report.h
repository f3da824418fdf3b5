/// A report: pages that are canvases in millimetres, the size of the paper's printable area.
#pragma once

#include "records/canvas/canvas.h"

#include <QPageLayout>

namespace kestrane {

class KtDrawPage : public KtDrawLib {
public:
    KtDrawPage(double textHeight, QSizeF size);

    QSizeF sheetSize;
    double defaultTextHeight;
};

class KtDrawReport {
public:
    /// Takes the orientation and the printable size of the default printer.
    KtDrawReport();
    virtual ~KtDrawReport() = default;

    KtDrawPage& AddPage(std::optional<double> textHeight = {}, std::optional<QSizeF> size = {});
    /// From 0; null when there is no such page.
    KtDrawPage* GetPage(int index);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    /// Fits the page of that number, counted from 1, into `size`.
    virtual void DrawPage(QPainter& painter, int number, QSize size);

    void SetOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation GetOrientation() const { return orientation_; }
    QSize GetPrintableSize() const { return printableSize_; }

    QSizeF pageSize{210, 297};
    double defaultTextHeight = 2.5;

private:
    std::deque<KtDrawPage> pages_;
    QPageLayout::Orientation orientation_;
    QSize printableSize_;
};

/// "DATE : 2014.3.7" for today, as the title of a report or sheet carries it.
QString ReportDateText();

} // namespace kestrane
