/*
 * Checks the zone band settings from three sides: the lines they produce on a panel, their
 * exchange with the slab page's ratios and flag, and their storage in a file. The line tests
 * compare BuildZoneBandLines with coordinates worked out by hand, without regard to a line's
 * direction. The file tests write archives both through SaveZoneBandSettings and field by field,
 * so that the stored form is held fixed as well as the round trip.
 */
#include "cadlink/ent_make.h"
#include "geometry/outlines.h"
#include "records/archive.h"
#include "shop/slab/zone_bands.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct Line {
    UcPoint start;
    UcPoint end;
};

// A band line may run from either end, so both orders of its ends count as equal.
bool SameLine(const LineSegment& line, const Line& expected)
{
    return (IsSamePoint(line.start, expected.start) && IsSamePoint(line.end, expected.end)) ||
           (IsSamePoint(line.start, expected.end) && IsSamePoint(line.end, expected.start));
}

// The order of the lines is free too. The size is compared first because the search only asks that
// each expected line is present and would not notice an extra one.
void ExpectLines(const std::vector<LineSegment>& lines, const std::vector<Line>& expected)
{
    ASSERT_EQ(lines.size(), expected.size());
    for (const Line& want : expected) {
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const LineSegment& line) { return SameLine(line, want); }))
            << want.start.x << "," << want.start.y << " - " << want.end.x << "," << want.end.y;
    }
}

// The short span is 4000 and the long span 6000, so a quarter is 1000 or 1500 depending on the
// span base.
const PointList kPanel = MakeRectPolygon({0, 0}, {6000, 4000});

TEST(ZoneBands, DefaultBandsOfAWidePanelLieAQuarterOfTheShortSpanIn)
{
    // Both pairs are measured by the short span: 4000 x 0.25 = 1000, which gives y = 1000 and
    // 3000, and x = 1000 and 5000.
    ExpectLines(BuildZoneBandLines(kPanel, {}), {{{0, 1000}, {6000, 1000}},
                                                 {{0, 3000}, {6000, 3000}},
                                                 {{1000, 0}, {1000, 4000}},
                                                 {{5000, 0}, {5000, 4000}}});
}

TEST(ZoneBands, WithoutShortSpanBaseTheCrossBandsTakeTheLongSpan)
{
    ZoneBandSettings settings;
    settings.spanBase = SpanBase::LongSpan;
    // Only the cross pair moves: 6000 x 0.25 = 1500 puts it at x = 1500 and 4500. The pair along
    // the long side still uses the short span.
    ExpectLines(BuildZoneBandLines(kPanel, settings), {{{0, 1000}, {6000, 1000}},
                                                       {{0, 3000}, {6000, 3000}},
                                                       {{1500, 0}, {1500, 4000}},
                                                       {{4500, 0}, {4500, 4000}}});
}

TEST(ZoneBands, APanelPickedShortSideFirstDrawsTheSameBands)
{
    // Clockwise from the lower left: the first side is the short one.
    const PointList shortFirst{{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}, {0, 0}};
    ZoneBandSettings settings;
    // The x ratio belongs to the lines along the long side: 4000 x 0.3 = 1200, so they lie at y =
    // 1200 and 2800. The y ratio stays at a quarter of 6000. Were the ratios tied to the order of
    // the corners, the second outline would swap them.
    settings.x.choice = ZoneBandChoice::ThreeTenths;
    settings.spanBase = SpanBase::LongSpan;
    const std::vector<Line> expected{{{0, 1200}, {6000, 1200}},
                                     {{0, 2800}, {6000, 2800}},
                                     {{1500, 0}, {1500, 4000}},
                                     {{4500, 0}, {4500, 4000}}};
    ExpectLines(BuildZoneBandLines(kPanel, settings), expected);
    ExpectLines(BuildZoneBandLines(shortFirst, settings), expected);
}

