#include "rebar/dwg_rebar_list.h"

#include "base/number_parse.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "rebar/bar_size.h"
#include "rebar/shape_codes.h"
#include "rebar/steel_grade.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <limits>

namespace kestrane {
namespace {

const QString kFileTag = QStringLiteral("#Kestrane");
const QString kSheetTag = QStringLiteral("#Sheet");
constexpr int kHeaderFields = 3;
constexpr int kSheetFields = 4;
/// Eleven values, each ended by ";".
constexpr int kBarLineFields = 12;

// Fields of a bar line, counted from 0.
enum BarField : int {
    Name = 1,
    Grade = 2,
    Size = 3,
    Length = 4,
    Shape = 5,
    Quantity = 6,
    Mark = 8,
    Weight = 9
};

int ParseSizeText(QStringView text)
{
    if (!text.isEmpty() && !text[0].isDigit())
        text = text.sliced(1);
    return ParseInt(text);
}

/// The fields of a line ended by ";", as views of it; none when it has another count than `Count`.
template <std::size_t Count>
std::optional<std::array<QStringView, Count>> SplitFields(QStringView line)
{
    std::array<QStringView, Count> fields;
    std::size_t count = 0;
    for (const QStringView field : line.tokenize(u';')) {
        if (count == Count)
            return std::nullopt;
        fields[count++] = field;
    }
    if (count != Count)
        return std::nullopt;
    return fields;
}

} // namespace

void DwgRebarGroup::CollectSizes(UcBarSizeArray& target) const
{
    for (const DwgRebarRow& row : rows)
        target.Add(row.barSize, row.weight);
}

std::optional<DwgRebarRow> DwgRebarList::ParseBarLine(QStringView line)
{
    const std::optional<std::array<QStringView, kBarLineFields>> split = SplitFields<kBarLineFields>(line);
    if (!split)
        return std::nullopt;
    const std::array<QStringView, kBarLineFields>& fields = *split;
    DwgRebarRow row;
    row.name = fields[Name].toString();
    row.mark = fields[Mark].toString();
    row.shapeCode = ShapeCodeFromText(fields[Shape]);
    row.quantity = ParseInt(fields[Quantity]);
    row.length = ParseInt(fields[Length]);
    row.weight = ParseInt(fields[Weight]);
    if (row.weight < 0)
        return std::nullopt;
    row.barSize = {ParseSteelGrade(fields[Grade].toString()), ParseSizeText(fields[Size])};
    return row;
}

bool DwgRebarList::ReadQuantityFile(const QString& path, bool byStructure)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        return false;
    QString text = FromCp949(*bytes);
    text.remove(u'\r');
    // The lines are read as views of the text: a sheet file has a line for each item of its schedule.
    const QStringView all(text);
    const qsizetype headerEnd = all.indexOf(u'\n');
    const QList<QStringView> header = (headerEnd < 0 ? all : all.first(headerEnd)).split(u';');
    if (header.size() < kHeaderFields || header[0] != kFileTag)
        return false;

    std::vector<DwgRebarGroup> read;
    std::optional<std::size_t> current;
    // The sizes' totals are whole kilograms in an int; a file that would overflow them is damaged.
    std::int64_t kilograms = 0;
    const QStringView body = headerEnd < 0 ? QStringView() : all.sliced(headerEnd + 1);
    for (const QStringView line : body.tokenize(u'\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(kSheetTag)) {
            const QList<QStringView> fields = line.split(u';');
            // A malformed sheet line ends the sheet before it, and its rows are not counted.
            if (fields.size() < kSheetFields) {
                current.reset();
                continue;
            }
            const int code = byStructure ? ParseInt(fields[3]) : 0;
            const auto same = std::ranges::find_if(
                read, [&](const DwgRebarGroup& group) { return code != kOwnGroup && group.code == code; });
            current = static_cast<std::size_t>(same - read.begin());
            if (same == read.end())
                read.push_back({fields[2].toString(), code, {}});
            continue;
        }
        if (std::optional<DwgRebarRow> row = ParseBarLine(line); row && current) {
            // A size that no bar has would be counted, sent to the server and ordered as it reads.
            if (!IsBarSizeInRange(row->barSize))
                return false;
            kilograms += row->weight;
            if (kilograms > std::numeric_limits<int>::max())
                return false;
            read[*current].rows.push_back(std::move(*row));
        }
    }
    groups = std::move(read);
    return true;
}

void DwgRebarList::CollectSizes()
{
    sizeTotals.Clear();
    for (const DwgRebarGroup& group : groups)
        group.CollectSizes(sizeTotals);
}

void DwgRebarList::MergeSizesInto(UcBarSizeArray& target) const
{
    // Each size has a column of its own: a size without a grade is no part of another grade's column.
    for (const UcBarSize& size : sizeTotals)
        target.Add(size, size.spare);
}

} // namespace kestrane
