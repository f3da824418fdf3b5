/// The customer companies of the user's company as a workbook: one row each, NAME in the first column and
/// RESERVE in the second, from the first row on without a heading, in the sheet "COMPANY".
#pragma once

#include "server/site_server_data.h"

namespace kestrane {

inline constexpr QStringView kCustomerSheetName = u"COMPANY";
inline constexpr QStringView kCustomerWorkbookName = u"company.xlsx";

bool ExportCustomerCompanies(const CustomerCompanyList& list, const QString& path);

/// Inserts each row of the workbook up to the first without a name as a customer company of the user's
/// company, on the server first, and appends those it took at the end of the list; the list's new count,
/// or nothing when the file is no workbook.
std::optional<int> ImportCustomerCompanies(SiteServerData& data, const QString& path);

} // namespace kestrane
