// A take-off file of any content, as the host leaves it beside a drawing: pairs of a title and a marker
// whose extended data holds a drawn bending schedule. The first byte picks the reader: the sheet file made
// from the grouped tables or from all of them, then read as the totals read it, or the drawing register's
// transform file.
#include "barlist/drawn_tables.h"
#include "barlist/sheet_file.h"
#include "barlist/transform_records.h"
#include "rebar/dwg_rebar_list.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace kestrane;

constexpr int kReaders = 3;
constexpr int kTransformFile = 2;

QDir& Folder()
{
    static QTemporaryDir folder;
    static QDir dir(folder.path());
    return dir;
}

void MakeSheetFile(const std::uint8_t* data, std::size_t size, bool takeAll)
{
    const QString drawing = Folder().filePath(QStringLiteral("plan.dxf"));
    const QString takeoff = drawing + QStringLiteral(".rbx");
    QFile file(takeoff);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        std::abort();
    file.close();
    QFile::remove(SheetFilePathOf(drawing));
    if (ConvertTakeoffFile(drawing, takeAll)) {
        DwgRebarList read;
        (void)read.ReadQuantityFile(SheetFilePathOf(drawing), false);
    }
    QFile::remove(takeoff);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp(fuzz::Application::WithFonts);
    static fuzz::FuzzSite site;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int reader = data[0] % kReaders;
    if (reader == kTransformFile) {
        const QString path = fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".txt"));
        (void)ExportTablesAsTransformRecords(path, Folder().filePath(QStringLiteral("xform.txt")));
    } else {
        MakeSheetFile(data + 1, size - 1, reader == 1);
    }
    return 0;
}
