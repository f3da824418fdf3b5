/*
 * Checks how a column section is scaled and drawn into a cell of a sheet. FitSectionInCell picks a
 * factor and leaves the drawing in the maker, MeasureSection gives the extents at a known factor,
 * and DrawSection is used alone where only the dimensions matter. The one maker holds both scale
 * and entities, so tests that read entities back clear it before each draw.
 */
#include "cadlink/ent_make.h"
#include "members/column/column_fixture.h"
#include "members/column/column_section_cell.h"
#include "schedule/column_type.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct SectionInCell : testing::Test {
    ColumnSite fixture;
    QoEntMake maker;

    SectionInCell() { maker.SetScale(30); }

    const StdSettingsDB& Settings() { return fixture.site.GetBuilding().settings; }

    Extents Measured(const MbColumnType& type, double factor)
    {
        // A second maker does the measuring, so the entities the fit left in the first one are not
        // disturbed.
        QoEntMake measurer(&maker);
        measurer.SetScaleValue(1.25 * maker.scale);
        return MeasureSection(measurer, type, {}, kSheetDimensionOffset, factor);
    }
};

TEST_F(SectionInCell, ASmallSectionGrowsUntilAQuarterOfTheCellIsLeft)
{
    const MbColumnType& type = fixture.GetType(u"C1"_s);
    const SectionCell cell{0, 20000, 20000, 0};
    const double factor = FitSectionInCell(maker, Settings(), cell, type, 0);
    EXPECT_GT(factor, 1);
    const Extents box = Measured(type, factor);
    // Growth ends as soon as either direction is filled: in a cell of 20000, a box 15000 wide or
    // high leaves the quarter of 5000.
    EXPECT_TRUE(cell.Width() - box.Width() <= cell.Width() / 4 ||
                cell.Height() - box.Height() <= cell.Height() / 4);
    const Extents smaller = Measured(type, factor - 0.1);
    EXPECT_GT(cell.Width() - smaller.Width(), cell.Width() / 4) << "one step less leaves more than a quarter";
    EXPECT_GT(maker.GetCount(), 0);
}

TEST_F(SectionInCell, ALargeSectionShrinksInOneStepAndLaterOnesTakeNoLargerFactor)
{
    const MbColumnType& type = fixture.GetType(u"C1"_s);
    const SectionCell tight{0, 800, 800, 0};
    const double factor = FitSectionInCell(maker, Settings(), tight, type, 0);
    EXPECT_LT(factor, 1);
    const SectionCell roomy{0, 20000, 20000, 0};
    // The last argument is a ceiling on the factor, and 0 sets none. The same type outgrows 1 in
    // such a cell, so here the ceiling of 1.5 is what stops it.
    EXPECT_DOUBLE_EQ(FitSectionInCell(maker, Settings(), roomy, type, 1.5), 1.5);
}

TEST_F(SectionInCell, TheDrawnSectionStandsInTheMiddleOfItsCell)
{
    maker.SetScale(100);
    const SectionCell cell{52000, 40000, 84000, 16000};
    for (const QString& mark : {u"C1"_s, u"C2"_s, u"R1"_s}) {
        SCOPED_TRACE(mark.toStdString());
        maker.Clear();
        FitSectionInCell(maker, Settings(), cell, fixture.GetType(mark), 0);
        const Extents drawn = maker.GetExtents();
        // The cell is 32000 wide, which allows 640 either way from its middle at 68000, 28000.
        const double tolerance = cell.Width() / 50;
        EXPECT_NEAR((drawn.min.x + drawn.max.x) / 2, (cell.left + cell.right) / 2, tolerance);
        EXPECT_NEAR((drawn.min.y + drawn.max.y) / 2, (cell.top + cell.bottom) / 2, tolerance);
    }
}

TEST_F(SectionInCell, APolygonIsDimensionedAlongItsStraightEdgesAndACircleAcrossItsWidth)
{
    MbColumnType& polygon = fixture.AddType(u"P1"_s, SectionKind::General, 0, 0);
    PointList rounded = ColumnSite::Box(-300, -300, 600, 600);
    // The z of a corner carries the bulge of an edge. 0.4142 is the tangent of 22.5 degrees, a
    // quarter circle, so three straight edges of 600 are left to dimension.
    rounded[1].z = 0.4142;
    polygon.outline = ColumnOutline::FromPolyline(rounded);
    struct Case {
        QString mark;
        std::vector<QString> texts;
    };
    const Case cases[] = {{u"P1"_s, {u"600"_s, u"600"_s, u"600"_s}}, {u"R1"_s, {u"600"_s}}, {u"C2"_s, {u"600"_s, u"400"_s}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark.toStdString());
        maker.Clear();
        DrawSection(maker, Settings(), fixture.GetType(c.mark), {}, kSheetDimensionOffset, 2);
        std::vector<QString> texts;
        for (const UcEnt& ent : maker)
            if (ent.kind == EntKind::Dimension)
                texts.push_back(ent.text.section(QChar(5), 0, 0));
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(SectionInCell, ASectionOfNoSizeStops)
{
    MbColumnType& type = fixture.AddType(u"C0"_s, SectionKind::Rectangle, 0, 0);
    const SectionCell cell{0, 20000, 20000, 0};
    // A section of 0 by 0 gains nothing from a larger factor, so the fit has to end by another
    // rule than the quarter left over.
    const double factor = FitSectionInCell(maker, Settings(), cell, type, 0);
    EXPECT_LT(factor, 100);
}

} // namespace
} // namespace kestrane