TEST(ZoneBands, ASquarePanelIsNotTurnedAndEitherSpanGivesTheSameBands)
{
    const PointList square = MakeRectPolygon({0, 0}, {4000, 4000});
    ZoneBandSettings settings;
    const std::vector<LineSegment> shortBased = BuildZoneBandLines(square, settings);
    settings.spanBase = SpanBase::LongSpan;
    const std::vector<LineSegment> longBased = BuildZoneBandLines(square, settings);
    // The lines are compared index by index below, so the two results must agree in order as well
    // as in place. The last check pins the first line to y = 1000, along the first side.
    ASSERT_EQ(shortBased.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(SameLine(longBased[i], {shortBased[i].start, shortBased[i].end}));
    EXPECT_TRUE(SameLine(shortBased[0], {{0, 1000}, {4000, 1000}}));
}

TEST(ZoneBands, DirectionsOffDrawNothingOfThemAndShortOutlinesNothingAtAll)
{
    ZoneBandSettings settings;
    // The x switch governs the two lines along the long side, so the cross pair is what remains.
    settings.x.on = false;
    ExpectLines(BuildZoneBandLines(kPanel, settings), {{{1000, 0}, {1000, 4000}}, {{5000, 0}, {5000, 4000}}});
    const PointList three{{0, 0}, {6000, 0}, {6000, 4000}};
    EXPECT_TRUE(BuildZoneBandLines(three, {}).empty());
}

TEST(ZoneBands, BandLinesGoOnTheCentreLineLayerAtTheirScale)
{
    QoEntMake maker;
    AddZoneBands(maker, {kPanel, MakeRectPolygon({7000, 0}, {9000, 5000})}, {});
    // Four lines for each of the two panels end up in the one maker, which carries the scale for
    // them.
    EXPECT_EQ(maker.GetCount(), 8);
    EXPECT_DOUBLE_EQ(maker.scale, kZoneBandScale);
}

TEST(ZoneBands, TypedRatiosAreCheckedOnlyWhileChosen)
{
    struct Case {
        QString typed;
        bool accepted;
    };
    // The accepted range lies above 0 and includes 0.5. Text that is no number is refused like a
    // value out of range.
    for (const Case& c : {Case{u"0.5"_s, true}, Case{u"0.01"_s, true}, Case{u"0"_s, false},
                          Case{u"0.51"_s, false}, Case{u"-0.1"_s, false}, Case{u"abc"_s, false}}) {
        // The pointer to member runs the same cases on x and on y, so neither side can lose its
        // check unnoticed.
        for (ZoneBandSide ZoneBandSettings::*side : {&ZoneBandSettings::x, &ZoneBandSettings::y}) {
            ZoneBandSettings settings;
            (settings.*side).typedRatio = c.typed;
            // A result that tests false means nothing is wrong. Fresh settings have another choice
            // than Typed, so even "abc" passes here.
            EXPECT_FALSE(settings.CheckTypedRatios()) << "not chosen " << c.typed.toStdString();
            (settings.*side).choice = ZoneBandChoice::Typed;
            (settings.*side).on = false;
            // The direction is off at this point, and the ratio is still judged because Typed is
            // chosen.
            EXPECT_EQ(!settings.CheckTypedRatios(), c.accepted) << c.typed.toStdString();
        }
    }
}

TEST(ZoneBands, SlabPageValuesChooseTheirRadioOrTypeTheRatio)
{
    ZoneBandSettings settings;
    settings.SetValues(0.2501, kMixedZoneValue, 0);
    EXPECT_EQ(settings.x.choice, ZoneBandChoice::Typed);
    EXPECT_EQ(settings.x.typedRatio, u"0.2501"_s);
    EXPECT_EQ(settings.y.choice, ZoneBandChoice::Mixed);
    EXPECT_EQ(settings.spanBase, SpanBase::LongSpan);
    EXPECT_FALSE(settings.IsDecided());

    // The flag 7 reads as the short span and comes back from GetValues as 1, so the number handed
    // in is not kept.
    settings.SetValues(0.25, 0.3, 7);
    EXPECT_EQ(settings.x.choice, ZoneBandChoice::Quarter);
    EXPECT_EQ(settings.y.choice, ZoneBandChoice::ThreeTenths);
    EXPECT_EQ(settings.spanBase, SpanBase::ShortSpan);
    EXPECT_TRUE(settings.IsDecided());
    const ZoneBandSettings::Values values = settings.GetValues();
    EXPECT_DOUBLE_EQ(values.xRatio, 0.25);
    EXPECT_DOUBLE_EQ(values.yRatio, 0.3);
    EXPECT_EQ(values.spanFlag, 1);

    // A negative ratio is held at 0 in the typed field, while 0.4 matches no radio and is kept as
    // it is.
    settings.SetValues(-0.4, 0.4, static_cast<int>(kMixedZoneValue));
    EXPECT_EQ(settings.x.typedRatio, u"0"_s);
    EXPECT_EQ(settings.y.typedRatio, u"0.4"_s);
    EXPECT_EQ(settings.spanBase, SpanBase::Mixed);
}

// QTemporaryDir removes the folder after each test. The folder must be declared before the path,
// because members are initialised in that order and the path is built from it.
class ZoneBandFile : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(u"slabgugan.cfg"_s);
};

