/// The cell formats of one .xlsx file, each made once.
#pragma once

#include "platform/workbook/flat_sheet.h"

struct lxw_format;
struct lxw_workbook;

namespace kestrane {

class XlsxFormats {
public:
    explicit XlsxFormats(lxw_workbook* book) : book_(book) {}

    /// Owned by the workbook.
    lxw_format* For(const CellLooks& looks);

private:
    lxw_workbook* book_;
    std::map<CellLooks, lxw_format*> formats_;
};

} // namespace kestrane
