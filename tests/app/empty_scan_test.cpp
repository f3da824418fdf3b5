// 자동인식 of each kind that recognises members or regions in a selection: an empty selection is told, and
// one given up with Escape is not.
#include "geometry/poly_set.h"
#include "members/column/column_scanner.h"
#include "members/footing/iso_scan.h"
#include "members/girder/girder_scan.h"
#include "members/slab/slab_region_list.h"
#include "members/wall/wall_scanner.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

constexpr int kFloor = 1;
constexpr double kSlabScanTolerance = 50.1;

TEST(EmptyScan, EachKindSaysThatItsSelectionHeldNothingUnlessTheUserGaveUp)
{
    TestSite site;
    TestCad cad;
    ScriptedPrompts prompts;
    // Wraps each kind in the same shape, a function that returns the number found, so that one
    // loop can check them all. The scanner, pattern and result list are made inside the function,
    // so the second run of a kind starts with nothing left from the first.
    const std::pair<const char*, std::function<int()>> scans[] = {
        {"column",
         [&] {
             ColumnScanner scanner;
             QoColumn pattern;
             pattern.Init({}, kFloor);
             QoColumnList found;
             return scanner.ScanSelection(cad.link, pattern, found, {});
         }},
        {"girder",
         [&] {
             GirderScanContext scanner;
             QoGirder pattern;
             pattern.SetFloor(kFloor);
             NewGirders found;
             return scanner.Scan(cad.link, pattern, found, {});
         }},
        {"wall",
         [&] {
             WallScanner scanner;
             QoWall pattern;
             pattern.SetFloor(kFloor);
             NewWalls found;
             return scanner.ScanSelection(cad.link, pattern, found, {});
         }},
        {"isolated footing",
         [&] {
             QoISO pattern;
             pattern.SetFloor(kFloor);
             QoISOList found;
             return ScanIsoFootings(cad.link, MemberScanOptions::ForFootings(), pattern, found);
         }},
        {"slab region",
         [&] {
             CSlabRegionPtrArray regions;
             UcPolySet areas;
             return static_cast<int>(regions.AutoScan(cad.link, areas, kSlabScanTolerance));
         }},
    };
    for (const auto& [kind, scan] : scans) {
        // Adds the kind to a failure's output, since the checks below are the same lines for all
        // of them.
        SCOPED_TRACE(kind);
        // The prompts are shared by all kinds and their texts add up, so each kind is measured
        // from its own starting count.
        const qsizetype before = prompts.Texts().size();
        // The key is given before the scan starts, so it is waiting when the selection asks for
        // input.
        cad.user.Enter();
        EXPECT_EQ(cad.FromCommand(scan), 0);
        EXPECT_EQ(prompts.Texts().size(), before + 1) << "an empty selection is told";
        cad.user.Escape();
        EXPECT_EQ(cad.FromCommand(scan), 0);
        // Still one more than at the start, the text from the Enter run. Both runs return 0, so
        // the message is what tells an empty selection from an abandoned one.
        EXPECT_EQ(prompts.Texts().size(), before + 1) << "a selection given up is not";
    }
}

} // namespace
} // namespace kestrane
