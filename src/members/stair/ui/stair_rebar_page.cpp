/*
 * Carries out Apply and drawing for the stair rebar pages, while derived pages supply the edited
 * object and the drawing itself. A change sets the edit state's modified flag; DrawRebar does
 * nothing until Store has cleared it. Drawing then runs in the host's command context, and its
 * outcome decides whether the sheet returns or is closed.
 */
#include "members/stair/ui/stair_rebar_page.h"

#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "model/object_edit_state.h"
#include "model/rb_object.h"
#include "widgets/application_services.h"
#include "widgets/windows/step_aside.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace kestrane {

namespace {

void CloseSheet(QWidget* sheet)
{
    // The reject waits for the event loop, so the sheet does not close inside the page's own call.
    // With the sheet as context, the timer is dropped if the sheet is destroyed first.
    QTimer::singleShot(0, sheet, [sheet] {
        if (auto* dialog = qobject_cast<QDialog*>(sheet))
            dialog->reject();
    });
}

} // namespace

StairRebarPage::StairRebarPage(CloseRule rule, QWidget* parent) : LiveRebarPage(parent), closeRule_(rule) {}

bool StairRebarPage::IsModified() const
{
    return closeRule_ == CloseRule::AskWhenChanged && !IsLive() && GetEditState().modified;
}

void StairRebarPage::Shown(int /*subPage*/)
{
    emit ButtonsRequested(true, GetEditState().modified);
    if (IsLive())
        emit ExitOnlyRequested();
}

bool StairRebarPage::Store()
{
    ObjectManagerEditState& state = GetEditState();
    if (RbObject* edited = EditedObject(); edited && state.editedRbObjects)
        ApplyRbObjectEdit(*edited, *state.editedRbObjects);
    state.modified = false;
    SetModified(false);
    return true;
}

void StairRebarPage::DrawRebar()
{
    if (GetEditState().modified || !EditedObject())
        return;
    if (GetCadLink().inCadCommand) {
        DrawInCad();
        return;
    }
    RunInCadContext(this, [this] { DrawInCad(); });
}

void StairRebarPage::DrawInCad()
{
    // The sheet may be destroyed while the drawing waits for the user; the pointer then turns null
    // and nothing is closed.
    QPointer<QWidget> sheet = window();
    UcCadLink& link = GetCadLink();
    bool back = false;
    {
        // Hidden the plain way, the sheet would end its modal run.
        const StepAside aside(this);
        back = DrawToCad(link) && !IsLive() && WaitForEnter(link, {}, true);
    }
    if (sheet && !back)
        CloseSheet(sheet);
}

} // namespace kestrane
