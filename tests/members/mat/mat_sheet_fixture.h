/// A mat for its sheet: on the foundation floor one region (0,0)-(12000,8400) 800 thick, the mat type MF1
/// with D22 @200 on both faces in both directions over it, and a chair area over the whole mat with the
/// building's defaults (D13 at 1200 x 1200, A 400, C 200, E 150, multipliers 3 and 3). Placed elsewhere, the
/// whole of it is turned about the origin and then moved, its bars with it.
#pragma once

#include "members/footing/footing_fixture.h"
#include "members/mat/rb_fslab.h"

namespace kestrane {

/// Where a mat lies in the drawing: turned about the origin, radians, then moved.
struct MatPlacement {
    double turn = 0;
    UcPoint offset;

    PointList Place(PointList points) const
    {
        RotatePointList(points, {}, turn);
        TranslatePointList(points, offset);
        return points;
    }
};

struct MatSheetSite {
    FootingSite fixture;
    QoFSlab mat;
    RbFSlab rebar;

    explicit MatSheetSite(const MatPlacement& placement = {})
    {
        const PointList outline = placement.Place(Whole());
        MbFootType type = FootingSite::MakeFooting(FootingKind::Mat, QStringLiteral("MF1"), 0, 0, 0);
        type.layers = FootingLayers::TopAndBottom;
        type.topBarLx = type.topBarLy = type.bottomBarLx = type.bottomBarLy = {kGradeSD400, 22};
        type.topSpacingLx = type.topSpacingLy = type.bottomSpacingLx = type.bottomSpacingLy = 200;
        GetSchedules(fixture.GetSettings()).mats.AddCopy(type);
        mat.SetFloor(FootingSite::kFloor);
        mat.CreateRegion(outline, 0, 800).name = QStringLiteral("MAT1");
        mat.AlignRegionVertices();
        rebar.AddMember(&mat);
        RbShopPoly draft = rebar.MakeRebarAreaDraft(outline);
        draft.typeMark = QStringLiteral("MF1");
        draft.angleLx += placement.turn;
        draft.angleLy += placement.turn;
        rebar.AddRebarArea(draft, outline, 0);
        rebar.chairAreas.push_back(std::make_unique<RbRChPoly>(rebar.MakeChairArea(outline)));
    }

    static PointList Whole() { return FootingSite::Box(0, 0, 12000, 8400); }
};

} // namespace kestrane
