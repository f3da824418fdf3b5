#include "platform/workbook/stored_sheet.h"

#include <QFile>

#include <freexl.h>

namespace kestrane {
namespace {

QString TextOf(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return CellNumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(cell.value.text_value);
    default:
        return {};
    }
}

class XlsReader final : public WorkbookReader {
public:
    XlsReader() = default;
    XlsReader(const XlsReader&) = delete;
    XlsReader& operator=(const XlsReader&) = delete;
    ~XlsReader() override
    {
        if (handle_)
            freexl_close(handle_);
    }

    bool Open(const QString& path)
    {
        unsigned protection = 0;
        unsigned count = 0;
        if (freexl_open(QFile::encodeName(path).constData(), &handle_) != FREEXL_OK ||
            freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &protection) != FREEXL_OK ||
            protection == FREEXL_BIFF_OBFUSCATED ||
            freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            return false;
        for (unsigned index = 0; index < count; ++index) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(handle_, index, &name) != FREEXL_OK)
                return false;
            names_.append(QString::fromUtf8(name));
        }
        return count > 0;
    }

    QStringList SheetNames() const override { return names_; }

    std::optional<StoredSheet> ReadSheet(int index) override
    {
        unsigned rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(handle_, index) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle_, &rows, &columns) != FREEXL_OK)
            return std::nullopt;
        StoredSheet sheet;
        for (int row = 1; row <= static_cast<int>(rows); ++row) {
            for (int column = 1; column <= columns; ++column) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle_, row - 1, column - 1, &cell) != FREEXL_OK)
                    return std::nullopt;
                if (cell.type == FREEXL_CELL_NULL)
                    continue;
                sheet.Use(column, row);
                sheet.values[{row, column}] = TextOf(cell);
            }
        }
        return sheet;
    }

private:
    const void* handle_ = nullptr;
    QStringList names_;
};

} // namespace

std::unique_ptr<WorkbookReader> OpenXls(const QString& path)
{
    auto reader = std::make_unique<XlsReader>();
    return reader->Open(path) ? std::move(reader) : nullptr;
}

} // namespace kestrane
