/// The framing of one slab panel drawn in the host as the member manager leaves it.
#pragma once

#include "cadlink/draw_requests.h"
#include "members/slab/slab_fixture.h"
#include "model/member_drawing.h"
#include "model/member_link.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {

/// Columns C1 400 x 400 at the corners of (-400,-400)-(6400,4400), girders G1 400 wide between their
/// centres, and the mark "S1" in the panel unless told otherwise.
inline void DrawPanelFraming(test::TestCad& cad, SlabSite& fixture, bool withMark = true)
{
    fixture.AddGirder({-200, -200}, {6200, -200});
    fixture.AddGirder({-200, 4200}, {6200, 4200});
    fixture.AddGirder({-200, -200}, {-200, 4200});
    fixture.AddGirder({6200, -200}, {6200, 4200});
    cad.InCommand([&] {
        ASSERT_TRUE(DrawFloorMembers(cad.link, fixture.GetFloor(), MemberKind::Girder, {}));
        UcEntList drawn;
        for (const auto& [x, y] :
             {std::pair{-400.0, -400.0}, {6000.0, -400.0}, {-400.0, 4000.0}, {6000.0, 4000.0}}) {
            UcEnt* column =
                drawn.AddHatchBulge({SlabSite::Box(x, y, x + 400, y + 400), {}, QStringLiteral("SOLID")});
            WriteMemberXData(
                *column, {.kind = MemberKind::Column, .id = MemberId::New(), .name = QStringLiteral("C1")});
        }
        if (withMark)
            drawn.AddText(QStringLiteral("S1"), {3000, 2000}, 300, 5, 0, QStringLiteral("Standard"));
        ASSERT_TRUE(DrawEntList(cad.link, drawn));
    });
}

} // namespace kestrane
