/*
 * Checks how a metafile picture becomes drawing records. Polylines and texts enter an UcEmfImport
 * directly or through ReadMetafile, thin outlines shrink to centre lines on the way in, and Finish
 * snaps line ends onto neighbouring lines. DrawInto then scales the items into a target and leaves
 * them as records in a QoEntMake, with y growing upward and the picture hanging from the target's
 * top. The last test covers finding the metafile on the clipboard.
 */
#include "drafting/emf_import.h"

#include "cadlink/ent_make.h"
#include "geometry/plane.h"
#include "platform/clipboard_metafile.h"
#include "platform/strings.h"
#include "support/building/test_building.h"
#include "support/emf/emf_writer.h"

#include <QMimeData>
#include <QtEndian>

#include <limits>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::EmfWriter;

/// The only polyline left after the outline of `points` came in.
PointList OutlineAfter(PointList points)
{
    // The import is new for each call, so the first item can only come from these points. An empty
    // list means that the outline was dropped.
    UcEmfImport import;
    import.AddPolyline(std::move(points));
    return import.GetItems().empty() ? PointList() : import.GetItems()[0].points;
}

TEST(EmfImport, ThinOutlinesBecomeTheirCentreLinesAndDotsGo)
{
    // The rectangle is 1 wide and 50 high, so it becomes an upright line halfway between its
    // sides, at (10 + 11) / 2 = 10.5.
    EXPECT_EQ(OutlineAfter(MakeRectPolygon({10, 0}, {11, 50})), (PointList{{10.5, 0}, {10.5, 50}}));
    EXPECT_EQ(OutlineAfter(MakeRectPolygon({0, 10}, {50, 11})), (PointList{{0, 10.5}, {50, 10.5}}));
    // Thin both ways, 1.5 by 1.5, so no line is left of it.
    EXPECT_TRUE(OutlineAfter(MakeRectPolygon({0, 0}, {1.5, 1.5})).IsEmpty());
    // Large enough both ways to stay an outline: four corners and the first one repeated to close
    // it.
    EXPECT_EQ(OutlineAfter(MakeRectPolygon({0, 0}, {20, 30})).GetCount(), 5);
    // Smaller than the dot that was dropped above, so only its number of points can keep it.
    const PointList three{{0, 0}, {0.5, 0}, {0.5, 0.5}};
    EXPECT_EQ(OutlineAfter(three), three) << "fewer than four points stay whatever their size";
}

TEST(EmfImport, LineEndsSnapOntoNeighboursWithinTheirDistance)
{
    // A line to add and the two ends expected for it after Finish.
    struct Case {
        PointList line;
        UcPoint first;
        UcPoint second;
    };
    // Between borders along x = -5 and x = 100.
    const Case cases[] = {
        {{{98, 50}, {0, 50}}, {100, 50}, {0, 50}},
        {{{97, 50}, {0, 50}}, {97, 50}, {0, 50}},
        // A long narrow outline is its bottom edge, and snaps within 1.5 of its heights.
        {MakeRectPolygon({-14, 40}, {86, 50}), {-5, 40}, {100, 40}},
        {MakeRectPolygon({-4, 20}, {6, 90}), {-5, 20}, {-5, 90}},
    };
    // In the first case 98 is 2 from the border at 100 and snaps, while 0 is 5 from the border at
    // -5 and stays. In the second, 97 is 3 away and stays too. The third outline is 10 high and
    // reaches 15, so -14 moves 9 to -5 and 86 moves 14 to 100. The fourth is upright: its left
    // edge at -4 becomes the line and moves to -5.
    for (const Case& c : cases) {
        UcEmfImport import;
        import.AddPolyline({{100, 0}, {100, 100}});
        import.AddPolyline({{-5, 0}, {-5, 100}});
        import.AddPolyline(c.line);
        import.Finish();
        // The two borders are items 0 and 1, so the line under test is item 2. The order in which
        // they were added matters.
        const PointList& snapped = import.GetItems()[2].points;
        ASSERT_EQ(snapped.GetCount(), 2);
        EXPECT_TRUE(IsSamePoint(snapped[0], c.first, 1e-9)) << snapped[0].x << " " << snapped[0].y;
        EXPECT_TRUE(IsSamePoint(snapped[1], c.second, 1e-9)) << snapped[1].x << " " << snapped[1].y;
    }
}

