// The drawing register's upload of a drawing whose sheet file the schedule wrote and a damaged disk changed.
#include "barlist/sheet_file.h"
#include "platform/safe_file.h"
#include "server/drawing_register.h"
#include "server/table_record.h"
#include "support/building/test_building.h"
#include "support/server_program/server_program.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace kestrane::protocol;

// Third part of the place a drawing is registered under, after the building and the level.
constexpr int kBeamPart = 4;
const QString kBuilding = u"11111"_s;

// Runs the register against the server program with a real drawing and sheet file on disk. A test
// writes the pair, may spoil the sheet file through Damage, registers the drawing and then counts
// what the server stored.
class SheetFileUpload : public ServerProgramAtSite {
protected:
    /// A drawing beside its sheet file as the schedule writes it: six D22 bars of 6 m, 20 kg.
    QString WriteDrawing()
    {
        QDir().mkpath(FolderPath(u"cad"_s));
        const QString path = FolderPath(u"cad/D1.dxf"_s);
        EXPECT_TRUE(WriteFileSafely(path, "0\r\nSECTION\r\n0\r\nEOF\r\n"));
        UcRebar bar({}, {kGradeSD400, 22}, kShapeStraight, 6);
        bar.segments = {6000};
        UcBarList list;
        list.title = u"보"_s;
        list.AddRebar(bar, MergeMode::Like);
        list.Distribute(true);
        const std::vector<const UcBarList*> lists{&list};
        EXPECT_TRUE(WriteSheetFile(lists, SheetFilePathOf(path)));
        return path;
    }

    /// The sheet file with its D22 written as `size`.
    void Damage(const QString& path, const QByteArray& size)
    {
        // An unreadable file becomes empty bytes and so fails the check for ;D22; below. The
        // semicolons make the replacement match the whole size field and nothing inside another
        // one.
        QByteArray bytes = ReadWholeFile(SheetFilePathOf(path)).value_or(QByteArray());
        ASSERT_TRUE(bytes.contains(";D22;"));
        ASSERT_TRUE(WriteFileSafely(SheetFilePathOf(path), bytes.replace(";D22;", ";" + size + ";")));
    }

    // Counts this site's rows only, and asks through the administrator's agent instead of the
    // data_ object that the register works with.
    std::size_t CountRows(Table table) const
    {
        Query query;
        query.conditions.push_back(
            {FindColumn(GetTableSpec(table), u"SITE_ID"), ConditionOperator::Equal, siteId_});
        return admin_->Agent().Select(table, query).answer.rows.size();
    }

    TestBuilding building_;
};

TEST_F(SheetFileUpload, ADamagedBarSizeFailsTheUploadWithItsMessageAndStoresNothing)
{
    DrawingRegister register_(*data_);
    const QString path = WriteDrawing();
    // One size is the largest 32-bit integer, the other is negative.
    for (const QByteArray size : {"D2147483647", "D-22"}) {
        SCOPED_TRACE(size.toStdString());
        Damage(path, size);
        const auto registered = register_.Register(*site_, path, {kBuilding, 2, kBeamPart});
        ASSERT_TRUE(std::holds_alternative<Message>(registered));
        EXPECT_EQ(std::get<Message>(registered), Message::FileReadFailed);
        // The drawing, its sizes and its bars go to separate tables, so all three are counted to
        // show that no part of a failed upload stays behind.
        EXPECT_EQ(CountRows(Table::Dwg), 0u);
        EXPECT_EQ(CountRows(Table::DwgSize), 0u);
        EXPECT_EQ(CountRows(Table::DwgRebar), 0u);
        // Damage looks for ;D22;, which this pass has overwritten, so the next pass needs a fresh
        // file. After the last pass this also leaves the intact file that registers below.
        WriteDrawing();
    }

    // Written again, the sheet file registers with its steel.
    const auto registered = register_.Register(*site_, path, {kBuilding, 2, kBeamPart});
    ASSERT_TRUE(std::holds_alternative<DwgItem>(registered));
    std::vector<DwgItem> read;
    ASSERT_TRUE(data_->LoadDrawings(site_->id, SiteServerData::kAllDrawings, true, read));
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].rebar.sizeTotals.GetCount(), 1);
    EXPECT_EQ(read[0].rebar.sizeTotals[0], (UcBarSize{kGradeSD400, 22}));
    // In these totals `spare` carries the weight summed for the size.
    EXPECT_GT(read[0].rebar.sizeTotals[0].spare, 0);
    ASSERT_EQ(read[0].rebar.groups.size(), 1u);
    ASSERT_EQ(read[0].rebar.groups[0].rows.size(), 1u);
    EXPECT_EQ(read[0].rebar.groups[0].rows[0].barSize, (UcBarSize{kGradeSD400, 22}));
}

} // namespace
} // namespace kestrane::test
