/*
 * Turns the lines of bar lists and worksheets into sheets of a project. A source holds split
 * lines, a column map picks a bar's fields out of them, and the parsed rows are then added to a
 * sheet. ReadExchange returns parsed sources, but a source from ReadBarList needs ParseRows before
 * AddSheets, or its sheet gets no bars.
 */
#include "nesting/import_source.h"

#include "base/number_parse.h"
#include "base/text.h"
#include "base/text_file.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr QStringView kBarListTag = u"#Kestrane";
constexpr int kHeaderFields = 3;
constexpr int kBarLineFields = 8;
// In the order of WovField, so the cut length sits at 7, which is why a full line needs eight
// fields. Field 0 holds the sheet and running number.
constexpr WovColumnMap kBarListColumns{{1, 2, 3, 4, 6, 7}};

struct HeadingWords {
    WovField field;
    QStringView korean;
    QStringView english;
};
constexpr HeadingWords kHeadingWords[] = {
    {WovField::Mark, u"부호", u"Mark"},
    {WovField::Grade, u"강종", u"Grade"},
    {WovField::Size, u"규격", u"Size"},
    {WovField::Quantity, u"수량", u"Quantity"},
    // The main program's bending schedules count the bars of a row.
    {WovField::Quantity, u"개수", u"Count"},
};
/// How a length's heading begins: a bar list's, and the design length of this program's own result grid,
/// whose workbooks come back as bar lists.
constexpr QStringView kLengthHeadings[] = {u"길이", u"설계길이", u"Length"};

// The words match anywhere in the text but in exact case, so "Bar Mark" is a mark. The first match
// in the table wins.
std::optional<WovField> FieldOfHeading(const QString& text)
{
    for (const auto& [field, korean, english] : kHeadingWords) {
        if (text.contains(korean) || text.contains(english))
            return field;
    }
    if (text == u"가공총길이" || text == u"Machining Total")
        return WovField::CutLength;
    const auto beginsLength = [&](QStringView heading) { return text.startsWith(heading); };
    // This one heading begins like a length and must not take the length's column.
    if (text != u"길이정보" && std::ranges::any_of(kLengthHeadings, beginsLength))
        return WovField::Length;
    return std::nullopt;
}

/// The number after whatever letters lead it: "L=5400", "HD13".
int NumberIn(QStringView text)
{
    // A sign is skipped like a letter, so "-5" gives 5.
    const auto first = std::ranges::find_if(text, [](QChar c) { return c.isDigit() || c == u'.'; });
    return ParseInt(text.sliced(first - text.begin()));
}

constexpr QChar kBarListSeparator = u';';

QStringList SplitFields(QStringView line, QChar separator = kBarListSeparator)
{
    const auto fields = SplitString(line, separator, true);
    return {fields.begin(), fields.end()};
}

} // namespace

bool WovColumnMap::IsMapComplete() const
{
    // The cut length is the last field, so stopping one short leaves it out of the check.
    return std::ranges::count(std::span(columns).first(kFieldCount - 1), kNoColumn) == 0;
}

int WovColumnMap::CountNamed() const
{
    return static_cast<int>(std::ranges::count_if(columns, [](int column) { return column != kNoColumn; }));
}

void WovColumnMap::RecognizeHeader(int column, const QString& text)
{
    // A later heading for the same field replaces the earlier column; an unknown one changes
    // nothing.
    if (const std::optional<WovField> field = FieldOfHeading(text))
        (*this)[*field] = column;
}

std::optional<WovImportRow> WovColumnMap::ParseRow(const QStringList& fields) const
{
    // A field without a column has index -1, for which QStringList::value gives an empty text, as
    // it does past the end of a short line.
    const auto text = [&](WovField field) { return fields.value((*this)[field]); };
    if (text(WovField::Mark).isEmpty() || text(WovField::Grade).isEmpty() || text(WovField::Size).isEmpty())
        return std::nullopt;

    const WovImportRow row{
        .mark = text(WovField::Mark),
        .key = {ParseGrade(text(WovField::Grade)), static_cast<std::int16_t>(NumberIn(text(WovField::Size)))},
        .length = std::min(NumberIn(text(WovField::Length)), WovDbBar::kLongestLength),
        .machiningLength = ParseInt(text(WovField::CutLength)),
        .quantity = NumberIn(text(WovField::Quantity))};
    return row.length != 0 && row.quantity != 0 ? std::optional(row) : std::nullopt;
}

