#include "platform/workbook/workbook.h"

#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "platform/workbook/stored_sheet.h"
#include "platform/workbook/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <utility>

namespace kestrane {
namespace {

const QString kDefaultExportName = u"Report"_s;

/// By content: workbooks often travel under the wrong extension.
std::unique_ptr<WorkbookReader> OpenWorkbook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return file.read(2) == "PK" ? OpenXlsx(path) : OpenXls(path);
}

ExportFolderSource& InstalledExportFolder()
{
    static ExportFolderSource source;
    return source;
}

/// The front sheet's name as a file name, since that is what the workbook shows first.
QString OfferedFileName(const KtExcelLib2& book)
{
    static const QRegularExpression unfit(uR"([\\/:*?"<>|\x00-\x1f])"_s);
    QString name = book.sheets.empty() ? QString() : book.sheets.back().name.trimmed();
    name.replace(unfit, u"_"_s);
    return (name.isEmpty() ? kDefaultExportName : name) + u".xlsx"_s;
}

std::optional<QString> AskExportPath(const KtExcelLib2& book)
{
    const ExportFolderSource& source = InstalledExportFolder();
    const QString folder = source ? source() : QString();
    const QString name = OfferedFileName(book);
    return CurrentPrompts().ChoosePath({.kind = FilePrompt::Kind::Save,
                                        .defaultExtension = u"xlsx"_s,
                                        .fileName = folder.isEmpty() ? name : QDir(folder).filePath(name),
                                        .filter = u"Excel 통합 문서 (*.xlsx)|*.xlsx||"_s,
                                        .caption = u"통합 문서 저장"_s});
}

void TellExport(const QString& text, MessageIcon icon)
{
    CurrentPrompts().ShowMessage({.text = text, .icon = icon, .caption = u"Excel"_s});
}

bool ReportUnreadable(const QString& path)
{
    ExcelMessage(u"엑셀 파일을 읽을 수 없습니다.\n%1"_s.arg(path));
    return false;
}

} // namespace

ExportFolderSource InstallExportFolder(ExportFolderSource source)
{
    return std::exchange(InstalledExportFolder(), std::move(source));
}

void ExcelMessage(const QString& text)
{
    CurrentPrompts().ShowMessage({.text = text, .icon = MessageIcon::Warning, .caption = u"Excel"_s});
}

bool KtExcelLib2::Save(const QString& path) const
{
    try {
        return WriteXlsx(*this, path);
    } catch (const WorkbookError& error) {
        ExcelMessage(u"엑셀 파일을 저장할 수 없습니다.\n%1\n%2"_s.arg(path, error.reason));
        return false;
    }
}

bool KtExcelLib2::Export(const QString& savePath) const
{
    const std::optional<QString> path = savePath.isEmpty() ? AskExportPath(*this) : std::optional(savePath);
    if (!path) {
        TellExport(u"통합 문서를 저장하지 않았습니다."_s, MessageIcon::Information);
        return false;
    }
    if (!Save(*path))
        return false;
    if (OpenWithShell(*path))
        TellExport(u"통합 문서를 다음 파일로 저장하고 열었습니다.\n%1"_s.arg(*path), MessageIcon::Information);
    else
        TellExport(u"통합 문서를 다음 파일로 저장했지만 여는 프로그램이 없어 열지 "
                   u"못했습니다.\n%1"_s.arg(*path),
                   MessageIcon::Warning);
    return true;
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
