/*
 * A window shows a report's pages through Qt's preview widget and offers paging, zooming, printing
 * and PDF output. The preview asks for its pages by signal, and the same drawing routine that
 * serves paper fills them. Each command button runs its action and then refreshes the page number
 * and the enabled state of the buttons, as does any change in the preview itself. The report is
 * held by reference and must outlive the window.
 */
#include "widgets/report/print_preview.h"

#include "platform/program_language.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/report/printing.h"
#include "widgets/report/report.h"
#include "widgets/windows/message_boxes.h"

#include <QPrintDialog>
#include <QPrintPreviewWidget>

namespace kestrane {
namespace {

// Three steps enlarge the fitted view by 1.5 * 1.5 * 1.5 = 3.375.
constexpr int kMostZoomSteps = 3;
constexpr double kZoomPerStep = 1.5;

} // namespace

// The preview widget receives the address of printer_, so that member must stay declared before
// pages_.
KtReportPrintPreview::KtReportPrintPreview(KtDrawReport& report, bool standardRules)
    : report_(report), standardRules_(standardRules), pages_(Make<QPrintPreviewWidget>("pages", &printer_)),
      pageNumber_(MakeLabel("pageNumber")),
      previous_(MakeCommand("previous", u"이전"_s, [this] { TurnPages(-1); })),
      next_(MakeCommand("next", u"다음"_s, [this] { TurnPages(1); })),
      twoPages_(MakeCommand("twoPages", u"두 페이지"_s, [this] { ToggleTwoPages(); })),
      zoomIn_(MakeCommand("zoomIn", u"확대"_s, [this] { Zoom(1); })),
      zoomOut_(MakeCommand("zoomOut", u"축소"_s, [this] { Zoom(-1); }))
{
    setWindowTitle(LabelText("Print Preview"));
    ApplyPrinterSetup(printer_);
    // Set after the chosen printer and paper, so the report's orientation has the last word.
    printer_.setPageOrientation(report.GetOrientation());
    QPushButton* closeButton = MakeCommand("close", u"닫기"_s, [this] { close(); });
    closeButton->setShortcut(Qt::Key_Escape);
    setLayout(Column({Row({MakeCommand("print", u"인쇄..."_s, [this] { Print(); }),
                           MakeCommand("pdf", u"PDF..."_s, [this] { PrintToPdf(); }), twoPages_, zoomIn_,
                           zoomOut_, Stretch(), closeButton}),
                      Grow(pages_), Row({Stretch(), previous_, pageNumber_, next_, Stretch()})}));
    pages_->fitInView();
    connect(pages_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { PrintReport(report_, *printer); });
    connect(pages_, &QPrintPreviewWidget::previewChanged, this, &KtReportPrintPreview::UpdateCommands);
}

// QWidget deletes its children only after this class's members are gone, and by then printer_
// would no longer exist for the preview.
KtReportPrintPreview::~KtReportPrintPreview()
{
    delete pages_; // Before the printer that it shows.
}

void KtReportPrintPreview::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(report_.GetOrientation());
    QPrintDialog dialog(&printer, this);
    // Limits the page range that can be entered to the report's pages; PrintReport then reads the
    // range back from the printer.
    dialog.setMinMax(1, report_.GetPageCount());
    if (dialog.exec() == QDialog::Accepted && !PrintReport(report_, printer))
        ShowWarning(this, {}, u"인쇄하지 못했습니다."_s);
}

void KtReportPrintPreview::PrintToPdf()
{
    const auto path = BrowseSaveFile(u".pdf"_s, {}, u"PDF Files(*.pdf)|*.pdf||"_s, this);
    // Without a path there is nothing to write and no warning.
    if (path && !WriteReportPdf(report_, *path))
        ShowWarning(this, {}, u"PDF 파일을 저장할 수 없습니다.\n%1"_s.arg(*path));
}

void KtReportPrintPreview::closeEvent(QCloseEvent*)
{
    emit Closed();
}

// The command is copied into the connection, so the caller's function may be a temporary.
// Refreshing afterwards is needed because a zoom step is counted here, not in the preview.
QPushButton* KtReportPrintPreview::MakeCommand(const char* name, const QString& text,
                                               const std::function<void()>& command)
{
    QPushButton* button = MakeButton(name, text);
    connect(button, &QPushButton::clicked, this, [this, command] {
        command();
        UpdateCommands();
    });
    return button;
}

void KtReportPrintPreview::TurnPages(int count)
{
    pages_->setCurrentPage(pages_->currentPage() + count);
}

// The button names the view that the next click brings. Taking back all zoom steps brings the
// count to 0, so the new view starts fitted to the window.
void KtReportPrintPreview::ToggleTwoPages()
{
    const bool toTwo = pages_->viewMode() == QPrintPreviewWidget::SinglePageView;
    pages_->setViewMode(toTwo ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
    twoPages_->setText(toTwo ? u"한 페이지"_s : u"두 페이지"_s);
    Zoom(-zoomSteps_);
}

// The steps are relative. From 2, a call with -1 leaves 1 and scales by 1 / 1.5. At 0 the view is
// fitted again instead of scaled, so rounding does not add up. There is no upper limit here: only
// the disabled button in UpdateCommands stops at three steps.
void KtReportPrintPreview::Zoom(int steps)
{
    zoomSteps_ = std::max(zoomSteps_ + steps, 0);
    if (zoomSteps_ == 0)
        pages_->fitInView();
    else
        pages_->zoomIn(std::pow(kZoomPerStep, steps));
}

void KtReportPrintPreview::UpdateCommands()
{
    const int page = pages_->currentPage();
    const int count = report_.GetPageCount();
    pageNumber_->setText(u"%1 / %2"_s.arg(page).arg(count));
    // Under the standard rules page 1 disables this button; otherwise it stays enabled as long as
    // there are several pages.
    previous_->setEnabled(standardRules_ ? page > 1 : count > 1);
    next_->setEnabled(page < count);
    twoPages_->setEnabled(count > 1);
    zoomIn_->setEnabled(zoomSteps_ < kMostZoomSteps);
    zoomOut_->setEnabled(!standardRules_ || zoomSteps_ > 0);
}

} // namespace kestrane
