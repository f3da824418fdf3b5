/*
 * Draws the wall at once inside a running CAD command, or through RunInCadContext outside one, and
 * then waits for the user's answer.
 */
#include "members/wall/ui/wall_preview_drawing.h"

#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "members/wall/rb_wall.h"
#include "widgets/application_services.h"
#include "widgets/windows/step_aside.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace kestrane {
namespace {

void DrawInCad(QWidget& page, RbWall& wall)
{
    // The dialog may be destroyed while the prompt waits, so it is tracked and tested before
    // further use.
    QPointer<QWidget> sheet = page.window();
    UcCadLink& link = GetCadLink();
    bool drawn = false;
    {
        const StepAside aside(sheet);
        drawn = wall.PreviewDrawing(link) != 0 && WaitForEnter(link, {}, true);
    }
    if (!sheet)
        return;
    // Rejecting waits for the event loop, so the dialog does not close inside this call.
    if (!drawn)
        QTimer::singleShot(0, sheet, [sheet] {
            if (auto* dialog = qobject_cast<QDialog*>(sheet.data()))
                dialog->reject();
        });
}

} // namespace

void DrawWallPreviewFromSheet(QWidget& page, RbWall& wall, bool modified)
{
    if (modified)
        return;
    if (GetCadLink().inCadCommand) {
        DrawInCad(page, wall);
        return;
    }
    RunInCadContext(&page, [&page, &wall] { DrawInCad(page, wall); });
}

} // namespace kestrane
