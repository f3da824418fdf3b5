// Writes a small file of each kind that the fuzzers read, with the product's own writers, one folder per
// fuzzer: write_seeds FOLDER.
#include "base/text_file.h"
#include "nesting/cut_run.h"
#include "nesting/document_file.h"
#include "nesting/import_source.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/workbook/workbook.h"
#include "records/archive.h"
#include "records/ent_file.h"
#include "records/typed_buffer.h"
#include "support/fuzz_support.h"

#include <QDir>

#include <cstdio>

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

bool Write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    return WriteFileSafely(QDir(folder).filePath(name), bytes);
}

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
    writer.WriteString(QString(300, u'x'));
    return QByteArray(1, '\0') + writer.GetBytes();
}

QByteArray TypedBufferSeed()
{
    UcTypedBuffer buffer;
    buffer.Write(3, 2.5, QStringView(u"철근"));
    buffer.WritePoint({100, 200, 0});
    const std::vector<int> values{1, 2, 3};
    buffer.WriteIntArray(values, ArrayForm::OneItem);
    buffer.WriteIntArray(values, ArrayForm::AsItems);
    const std::vector<double> lengths{1.5, 2.5};
    buffer.WriteDoubleArray(lengths, ArrayForm::OneItem);
    const std::vector<UcPoint> points{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
    buffer.WritePointArray(points, ArrayForm::OneItem);
    return QByteArray(1, '\0') + buffer.Serialize();
}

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
    UcEntPtrArray blockEnts;
    list.AddBlockDef({0, 0, 0}, u"MARK"_s, blockEnts);
    const QString path = QDir(folder).filePath(u"entities.txt"_s);
    QDir().mkpath(folder);
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    list.WriteFile(file);
    if (!file.Close())
        return false;
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    QFile::remove(path);
    return bytes && Write(folder, u"entities"_s, QByteArray(1, '\0') + *bytes);
}

bool WorkbookSeed(const QString& folder)
{
    KtExcelLib2 workbook;
    KtXlsSheet& sheet = workbook.sheets.emplace_back(u"Bars"_s);
    sheet.GetCell(1, 1).SetText(u"Mark"_s);
    sheet.GetCell(2, 1).SetText(u"Length"_s);
    sheet.GetCell(1, 2).SetText(u"B1"_s);
    sheet.GetCell(2, 2).SetText(u"3000"_s);
    sheet.GetCell({1, 3, 2, 3}).SetText(u"합계"_s).numberFormat = u"@"_s;
    QDir().mkpath(folder);
    return workbook.Save(QDir(folder).filePath(u"bars.xlsx"_s));
}

bool DocumentSeed(const QString& folder, const QString& barListPath)
{
    WovProjectData project;
    AddSheets(project, ReadExchange(barListPath));
    project.settings.orderLengths.lengthSets.push_back({.keys = {{0, 13}}, .lengths = {6000, 12000}});
    (void)WovCutRun(project).RunStep();
    QDir().mkpath(folder);
    return SaveProjectAs(project, QDir(folder).filePath(u"plan.lkn"_s));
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
    SetUp();
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString barList = root.filePath(u"nesting_list/Mollivar.dat"_s);
    const bool written = Write(root.filePath(u"archive"_s), u"values"_s, ArchiveSeed())
                      && Write(root.filePath(u"typed_buffer"_s), u"items"_s, TypedBufferSeed())
                      && EntListSeed(root.filePath(u"ent_list"_s))
                      && Write(root.filePath(u"sheet_file"_s), u"plan.dxf.rbs"_s,
                               QByteArray(1, '\1') + ToCp949(kSheetFile))
                      && Write(root.filePath(u"nesting_list"_s), u"Mollivar.dat"_s, ToCp949(kBarList))
                      && WorkbookSeed(root.filePath(u"workbook"_s))
                      && DocumentSeed(root.filePath(u"nesting_document"_s), barList);
    if (!written)
        std::fputs("write_seeds: a seed could not be written\n", stderr);
    return written ? 0 : 1;
}
