/// A rebar page of the stair's sheet: it edits the stair's rebar object, and its "배근도 (&D)" draws the
/// stair's structural drawing.
#pragma once

#include "members/stair/ui/stair_rebar_page.h"

namespace kestrane {

class RbStair;

class StairSheetPage : public StairRebarPage {
    Q_OBJECT

protected:
    StairSheetPage(RbStair& rebar, QWidget* parent);

    RbObject* EditedObject() const override;
    bool DrawToCad(UcCadLink& link) override;

    RbStair& rebar_;
};

} // namespace kestrane