/// A maker whose records are the drawn lines and texts, into a target of `width` by `height` at the origin.
QoEntMake DrawTarget(const UcEmfImport& import, double width, double height)
{
    QoEntMake maker;
    import.DrawInto(maker, {0, 0}, {width, height});
    return maker;
}

TEST(EmfImport, EveryLineIsDrawnLevelOrUprightAndThePictureFitsItsTargetAlike)
{
    TestBuilding building;
    // Finish runs before the two slanted lines are added, so its snapping does not move them and
    // their ends come straight from the drawing step.
    UcEmfImport import;
    import.AddPolyline({{0, 0}, {100, 0}});
    import.AddPolyline({{0, 0}, {0, 50}});
    import.Finish();
    // A diagonal, and one at 45 degrees, are drawn upright at the larger x.
    import.AddPolyline({{3, 0}, {0, 4}});
    import.AddPolyline({{0, 0}, {10, 10}});
    // The picture is 100 by 50. The ratios are 200 / 100 = 2 and 50 / 50 = 1, and the smaller one
    // applies both ways so that the shape is kept.
    const QoEntMake same = DrawTarget(import, 200, 50);
    ASSERT_EQ(same.GetCount(), 4);
    EXPECT_EQ(same[2].points, (PointList{{3, 0}, {3, 4}})) << "scale 1: twice as wide gives the smaller ratio";
    EXPECT_EQ(same[3].points, (PointList{{10, 0}, {10, 10}}));
    EXPECT_EQ(same[0].color, 3);

    // A width of 0 sets no limit, so the height alone decides: 25 / 50 = 0.5, and the line of 100
    // becomes 50 long.
    const QoEntMake narrow = DrawTarget(import, 0, 25);
    EXPECT_EQ(narrow[0].points, (PointList{{0, 0}, {50, 0}})) << "no width: the height's ratio 0.5";
    // The height alone would give 500 / 50 = 10, which is held at 1. The picture keeps its 50 and
    // hangs from the top, so its bottom line lies at 500 - 50 = 450.
    const QoEntMake tall = DrawTarget(import, 0, 500);
    EXPECT_EQ(tall[0].points, (PointList{{0, 450}, {100, 450}})) << "no width: never above 1";

    import.settings.drawLines = false;
    // The settings are read when drawing, so the same import can be drawn again with other ones.
    EXPECT_TRUE(DrawTarget(import, 200, 50).IsEmpty());
}

TEST(EmfImport, ATableHasMoreThanThreeLinesAndMoreThanOneText)
{
    const auto table = [](int lines, int texts) {
        UcEmfImport import;
        for (int i = 0; i < lines; ++i)
            import.AddPolyline({{0, 10.0 * i}, {100, 10.0 * i}});
        for (int i = 0; i < texts; ++i)
            import.AddText(import.MakeRectangle(0, 0, 10, 5), u"T"_s);
        return import.IsTable();
    };
    // Four lines and two texts are the smallest table. The next two cases each fall short in one
    // count only, and nine texts do not make up for a missing line.
    EXPECT_TRUE(table(4, 2));
    EXPECT_FALSE(table(4, 1));
    EXPECT_FALSE(table(3, 9));
}

