/*
 * Writes a workbook to a scratch file through libxlsxwriter and copies it to its destination once
 * it is complete. WriteXlsx sets up the scratch folder, the number locale and the library's
 * workbook, then gives each sheet, last one first, to a SheetWriter of its own. That one gathers
 * the cells into a FlatSheet before it writes sizes and cells, then pictures and page setup. The
 * sheets share one XlsxFormats. A progress callback that answers false ends the work; errors of
 * the library are thrown through Check.
 */
#include "platform/workbook/xlsx_writer.h"

#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xlsx_formats.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <clocale>
#include <locale.h>

namespace kestrane {
namespace {

constexpr double kCentimetresPerInch = 2.54;
constexpr double kPixelsPerPoint = 4.0 / 3;
// 96 dots to the inch: 96 / 0.0254 is about 3780, which agrees with the 4 / 3 pixels of a 1/72
// inch point.
constexpr double kScreenDotsPerMetre = 3780;
/// Beside one step for each range: start, cells, pictures, page setup.
constexpr int kFixedSteps = 4;

/// While it lives, this thread's C library writes numbers with a decimal point. The library writes a
/// workbook's numbers through it, and the program runs in the user's locale, whose decimal comma no
/// reader of workbooks takes: "57,12" in a numeric cell makes the whole workbook unreadable.
class PointNumbers {
public:
    PointNumbers()
    {
        if (const locale_t users = duplocale(LC_GLOBAL_LOCALE)) {
            // On success newlocale takes over the copy, so it is freed here only after a failure.
            // Categories other than numbers stay the user's.
            points_ = newlocale(LC_NUMERIC_MASK, "C", users);
            if (points_ == locale_t{})
                freelocale(users);
        }
        // If no locale could be made, the thread keeps its own and the destructor has nothing to
        // undo.
        if (points_ != locale_t{})
            before_ = uselocale(points_);
    }
    ~PointNumbers()
    {
        if (points_ == locale_t{})
            return;
        // A locale must not be freed while the thread still uses it.
        uselocale(before_);
        freelocale(points_);
    }
    PointNumbers(const PointNumbers&) = delete;
    PointNumbers& operator=(const PointNumbers&) = delete;

private:
    locale_t points_{};
    locale_t before_{};
};

void Check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw WorkbookError{QString::fromUtf8(lxw_strerror(error))};
}

/// A number as a cell holds it, and the format that shows it as the text did.
struct CellNumber {
    double value = 0;
    QString format; ///< Empty for the sheet's own.
};

/// "1,729" and "-12,345.60" as the screen shows them: the format keeps the separators and the decimals.
QString GroupedFormat(QStringView decimals)
{
    // The decimals come with their point: ".60" has three characters and gives "#,##0.00".
    return decimals.isEmpty() ? u"#,##0"_s : u"#,##0."_s + QString(decimals.size() - 1, u'0');
}

/// Not "007", "1,23" or "1E3", nor more digits than a number keeps: those are names.
std::optional<CellNumber> ReadCellNumber(const QString& text)
{
    // A double keeps 15 significant decimal digits; zeros at either end count here as well.
    constexpr int kMostDigits = 15;
    static const QRegularExpression kPlain(uR"(\A-?(0|[1-9][0-9]*)(\.[0-9]+)?\z)"_s);
    static const QRegularExpression kGrouped(uR"(\A-?[1-9][0-9]{0,2}(,[0-9]{3})+(\.[0-9]+)?\z)"_s);
    if (std::ranges::count_if(text, [](QChar c) { return c.isDigit(); }) > kMostDigits)
        return std::nullopt;
    if (kPlain.match(text).hasMatch())
        return CellNumber{text.toDouble(), {}};
    // For "-12,345.60" the second group is ".60", so the result is -12345.6 with "#,##0.00".
    // Without decimals that group is empty.
    const QRegularExpressionMatch grouped = kGrouped.match(text);
    if (!grouped.hasMatch())
        return std::nullopt;
    return CellNumber{QString(text).remove(u',').toDouble(), GroupedFormat(grouped.capturedView(2))};
}

QByteArray ToPng(QImage picture)
{
    // A bitmap 200 pixels wide at ratio 2 is marked with 7560 dots per metre, which makes it 100
    // screen pixels wide. The argument is a copy, so the caller's picture keeps its density.
    picture.setDotsPerMeterX(qRound(kScreenDotsPerMetre * picture.devicePixelRatio()));
    picture.setDotsPerMeterY(picture.dotsPerMeterX());
    QBuffer buffer;
    picture.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray HeaderText(const QString& left, const QString& centre, const QString& right)
{
    // An empty text drops its code too, so a header without texts stays an empty string.
    const auto section = [](const QString& code, const QString& text) {
        return text.isEmpty() ? text : code + text;
    };
    return QString(section(u"&L"_s, left) + section(u"&C"_s, centre) + section(u"&R"_s, right)).toUtf8();
}

class SheetWriter {
public:
    SheetWriter(const KtXlsSheet& sheet, lxw_workbook* book, XlsxFormats& formats)
        : sheet_(sheet), flat_(sheet), formats_(formats)
    {
        // Checked beforehand for the exact reason, since adding a sheet answers just null on
        // failure.
        Check(workbook_validate_sheet_name(book, qUtf8Printable(sheet.name)));
        out_ = workbook_add_worksheet(book, qUtf8Printable(sheet.name));
        if (!out_)
            Check(LXW_ERROR_MEMORY_MALLOC_FAILED);
    }

    /// False as soon as `step` is.
    bool Write(const std::function<bool()>& step)
    {
        if (!step())
            return false;
        for (const KtXlsCell& cell : sheet_.Cells()) {
            flat_.Add(cell);
            if (!step())
                return false;
        }
        // The flat sheet must be complete here: sizes, merges and, later, the places of pictures
        // are read from it.
        WriteSizes();
        WriteCells();
        if (!step())
            return false;
        for (const KtXlsCell& cell : sheet_.Cells()) {
            if (cell.content && !cell.content->picture.bitmap.isNull())
                WritePicture(cell.content->picture, cell.range);
        }
        if (!step())
            return false;
        WritePageBreaks();
        if (sheet_.pageSetup)
            WritePageSetup(*sheet_.pageSetup);
        return step();
    }

private:
    void WriteSizes()
    {
        lxw_format* format = formats_.For(flat_.sheetLooks);
        // The first zero-based column not yet set. With widths for columns 2 and 5, the calls
        // cover 0, 1, 2 to 3, 4 and then the rest, so the gaps get the sheet's format too. This
        // needs the widths in ascending order.
        int next = 0;
        for (const auto& [column, width] : flat_.columnWidths) {
            if (next < column - 1)
                Check(worksheet_set_column(out_, next, column - 2, LXW_DEF_COL_WIDTH, format));
            Check(worksheet_set_column(out_, column - 1, column - 1, width, format));
            next = column;
        }
        if (next < kXlsMaxColumns)
            Check(worksheet_set_column(out_, next, kXlsMaxColumns - 1, LXW_DEF_COL_WIDTH, format));
        for (const auto& [row, height] : flat_.rowHeights)
            Check(worksheet_set_row(out_, row - 1, height, nullptr));
    }

    void WriteCells()
    {
        // Merges come first, as merging fills the whole range with blank cells; the texts written
        // afterwards replace them.
        for (const auto& [left, top, right, bottom] : flat_.merges)
            Check(worksheet_merge_range(out_, top - 1, left - 1, bottom - 1, right - 1, "", nullptr));
        for (const auto& [at, cell] : flat_.cells) {
            const auto [row, column] = at;
            // Under the text format "@" even "12" is written as a string.
            const auto number = cell.looks.numberFormat == u"@" ? std::nullopt : ReadCellNumber(cell.text);
            if (!number) {
                Check(worksheet_write_string(out_, row - 1, column - 1, qUtf8Printable(cell.text),
                                             formats_.For(cell.looks)));
                continue;
            }
            CellLooks looks = cell.looks;
            // A number format of the cell's own wins over the one read from its text.
            if (looks.numberFormat.isEmpty())
                looks.numberFormat = number->format;
            Check(worksheet_write_number(out_, row - 1, column - 1, number->value, formats_.For(looks)));
        }
    }

    QSizeF PixelSize(const XlsRange& range) const
    {
        constexpr double kDigitPixels = 7;
        constexpr double kPaddingPixels = 5;
        QSizeF size(0, 0);
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            const double width =
                flat_.columnWidths.contains(column) ? flat_.columnWidths.at(column) : LXW_DEF_COL_WIDTH;
            // A width of 10 takes 75 pixels. Below 1 the padding shrinks too: 0.5 takes 3.5 + 2.5
            // = 6, and 0 takes none.
            size.rwidth() += width * kDigitPixels + std::min(width, 1.0) * kPaddingPixels;
        }
        for (int row = range.firstRow; row <= range.lastRow; ++row)
            size.rheight() += kPixelsPerPoint * (flat_.rowHeights.contains(row) ? flat_.rowHeights.at(row)
                                                                                : LXW_DEF_ROW_HEIGHT);
        return size;
    }

    void WritePicture(const KtXlsPicture& picture, const XlsRange& range)
    {
        // Cells that show the same bitmap share one encoding, as copies of an image have the same
        // cache key.
        QByteArray& png = pngOfPicture_[picture.bitmap.cacheKey()];
        if (png.isEmpty())
            png = ToPng(picture.bitmap);
        const QSizeF spare = PixelSize(range) - picture.bitmap.deviceIndependentSize();
        const QPointF offset = picture.offset * kPixelsPerPoint;
        lxw_image_options options{};
        // With half of 40 spare pixels and an offset of 3 points, the picture starts 20 + 4 = 24
        // pixels in.
        options.x_offset = qRound(spare.width() * ShareFromLeft(picture.alignment) + offset.x());
        options.y_offset = qRound(spare.height() * (1 - ShareFromBottom(picture.alignment)) + offset.y());
        Check(worksheet_insert_image_buffer_opt(out_, range.firstRow - 1, range.firstColumn - 1,
                                                reinterpret_cast<const unsigned char*>(png.constData()),
                                                png.size(), &options));
    }

    void WritePageBreaks()
    {
        std::vector<lxw_row_t> breaks;
        for (const int row : sheet_.pageBreakRows) {
            // A page that starts at row 21 has its break after 20 rows. Row 1 would give 0, which
            // would end the list early.
            if (row > 1)
                breaks.push_back(row - 1);
        }
        if (breaks.empty())
            return;
        breaks.push_back(0); // Ends the list.
        Check(worksheet_set_h_pagebreaks(out_, breaks.data()));
    }

    void WritePageSetup(const KtXlsPageSetup& setup)
    {
        (setup.landscape ? worksheet_set_landscape : worksheet_set_portrait)(out_);
        worksheet_set_paper(out_, setup.paperSize);
        worksheet_set_margins(out_, setup.leftMargin / kCentimetresPerInch,
                              setup.rightMargin / kCentimetresPerInch, setup.topMargin / kCentimetresPerInch,
                              setup.bottomMargin / kCentimetresPerInch);
        lxw_header_footer_options options{};
        options.margin = setup.headerMargin / kCentimetresPerInch;
        // The temporary bytes live until the end of this statement, so their pointer must not be
        // kept.
        Check(worksheet_set_header_opt(
            out_, HeaderText(setup.leftHeader, setup.centreHeader, setup.rightHeader).constData(), &options));
        options.margin = setup.footerMargin / kCentimetresPerInch;
        Check(worksheet_set_footer_opt(
            out_, HeaderText(setup.leftFooter, setup.centreFooter, setup.rightFooter).constData(), &options));
        if (!setup.titleRows.isEmpty()) {
            // "$1:$3" becomes rows 0 to 2; a lone "$2" is both first and last.
            const QStringList rows = QString(setup.titleRows).remove(u'$').split(u':');
            Check(worksheet_repeat_rows(out_, rows.first().toInt() - 1, rows.last().toInt() - 1));
        }
    }

    const KtXlsSheet& sheet_;
    FlatSheet flat_;
    XlsxFormats& formats_;
    lxw_worksheet* out_ = nullptr;
    QHash<qint64, QByteArray> pngOfPicture_;
};

} // namespace

