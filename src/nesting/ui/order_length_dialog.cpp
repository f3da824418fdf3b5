/*
 * Lets the user set the order lengths, then cuts the bars while the dialog is still open.
 * `Validate` checks the panel's sets, stores them in the project and runs `Cut`, which moves the
 * progress bar. Until both checks pass, nothing here writes to the project.
 */
#include "nesting/ui/order_length_dialog.h"

#include "nesting/language.h"
#include "nesting/ui/length_set_panel.h"
#include "nesting/ui/pictures.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QTimer>

namespace kestrane {
namespace {

constexpr std::chrono::milliseconds kOfferDelay(500);
constexpr int kPictureSize = 96;

} // namespace

CBarOrderLenDlg::CBarOrderLenDlg(WovProjectData& project, const CBarDB& barDb, bool offerToEdit,
                                 QWidget* parent)
    : FormDialog(u"장대길이 자동조합"_s, parent), project_(project), run_(project),
      panel_(new CProjectSubDlg(project.settings, barDb)), progress_(Make<QProgressBar>("progress"))
{
    QLabel* picture = MakePicture("picture", DrawNestingPicture(NestingPicture::Optimize, kPictureSize));
    SetContent(Row({Column({picture, Say("Rebar"), Say("Nesting"), Say("Optimize"), Stretch()}), Grow(panel_)}),
               {progress_});
    progress_->hide();
    OkButton()->setText(Say(u"확인", u"&Ok"));
    CancelButton()->setText(Say(u"취소", u"&Cancel"));
    offerPending_ = offerToEdit;
}

bool CBarOrderLenDlg::event(QEvent* event)
{
    // Each activation while the offer is pending starts its own timer. Two within half a second
    // give two calls, and once one has asked, the other finds `offerPending_` cleared.
    if (event->type() == QEvent::WindowActivate && offerPending_)
        QTimer::singleShot(kOfferDelay, this, [this] { OfferToEdit(); });
    return FormDialog::event(event);
}

void CBarOrderLenDlg::OfferToEdit()
{
    // The window manager may give the dialog the keyboard late, or take it away for a moment: the question
    // waits until the dialog has it.
    if (!offerPending_ || !isActiveWindow() || !panel_->isEnabled())
        return;
    // Cleared before asking, because closing the question activates the dialog again and would
    // otherwise start another offer.
    offerPending_ = false;
    if (AskYesNo(this, {}, CProjectSubDlg::GetInvitation()))
        panel_->EditSize();
}

bool CBarOrderLenDlg::Validate()
{
    if (!panel_->Validate() || !CheckOrderLengths())
        return false;
    project_.settings.orderLengths = panel_->GetSets();
    QStringList failed;
    // `Cut` returns the classes that failed. They lead to a warning only; the dialog still
    // accepts.
    for (WovBarKey key : Cut())
        failed.append(FormatClassText(key));
    if (!failed.isEmpty())
        ShowWarning(this, {},
                    Say(u"다음 철근은 조합하지 못해 장대물량에서 빠졌습니다.\n- %1",
                        u"These bars could not be cut, and are missing from the order.\n- %1")
                        .arg(failed.join(u", ")));
    return true;
}

bool CBarOrderLenDlg::CheckOrderLengths()
{
    // Tests the panel's sets, since the project does not hold them yet at this point.
    const std::vector<WovBarRef> tooLong = run_.FindOutOfRange(panel_->GetSets());
    return tooLong.empty() || AskYesNo(this, {}, run_.FormatOutOfRangeQuestion(tooLong));
}

std::vector<WovBarKey> CBarOrderLenDlg::Cut()
{
    // The progress callback processes events during the run, so the controls are locked first. The
    // disabled panel also makes `OfferToEdit` return if its timer fires meanwhile. Nothing here
    // unlocks them, as `Validate` goes on to return true.
    panel_->setEnabled(false);
    CancelButton()->setEnabled(false);
    OkButton()->hide();
    progress_->setRange(0, run_.CountWork());
    progress_->setValue(0);
    progress_->show();
    return run_.RunStep(WovDB::kFirstStep, [this](int amount) {
        progress_->setValue(progress_->value() + amount);
        // User input is held back, not discarded, so a click cannot start anything in the middle
        // of the run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

} // namespace kestrane