TEST(EmfImport, AMetafileTableIsDrawnAsItsBordersAndCellTextsFromTheTopLeft)
{
    TestBuilding building;
    UcEmfImport import;
    // Three rows of four cells, each 40 by 20, make a picture of 160 by 60. Into 640 by 1000 the
    // ratios are 4 and about 16.7, so 4 applies: with a width given, the picture may grow.
    ASSERT_TRUE(import.ReadMetafile(test::MakeTablePicture(3, 4, 40, 20)));
    ASSERT_TRUE(import.IsTable());
    QoEntMake maker = DrawTarget(import, 640, 1000);
    int lines = 0;
    QStringList texts;
    for (const UcEnt& ent : maker) {
        if (ent.kind == EntKind::Line) {
            ++lines;
            EXPECT_TRUE(ent.points[0].x == ent.points[1].x || ent.points[0].y == ent.points[1].y);
        } else if (ent.kind == EntKind::Text) {
            // The record's text goes on after the separator, so only its first part is the cell's
            // string.
            texts.append(ent.text.section(kEntTextSeparator, 0, 0));
        }
    }
    // Three rows have two borders between them and four columns have three.
    EXPECT_EQ(lines, 4 + 2 + 3) << "the frame's four sides and the inner borders";
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(texts.first(), u"R1C1"_s);
    EXPECT_EQ(texts.last(), u"R3C4"_s);
    // 160 units wide into 640: four times the size, the frame's top left on the target's.
    const Extents box = GetExtents(maker[0].points);
    EXPECT_NEAR(box.min.x, 0, 1e-9);
    EXPECT_NEAR(maker[0].points[0].y, 1000, 1e-9);
    // Looked up by its text, since line records stand in the same list. It matches on the start
    // because more follows the string in the record.
    const auto found = std::ranges::find_if(maker, [](const UcEnt& ent) { return ent.text.startsWith(u"R1C1"_s); });
    ASSERT_NE(found, maker.end());
    const UcEnt& first = *found;
    // Its box from 2 to 15 below the frame's top, as the cell of rows 0 to 19 centres it.
    EXPECT_NEAR(first.points[0].y, 1000 - 4 * 15, 1e-9);
}

TEST(EmfImport, BytesCutShortOrClaimingMoreThanThereIsStopTheReading)
{
    const QByteArray whole = test::MakeTablePicture(2, 2);
    UcEmfImport cut;
    // A picture cut off at the end still counts as read and keeps the items that came before the
    // cut. Bytes that do not begin as a metafile give false.
    EXPECT_TRUE(cut.ReadMetafile(whole.left(whole.size() - 40)));
    EXPECT_LT(cut.GetItems().size(), 7u);
    EXPECT_FALSE(UcEmfImport().ReadMetafile("not a metafile"));
    EXPECT_FALSE(UcEmfImport().ReadMetafile(QByteArray()));

    // A polyline that claims a million points and a text that claims to lie past its record add nothing.
    test::EmfWriter writer;
    // The claimed count is followed by only 16 more bytes, far too few for the points it promises.
    QByteArray points(16, '\0');
    points.append(QByteArray::fromHex("40420f00"));
    writer.Raw(4, points + QByteArray(16, '\1'));
    QByteArray text(36, '\0');
    text.append(QByteArray::fromHex("0a000000ffff0000"));
    writer.Raw(84, text + QByteArray(32, '\0'));
    UcEmfImport import;
    // The reading succeeds although both records are bad: their claims are held against the bytes
    // really there, and the records are passed over.
    EXPECT_TRUE(import.ReadMetafile(writer.Finish(QRect(0, 0, 100, 100))));
    EXPECT_TRUE(import.GetItems().empty());
}

TEST(EmfImport, AFrameFromOneEndOfTheNumbersToTheOtherTurnsThePictureAboutItsWholeHeight)
{
    QByteArray bytes = test::MakeTablePicture(3, 3);
    // Where the frame's top side starts in the header, counted in bytes from the front of the
    // metafile.
    constexpr int kFrameTopAt = 28;
    // The height is now 60 - (-2147483648) = 2147483708, above the largest 32-bit integer of
    // 2147483647. It has to be worked out in a wider type, or it would overflow.
    qToLittleEndian(std::numeric_limits<qint32>::min(), bytes.data() + kFrameTopAt);
    UcEmfImport import;
    ASSERT_TRUE(import.ReadMetafile(bytes));
    EXPECT_DOUBLE_EQ(import.MakePoint(0, 0).y, 60.0 + 2147483648.0);
}

TEST(EmfImport, TheClipboardMetafileIsFoundUnderEachNameThatProgramsGiveIt)
{
    const QByteArray bytes = test::MakeTablePicture(2, 2);
    for (const QString& type : GetMetafileMimeTypes()) {
        // A new object for each name, so that a match cannot come from bytes set under another
        // one.
        QMimeData data;
        data.setData(type, bytes);
        EXPECT_EQ(ReadMetafile(data), bytes) << type.toStdString();
    }
    QMimeData plain;
    plain.setText(u"R1C1"_s);
    // Without a metafile the result is no value at all, which differs from an empty byte array.
    EXPECT_EQ(ReadMetafile(plain), std::nullopt);
}

} // namespace
} // namespace kestrane
