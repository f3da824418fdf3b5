/*
 * Draws a column's rebar in the CAD while the option sheet is hidden. RequestColumnDrawing settles
 * which drawing is wanted, from the sheet's upper-floor check or else from a menu, and then runs
 * DrawInCad in the host's command context. OfferUpperFloorDrawing shows that check, and its state
 * is read back from the sheet, so nothing is kept here between calls.
 */
#include "members/column/ui/column_sheet_drawing.h"

#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/ent_make.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "members/column/rb_column.h"
#include "members/column/ui/column_drawing_sheet.h"
#include "model/object_edit_state.h"
#include "shop/member/shop_draw_page.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kUpperDiffersNotice = u"상부층 DB와 동일하지 않습니다."_s;

/// 0 the column's sheet, 1 the upper-dowel sheet; none when the menu is left.
std::optional<int> ChooseDrawingMode(QWidget& page, RbColumn& buffer)
{
    RbObject* own = &buffer;
    const std::optional<int> kind = ShowDrawingMenu(&page, {&own, 1});
    if (!kind)
        return std::nullopt;
    return *kind == drawing_kind::kTopDowels ? 1 : 0;
}

void DrawInCad(QWidget& page, RbColumn& buffer, int mode, bool waitWhenAlone)
{
    // A guarded pointer, since the window may be destroyed during the drawing or the wait for
    // Enter.
    QPointer<QWidget> sheet = page.window();
    UcCadLink& link = GetCadLink();
    sheet->hide();
    QoEntMake maker;
    const bool wait = waitWhenAlone || GetEditState().mode != EditContext::Creating;
    // The drawing is made whether or not a wait follows. Without a wait `drawn` is false even
    // after a success, which closes the sheet below.
    const bool drawn = buffer.DrawRebarDrawing(link, maker, mode) && wait && WaitForEnter(link, {}, true);
    if (!sheet)
        return;
    sheet->show();
    // Posted to the event loop, so the dialog closes after this call has returned; the post lapses
    // if the sheet is destroyed first.
    if (!drawn)
        QTimer::singleShot(0, sheet, [sheet] {
            if (auto* dialog = qobject_cast<QDialog*>(sheet.data()))
                dialog->reject();
        });
}

} // namespace

QCheckBox* FindUpperFloorCheck(const QWidget& page)
{
    const auto* sheet = qobject_cast<const COptionMainDlg*>(page.window());
    return sheet ? sheet->WithUpperFloorCheck() : nullptr;
}

void OfferUpperFloorDrawing(const QWidget& page, const RbColumn& buffer, bool onFoundation)
{
    QCheckBox* upper = FindUpperFloorCheck(page);
    if (upper && GetEditState().mode == EditContext::Creating && !onFoundation && !buffer.HasNoLinks())
        upper->show();
}

void RequestColumnDrawing(QWidget& page, RbColumn& buffer, bool waitWhenAlone)
{
    if (GetCadLink().inCadCommand)
        return;
    const QCheckBox* upper = FindUpperFloorCheck(page);
    // A check that is not visible does not count, even if it is checked.
    if (upper && upper->isVisible() && upper->isChecked()) {
        RunInCadContext(&page, [&page, &buffer, waitWhenAlone] {
            if (buffer.FindUpperColumn(true))
                DrawInCad(page, buffer, RbColumn::kUpperOfPair, waitWhenAlone);
            else
                CadMessageBox(GetCadLink(), {.text = kUpperDiffersNotice, .icon = MessageIcon::Warning,
                                             .caption = kProgramCaption});
        });
        return;
    }
    const std::optional<int> mode = ChooseDrawingMode(page, buffer);
    // The mode is copied because it is local; page and buffer are references and have to outlive
    // the callable.
    if (mode)
        RunInCadContext(&page, [&page, &buffer, waitWhenAlone, kind = *mode] {
            DrawInCad(page, buffer, kind, waitWhenAlone);
        });
}

} // namespace kestrane
