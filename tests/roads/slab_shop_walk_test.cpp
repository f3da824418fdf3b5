// The opening bars of a slab drawing as a detailer draws them on a virtual display, with keys on the real
// windows of the host, the plug-in and the main program, each its own process: the command chosen on the
// palette, the opening's corners typed beside the plan, the dialog confirmed; then the bending schedule of
// every tag drawn below it, and the saved drawing read back by a reader that is not the product's.
#include "model/building_object.h"
#include "roads/road_files.h"
#include "roads/road_user.h"
#include "roads/sample_site.h"
#include "shop/slab/chair_grid.h"
#include "shop/slab/opening_bars.h"
#include "shop/slab/zone_bands.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kOpeningBarTitle = u"개구부 보강근"_s;
const QString kScheduleTitle = u"철근 집계표"_s;
/// "표 작성" of the schedule dialog.
constexpr Spot kMakeTable{797, 561};
const QString kTablePoint = u"-40000,-60000"_s;
/// Apart from the table of another walk, which the site's drawing may hold already.
const QString kChairTablePoint = u"-90000,-120000"_s;
/// D13 of 0.995 kg/m: 4 x 1.8 m, 4 x 2.2 m and 8 x 1.2 m.
constexpr double kD13 = 0.995;

const QString kChairTitle = u"우마/폭고정근"_s;
namespace chairs {
constexpr Spot kTags{50, 413};
constexpr Spot kLay{240, 413};
constexpr Spot kEnd{323, 413};
} // namespace chairs

const QString kZoneBandTitle = u"슬래브 구간대"_s;
/// "확 인" of the band dialog.
constexpr Spot kZoneBandOk{133, 157};

/// The lines of a layer in the saved drawing, read with ezdxf: "x" and the x of a line along y, "y" and the y
/// of one along x, sorted as texts.
QStringList ReadLines(const QString& drawing, const QString& layer)
{
    const QString script = uR"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
lines = []
for line in doc.modelspace().query("LINE"):
    if line.dxf.layer.upper() != sys.argv[2].upper():
        continue
    s, e = line.dxf.start, line.dxf.end
    lines.append("y %d" % round(s.y) if abs(s.y - e.y) < 1e-6 else "x %d" % round(s.x))
print("\n".join(sorted(lines)))
)"_s;
    QProcess reader;
    reader.start(PythonPath(), {u"-c"_s, script, drawing, layer});
    if (!reader.waitForFinished(kStepLimitMs) || reader.exitCode() != 0)
        return {u"unread: "_s + QString::fromUtf8(reader.readAllStandardError())};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

class SlabShopWalk : public RoadTest {
protected:
    void SetUp() override
    {
        // The site keeps the dialogs' settings from earlier tests; a walk starts from the defaults.
        if (const auto building = LoadFirstBuilding(SampleSiteFolder()))
            for (const QStringView name : {kOpeningBarFileName, kChairFileName, kZoneBandFileName})
                QFile::remove(building->GetCfgFilePath(name.toString()));
        StartOnSampleSite();
    }

    void TearDown() override
    {
        RoadTest::TearDown();
        // A walk saves the plan: the next test copies the sample site afresh.
        QDir(QFileInfo(desk_.Plan()).path()).removeRecursively();
        QDir(SampleSiteFolder()).removeRecursively();
    }

    /// The view zoomed to the window of two corners, and pictured.
    void ZoomWindowAndPicture(const QString& corner, const QString& opposite, const QString& picture)
    {
        Type(u"ZOOM"_s);
        Type(u"W"_s);
        Type(corner);
        Type(opposite);
        desk_.Picture(picture);
    }

    void Save()
    {
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
        ASSERT_TRUE(desk_.AwaitShown(u"plan.dxf - Drafter"_s, kStepLimitMs)) << "the drawing is saved";
    }

    /// The bending schedule of every tag, pictured, its table made at `tablePoint`; then the drawing saved.
    void TableEveryTagAndSave(const QString& picture, const QString& tablePoint)
    {
        Choose(u"집계표"_s);
        Type(u"ALL"_s);
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(kScheduleTitle, kStepLimitMs));
        Picture(picture, kScheduleTitle);
        Click(kScheduleTitle, kMakeTable);
        ASSERT_TRUE(desk_.AwaitGone(kScheduleTitle, kStepLimitMs));
        AwaitPrompt();
        Type(tablePoint);
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
        Save();
    }
};

