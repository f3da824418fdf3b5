// Writes a small file of each kind that the fuzzers read, with the product's own writers, one folder per
// fuzzer: write_seeds FOLDER.
#include "admin/building_copy_check.h"
#include "admin/upload_queue.h"
#include "barlist/bar_list.h"
#include "barlist/bar_list_settings.h"
#include "barlist/total_file_list.h"
#include "base/text_file.h"
#include "cadlink/ent_make.h"
#include "core/app_core.h"
#include "drafting/title_sheet.h"
#include "drafting/title_sheet_cover.h"
#include "drafting/title_sheet_window_settings.h"
#include "geometry/curve.h"
#include "members/girder/girder_step_values.h"
#include "members/slab/rb_4slab.h"
#include "nesting/cut_run.h"
#include "nesting/document_file.h"
#include "nesting/import_source.h"
#include "platform/archive/zip_archive.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/workbook/workbook.h"
#include "plugin/module/autoload_list.h"
#include "records/archive.h"
#include "records/ent_file.h"
#include "records/exchange_lines.h"
#include "records/grid_table_file.h"
#include "records/server_protocol.h"
#include "records/typed_buffer.h"
#include "schedule/member_drawings.h"
#include "server/admin_rows.h"
#include "server/dwg_item.h"
#include "server/login_file.h"
#include "server/server_rows.h"
#include "server/table_dump.h"
#include "server/upload_marker.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/environment_paths.h"
#include "settings/section_members.h"
#include "settings/settings_exchange.h"
#include "shop/area/area_trim.h"
#include "shop/area/marker_lines.h"
#include "shop/area/mat_rect.h"
#include "shop/area/shop_presets.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/shop_draw_page.h"
#include "shop/slab/chair_grid.h"
#include "shop/slab/opening_bars.h"
#include "shop/slab/zone_bands.h"
#include "shop/wall/shear_storey_values.h"
#include "shop/wall/spot_shape.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wcross_counts.h"
#include "support/emf/emf_writer.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"
#include "tags/rebar_tag.h"
#include "tags/tag_option_file.h"
#include "tags/tag_xdata.h"
#include "utilities/wall_box_settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>

#include <cstdio>
#include <functional>

namespace kestrane::fuzz {
namespace {

// A bar list as the main program hands it over: a header, the column titles and a row per bar.
const QString kBarList = QStringLiteral("#Kestrane;2;3\r\n"
                                        "Sheet;Mark;Grade;Size;Length;Code;Quantity;Cut\r\n"
                                        "1_1;B1;SD400;D16;3,000;G1001;10;2950\r\n"
                                        "1_2;B2;SD500S;HD13;L=5400;G1001;3;\r\n"
                                        "2_1;B1;SD400W;D16;9000;G1001;2;0\r\n");

// A drawing's sheet file: the header, then each sheet and its rows of eleven fields.
const QString kSheetFile = QStringLiteral("#Kestrane;2;0\r\n"
                                          "#Sheet;0;G1;5\r\n"
                                          "1;1;1_1;D13;6000;1;24;0;0;143;0;\r\n"
                                          "#Sheet;1;C1;0\r\n"
                                          "1;1_1;1;D22;3500;2;8;0;0;84;0;\r\n");

// The files of a project of the older program, which we only read, each after the byte that picks it.
const QString kLegacyHeader = QStringLiteral("#Purnex 3\n#Kestrane\n#Tower\\site\\%1\n#0\n");
// These texts are built while the program starts, in the order they stand in, so kLegacyHeader has
// to stay above them. arg(0) fills its %1, which makes the third line end in \site\0 here and in
// \site\1 for kLegacySubject.
const QString kLegacyMain = kLegacyHeader.arg(0) +
                            QStringLiteral("[Cover]\n!45:40:40:30:50\n45:1:1:1:1\n[Scan]\n"
                                           "F:1.5,2,F,1200,900,8000,3#rest,9\nG:1,1,2500,G,B,250,1200\n"
                                           "[StdBar]\n6:77:1:3409\n[SHOP_GIRDER]\n34:1:7\n35:1:8\n"
                                           "[Floor]\n1,1,3:3300:200:700:\n0,998:2000:0:0:\n");
const QString kLegacySubject = kLegacyHeader.arg(1) + QStringLiteral("[Fck]\n0,1,2:5:30:slabs\n0:0:27:default\n");
// The column, girder and wall texts open with a line of their own in place of kLegacyHeader. The
// byte that picks each text comes from its place in the array of LegacySeeds, not from the order
// here.
const QString kLegacyColumns =
    QStringLiteral("FenwoldDb:Column:0\nC1:1,1,3;0;1;600;800;HD22;4,4;0;50;D13;0;D22;0;0;D10;150;100;1;"
                   "4404|0|M|0|0|0|300:500:300\n");
const QString kLegacyGirders =
    QStringLiteral("FenwoldDb:Girder:0\nG1:0,1;1;400;700;0;HD22;3,0,0,0,0,3;3,0,0,0,0,3;3,0,0,0,0,3;D10;200;"
                   "200;200;D13;2@150;0;a note\n");
const QString kLegacyWalls =
    QStringLiteral("FenwoldDb:Wall:2\nW1;WALL;10\nW1;DATA;1:3:250:1:0:0:HD13:HD16:D10:D13:200:300:250:150:0:0\n");

// Puts `bytes` into folder/name and makes the folder with its parents first. mkpath also succeeds
// on a folder that is there already, so many seeds can share one. The false of a failed write runs
// up through the callers' && chains to main, which turns it into the exit code.
bool Write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    return WriteFileSafely(QDir(folder).filePath(name), bytes);
}

// One run of values of differing kinds: texts, an integer, a double, a 16-bit integer, a character
// and two arrays. Both plain ASCII and Korean letters occur among the texts.
QByteArray ArchiveSeed()
{
    ArchiveWriter writer;
    writer.WriteString(u"$STR_WORKS$");
    writer.Write(3, 2.5, QStringView(u"보 G1"));
    writer.WriteInt16(7);
    writer.WriteChar(u'가');
    const std::vector<int> values{1, 2, 3};
    writer.WriteIntArray(values);
    const std::vector<QString> texts{u"C1"_s, u"기둥"_s};
    writer.WriteStringArray(texts);
    // 300 characters are more than the 255 that a single byte can count, so the seed also holds a
    // text whose length needs a wider field.
    writer.WriteString(QString(300, u'x'));
    // The count-and-value constructor makes an array of exactly one zero byte. A literal "\0" in
    // its place would be taken as a C string that ends at once and would add nothing.
    return QByteArray(1, '\0') + writer.GetBytes();
}

/// Two presets, the second with a text of its head, behind the byte that picks the preset file.
QByteArray ShopPresetSeed()
{
    std::vector<VyShopData> presets(2);
    presets[0].name = u"MF1"_s;
    presets[1].name = u"*S1"_s;
    presets[1].head.headText = u"슬라브"_s;
    ArchiveWriter writer;
    // The order is the format: header, version, number of presets, then the presets one after
    // another. The number, 2 here, has to agree with the presets that the loop stores.
    writer.WriteString(kShopPresetHeader);
    writer.WriteInt(kShopPresetVersion);
    writer.WriteInt(static_cast<int>(presets.size()));
    for (const VyShopData& preset : presets)
        preset.Store(writer);
    // This byte is 255. TrimSettingsSeed uses 252, MatSettingsSeed 251 and ArchiveSeed 0; main
    // puts all four seeds into the same folder, so the first byte is what tells their kinds apart.
    return QByteArray(1, '\xff') + writer.GetBytes();
}

/// The trim's settings in projection mode, behind the byte that picks them.
QByteArray TrimSettingsSeed()
{
    AreaTrimSettings settings{.endMode = shop_opening_end::kProject, .cover = 80, .virtualLine = 1};
    ArchiveWriter writer;
    writer.WriteString(kTrimSettingsHeader);
    writer.WriteInt(kTrimSettingsVersion);
    // Five integers go out without names, so their order alone says which is which. projection and
    // hook are not set above and carry the struct's own defaults, while cover is 80 and
    // virtualLine 1.
    for (const int value :
         {settings.endMode, settings.projection, settings.hook, settings.cover, settings.virtualLine})
        writer.WriteInt(value);
    return QByteArray(1, '\xfc') + writer.GetBytes();
}

/// A mat's settings with a face of each kind, behind the byte that picks them; empty when it cannot be
/// written.
QByteArray MatSettingsSeed()
{
    VyShopMatRect mat;
    // A closed outline of 5160 by 2160: the first corner comes again as the fifth point, which
    // gives the outline four sides.
    mat.boundary.AddPolyline(PointList{{0, 0}, {5160, 0}, {5160, 2160}, {0, 2160}, {0, 0}});
    // The kind for all faces goes first and the two single segments after it. The other way round
    // the blanket call would take the two kinds back, and the seed would no longer hold a face of
    // each.
    mat.SetAllFaces(MatFaceKind::EndLine);
    mat.AssignSegment(0, MatFaceKind::Development);
    mat.AssignSegment(1, MatFaceKind::NeckAnchor);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"ShopRMat.cfg"_s);
    QFile file(path);
    // The || runs from left to right, so the file is opened only once WriteMatSettings has made
    // it. The bytes are read before `folder` goes out of scope and removes the file.
    if (!mat.WriteMatSettings(path) || !file.open(QIODevice::ReadOnly))
        return {};
    return QByteArray(1, '\xfb') + file.readAll();
}

