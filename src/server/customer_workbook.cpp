/*
 * Writes the customer companies to one sheet of a workbook and reads such a sheet back with the
 * same two columns, so that an exported file can be imported again. On import the server takes
 * each company first and gives it the ID with which it joins the list.
 */
#include "server/customer_workbook.h"

#include "platform/workbook/workbook.h"
#include "server/table_record.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kNameColumn = 1;
constexpr int kReserveColumn = 2;

} // namespace

bool ExportCustomerCompanies(const CustomerCompanyList& list, const QString& path)
{
    KtExcelLib2 book;
    KtXlsSheet& sheet = book.sheets.emplace_back(kCustomerSheetName.toString());
    int row = 1;
    for (const CustomerCompanyRow& company : list) {
        sheet.GetCell(kNameColumn, row).SetText(company.name, {}, XlsAlignment::Left);
        sheet.GetCell(kReserveColumn, row).SetText(company.reserve, {}, XlsAlignment::Left);
        ++row;
    }
    return book.Save(path);
}

std::optional<int> ImportCustomerCompanies(SiteServerData& data, const QString& path)
{
    KtExcelLib2 book;
    if (!book.Import(path) || book.sheets.empty())
        return std::nullopt;
    // The first sheet is read whatever its name is.
    const KtXlsSheet& sheet = book.sheets.front();
    const TeamTable table(data.Agent());
    for (int row = 1;; ++row) {
        // The name is trimmed before the test, so a cell of spaces ends the import like an empty
        // one, and rows below a gap are not read.
        const QString name = sheet.GetText(kNameColumn, row).trimmed();
        if (name.isEmpty())
            break;
        CustomerCompanyRow company{.id = 0,
                                   .companyId = data.user.companyId,
                                   .name = name,
                                   .reserve = sheet.GetText(kReserveColumn, row).trimmed()};
        // A row the server refuses stays out of the list.
        const std::optional<qint64> id = table.Insert(WriteCustomerCompanyRow(company, false));
        if (!id || *id <= 0)
            continue;
        company.id = static_cast<int>(*id);
        data.customerCompanies.Insert(company, false);
    }
    return static_cast<int>(data.customerCompanies.size());
}

} // namespace kestrane
