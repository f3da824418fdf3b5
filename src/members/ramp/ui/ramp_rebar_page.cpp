/*
 * Draws a ramp's rebar in the CAD drawing while the sheet stays open. DrawRebar passes DrawInHost
 * to the CAD context, and the outcome there decides whether the sheet stays or is rejected.
 */
#include "members/ramp/ui/ramp_rebar_page.h"

#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "model/object_edit_state.h"
#include "widgets/application_services.h"
#include "widgets/windows/step_aside.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace kestrane {

void RampRebarPage::DrawRebar()
{
    if (GetEditState().modified || !EditedObject())
        return;
    RunInCadContext(this, [this] { DrawInHost(); });
}

void RampRebarPage::DrawInHost()
{
    // The sheet may be destroyed while the user works in the drawing; the pointer then turns null.
    const QPointer<QWidget> sheet = window();
    UcCadLink& link = GetCadLink();
    bool back = false;
    {
        // The inner scope ends the stepping aside before the outcome is acted on.
        const StepAside aside(this);
        back = DrawToCad(link) && WaitForEnter(link, {}, true);
    }
    if (back || !sheet)
        return;
    // Rejecting waits for the event loop, and is dropped if the sheet goes first.
    QTimer::singleShot(0, sheet, [sheet] {
        if (auto* dialog = qobject_cast<QDialog*>(sheet.data()))
            dialog->reject();
    });
}

} // namespace kestrane