TEST_F(SlabShopWalk, TheOpeningBarsOfAnOpeningReachTheDrawnSchedule)
{
    Choose(kOpeningBarTitle);
    Type(u"-40000,0"_s);
    Type(u"-39000,600"_s);
    // Enter alone ends the outlines.
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kOpeningBarTitle, kStepLimitMs));
    Picture(u"walk-opening-bar-dialog"_s, kOpeningBarTitle);
    ASSERT_TRUE(desk_.Keys(kOpeningBarTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kOpeningBarTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
    ZoomWindowAndPicture(u"-42000,-2000"_s, u"-36000,3000"_s, u"walk-opening-bars-drawn"_s);

    ASSERT_NO_FATAL_FAILURE(TableEveryTagAndSave(u"walk-opening-bar-schedule"_s, kTablePoint));

    const RoadReading read = ReadRoadFiles(desk_.Plan());
    ASSERT_TRUE(read.read) << read.said.toStdString();
    const BarCounts drawn{{{13, 1200}, 8}, {{13, 1800}, 4}, {{13, 2200}, 4}};
    EXPECT_EQ(CountByBar(read.tags), drawn) << "the tags";
    EXPECT_EQ(CountByBar(read.table), drawn) << "the drawn schedule";
    for (const BarRow& row : read.table)
        EXPECT_NEAR(row.kilograms, row.count * row.length / 1000.0 * kD13, 0.5 + 1e-6) << row.length;
}

TEST_F(SlabShopWalk, ChairsOfABoxReachTheDrawnSchedule)
{
    Choose(u"우마/고정근"_s, kChairTitle);
    Picture(u"walk-chair-dialog"_s, kChairTitle);
    Click(kChairTitle, chairs::kLay);
    AwaitPrompt();
    Type(u"-40000,0"_s);
    Type(u"-34000,4000"_s);
    ASSERT_TRUE(desk_.AwaitShown(kChairTitle, kStepLimitMs)) << "the dialog comes back for the next area";
    // The crosses tagged: a window round them, Enter, and the tag's point beside them.
    Click(kChairTitle, chairs::kTags);
    AwaitPrompt();
    Type(u"W"_s);
    Type(u"-40100,-100"_s);
    Type(u"-33900,4100"_s);
    Type(QString());
    Type(u"-33000,2000"_s);
    ASSERT_TRUE(desk_.AwaitShown(kChairTitle, kStepLimitMs));
    Click(kChairTitle, chairs::kEnd);
    ASSERT_TRUE(desk_.AwaitGone(kChairTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
    ZoomWindowAndPicture(u"-41000,-1000"_s, u"-30000,5000"_s, u"walk-chairs-drawn"_s);

    ASSERT_NO_FATAL_FAILURE(TableEveryTagAndSave(u"walk-chair-schedule"_s, kChairTablePoint));

    // The schedule takes the tag of the six chairs of D16, each 100 + 200 + 300 + 200 + 100 long.
    const RoadReading read = ReadRoadFiles(desk_.Plan());
    ASSERT_TRUE(read.read) << read.said.toStdString();
    const auto ofD16 = [](const std::vector<BarRow>& rows) {
        std::vector<BarRow> found;
        std::ranges::copy_if(rows, std::back_inserter(found),
                             [](const BarRow& row) { return row.diameter == 16; });
        return CountByBar(found);
    };
    const BarCounts chairs{{{16, 900}, 6}};
    EXPECT_EQ(ofD16(read.tags), chairs) << "the tag";
    EXPECT_EQ(ofD16(read.table), chairs) << "the drawn schedule";
}

TEST_F(SlabShopWalk, TheZoneBandsOfAPanelAreSavedOnTheCentreLineLayer)
{
    Choose(u"구간대 작도"_s);
    Type(u"-40000,0"_s);
    Type(u"-34000,4000"_s);
    Type(QString());
    ASSERT_TRUE(desk_.AwaitShown(kZoneBandTitle, kStepLimitMs));
    Picture(u"walk-zone-band-dialog"_s, kZoneBandTitle);
    Click(kZoneBandTitle, kZoneBandOk);
    ASSERT_TRUE(desk_.AwaitGone(kZoneBandTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
    ZoomWindowAndPicture(u"-41000,-1000"_s, u"-33000,5000"_s, u"walk-zone-bands-drawn"_s);
    ASSERT_NO_FATAL_FAILURE(Save());

    // A quarter of the short span in from each side: 1000 of 4000.
    EXPECT_EQ(ReadLines(desk_.Plan(), u"LK_CEN"_s),
              (QStringList{u"x -35000"_s, u"x -39000"_s, u"y 1000"_s, u"y 3000"_s}));
}

} // namespace
} // namespace kestrane::test
