/*
 * Puts the shared pour-area page into the mat window and answers that page's questions from the
 * window's own data. Calls from the window, such as a refresh or a change of visibility, go down
 * to the inner page, while the page's requests for the pour areas, the modified flag and the
 * locking of the controls go up to the window. The rebar drawing has logic of its own: it finds
 * the faces with bars under a polygon, lets the user choose one and opens the drawing options for
 * it.
 */
#include "members/mat/ui/pour_areas_page.h"

#include "base/messages.h"
#include "members/mat/ui/mat_window.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "widgets/application_services.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/popup_menu.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

enum DrawingChoice : int { TopDrawing = 1, BottomDrawing = 2 };

const QString kAddRegionFirst = u"부재설계 탭에서 영역을 먼저 추가하십시오."_s;
const QString kAddRebarAreaFirst =
    u"철근배근 탭에서 배근영역을 먼저 추가하십시오. 독립기초와 줄기초의 철근도 그 배근도에 그려집니다."_s;

// Negates the id of an entry that is not on offer: a bottom face without bars goes to the menu as
// -2, and DrawRebar acts on 1 and 2 alone.
int Offered(int id, bool offered)
{
    return offered ? id : -id;
}

} // namespace

CRbFootSlabSub3Dlg::CRbFootSlabSub3Dlg(CRbFootSlabDlg& window, QWidget* parent)
    : MatWindowPage(window, parent),
      page_(new PourAreaPage(*this, nullptr,
                             window.GetPlacement() == Placement::InCommandWindow ? PourAreaButtons::BelowTree
                                                                                 : PourAreaButtons::BesideTree))
{
    setObjectName(u"pourAreasPage"_s);
    setLayout(Column({Grow(page_)}));
}

void CRbFootSlabSub3Dlg::Refresh()
{
    page_->Refresh();
}

void CRbFootSlabSub3Dlg::ShowPage(bool show)
{
    setVisible(show);
    page_->ShowPage(show);
}

void CRbFootSlabSub3Dlg::UpdateButtons()
{
    page_->UpdateButtons();
}

void CRbFootSlabSub3Dlg::RedrawSelection(int flag)
{
    page_->RequestDisplay(flag != 0);
}

PourAreaSet& CRbFootSlabSub3Dlg::GetPourAreas()
{
    return Window().EditPourAreas();
}

bool CRbFootSlabSub3Dlg::IsOverCad() const
{
    return Window().IsDocked();
}

bool CRbFootSlabSub3Dlg::IsModified() const
{
    return Window().IsModified();
}

void CRbFootSlabSub3Dlg::SetModified()
{
    Window().SetModified(true);
}

void CRbFootSlabSub3Dlg::EnableEditing(bool enable)
{
    Window().EnableEditing(enable);
}

// An empty string means that nothing is missing. Regions are tested first, so a mat with neither
// regions nor rebar areas gets the hint about regions.
QString CRbFootSlabSub3Dlg::GetMissingForDrawing() const
{
    if (Window().EditMat().GetRegionCount() == 0)
        return kAddRegionFirst;
    return Window().EditRebar().rebarAreas.empty() ? kAddRebarAreaFirst : QString();
}

void CRbFootSlabSub3Dlg::DrawRebar(PointSpan target, int pourIndex)
{
    if (Window().EditMat().GetRegionCount() == 0) {
        Window().ShowWarning(GetMessageText(Message::NoMembersRegistered));
        return;
    }
    RbFSlab& rebar = Window().EditRebar();
    const auto [top, bottom] = rebar.GetLayersUnderPolygon(target);
    if (!top && !bottom) {
        Window().ShowWarning(GetMessageText(Message::CannotDrawRebar));
        return;
    }
    // Editing stays off while the menu and the options are open; a dismissed menu skips the block
    // below and still reaches the call that turns it on again.
    Window().EnableEditing(false);
    const int choice = ShowPopupMenu(this, {u"=== Kestrane ====="_s, u"상부 배근도"_s, u"하부 배근도"_s},
                                     {kNoMenuChoice, Offered(TopDrawing, top), Offered(BottomDrawing, bottom)});
    if (choice == TopDrawing || choice == BottomDrawing) {
        // A null area stands for the whole mat, and the context then carries index -1 instead of
        // the given one.
        const PourArea* area = Window().EditPourAreas().GetArea(pourIndex);
        const MemberCommandContext context{.link = GetCadLink(),
                                           .parent = &Window(),
                                           .floor = rebar.GetFloor(),
                                           .pourArea = area,
                                           .pourAreaIndex = area ? pourIndex : -1};
        RbObject* const objects[] = {&rebar};
        const int face = choice == TopDrawing ? drawing_face::kTop : drawing_face::kBottom;
        // Numbering the bars changes the rebar object, which then goes with the floor.
        if (ShowRebarDrawingOptions(context, objects, face))
            Window().SetModified(true);
    }
    Window().EnableEditing(true);
    Window().FocusCad();
}

void RegisterMatPourAreasPage()
{
    RegisterMatWindowPage(MatPage::PourAreas,
                          [](CRbFootSlabDlg& window) { return new CRbFootSlabSub3Dlg(window); });
}

} // namespace kestrane
