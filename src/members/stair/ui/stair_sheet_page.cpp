/*
 * Ties the shared rebar page to one stair's rebar object, held by reference, so that object must
 * outlive the page. A drawing result of 0 counts as nothing drawn.
 */
#include "members/stair/ui/stair_sheet_page.h"

#include "members/stair/rb_stair.h"

namespace kestrane {

StairSheetPage::StairSheetPage(RbStair& rebar, QWidget* parent)
    : StairRebarPage(CloseRule::AskWhenChanged, parent), rebar_(rebar)
{
}

RbObject* StairSheetPage::EditedObject() const
{
    return &rebar_;
}

bool StairSheetPage::DrawToCad(UcCadLink& link)
{
    return rebar_.DrawStructuralDrawing(link) != 0;
}

} // namespace kestrane
