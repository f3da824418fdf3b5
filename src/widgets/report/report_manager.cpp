#include "widgets/report/report_manager.h"

#include "platform/prompts.h"
#include "widgets/application_services.h"
#include "widgets/report/grid_workbook.h"
#include "widgets/report/print_preview.h"

namespace kestrane {

KtReportManager::KtReportManager() = default;

KtReportManager::~KtReportManager()
{
    CloseFrame();
}

void KtReportManager::PreviewReport(KtDrawReport& report, QWidget* owner, bool standardRules)
{
    constexpr QSize kFrameSize(665, 760);
    CloseFrame();
    // Without a parent: a child would be disabled with its owner.
    frame_ = std::make_unique<KtReportPrintPreview>(report, standardRules);
    QObject::connect(frame_.get(), &KtReportPrintPreview::Closed, frame_.get(), [this] { RestoreOwner(); });
    frame_->resize(kFrameSize);
    owner_ = owner;
    if (owner) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        frame_->move(std::max(centre.x() - kFrameSize.width() / 2, 0),
                     std::max(centre.y() - kFrameSize.height() / 2, 0));
        owner->setEnabled(false);
    }
    frame_->show();
}

bool KtReportManager::IsPreviewOpen() const
{
    return frame_ && frame_->isVisible();
}

void KtReportManager::Print()
{
    if (IsPreviewOpen())
        frame_->Print();
}

void KtReportManager::CloseFrame()
{
    RestoreOwner();
    frame_.reset();
}

void KtReportManager::RestoreOwner()
{
    if (QWidget* owner = std::exchange(owner_, nullptr)) {
        owner->setEnabled(true);
        owner->activateWindow();
    }
}

CReportManager::~CReportManager()
{
    CloseFrame();
}

bool CReportManager::ExportGridToExcel(const KtGridCtrl& grid, const std::optional<QString>& title,
                                       int firstColumnOffset, bool writeMerges, const QString& savePath)
{
    constexpr int kShownSteps = 100;
    CMyExcelGridCtrl book;
    book.BuildSheet(grid, title, firstColumnOffset, writeMerges);
    // The writer tells the sheet's steps before its first. Showing a step costs far more than writing a cell.
    std::unique_ptr<Progress> display;
    int stepsPerShown = 1;
    book.progress = [&, done = 0](int total, int step) mutable {
        if (step < 0) {
            stepsPerShown = total / kShownSteps + 1;
            display = CurrentPrompts().BeginProgress({}, total / stepsPerShown);
            done = 0;
            return true;
        }
        return ++done % stepsPerShown != 0 || !display || display->Step();
    };
    return book.Export(savePath);
}

bool CReportManager::PrintGridReport(const KtGridCtrl& grid, const QString& title,
                                     const GridReportOptions& options)
{
    if (!CloseReport())
        return false;
    report_ = std::make_unique<CMyGridCtrlReport>(options);
    report_->BuildFromGrid(grid, title);
    PreviewReport(*report_, Services().MainWindow());
    return true;
}

bool CReportManager::CloseReport()
{
    if (IsPreviewOpen()) {
        GetFrame()->raise();
        GetFrame()->activateWindow();
        return false;
    }
    CloseFrame();
    report_.reset();
    return true;
}

} // namespace kestrane
