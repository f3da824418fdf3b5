// Girder schedules drawn by the schedule table, read back through the real plug-in with the girder scan: girders
// of every arrangement, with bars in more than one layer and stirrups spaced apart at the ends.
#include "drafting/schedule_tables/member_table_maker.h"

#include "cadlink/draw_requests.h"
#include "cadlink/table_requests.h"
#include "schedule/girder_list.h"
#include "schedule/member_schedules.h"
#include "schedule/scan/schedule_scan.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// A girder to draw, in short form. counts and spacings need an entry for each position of the
// arrangement, one for Full, two for EndsAndCentre and three for ThreeSections, because the test
// indexes them by position without a check.
struct DrawnType {
    const char16_t* mark;
    GirderArrangement arrangement;
    int width;
    int depth;
    /// The six rows of each position, from the top face down.
    std::vector<const char16_t*> counts;
    std::vector<int> spacings;
    // Adds a vertical tie to the girder, which the signature then reports with its zone and place.
    bool tied = false;
};

/// What the schedule shows of a girder.
QString Signature(const MbGirderType& type)
{
    // The mark and the floors go in with one call, so a percent sign in the mark could not be
    // taken for a place marker; width and depth then fill the two that remain. G1 begins with its
    // mark and floors, then 400x700, and its position follows as 4 2 0 0 2 4.
    QString text = u"%1 %2 %3x%4"_s.arg(type.mark, type.GetFloorText()).arg(type.width).arg(type.depth);
    for (int position = 0; position < type.GetPositionCount(); ++position) {
        text += u" |"_s;
        for (int row = 0; row < kGirderRowCount; ++row)
            text += u' ' + QString::number(type.GetBarCount(position, row));
        text += u" D%1 D%2@%3"_s.arg(type.mainBar.diameter).arg(type.stirrupBar.diameter)
                    .arg(type.GetStirrupSpacing(position));
    }
    // Other bar items are left out of the comparison, so a difference in them does not fail the
    // test.
    for (const SectionBarItem& item : type.bars)
        if (item.letter == bar_letter::kTieY)
            text += u" tie %1 at %2"_s.arg(item.zone).arg(item.from);
    return text;
}

std::vector<std::string> Signatures(const MbGirderList& list)
{
    // Standard strings let gtest print the two lists readably when they differ. The order of the
    // girders counts too.
    std::vector<std::string> signatures;
    for (const MbGirderType& type : list)
        signatures.push_back(Signature(type).toStdString());
    return signatures;
}

TEST(GirderScheduleScanBack, GirdersOfEveryArrangementAndLayerScanBackAsTheyWereDrawn)
{
    DrawingEnvironment environment;
    // The environment is a local object, so the earlier one is put back at the end, before this
    // one goes out of scope.
    DrawingEnvironment* previous = InstallDrawingEnvironment(&environment);
    TestBuilding building;
    building.settings.ResetSection();
    const DrawnType drawn[] = {
        {u"G1", GirderArrangement::Full, 400, 700, {u"4,2,0,0,2,4"}, {200}},
        {u"G2", GirderArrangement::EndsAndCentre, 500, 800, {u"5,3,0,0,0,4", u"3,0,0,0,3,5"}, {150, 250}},
        {u"G3", GirderArrangement::ThreeSections, 600, 900, {u"6,2,0,0,0,3", u"3,0,0,0,2,5", u"6,0,0,0,0,3"},
         {100, 200, 150}},
        {u"B1", GirderArrangement::Full, 300, 500, {u"2,0,0,0,0,3"}, {300}},
        {u"G4", GirderArrangement::Full, 450, 750, {u"4,3,2,0,0,4"}, {200}, true},
    };
    // A reference into the building's settings. The maker is given no list of its own and draws
    // the girders put here.
    MbGirderList& girders = GetSchedules(building.settings).girders;
    girders.Clear();
    for (const DrawnType& type : drawn) {
        MbGirderType girder;
        girder.Reset(QString::fromUtf16(type.mark), 1, static_cast<int>(type.arrangement));
        girder.floors.SetRange(2, 5);
        girder.width = type.width;
        girder.depth = type.depth;
        for (int position = 0; position < girder.GetPositionCount(); ++position) {
            girder.SetCountsFromText(position, QStringView(type.counts[position]));
            girder.SetStirrupSpacing(position, type.spacings[position]);
        }
        // Comes after the size and the bar counts are set, so the tie is added to a section that
        // is already complete.
        if (type.tied)
            girder.AddVerticalTie(building.settings);
        girders.AddCopy(std::move(girder));
    }

    test::TestCad cad;
    MemberTableMaker maker(building.settings, GetDefaultGradeLetters());
    ASSERT_TRUE(maker.Fill(MemberKind::Girder, {0, 0, 0}));
    // Drawing and recognizing both need the link to the drawing and so run as commands, one after
    // the other: the table has to be in the drawing before it can be picked.
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntListWithEnv(cad.link, maker).has_value(); }));
    const auto extents = cad.Db().DrawingExtents();
    // Widens the window on all sides, so the outer border lines lie well inside it and not on its
    // edge.
    constexpr double kRoom = 1000;
    const TableRequest request{.window = LineSegment{{extents.min.x - kRoom, extents.min.y - kRoom, 0},
                                                     {extents.max.x + kRoom, extents.max.y + kRoom, 0}}};
    UcGridTable table;
    // Recognition leaves its result behind the link and ReadRecognizedTable fetches it, so the
    // second call runs only if the first succeeded.
    ASSERT_TRUE(cad.FromCommand([&] { return RecognizeTable(cad.link, request).has_value(); }) &&
                ReadRecognizedTable(cad.link, table));
    MbGirderList scanned;
    const ScanReport report = ScanGirderSchedule(table, {}, {.settings = building.settings}, scanned);
    EXPECT_TRUE(report.found) << report.warning.toStdString();
    // The same floors can be written as different ranges. Normalizing gives the scanned ones one
    // form, so the floor texts can be compared.
    for (MbGirderType& type : scanned)
        type.floors.Normalize();
    EXPECT_EQ(Signatures(scanned), Signatures(girders));
    InstallDrawingEnvironment(previous);
}

} // namespace
} // namespace kestrane
