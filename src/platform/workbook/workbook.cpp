#include "platform/workbook/workbook.h"

#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kestrane {
namespace {

/// By content: workbooks often travel under the wrong extension.
std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return file.read(2) == "PK" ? OpenXlsx(path) : OpenXls(path);
}

bool ReportUnreadable(const QString& path)
{
    ExcelMessage(u"The workbook cannot be read.\n%1"_s.arg(path));
    return false;
}

} // namespace

void ExcelMessage(const QString& text)
{
    CurrentPrompts().ShowMessage({.text = text, .icon = MessageIcon::Warning, .caption = u"Excel"_s});
}

bool KtExcelLib2::Save(const QString& path) const
{
    try {
        return WriteXlsx(*this, path);
    } catch (const WorkbookError& error) {
        ExcelMessage(u"The workbook cannot be written.\n%1\n%2"_s.arg(path, error.reason));
        return false;
    }
}

bool KtExcelLib2::Export(const QString& savePath) const
{
    // A folder for each export, since the last one's file may still be open.
    std::optional<QTemporaryDir> folder;
    if (savePath.isEmpty())
        folder.emplace(QDir(GetPrivateFolder()).filePath(u"export-XXXXXX"_s));
    const QString path = folder ? folder->filePath(u"Report.xlsx"_s) : savePath;
    if (!Save(path))
        return false;
    if (folder)
        folder->setAutoRemove(false);
    if (OpenWithShell(path))
        return true;
    ExcelMessage(u"Excel is not installed.\n통합 문서를 여는 프로그램이 없어 다음 파일로 저장했습니다.\n%1"_s.arg(path));
    return !folder;
}

bool KtExcelLib2::Import(const QString& path, const QString& sheetName, const SheetSelector& selector)
{
    const std::unique_ptr<WorkbookReader> reader = OpenWorkbook(path);
    if (!reader)
        return ReportUnreadable(path);
    const QStringList names = reader->SheetNames();
    const std::vector<int> picked = selector ? selector(names) : std::vector<int>();

    std::vector<KtXlsSheet> read;
    for (int index = 0; index < names.size(); ++index) {
        const bool wanted = selector ? std::ranges::count(picked, index) > 0
                                     : sheetName.isEmpty() || names[index] == sheetName;
        if (!wanted)
            continue;
        const std::optional<StoredSheet> stored = reader->ReadSheet(index);
        if (!stored)
            return ReportUnreadable(path);
        read.push_back(stored->ToSheet(names[index]));
    }
    std::ranges::move(read, std::back_inserter(sheets));
    return !sheets.empty();
}

} // namespace kestrane