bool WriteXlsx(const KtExcelLib2& book, const QString& path)
{
    // Declared first so that it is removed last, after the workbook in it has been closed.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw WorkbookError{folder.errorString()};
    const QString scratch = folder.filePath(u"workbook.xlsx"_s);
    // Must outlive `out`: closing is what writes the numbers to the file, and an early return
    // closes too.
    const PointNumbers points;
    // Closing is the one way to have the library remove its own temporary files.
    std::unique_ptr<lxw_workbook, decltype(&workbook_close)> out(
        workbook_new(QFile::encodeName(scratch).constData()), workbook_close);
    if (!out)
        Check(LXW_ERROR_MEMORY_MALLOC_FAILED);

    const auto report = [&book](int total, int step) { return !book.progress || book.progress(total, step); };
    XlsxFormats formats(out.get());
    for (auto sheet = book.sheets.rbegin(); sheet != book.sheets.rend(); ++sheet) {
        // Must match the step() calls in SheetWriter::Write: 10 ranges give 14.
        const int steps = static_cast<int>(sheet->Cells().size()) + kFixedSteps;
        if (!report(steps, -steps) ||
            !SheetWriter(*sheet, out.get(), formats).Write([&] { return report(0, 1); }))
            return false;
    }
    // Released first, because workbook_close frees the workbook even when it fails, and the
    // pointer would close it again.
    Check(workbook_close(out.release()));
    if (!CopyFileSafely(scratch, path))
        throw WorkbookError{u"파일이 사용 중이거나 폴더에 쓸 수 없습니다."_s};
    return true;
}

} // namespace kestrane