QByteArray TypedBufferSeed()
{
    UcTypedBuffer buffer;
    buffer.Write(3, 2.5, QStringView(u"철근"));
    buffer.WritePoint({100, 200, 0});
    const std::vector<int> values{1, 2, 3};
    // The same three integers are written twice, once in each form of array. ReadAll in the typed
    // buffer fuzzer asks for either form, depending on bit 16 of its script, so the seed offers
    // both.
    buffer.WriteIntArray(values, ArrayForm::OneItem);
    buffer.WriteIntArray(values, ArrayForm::AsItems);
    const std::vector<double> lengths{1.5, 2.5};
    buffer.WriteDoubleArray(lengths, ArrayForm::OneItem);
    const std::vector<UcPoint> points{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
    buffer.WritePointArray(points, ArrayForm::OneItem);
    // A first byte of 0 makes the fuzzer parse with a second argument of 0 and begin with ReadInt,
    // which meets the 3 written first. The script then becomes 0 * 1103515245 + 12345 = 12345;
    // 12345 % 9 is 6 and bit 16 is set, so ReadDoubleArray in the form AsItems is asked for next.
    return QByteArray(1, '\0') + buffer.Serialize();
}

/// The entity exchange file of `list`, written at `path`.
std::optional<QByteArray> EntListBytes(const UcEntList& list, const QString& path)
{
    // The list can only be written through a text file, so the bytes take a way over the disk. The
    // file is closed before it is read back, and a failure to open or close gives nullopt. The
    // file stays at `path`: callers pass a temporary folder or remove it themselves.
    UcTextFile file;
    if (!file.OpenWrite(path))
        return std::nullopt;
    list.WriteFile(file);
    if (!file.Close())
        return std::nullopt;
    return ReadWholeFile(path);
}

// Makes two seeds from one list of drawn entities: the plain exchange file, and the same list
// inside the longer sequence of the tag converter. Both pass through one working file in the seed
// folder, which is removed before the seeds are written.
bool EntListSeed(const QString& folder)
{
    UcEntList list;
    list.current.layer = u"REBAR"_s;
    list.AddLine({0, 0, 0}, {1000, 0, 0});
    list.AddCircle({500, 500, 0}, 50, 1);
    list.AddText(u"G1 400x600"_s, {0, 100, 0}, 250, 0, 0, u"Standard"_s);
    const std::vector<UcPoint> corners{{0, 0, 0}, {400, 0, 0}, {400, 600, 0}, {0, 600, 0}};
    list.AddPolyline(corners, true, 2);
    list.AddHatch(corners, u"SOLID"_s, 1, 0);
    list.AddArc({0, 0, 0}, {500, 0, 0}, {0, 500, 0});
    // An arc as the host gives a picked one: its start with the bulge in z, then its end.
    UcEnt* picked = list.AddArc({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    // The bulge is the tangent of a quarter of the arc's angle: for the 90 degrees from (500, 0)
    // to (0, 500) about the origin, tan(22.5°) = 0.41421356. The three zero points given to AddArc
    // are only placeholders, which this line replaces with two.
    picked->points = {{500, 0, 0.4142135623730951}, {0, 500, 0}};
    list.AddDimension({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, {}, u"Standard"_s);
    UcEntPtrArray blockEnts;
    // The definition is made first, as the argument of the reference, and holds no entities, since
    // blockEnts is empty. The reference places it at (200, 200).
    list.AddBlockDefReference(list.AddBlockDef({0, 0, 0}, u"MARK"_s, blockEnts), {.point = {200, 200, 0}});
    const QString path = QDir(folder).filePath(u"entities.txt"_s);
    // The working file lies in the seed folder itself, and Write, which would make that folder,
    // has not run yet.
    QDir().mkpath(folder);
    // Taken before the extended data is set on the first line below, so the seed `entities` holds
    // the list without it and `converted_tags` holds the list with it.
    const std::optional<QByteArray> bytes = EntListBytes(list, path);
    // The tag converter's records: a handle, a drawing of the current form and its converted tags.
    list[0].SetXDataInt(u"Kestrane"_s, u"ShopRect"_s, 1);
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    // The sequence is the handle 0x1A, the list, the integer 1 and the list again. The same list
    // stands in for both the drawing and its converted tags.
    WriteExchangeHandle(file, UcEntId(0x1A));
    list.WriteFile(file);
    WriteExchangeInt(file, 1);
    list.WriteFile(file);
    if (!file.Close())
        return false;
    const std::optional<QByteArray> records = ReadWholeFile(path);
    // Left in place, the working file would count as one more seed, and one without a byte of
    // choice in front.
    QFile::remove(path);
    // `bytes` is tested only here, together with `records`, so the working file is removed even
    // when the first reading failed.
    return bytes && records && Write(folder, u"entities"_s, QByteArray(1, '\0') + *bytes) &&
           Write(folder, u"converted_tags"_s, QByteArray(1, '\2') + *records);
}

bool WorkbookSeed(const QString& folder)
{
    KtExcelLib2 workbook;
    // The reference points into workbook.sheets, so it holds only as long as no further sheet is
    // added; this workbook has just the one.
    KtXlsSheet& sheet = workbook.sheets.emplace_back(u"Bars"_s);
    sheet.GetCell(1, 1).SetText(u"Mark"_s);
    sheet.GetCell(2, 1).SetText(u"Length"_s);
    sheet.GetCell(1, 2).SetText(u"B1"_s);
    // The length is stored as text, not as a number, so a reader of the sheet has to convert it.
    sheet.GetCell(2, 2).SetText(u"3000"_s);
    // A cell over a range of places, where the cells above each have one. "@" is the spreadsheet
    // number format for text.
    sheet.GetCell({1, 3, 2, 3}).SetText(u"합계"_s).numberFormat = u"@"_s;
    QDir().mkpath(folder);
    // No byte of choice goes in front: the workbook fuzzer hands its whole input to Import, so the
    // seed is a plain workbook.
    return workbook.Save(QDir(folder).filePath(u"bars.xlsx"_s));
}

// Needs the bar list seed on disk, because the sheets of the project are read from `barListPath`.
// main therefore writes that list earlier in its chain. The document is saved straight into the
// seed folder, without a byte in front.
bool DocumentSeed(const QString& folder, const QString& barListPath)
{
    WovProjectData project;
    AddSheets(project, ReadExchange(barListPath));
    // The order lengths of 6000 and 12000 are added before the cut run is made from the project.
    project.settings.orderLengths.lengthSets.push_back({.keys = {{0, 13}}, .lengths = {6000, 12000}});
    (void)WovCutRun(project).RunStep();
    QDir().mkpath(folder);
    return SaveProjectAs(project, QDir(folder).filePath(u"plan.lkn"_s));
}

/// A recognised table of one text to a cell, as the plug-in hands a drawn schedule over.
bool TableSeed(const QString& folder, const QString& name, const std::vector<QStringList>& rows)
{
    // Builds the grid row by row and then writes it in three forms. `rows` must hold at least one
    // row, because its front gives the width, and no row may be longer than the first, because
    // only the first adds columns.
    constexpr double kRowHeight = 500;
    constexpr double kColumnWidth = 1500;
    UcGridTable table;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        table.AppendRow(kRowHeight);
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            // Each column is added just before the first row's cell in it, so by the second row
            // all columns exist.
            if (row == 0)
                table.AppendColumn(kColumnWidth);
            table.AddCell(static_cast<int>(row), static_cast<int>(column), rows[row][column]);
        }
    }
    // The far corner follows from the counts: the girder table of 3 columns and 5 rows ends at 3 *
    // 1500 = 4500 and 5 * 500 = 2500.
    table.maxCorner = {kColumnWidth * static_cast<double>(rows.front().size()),
                       kRowHeight * static_cast<double>(rows.size()), 0};
    // Each form after the byte that picks it: the exchange file, a tab-separated text and a workbook.
    const QTemporaryDir scratch;
    const QString exchange = scratch.filePath(u"table.txt"_s);
    const QString text = scratch.filePath(u"table.tsv"_s);
    const QString workbook = scratch.filePath(u"table.xlsx"_s);
    UcTextFile file;
    if (!file.OpenWrite(exchange))
        return false;
    WriteGridTableFile(file, table);
    // The text file is closed before anything else is written, and the first form that fails ends
    // the function, so no seed is stored unless all three forms exist.
    if (!file.Close() || !table.WriteTextFile(text) || !table.ExportExcel(workbook, name))
        return false;
    const QString forms[] = {exchange, text, workbook};
    // The place in `forms` becomes both the first byte and the end of the name: `girders` gives
    // girders0, girders1 and girders2. Changing the order of the array changes what the bytes
    // mean.
    for (std::size_t form = 0; form < std::size(forms); ++form) {
        const std::optional<QByteArray> bytes = ReadWholeFile(forms[form]);
        if (!bytes || !Write(folder, name + QString::number(form), QByteArray(1, static_cast<char>(form)) + *bytes))
            return false;
    }
    return true;
}

bool TableSeeds(const QString& folder)
{
    // Four tables in three forms give twelve seeds. Their layouts differ: the girders have their
    // labels in the first column and a column for each girder, the columns have no labels at all,
    // and the two wall tables have titles in the first row and a wall in each row after it.
    return TableSeed(folder, u"girders"_s,
                     {{u"부호"_s, u"G1"_s, u"G2"_s},
                      {u"크기"_s, u"400x700"_s, u"500X800"_s},
                      {u"상부근"_s, u"3-HD22"_s, u"4-HD25"_s},
                      {u"하부근"_s, u"3-HD22"_s, u"2/2-HD25"_s},
                      {u"늑근"_s, u"HD10@200"_s, u"HD13@150"_s}}) &&
           TableSeed(folder, u"columns"_s,
                     {{u"C1"_s, u"C2"_s},
                      {u"1~3F"_s, u"B1~2F"_s},
                      {u"600x600"_s, u"D700"_s},
                      {u"12-HD22"_s, u"8-HD25"_s},
                      {u"HD10@300"_s, u"HD10@150"_s}}) &&
           TableSeed(folder, u"walls"_s,
                     {{u"부호"_s, u"층"_s, u"두께"_s, u"수직근"_s, u"수평근"_s},
                      {u"W1"_s, u"1~3F"_s, u"200"_s, u"HD13@200"_s, u"HD10@250"_s}}) &&
           // The wall list's own file, as its export writes it.
           TableSeed(folder, u"wall_list"_s,
                     {{u"부호"_s, u"층"_s, u"타입"_s, u"벽두께"_s, u"수직근"_s, u"수평근"_s, u"UBAR"_s, u"SADD"_s},
                      {u"W1"_s, u"B2~1"_s, u"0"_s, u"250"_s, u"HD13@200"_s, u"HD10@200"_s, u"Yes"_s, u"1"_s},
                      {u"W2"_s, u"2~5"_s, u"1"_s, u"200"_s, u"HD10@250"_s, u"HD10@300"_s, u"No"_s, u"0"_s}});
}

/// A drawn group of two marker paths, a polyline with an arc and a line, and an area record on the first
/// path's marker, as the area and wall drawings draw it: read for one path and for both.
bool ShopGroupSeeds(const QString& folder)
{
    QoEntMake maker;
    UcCurve first;
    // There is a bulge for each vertex, and it bends the piece that starts there: the 0.4 at the
    // second vertex makes the arc from (1000, 0) to (2000, 500), and the piece before it stays
    // straight.
    first.SetVerticesWithBulges(PointList{{0, 0, 0}, {1000, 0, 0}, {2000, 500, 0}}, BulgeList{0, 0.4, 0});
    const UcBarSize bar{kGradeSD400, 16};
    // Null when the path could not be drawn; the area record below is set through this pointer, so
    // it is checked at once.
    UcEnt* marker = WriteLinePath(maker, first, bar, MarkerPath::First);
    if (!marker)
        return false;
    marker->SetXDataInt(u"Kestrane"_s, u"ShopRect"_s, 1);
    WriteLinePathLine(maker, {0, 1000, 0}, {2000, 1000, 0}, bar, MarkerPath::Second);
    const QTemporaryDir scratch;
    const std::optional<QByteArray> bytes = EntListBytes(maker, scratch.filePath(u"group.txt"_s));
    // The drawing is the same in both seeds; only the first byte differs and makes the reader look
    // for one path or for two.
    return bytes && Write(folder, u"one_path"_s, QByteArray(1, '\0') + *bytes) &&
           Write(folder, u"two_paths"_s, QByteArray(1, '\1') + *bytes);
}

bool LegacySeeds(const QString& folder)
{
    // The place in this array is both the name of the seed and its first byte, so the main file is
    // 0, the subject 1, the columns 2, the girders 3 and the walls 4. A new text belongs at the
    // end, or the later ones change their number.
    const QString files[] = {kLegacyMain, kLegacySubject, kLegacyColumns, kLegacyGirders, kLegacyWalls};
    for (std::size_t which = 0; which < std::size(files); ++which) {
        // The texts go out in code page 949, as the bar list and the sheet file do in main, and
        // not in UTF-8.
        if (!Write(folder, QString::number(which), QByteArray(1, static_cast<char>(which)) + ToCp949(files[which])))
            return false;
    }
    return true;
}

/// Two member drawings as the settings window exports them.
bool MemberDrawingSeed(const QString& folder)
{
    const QTemporaryDir drawings;
    // The drawings are first put into a temporary folder, since Export takes the paths of files
    // that exist. One has a title made from the floors 1~3 and the member G1, the other the fixed
    // name of the title drawing.
    const MemberDrawingFolder source(drawings.path());
    QStringList paths;
    for (const QString& title : {MakeMemberDrawingTitle(u"1~3"_s, u"G1"_s), kTitleDrawingName}) {
        paths.append(drawings.filePath(title + kMemberDrawingExtension));
        // The smallest drawing that still has a section: ENTITIES opens and ends with nothing in
        // it, and EOF follows.
        if (!WriteFileSafely(paths.back(), QByteArrayView("  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n")))
            return false;
    }
    // Export writes the archive itself and not through Write, so the folder has to be made here.
    QDir().mkpath(folder);
    return source.Export(paths, QDir(folder).filePath(u"drawings.zip"_s));
}

/// The host's test drawings, among them those that only a reader which mends them opens.
bool DxfSeeds(const QString& folder)
{
    const QDir drawings(QStringLiteral(KESTRANE_SOURCE_DIR "/tests/host/dxf/data"));
    const QStringList names = drawings.entryList({u"*.dxf"_s}, QDir::Files, QDir::Name);
    // all_of is true for an empty list, so a folder that is absent or holds no drawing would pass
    // for success without the first test. The drawings are stored under their own names with no
    // byte in front.
    return !names.isEmpty() && std::ranges::all_of(names, [&](const QString& name) {
        const std::optional<QByteArray> drawing = ReadWholeFile(drawings.filePath(name));
        return drawing && Write(folder, name, *drawing);
    });
}

/// A floor with a member of every kind, and the building file beside it.
bool ModelSeeds(const QString& folder)
{
    // The site owns the temporary folder that the model is saved in, so both files have to be read
    // before it goes out of scope at the end of this function.
    FuzzSite site;
    site.AddMembers();
    const QString floorPath = site.GetFloor().GetDbfPath();
    // Both objects are saved before either file is read, because the members exist only in memory
    // until then.
    if (!site.GetFloor().Save() || !site.GetBuilding().Save())
        return false;
    const std::optional<QByteArray> floor = ReadWholeFile(floorPath);
    const std::optional<QByteArray> building = ReadWholeFile(site.GetBuilding().GetDbfPath());
    return floor && building && Write(folder, u"floor"_s, QByteArray(1, '\0') + *floor) &&
           Write(folder, u"building"_s, QByteArray(1, '\1') + *building);
}

/// Tables as a spreadsheet puts them on the clipboard, and a picture with every kind of record read.
bool EmfSeeds(const QString& folder)
{
    test::EmfWriter mixed;
    // The picture is a table of two by two cells, 300 wide and 100 high: this closed outline, a
    // line across at y = 50 and a blit one wide at x = 150, which serves as the line down the
    // middle. The text at (5, 55) begins in the left cell past y = 50.
    mixed.Polyline({{0, 0}, {300, 0}, {300, 100}, {0, 100}, {0, 0}});
    mixed.Polyline16({{0, 50}, {300, 50}});
    mixed.BitBlt(QRect(150, 0, 1, 100));
    // Two by two and away from the grid, so this blit has no long side that would make it a line
    // of the table.
    mixed.BitBlt(QRect(10, 10, 2, 2));
    mixed.Text(QRect(5, 55, 60, 20), u"철근 D13"_s);
    return Write(folder, u"table_3x4"_s, test::MakeTablePicture(3, 4)) &&
           Write(folder, u"table_8x2"_s, test::MakeTablePicture(8, 2, 60, 15)) &&
           Write(folder, u"mixed"_s, mixed.Finish(QRect(0, 0, 300, 100)));
}

/// The shipped alias list, and one whose second line names its command with a word that is no name.
bool AliasSeeds(const QString& folder)
{
    const std::optional<QByteArray> shipped =
        ReadWholeFile(QStringLiteral(KESTRANE_SOURCE_DIR "/data/utilities/QtvAlias.dft"));
    // The text file fuzzer splits the text at the first byte modulo its length plus one, so 7
    // splits a longer text after 7 characters and 3 after 3. In the second seed the byte is a
    // literal of its own: joined to the 51 that follows, "\351" would be read as one octal escape.
    return shipped && Write(folder, u"aliases"_s, QByteArray(1, '\7') + *shipped) &&
           Write(folder, u"bad_alias"_s, "\3" "51:701:701:QPD\r\n51:702:702:x() (command \"ERASE\")\r\n51:703:703:QTX a_b\r\n");
}

bool SettingsExchangeSeeds(const QString& folder)
{
    using kestrane::SettingsFileKind;
    const auto& settings = kestrane::fuzz::GetDefaultSettings();
    bool written = true;
    for (const SettingsFileKind kind :
         {SettingsFileKind::StandardTables, SettingsFileKind::DetailingOptions, SettingsFileKind::MemberLists}) {
        // The number is the kind's value less one, and it serves as the name and as the first
        // byte: a kind with the value 1 gives kind0 behind a zero byte.
        const int chosen = static_cast<int>(kind) - 1;
        // `written` stands first in the chain, so after a failure the remaining kinds are passed
        // over and the result stays false.
        written = written && Write(folder, u"kind%1"_s.arg(chosen),
                                   QByteArray(1, static_cast<char>(chosen)) +
                                       WriteSettingsExchange(settings, kind).Serialize());
    }
    return written;
}

/// An answer holding a row of each kind that the program reads and an entry of a folder list, a backup's
/// dump of the drawings, and an update list with the plug-in's lines.
bool ServerAnswerSeeds(const QString& folder)
{
    using namespace kestrane;
    protocol::Answer answer;
    // Each row comes from a default object, so it has the fields that the product's writer gives
    // it but no real content. The drawing item stands last because the lines below add to the last
    // row.
    answer.rows = {WriteWorkerRow({}), WriteSiteRow({}), WriteCompanyRow({}), WriteTeamRow({}),
                   WriteCustomerCompanyRow({}), WriteDwgItem({})};
    // These values go into the drawing item's row, which is the last one only until the folder
    // entry is appended further down; moving that entry up would put them into the wrong row.
    answer.rows.back().insert(u"BAR_SIZE"_s, 400022);
    answer.rows.back().insert(u"QTY"_s, 12);
    answer.rows.back().insert(u"LEN"_s, 3500);
    answer.rows.back().insert(u"KG"_s, 125.5);
    answer.rows.push_back(
        {{u"NAME"_s, u"Building_dbf.0"_s}, {u"SIZE"_s, 10}, {u"WTIME"_s, 1800000000}, {u"FOLDER"_s, 0}});
    const QByteArray answerSeed = QByteArray(1, static_cast<char>(0xff)) + protocol::EncodeAnswer(answer);
    QTemporaryDir scratch;
    const QString dump = scratch.filePath(u"dump.db"_s);
    if (!WriteTableDump(dump, protocol::Table::Dwg, {WriteDwgItem({})}))
        return false;
    const std::optional<QByteArray> dumpBytes = ReadWholeFile(dump);
    // The dump carries the number of its table as first byte, and the update list carries
    // kTableCount. The list itself is pairs of lines, a build and then the name of its package.
    const QByteArray updates = QByteArray(1, static_cast<char>(protocol::kTableCount)) +
                               "2026.12.30.14.5\r\nqtv264.zip\r\n2026.12.1\r\nqtv264all.zip\r\n";
    return dumpBytes && Write(folder, u"answer"_s, answerSeed) &&
           Write(folder, u"dump"_s, QByteArray(1, static_cast<char>(protocol::Table::Dwg)) + *dumpBytes) &&
           Write(folder, u"update_list"_s, updates);
}

/// What each saver writes, as "file<n>" with its place n as the first byte.
bool WriteSaved(const QString& folder, const std::vector<std::function<bool(const QString&)>>& savers)
{
    // Each saver writes to a path of its own in a temporary folder, and the bytes are read back
    // only if it reports success. The third saver, for example, gives file2 with a first byte of
    // 2. The first failure ends the loop, and the seeds before it stay written.
    QTemporaryDir scratch;
    for (std::size_t i = 0; i < savers.size(); ++i) {
        const QString path = scratch.filePath(u"settings%1"_s.arg(i));
        const std::optional<QByteArray> bytes = savers[i](path) ? ReadWholeFile(path) : std::nullopt;
        if (!bytes || !Write(folder, u"file%1"_s.arg(i), QByteArray(1, static_cast<char>(i)) + *bytes))
            return false;
    }
    return true;
}

/// Each settings file of the shop dialogs as they save their defaults, the first byte the reader's place in
/// the fuzzer's table.
bool ShopSettingsSeeds(const QString& folder)
{
    using namespace kestrane;
    // Not named again, but it has to live until WriteSaved returns: it holds the project, the bar
    // context and the settings context while the savers run.
    FuzzSite site;
    // The place in this list is the number in front of the seed, from 0 for the spot bars to 13
    // for the slab's shop info. A saver put in the middle would shift the numbers of those after
    // it away from the fuzzer's table.
    const std::vector<std::function<bool(const QString&)>> savers{
        [](const QString& path) { return VyShopSpot().SaveSettings(path, kSpotBarSettingsTag); },
        [](const QString& path) { return VyShopWallVert().SaveSettings(path, kWallVBarSettingsTag); },
        [](const QString& path) { return VyShopWallHorz().SaveSettings(path, u"WALL_HBAR_2"_s); },
        [](const QString& path) { return VyShopWCross().SaveSettings(path, kWallCrossSettingsTag); },
        [](const QString& path) { return VyShopWallSAdd().SaveSettings(path); },
        [](const QString& path) { return ShearStoreyValues().SaveSettings(path); },
        [](const QString& path) {
            return WriteCountList(path, {{2, 3}, {4, 1}});
        },
        [](const QString& path) {
            // The shape stores itself into an archive and takes no path, so this saver makes the
            // archive, puts the integer 1 ahead of the shape and saves the whole.
            ArchiveWriter archive;
            archive.WriteInt(1);
            SpotShape().Store(archive);
            return archive.SaveToFile(path);
        },
        [](const QString& path) { return FSlabShopOptions().Write(path); },
        [](const QString& path) { return SaveChairSettings(path, {}); },
        [](const QString& path) { return SaveOpeningBarSettings(path, {}); },
        [](const QString& path) { return SaveZoneBandSettings(path, {}); },
        [](const QString& path) {
            // The page takes no path in Save and keeps it in a field, which therefore has to be
            // set first.
            ShopDrawPage page;
            page.settingsPath = path;
            return page.Save();
        },
        [](const QString& path) { return Rb4Slab().WriteShopInfo(path); },
    };
    return WriteSaved(folder, savers);
}

template <class Shop>
QByteArray WallRecordSeed(char chosen)
{
    // Writes the record of a default drawing through the same WriteRecord that the fuzzer calls on
    // a record it could read. `chosen` must be the place of Shop in the fuzzer's kReaders.
    Shop shop;
    kestrane::UcTypedBuffer record;
    shop.WriteRecord(record);
    return QByteArray(1, chosen) + record.Serialize();
}

/// The record of each wall shop drawing with its defaults, in the fuzzer's order.
bool WallShopRecordSeeds(const QString& folder)
{
    using namespace kestrane;
    FuzzSite site;
    // The numbers follow kReaders of the wall shop record fuzzer: spot, vertical, horizontal, side
    // and crossing bars. It takes the first byte modulo 5, so 0 to 4 pick their readers directly.
    return Write(folder, u"spot"_s, WallRecordSeed<VyShopSpot>(0)) &&
           Write(folder, u"vertical"_s, WallRecordSeed<VyShopWallVert>(1)) &&
           Write(folder, u"horizontal"_s, WallRecordSeed<VyShopWallHorz>(2)) &&
           Write(folder, u"side"_s, WallRecordSeed<VyShopWallSAdd>(3)) &&
           Write(folder, u"crossing"_s, WallRecordSeed<VyShopWCross>(4));
}

/// The extended data that `write` gives a tag under `key`, behind the first byte `chosen`.
QByteArray TagSeed(char chosen, const QString& key, const std::function<void(UcEnt&)>& write)
{
    // The tag is written to an entity in memory and its record taken back from there, so no
    // drawing is needed. If `write` stored nothing under `key`, the result is empty, without even
    // the first byte, and RebarTagSeeds tests for that.
    UcEnt tag;
    write(tag);
    const std::optional<UcTypedBuffer> record = tag.GetXData(kTagApplication, key);
    return record ? QByteArray(1, chosen) + record->Serialize() : QByteArray();
}

// A bar of size 13 in grade SD400 whose only segment is its whole length. The tags and the
// take-off schedules are made from it.
UcRebar StraightBar(int length, int count)
{
    UcRebar bar({}, {kGradeSD400, 13}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

// Two different bars, 4 of 6000 and 2 of 3000, in one group. `places` goes into the group's
// multiplier and is either a number, or kCountsFromBars for a tag that is counted from its drawn
// bars.
void WriteTwoBarTag(UcEnt& tag, int places)
{
    UcMRebarTag group;
    group.bars.bars.Add(StraightBar(6000, 4));
    group.bars.bars.Add(StraightBar(3000, 2));
    group.bars.count = 2;
    group.bars.multiplier = places;
    group.WriteXData(tag);
}

/// A single-bar tag, a multi-bar tag of two bars and one counted from its drawn bars, each as the schedule
/// finds it in the drawing; the multi-bar tag also as drawn in a plan, for a member and a placement.
bool RebarTagSeeds(const QString& folder)
{
    FuzzSite site;
    const QByteArray single = TagSeed(0, tag_key::kSingleBar,
                                      [](UcEnt& tag) { UcSRebarTag(StraightBar(9000, 5)).WriteXData(tag); });
    const QByteArray placed = TagSeed(1, tag_key::kMultiBar, [](UcEnt& tag) { WriteTwoBarTag(tag, 1); });
    const QByteArray counted = TagSeed(2, tag_key::kMultiBarFromBars, [](UcEnt& tag) {
        WriteTwoBarTag(tag, UcRebarGroup::kCountsFromBars);
    });
    // The member and the plan's placement, behind their length.
    const QByteArray origin = QByteArrayLiteral("R7;1000,2000");
    // The first byte is 1 | 4 = 5, the multi-bar choice with a further bit set. Then come the
    // length of the origin, 12 for "R7;1000,2000", its 12 characters and the record of `placed`;
    // mid(1) leaves out the byte of choice that TagSeed had put in front.
    const QByteArray inAPlan = QByteArray(1, 1 | 4) + char(origin.size()) + origin + placed.mid(1);
    // All three records are tested before the first is written, so an absent one leaves no partial
    // set of seeds. The seed in a plan needs no test of its own, being built from `placed`.
    return !single.isEmpty() && !placed.isEmpty() && !counted.isEmpty() &&
           Write(folder, u"single"_s, single) && Write(folder, u"multi"_s, placed) &&
           Write(folder, u"counted"_s, counted) && Write(folder, u"multi_in_a_plan"_s, inAPlan);
}

/// A take-off file as the host leaves it: a title and a marker with the record of a drawn schedule of two
/// bars, grouped, then one whose group was dissolved; read as each of the three readers reads it.
bool TakeoffFileSeeds(const QString& folder)
{
    FuzzSite site;
    UcEntList records;
    // One pass for the grouped table and one for the dissolved group, whose id is 0. Each pass
    // adds a title and then its marker, because the reader expects them as a pair in that order.
    for (const int group : {77, 0}) {
        UcEnt& title = records.Add(UcEnt{});
        title.kind = EntKind::Text;
        title.text = u"보 집계"_s;
        UcBarList list;
        // The group's number goes into the length, 3077 in the first table and 3000 in the second,
        // so the two schedules differ and can be told apart in what is read from them.
        list.AddRebar(StraightBar(3000 + group, 2), MergeMode::Like);
        list.AddRebar(StraightBar(6000, 4), MergeMode::Like);
        list.Distribute(true);
        UcEnt marker;
        marker.kind = EntKind::Solid;
        marker.points = {{0, 0, 0}, {0.1, 0, 0}, {0, 0, 0}, {0, 0, 0}};
        // The id of the group is kept as the marker's first related entity; 0 stands for none.
        marker.firstRelated = UcEntId(group);
        if (!list.WriteTableRecord(marker, 0))
            return false;
        records.Add(std::move(marker));
    }
    QDir().mkpath(folder);
    const std::optional<QByteArray> bytes = EntListBytes(records, QDir(folder).filePath(u"records.txt"_s));
    // Removed whether or not the reading succeeded, because the file lies among the seeds and has
    // no first byte to pick a reader.
    QFile::remove(QDir(folder).filePath(u"records.txt"_s));
    // The take-off fuzzer takes the first byte modulo 3: 0 makes the sheet file from the grouped
    // tables, 1 from all of them, and 2 writes the transform file. The content is the same in all
    // three seeds.
    return bytes && Write(folder, u"grouped"_s, QByteArray(1, '\0') + *bytes) &&
           Write(folder, u"all"_s, QByteArray(1, '\1') + *bytes) &&
           Write(folder, u"transform"_s, QByteArray(1, '\2') + *bytes);
}

/// The building file written whole, and as reloads of its floors, member lists and scan options read it.
bool BuildingSettingsSeeds(const QString& folder)
{
    using namespace kestrane;
    FuzzSite site;
    site.AddMembers();
    if (!site.GetBuilding().Save())
        return false;
    const std::optional<QByteArray> building = ReadWholeFile(site.GetBuilding().GetDbfPath());
    if (!building)
        return false;
    const std::vector<SettingsSection> sections = ListAllSections();
    // The number of a section is its place in ListAllSections, looked up here and not written out,
    // so the seeds still fit when a section is added to that list.
    const auto place = [&](SettingsSection section) {
        return static_cast<char>(std::ranges::find(sections, section) - sections.begin());
    };
    // The file is the same in all four seeds; 255 asks for the whole of it, and the other bytes
    // for the reload of a single section.
    return Write(folder, u"whole"_s, QByteArray(1, static_cast<char>(0xff)) + *building) &&
           Write(folder, u"floors"_s, QByteArray(1, place(SettingsSection::Floors)) + *building) &&
           Write(folder, u"girder_types"_s, QByteArray(1, place(SettingsSection::GirderTypes)) + *building) &&
           Write(folder, u"wall_scan"_s, QByteArray(1, place(SettingsSection::WallScan)) + *building);
}

/// The drawing environment and its bar colours as they save their defaults, into a config folder of their
/// own, and the program's settings as it writes them.
bool ConfigSeeds(const QString& folder)
{
    using namespace kestrane;
    QTemporaryDir config;
    // Whether the variable was set is kept apart from its value, so that one that was unset is
    // removed again at the end and not left behind as an empty one.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    // Set before the environment and the core are made and before any config path is asked for, so
    // that nothing reads or writes the user's own settings folder.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    DrawingEnvironment environment;
    environment.ResetBarColors();
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    core.SetSettingsFolder(config.path());
    const bool saved = environment.Save() && environment.SaveBarColors() && core.WriteSettings();
    // The paths are worked out while XDG_CONFIG_HOME still leads to the temporary folder. After
    // the variable is put back, GetConfigPath would point elsewhere, but the paths kept here still
    // find the files. The numbers 13 to 15 go on from those in StoredSettingsSeeds.
    const std::pair<QString, char> files[] = {
        {GetConfigPath(kEnvironmentFileName), 13},
        {GetConfigPath(kBarColorFilePrefix) + QString::number(static_cast<int>(BarStandard::KS)), 14},
        {core.GetSettingsFilePath(), 15}};
    // Put back before the seeds are written, on success and on failure alike, because later seeds
    // run in the same process. A return between the change and this point would leave the variable
    // changed.
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", previous);
    else
        qunsetenv("XDG_CONFIG_HOME");
    return saved && std::ranges::all_of(files, [&](const auto& file) {
               const std::optional<QByteArray> bytes = ReadWholeFile(file.first);
               return bytes &&
                      Write(folder, QFileInfo(file.first).fileName(), QByteArray(1, file.second) + *bytes);
           });
}

/// The settings files as their dialogs save their defaults, the shipped shape files and small tables, the
/// first byte the reader's place in the fuzzer's table.
bool StoredSettingsSeeds(const QString& folder)
{
    using namespace kestrane;
    // Seven savers take the first bytes 0 to 6, and the shipped files below go on with 7. A
    // further saver here would claim the 7 as well, so a new kind needs a free number after the
    // last one in use, 20.
    const std::vector<std::function<bool(const QString&)>> savers{
        [](const QString& path) { return SaveBarListSettings(path, {}, u"철근 집계표"_s); },
        [](const QString& path) { return SaveTagOptions(path, {}); },
        [](const QString& path) { return SaveTotalFileSettings(path, {}); },
        [](const QString& path) { return WallBoxSettings().Write(path); },
        [](const QString& path) { return GirderStepValues().Save(path); },
        [](const QString& path) { return TitleSheetDrawing().WriteSettings(path); },
        [](const QString& path) { return CoverSheetDrawing().WriteSettings(path); },
    };
    if (!WriteSaved(folder, savers))
        return false;
    QTemporaryDir scratch;
    const QDir support(QStringLiteral(KESTRANE_DATA_DIR "/support"));
    // These files are copied from the product's data folder and not made by a saver, so each
    // states its number by hand.
    const std::pair<const char*, char> shipped[] = {
        {"BTLShapePu.rst", 7}, {"LkShapePu.rsu", 8}, {"LkShapePu.lst", 9}};
    for (const auto& [name, place] : shipped) {
        const std::optional<QByteArray> bytes = ReadWholeFile(support.filePath(QString::fromLatin1(name)));
        if (!bytes || !Write(folder, QString::fromLatin1(name), QByteArray(1, place) + *bytes))
            return false;
    }
    const QString autoCheck = scratch.filePath(u"auto"_s);
    const std::optional<QByteArray> check =
        WriteAutoCheck(autoCheck, true) ? ReadWholeFile(autoCheck) : std::nullopt;
    const QString uploads = scratch.filePath(u"uploads"_s);
    const std::optional<QByteArray> showUploads =
        WriteShowUploadsAtStart(uploads, true) ? ReadWholeFile(uploads) : std::nullopt;
    const QString window = scratch.filePath(kSheetWindowSettings);
    // Both sheet window seeds go through the same path. The cover's bytes are read out before the
    // next statement writes the default settings over them.
    const std::optional<QByteArray> coverGrouped =
        SheetWindowSettings{SheetPage::Cover, true}.Write(window) ? ReadWholeFile(window) : std::nullopt;
    const std::optional<QByteArray> title =
        SheetWindowSettings{}.Write(window) ? ReadWholeFile(window) : std::nullopt;
    // The hand-written texts carry their number as a hex escape: \x0a is 10, \x10 is 16, \x13 is
    // 19 and \x14 is 20. Where a digit follows, the literal is broken after the escape, since a
    // hex escape takes in all hex digits it meets; "\x0a1" would not be the byte 10 and a 1.
    return check && showUploads && coverGrouped && title &&
           Write(folder, u"auto_check"_s, QByteArray(1, 12) + *check) &&
           Write(folder, u"show_uploads"_s, QByteArray(1, 17) + *showUploads) &&
           Write(folder, u"sheet_window_cover"_s, QByteArray(1, 18) + *coverGrouped) &&
           Write(folder, u"sheet_window_title"_s, QByteArray(1, 18) + *title) &&
           Write(folder, u"server.cfg"_s,
                 "\x10[server]\naddress=127.0.0.1\nport=8080\ndataFolder=data\ntlsCertificate=server.pem\n"
                 "tlsKey=server.key\nsessionTimeout=43200\noldestClientBuild=2026-12-01T00:00:00\n"
                 "agentPage=/WkzDbAgent.php\nforcedDeleteWorkers=12,40\nmaxUploadBytes=536870912\nthreads=8\n"
                 "[database]\nkind=postgresql\nhost=127.0.0.1\nport=5432\npasswordFile=db.password\n"
                 "[peer]\nkeyFile=peer.key\n") &&
           ConfigSeeds(folder) &&
           Write(folder, u"bar_sizes"_s,
                 "\x0a"
                 "1 0\n10 0.560 9.53\n13 0.995 12.7\n2 1\n16 1.56 15.9\n") &&
           Write(folder, u"report"_s,
                 "\x0b"
                 "40;60;30\nT1\nT2\nT3\n22;A;B;C\n44;x\\y;;z\n") &&
           Write(folder, u"window_places"_s, "\x13" "7:3:10:20\r\n1:2:-30:400\r\n") &&
           Write(folder, u"launcher_host"_s, "\x14" "1\n") &&
           Write(folder, u"start_note"_s, "\x14" "#104857601_qtv ");
}

/// Saved logins with and without the automatic login's token.
bool LoginFileSeeds(const QString& folder)
{
    using namespace kestrane;
    QTemporaryDir scratch;
    const QString path = scratch.filePath(u"login.dat"_s);
    // Each login is written over the one before at the same path and read back at once. The seed
    // is the bare file, with no byte of choice in front.
    const auto seed = [&](const QString& name, const SavedLogin& login) {
        const std::optional<QByteArray> bytes =
            WriteLoginFile(path, login) ? ReadWholeFile(path) : std::nullopt;
        return bytes && Write(folder, name, *bytes);
    };
    // The first login leaves the token at its default and has an ASCII id; the second has a token,
    // another server index and a Korean id, so text outside ASCII passes through the file too.
    return seed(u"plain"_s, {.serverIndex = 0, .loginId = u"mgr01"_s}) &&
           seed(u"token"_s, {.serverIndex = 1, .loginId = u"김철수"_s, .token = u"0123456789abcdef"_s});
}

/// A request of each command of the file page, in the fuzzer's layout: the command's place, the caller
/// and site, then PATH, OFFSET, TOTAL, DATA and CHUNK a line each.
bool FilePageSeeds(const QString& folder)
{
    struct Seed {
        const char* name;
        char command;
        QByteArray fields;
    };
    // The two uploads show how OFFSET, TOTAL and CHUNK work together: upload_first sends 5 bytes,
    // "01234", from offset 0 of a total of 10 and so leaves the file unfinished, while
    // upload_whole sends all 4 of 4. The blank line before the chunk is the empty DATA. In the
    // rename, DATA holds the new path.
    const Seed seeds[] = {
        {"size", 1, "\n\n\n1\n"},
        {"list", 2, "a\n\n\n\n"},
        {"upload_first", 3, "a/c.txt\n0\n10\n\n01234"},
        {"upload_whole", 3, "Building_dbf.2\n0\n4\n\nabcd"},
        {"download", 4, "a/b.txt\n\n\n\n"},
        {"folder", 5, "a/d/e\n\n\n\n"},
        {"rename", 6, "a/b.txt\n\n\na/f.txt\n"},
        {"remove", 7, "a\n\n\n\n"},
    };
    return std::ranges::all_of(seeds, [&](const Seed& seed) {
        // The zero byte after the command is the caller and site. It is added as a character,
        // since as a string literal it would be empty.
        return Write(folder, QString::fromLatin1(seed.name),
                     QByteArray(1, seed.command) + '\0' + seed.fields);
    });
}

/// The bytes of a literal, NUL bytes among them, without its closing NUL.
template <std::size_t N>
QByteArray Bytes(const char (&text)[N])
{
    // N counts the closing NUL, so N - 1 is the length of the text: "\1ab" has N = 4 and gives 3
    // bytes. Taking the size from the array keeps a leading "\0", where a plain C string would end
    // at once.
    return QByteArray(text, N - 1);
}

/// A text file written by `write` with the product's text writer.
std::optional<QByteArray> WrittenText(const std::function<void(UcTextFile&)>& write)
{
    // The temporary folder is removed when the function returns, so the bytes are read into memory
    // before that. The file is closed first, so that they are complete on the disk.
    const QTemporaryDir scratch;
    const QString path = scratch.filePath(u"written.txt"_s);
    UcTextFile file;
    if (!file.OpenWrite(path))
        return std::nullopt;
    write(file);
    file.Close();
    return ReadWholeFile(path);
}

/// Alias and LISP expressions, a script of commands and answers, and the autoload list as the plug-in's
/// installer writes it.
bool HostFileSeeds(const QString& folder)
{
    const QTemporaryDir scratch;
    const QString list = scratch.filePath(u"gcad.rx"_s);
    // The list does not exist before the first call. The && keeps the order, so the product's own
    // module is added to a list that already names another one, and the seed holds both entries.
    const std::optional<QByteArray> listed = RegisterInAutoloadList(list, u"/opt/other/Viewer.so"_s) &&
                                                     RegisterInAutoloadList(list, u"/opt/k/Kestrane.so"_s)
                                                 ? ReadWholeFile(list)
                                                 : std::nullopt;
    // The first bytes are 0 for expressions, 1 and 2 for scripts and 3 for the autoload list. The
    // first script ends in \x1b, the escape character.
    return listed &&
           Write(folder, u"aliases"_s,
                 Bytes("\0(defun C:QPD() (LkFunc 701))\n(defun C:QTX() (LkFunc 702)) ; 태그\n(setq a "
                       "\"x\\\"y\" b 2.5 c '(1 2))\n")) &&
           Write(folder, u"script"_s,
                 Bytes("\1LINE 0,0 100,100 \n\nCIRCLE 50,50 25\n(command \"ZOOM\" \"E\")\n\x1b")) &&
           Write(folder, u"script_lines"_s, Bytes("\2TEXT 0,0 2.5 0 철근 D13\n_.QSAVE\n")) &&
           Write(folder, u"autoload"_s, QByteArray(1, '\3') + *listed);
}

/// The notice of a saved drawing naming a block, the drawing environment's style map and its font file.
bool PluginFileSeeds(const QString& folder)
{
    UcTypedBuffer block;
    block.Write(3, 2.5, QStringView(u"보 G1"));
    // One default environment gives both the style map and the font file, so the two seeds belong
    // together.
    DrawingEnvironment environment;
    const std::optional<QByteArray> styles =
        WrittenText([&](UcTextFile& file) { environment.WriteCadEnvFile(file); });
    const std::optional<QByteArray> fonts =
        WrittenText([&](UcTextFile& file) { environment.WriteCadFontFile(file); });
    // The notice is a text of fields parted by semicolons, then a zero byte, then the serialized
    // block. The zero marks where the text ends, and the block after it may hold any bytes.
    return styles && fonts &&
           Write(folder, u"notice"_s,
                 Bytes("\0Kestrane101;0;%1;Kestrane101;1;missing.dbf;") + '\0' + block.Serialize()) &&
           Write(folder, u"styles"_s, QByteArray(1, '\1') + *styles) &&
           Write(folder, u"fonts"_s, QByteArray(1, '\2') + *fonts);
}

/// Paths below the patch folder, and the server's own schema texts.
bool ServerFileSeeds(const QString& folder)
{
    // Reads the schema from the source tree by a path fixed at build time, so the seeds follow the
    // schema that the server is built with. A file that cannot be read gives nullopt and stops the
    // function before it writes a seed.
    const auto schema = [](const char* name) {
        return ReadWholeFile(QStringLiteral(KESTRANE_SOURCE_DIR "/src/projectserver/schema/") +
                             QString::fromLatin1(name));
    };
    const std::optional<QByteArray> sqlite = schema("sqlite_1.sql");
    const std::optional<QByteArray> postgres = schema("postgres_1.sql");
    // Three paths go behind a 0 and the two schema texts behind a 1. The path of the note has its
    // blank written as %20, so it has to be decoded before it names a file.
    return sqlite && postgres && Write(folder, u"package"_s, Bytes("\0Kestrane_2.zip")) &&
           Write(folder, u"note"_s, Bytes("\0notes/read%20me.txt")) &&
           Write(folder, u"link"_s, Bytes("\0outside/secret.txt")) &&
           Write(folder, u"sqlite"_s, QByteArray(1, '\1') + *sqlite) &&
           Write(folder, u"postgres"_s, QByteArray(1, '\1') + *postgres);
}

/// A building archive, building and floor files, the site's info, an upload marker with its note, the shape
/// picker's state, the bars' settings, an update package signed and not, and a record of verified files.
bool ProgramFileSeeds(const QString& folder)
{
    FuzzSite site;
    site.AddMembers();
    if (!site.GetFloor().Save() || !site.GetBuilding().Save())
        return false;
    const QString buildingPath = site.GetBuilding().GetDbfPath();
    const std::optional<QByteArray> building = ReadWholeFile(buildingPath);
    const std::optional<QByteArray> floor = ReadWholeFile(site.GetFloor().GetDbfPath());
    const QTemporaryDir scratch;
    const QString info = scratch.filePath(u"Building.info"_s);
    const QString zip = scratch.filePath(u"building.zip"_s);
    const QString data = scratch.filePath(u"Building.dbf"_s);
    // The order counts: the info file has to exist before the archive packs it, and the data file
    // is written before the marker and the note that go with it. The && stops at the first
    // failure, and then nothing is read back below.
    const bool written =
        WriteTextFile(info, u"%1\n101동"_s.arg(site.GetBuilding().GetId())) &&
        WriteZip(zip, {{u"Building.dbf"_s, buildingPath}, {u"Building.info"_s, info}}) &&
        WriteFileSafely(data, "data") &&
        WriteUploadMarker({.siteId = 3, .building = u"101동"_s, .floor = 2, .dataPath = data}) &&
        WriteUploadNote(data, u"2층 수정"_s);
    const std::optional<QByteArray> archive = written ? ReadWholeFile(zip) : std::nullopt;
    const std::optional<QByteArray> marker =
        written ? ReadWholeFile(GetUploadMarkerPath(data)) : std::nullopt;
    const std::optional<QByteArray> note = written ? ReadWholeFile(GetUploadNotePath(data)) : std::nullopt;
    const auto seed = [&](const QString& name, char choice, const QByteArray& bytes) {
        return Write(folder, name, QByteArray(1, choice) + bytes);
    };
    // Some bytes serve more than one reader: the building file goes behind 1 and 3, the floor file
    // behind 2 and 4, and the archive behind 0, 9 and 9 + 12 = 21. The upload marker and its note
    // share one seed, parted by a zero byte. The record of verified files is a line of 64 hex
    // digits, the SHA-256 of a short script, with a blank and the path after it.
    return building && floor && archive && marker && note && seed(u"archive"_s, 0, *archive) &&
           seed(u"building"_s, 1, *building) && seed(u"floor"_s, 2, *floor) &&
           seed(u"drawing_building"_s, 3, *building) && seed(u"drawing_floor"_s, 4, *floor) &&
           seed(u"site_info"_s, 5, "7\nOSTREL\n0\n3\n1\n0\n") &&
           seed(u"marker"_s, 6, *marker + '\0' + *note) && seed(u"usual_mode"_s, 7, "USUAL:1\n") &&
           seed(u"bars"_s, 8,
                "[Main-SCBar-3]\nsizeHorzCX=300\nsizeHorzCY=120\nsizeVertCX=250\nsizeVertCY=600\n"
                "sizeFloatCX=400\nsizeFloatCY=500\n") &&
           seed(u"package"_s, 9, *archive) && seed(u"signed_package"_s, 9 + 12, *archive) &&
           seed(u"verified"_s, 11,
                QCryptographicHash::hash("#!/bin/sh\n", QCryptographicHash::Sha256).toHex() +
                    " /tmp/patch/setup.sh\n");
}

/// What a client sends to the project server besides the head: a query's fields, and a form of a field and a
/// file, in the form the client's multipart writer gives them, fed whole and byte by byte.
bool HttpMessageSeeds(const QString& folder)
{
    // The content of the file part holds the line "--boundary", which begins like the real
    // delimiter but lacks the rest of it. A parser must take it as content and go on to the full
    // delimiter, even when the text reaches it in pieces.
    const QByteArray form = "--boundary_.oOo._KestraneSeed\r\nContent-Disposition: form-data; name=\"site\"\r\n\r\n"
                            "S1\r\n--boundary_.oOo._KestraneSeed\r\nContent-Type: application/octet-stream\r\n"
                            "Content-Disposition: form-data; name=\"CHUNK\"; filename=\"plan A.dxf\"\r\n\r\n"
                            "0\r\nSECTION\r\n--boundary\r\n0\r\nEOF\r\n--boundary_.oOo._KestraneSeed--\r\n";
    // The content type stands on a line of its own ahead of the form; the line feed at its end
    // parts the two.
    const QByteArray type = "multipart/form-data; boundary=\"boundary_.oOo._KestraneSeed\"\n";
    // The query covers the odd cases of the encoding: a plus sign for a blank, %2F for a slash, a
    // field without an equals sign and a value without a name.
    return Write(folder, u"query"_s, QByteArray(1, '\0') + "site=S1&name=plan+A.dxf&path=%2Fnotes%2F&empty&=x") &&
           Write(folder, u"form"_s, QByteArray("\1\3") + type + form) &&
           Write(folder, u"form_bytewise"_s, QByteArray("\1\0") + type + form);
}

/// A query, a condition text, a row and an answer of each of three tables, the first byte the table and
/// the form as the fuzzer reads them.
bool ServerRequestSeeds(const QString& folder)
{
    using namespace kestrane::protocol;
    bool written = true;
    for (const Table table : {Table::Site, Table::Worker, Table::Dwg}) {
        const TableSpec& spec = GetTableSpec(table);
        // Looks for the first text column that clients may use openly, so that the conditions and
        // rows below are valid for each of the three tables without naming their columns here. A
        // table without such a column fails the run.
        const auto open = std::ranges::find_if(spec.columns, [](const ColumnSpec& column) {
            return column.access == ColumnAccess::Open && column.type == ColumnType::Text;
        });
        if (open == spec.columns.end())
            return false;
        // A query names its columns by their place in the table's specification, while rows and
        // condition texts use the name, so both are kept.
        const int column = static_cast<int>(open - spec.columns.begin());
        const QString name = open->name.toString();
        Query query;
        // One condition on a text and one on a number, with an order and a limit, so every part of
        // the query set here has content to encode.
        query.conditions = {{.column = column, .op = ConditionOperator::Equal, .value = u"S1"_s},
                            {.column = 0, .op = ConditionOperator::Greater, .value = 3}};
        query.order = {{.column = column, .descending = true}};
        query.limit = 10;
        protocol::Answer answer;
        answer.rows = {Row{{u"ID"_s, 4}, {name, u"S1"_s}}};
        answer.id = 4;
        const auto seed = [&](int form, const QByteArray& bytes) {
            // Table and form share one byte: the remainder by kTableCount gives the table and the
            // quotient the form. A table numbered 2 in form 3 gets 2 + 3 * kTableCount.
            const char choice = static_cast<char>(static_cast<int>(table) + form * kTableCount);
            return Write(folder, u"%1_%2"_s.arg(spec.name).arg(form), QByteArray(1, choice) + bytes);
        };
        // The forms are 0 for an encoded query, 1 for a condition text, 2 for a row as compact
        // JSON and 3 for an encoded answer, which makes twelve seeds over the three tables.
        written = written && seed(0, EncodeQuery(spec, query)) &&
                  seed(1, u"%1='S1' AND ID>=3"_s.arg(name).toUtf8()) &&
                  seed(2, QJsonDocument(QJsonObject{{name, u"S1"_s}}).toJson(QJsonDocument::Compact)) &&
                  seed(3, EncodeAnswer(answer));
    }
    return written;
}

} // namespace
} // namespace kestrane::fuzz

int main(int argc, char** argv)
{
    using namespace kestrane;
    using namespace kestrane::fuzz;
    if (argc != 2) {
        std::fputs("usage: write_seeds FOLDER\n", stderr);
        return 2;
    }
    // Comes before the first seed, since the application object has to exist before anything
    // measures text with fonts. It also installs the silent prompts, so no writer waits for a
    // user.
    SetUp(Application::WithFonts);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Has to name the same file that the chain below writes for the nesting list, because
    // DocumentSeed reads it back from there.
    const QString barList = root.filePath(u"nesting_list/Mollivar.dat"_s);
    // The chain runs from left to right and stops at the first failure: the seeds before it stay
    // on disk and those after it are not written. The bar list has to stand ahead of DocumentSeed;
    // each of the other steps makes what it needs itself.
    const bool written =
        Write(root.filePath(u"archive"_s), u"values"_s, ArchiveSeed()) &&
        Write(root.filePath(u"archive"_s), u"shop_presets"_s, ShopPresetSeed()) &&
        Write(root.filePath(u"archive"_s), u"trim_settings"_s, TrimSettingsSeed()) &&
        Write(root.filePath(u"archive"_s), u"mat_settings"_s, MatSettingsSeed()) &&
        Write(root.filePath(u"typed_buffer"_s), u"items"_s, TypedBufferSeed()) &&
        EntListSeed(root.filePath(u"ent_list"_s)) &&
        Write(root.filePath(u"sheet_file"_s), u"plan.dxf.rbs"_s, QByteArray(1, '\1') + ToCp949(kSheetFile)) &&
        Write(root.filePath(u"nesting_list"_s), u"Mollivar.dat"_s, ToCp949(kBarList)) &&
        WorkbookSeed(root.filePath(u"workbook"_s)) &&
        DocumentSeed(root.filePath(u"nesting_document"_s), barList) && DxfSeeds(root.filePath(u"dxf"_s)) &&
        MemberDrawingSeed(root.filePath(u"member_drawing_zip"_s)) &&
        ModelSeeds(root.filePath(u"model_file"_s)) && LegacySeeds(root.filePath(u"legacy_settings"_s)) &&
        TableSeeds(root.filePath(u"schedule_scan"_s)) && EmfSeeds(root.filePath(u"emf"_s)) &&
        AliasSeeds(root.filePath(u"text_file"_s)) &&
        SettingsExchangeSeeds(root.filePath(u"settings_exchange"_s)) &&
        ServerAnswerSeeds(root.filePath(u"server_answer"_s)) &&
        ShopSettingsSeeds(root.filePath(u"shop_settings"_s)) &&
        WallShopRecordSeeds(root.filePath(u"wall_shop_record"_s)) &&
        ShopGroupSeeds(root.filePath(u"shop_group"_s)) && RebarTagSeeds(root.filePath(u"rebar_tag"_s)) &&
        TakeoffFileSeeds(root.filePath(u"takeoff_file"_s)) &&
        BuildingSettingsSeeds(root.filePath(u"building_settings"_s)) &&
        LoginFileSeeds(root.filePath(u"login_file"_s)) && FilePageSeeds(root.filePath(u"file_pages"_s)) &&
        StoredSettingsSeeds(root.filePath(u"stored_settings"_s)) &&
        HostFileSeeds(root.filePath(u"host_files"_s)) && PluginFileSeeds(root.filePath(u"plugin_files"_s)) &&
        ServerFileSeeds(root.filePath(u"server_files"_s)) &&
        ProgramFileSeeds(root.filePath(u"program_files"_s)) &&
        ServerRequestSeeds(root.filePath(u"server_request"_s)) &&
        HttpMessageSeeds(root.filePath(u"http_message"_s));
    if (!written)
        std::fputs("write_seeds: a seed could not be written\n", stderr);
    // 0 means that the whole chain succeeded and 1 that a seed failed; a wrong number of arguments
    // has already returned 2 above.
    return written ? 0 : 1;
}
