/*
 * Reads the files the user picks, has their columns settled in a dialog and adds them to the
 * project as sheets. A file that cannot be used is left out, and the others go on. AddSheets has
 * to wait for the accepted dialog, which parses the rows.
 */
#include "nesting/ui/file_import.h"

#include "nesting/language.h"
#include "nesting/ui/app_data.h"
#include "nesting/ui/import_dialog.h"
#include "nesting/workbook_import.h"
#include "widgets/report/sheet_chooser.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {
namespace {

const QString kFilter = u"Excel Files(*.xls;*.xlsx)|*.xls;*.xlsx|Ascii Files(*.asc)|*.asc||"_s;

// Gives a source only when its column map is complete; a file that was read but lacks a column
// counts as a failure too.
std::optional<WovImportSource> ReadFile(const QString& path, QWidget* owner)
{
    const bool isWorkbook = IsWorkbookPath(path);
    std::optional<WovImportSource> source =
        isWorkbook ? ReadExcel(path, ChooseExcelSheets(SheetChoice::Single, owner)) : ReadBarList(path);
    if (source && source->map.IsMapComplete())
        return source;
    // The workbook reader has told of its own failure; a sheet without the headings is told what it lacks.
    if (source || !isWorkbook) {
        QString told =
            Say(u"철근 목록으로 읽을 수 없습니다.\n- %1", u"The file holds no bar list.\n- %1").arg(path);
        if (source && isWorkbook)
            told += u"\n\n"_s + DescribeMissingHeadings(source->map);
        ShowWarning(owner, {}, told);
    }
    return std::nullopt;
}

} // namespace

bool ImportFiles(WovAppData& data, QWidget* owner)
{
    std::vector<WovImportSource> sources;
    for (const QString& path :
         CurrentPrompts().ChooseFiles({.fileName = data.GetWorkPath(), .filter = kFilter, .owner = owner})) {
        if (std::optional<WovImportSource> source = ReadFile(path, owner))
            sources.push_back(std::move(*source));
    }
    // The check for no sources has to come first, as the dialog's constructor takes the first one.
    if (sources.empty() || CImportDlg(data.project, sources, owner).exec() != QDialog::Accepted)
        return false;
    AddSheets(data.project, sources);
    return true;
}

} // namespace kestrane