void WovImportSource::ParseRows(const WovColumnMap& columnMap)
{
    rows.clear();
    for (const QStringList& fields : lines) {
        if (std::optional<WovImportRow> row = columnMap.ParseRow(fields))
            rows.push_back(std::move(*row));
    }
}

void WovImportSource::AddRowsTo(WovDB& sheet) const
{
    // A row of length 5400 without a machining length is added with 5400 for both.
    for (const WovImportRow& row : rows)
        sheet.AddBar(row.mark, row.key, row.length,
                     row.machiningLength != 0 ? row.machiningLength : row.length, row.quantity);
}

std::optional<WovImportSource> ReadBarList(const QString& path)
{
    WovImportSource source{.path = path, .map = kBarListColumns, .separator = kBarListSeparator};
    const QString text = ReadTextFile(path).value_or(QString());
    for (QStringView line : text.tokenize(u'\n', Qt::SkipEmptyParts))
        source.lines.push_back(SplitFields(line));
    if (source.lines.size() < 2)
        return std::nullopt;
    // The header stays in the lines. With three fields it has no size at column 3, so ParseRow
    // passes over it.
    const QStringList& header = source.lines.front();
    if (header.size() != kHeaderFields || header.front() != kBarListTag)
        return std::nullopt;
    source.standard = WovStandard{ParseInt(header.back())};
    return source;
}

void WovImportSource::SplitLinesAt(QChar newSeparator)
{
    if (separator.isNull() || newSeparator.isNull() || newSeparator == separator)
        return;
    // The old separator is needed until the loop ends, to join the fields again: "a;b,c" split
    // anew at a comma gives "a;b" and "c".
    for (QStringList& fields : lines)
        fields = SplitFields(fields.join(separator), newSeparator);
    separator = newSeparator;
}

std::vector<WovImportSource> ReadExchange(const QString& path)
{
    const std::optional<WovImportSource> whole = ReadBarList(path);
    if (!whole)
        return {};
    std::vector<WovImportSource> sheets;
    // A source starts when the number differs from the line before: 1_1, 1_2, 2_1 give two, and a
    // number that returns later starts another. Leading lines of sheet 0 have no source and are
    // dropped.
    int sheetNo = 0;
    for (const QStringList& fields : whole->lines) {
        if (fields.size() < kBarLineFields)
            continue;
        // A line begins with its sheet and its running number: "2_17".
        if (const int lineSheet = ParseInt(fields.front()); std::exchange(sheetNo, lineSheet) != lineSheet)
            sheets.push_back({.path = path, .standard = whole->standard, .map = whole->map});
        if (!sheets.empty())
            sheets.back().lines.push_back(fields);
    }
    for (WovImportSource& sheet : sheets)
        sheet.ParseRows(sheet.map);
    return sheets;
}

bool HaveProjectStandard(const WovProjectData& project, std::span<const WovImportSource> sources)
{
    // What counts is KS against the rest: BS and JIS go together, KS and JIS do not. Without
    // sources the result is true and `front` is never reached.
    return std::ranges::all_of(sources, [&](const WovImportSource& source) {
        const WovStandard wanted =
            project.combined.IsEmpty() ? sources.front().standard : project.settings.standard;
        return (source.standard == WovStandard::KS) == (wanted == WovStandard::KS);
    });
}

void AddSheets(WovProjectData& project, std::span<const WovImportSource> sources)
{
    if (!sources.empty() && project.combined.IsEmpty())
        project.settings.standard =
            sources.front().standard == WovStandard::JIS ? WovStandard::JIS : WovStandard::KS;
    for (const WovImportSource& source : sources)
        source.AddRowsTo(project.AddSheet());
    project.Rebuild();
}

} // namespace kestrane