TEST_F(ZoneBandFile, ReadsBackWhatItWrote)
{
    ZoneBandSettings written;
    // The two sides differ in choice, switch and ratio, so fields swapped between them would show.
    written.x = {ZoneBandChoice::Typed, true, u"0.35"_s};
    written.y = {ZoneBandChoice::ThreeTenths, false, u"0.2"_s};
    written.spanBase = SpanBase::LongSpan;
    ASSERT_TRUE(SaveZoneBandSettings(path, written));
    ZoneBandSettings read;
    ASSERT_TRUE(LoadZoneBandSettings(path, read));
    EXPECT_EQ(read, written);
}

TEST_F(ZoneBandFile, StoredFormIsTheHeaderAndSevenFields)
{
    ArchiveWriter archive;
    archive.WriteString(u"SLAB_GUGAN");
    // The fields are both choices, both switches, both ratios and the span flag, x before y each
    // time. Here choice 1 is three tenths, 2 is typed, and flag 0 is the long span. Writing them
    // by hand catches a change of format that saving and loading might share.
    archive.Write(1, 2, 0, 1, u"0.3"_s, u"0.45"_s, 0);
    ASSERT_TRUE(archive.SaveToFile(path));
    ZoneBandSettings read;
    ASSERT_TRUE(LoadZoneBandSettings(path, read));
    EXPECT_EQ(read.x, (ZoneBandSide{ZoneBandChoice::ThreeTenths, false, u"0.3"_s}));
    EXPECT_EQ(read.y, (ZoneBandSide{ZoneBandChoice::Typed, true, u"0.45"_s}));
    EXPECT_EQ(read.spanBase, SpanBase::LongSpan);
}

TEST_F(ZoneBandFile, MissingForeignOrDamagedFilesResetTheSidesButKeepTheSpanBase)
{
    // Each archive has a single defect: a longer header, fields that end after the third, and a
    // choice of 7 that stands for no radio.
    ArchiveWriter foreign;
    foreign.WriteString(u"SLAB_GUGAN_X");
    foreign.Write(1, 1, 0, 0, u"0.3"_s, u"0.3"_s, 1);
    ArchiveWriter cut;
    cut.WriteString(u"SLAB_GUGAN");
    cut.Write(1, 1, 0);
    ArchiveWriter badChoice;
    badChoice.WriteString(u"SLAB_GUGAN");
    badChoice.Write(7, 1, 0, 0, u"0.3"_s, u"0.3"_s, 1);
    for (const ArchiveWriter* archive : {&foreign, &cut, &badChoice}) {
        ASSERT_TRUE(archive->SaveToFile(path));
        ZoneBandSettings settings;
        // The settings start away from their defaults, so the reset of x is visible. The long span
        // must survive although two of the files store 1 for it.
        settings.x = {ZoneBandChoice::Typed, false, u"0.4"_s};
        settings.spanBase = SpanBase::LongSpan;
        EXPECT_FALSE(LoadZoneBandSettings(path, settings));
        EXPECT_EQ(settings.x, ZoneBandSide{});
        EXPECT_EQ(settings.y, ZoneBandSide{});
        EXPECT_EQ(settings.spanBase, SpanBase::LongSpan);
    }
    ZoneBandSettings settings;
    EXPECT_FALSE(LoadZoneBandSettings(folder.filePath(u"none.cfg"_s), settings));
}

} // namespace
} // namespace kestrane
