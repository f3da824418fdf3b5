/*
 * Shows the property sheets of rebar and chair areas and creates new areas through them. Both
 * kinds go through one modal sheet runner, whose result decides whether anything is kept. A new
 * area is built as a local record, edited there, and enters the rebar object's list only after the
 * sheet is accepted.
 */
#include "members/mat/ui/area_sheets.h"

#include "base/messages.h"
#include "members/mat/rb_fslab.h"
#include "members/mat/ui/chair_area_page.h"
#include "members/mat/ui/rebar_area_page.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kSheetTitle = u"배근속성"_s;

// The sheet is placed only with an owner and `beside` set. `QRect::right()` is left + width - 1,
// so a frame at left 100, 400 wide, with `dx` 10 puts the sheet at x 509.
bool RunSheet(OptionPage* page, const QString& caption, const AreaSheetPlace& place, bool overCad)
{
    COptionMainDlg sheet(kSheetTitle, place.owner);
    sheet.AddPage(u"1"_s, kSheetTitle);
    sheet.AddPage(u"11"_s, caption, page);
    sheet.applyShown = false;
    sheet.enableCadAtStart = overCad;
    if (place.owner && place.beside) {
        const QRect frame = WindowFrameAround(*place.owner);
        sheet.position = QPoint(frame.right() + place.dx, frame.top() + place.dy);
    }
    return sheet.exec() == QDialog::Accepted;
}

} // namespace

bool EditRebarAreaProperties(const RbFSlab& rebar, RbShopPoly& record, const AreaSheetPlace& place)
{
    return RunSheet(new CRbShopPolyDlg(record, rebar.GetKind()), u"주근"_s, place, true);
}

bool EditChairAreaProperties(const RbFSlab& rebar, RbRChPoly& record, const AreaSheetPlace& place)
{
    return RunSheet(new CRbRChPolyDlg(rebar, record), u"우마"_s, place, !place.beside);
}

// A cancelled sheet discards the draft and returns null, with the rebar object unchanged.
// Otherwise the pointer refers to the area that `rebar` holds.
RbShopPoly* CreateRebarArea(RbFSlab& rebar, PointSpan polygon, int tab, QWidget* owner)
{
    RbShopPoly draft = rebar.MakeRebarAreaDraft(polygon);
    if (!EditRebarAreaProperties(rebar, draft, {.owner = owner}))
        return nullptr;
    return &rebar.AddRebarArea(draft, polygon, tab);
}

// The check runs before the sheet, so nobody fills in properties for an area that is then refused.
// The returned pointer stays valid when the list grows, since the list moves its `unique_ptr`s and
// not the areas.
RbRChPoly* CreateChairArea(RbFSlab& rebar, PointSpan polygon, QWidget* owner)
{
    RbRChPoly area = rebar.MakeChairArea(polygon);
    if (const std::optional<Message> refused = rebar.CheckChairArea(area)) {
        ShowWarning(owner, u"Kestrane"_s, GetMessageText(*refused));
        return nullptr;
    }
    if (!EditChairAreaProperties(rebar, area, {.owner = owner}))
        return nullptr;
    rebar.chairAreas.push_back(std::make_unique<RbRChPoly>(std::move(area)));
    return rebar.chairAreas.back().get();
}

} // namespace kestrane
