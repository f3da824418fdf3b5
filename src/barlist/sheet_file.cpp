/*
 * Writes bar lists as semicolon-separated text, either as full rows under one line per sheet or as
 * a shorter table with a column header. Both writers get their rows from FormatBarRow through
 * WriteRows, which cuts them to the number of fields asked for. After a failed write, ok holds
 * back the later ones, but the file is still closed.
 */
#include "barlist/sheet_file.h"

#include "base/number_format.h"
#include "base/text_file.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"

namespace kestrane {
namespace {

const QString kFileHeader = QStringLiteral("#Kestrane;%1;%2\n");
const QString kSheetLine = QStringLiteral("#Sheet;%1;%2;%3\n");
const QString kNestingHeader = QStringLiteral("Sheet;Mark;Grade;Size;Length;Code;Quantity;Dim Data\n");

QString FormatFileHeader(std::size_t sheets)
{
    // The standard comes from the current BarContext and not from the lists, so that context has
    // to be set before writing.
    return kFileHeader.arg(sheets).arg(static_cast<int>(BarContext::Current().GetStandard()));
}

// An unknown shape gives an empty field, so the row keeps its field count. Labels A and B with 500
// and 120 give A:500,B:120.
QString FormatDimensions(const UcRebar& item)
{
    const XShapeCode* shape = GetShapeCatalogue().FindByCode(item.shapeCode);
    if (!shape)
        return {};
    const auto [names, values] = shape->GetLabelLists(item, DerivedLabels::Listed, AngleSign::None);
    QStringList pairs;
    for (qsizetype i = 0; i < names.size(); ++i)
        pairs << CleanFieldText(names[i]) + u':' + CleanFieldText(values[i]);
    return pairs.join(u',');
}

QString FormatShapeCode(int code)
{
    const QString text = ShapeCodeToText(code);
    return text.isEmpty() ? QString::number(code) : text;
}

bool WriteRows(UcTextFile& file, const UcBarList& list, int prefix, int fields)
{
    bool ok = true;
    for (const UcRebar* item : list.GetItems()) {
        // Cutting from the front makes the field order part of both formats: 8 fields end with the
        // second length, 11 are the whole row.
        const QStringList row = FormatBarRow(list, *item, list.settings.setCount, prefix).mid(0, fields);
        ok = ok && file.WriteString(row.join(u';') + u";\n"_s);
    }
    return ok;
}

} // namespace

QString CleanFieldText(QString text)
{
    text.remove(u';');
    // Replaced before the single characters, so that a CR LF pair becomes one space and not two.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

QStringList FormatBarRow(const UcBarList& list, const UcRebar& item, int setCount, int sheetPrefix)
{
    const QString mark = CleanFieldText(item.mark);
    const int quantity = item.GetTotalCount() * setCount;
    const QString length = QString::number(item.GetLength());
    return {u"1"_s,
            sheetPrefix != 0 ? QStringLiteral("%1_%2").arg(sheetPrefix).arg(mark) : mark,
            CleanFieldText(item.barSize.GetGradeText()),
            u'D' + QString::number(item.barSize.diameter),
            length,
            FormatShapeCode(item.shapeCode),
            QString::number(quantity),
            length,
            CleanFieldText(item.memberName),
            FormatDouble(list.GetItemWeight(item, setCount)),
            FormatDimensions(item)};
}

bool WriteSheetFile(std::span<const UcBarList* const> lists, const QString& path)
{
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    bool ok = file.WriteString(FormatFileHeader(lists.size()));
    for (std::size_t sheet = 0; sheet < lists.size(); ++sheet) {
        const UcBarList& list = *lists[sheet];
        ok = ok &&
             file.WriteString(
                 kSheetLine.arg(sheet).arg(CleanFieldText(list.title)).arg(list.settings.colorMemberKind));
        // The prefix is the sheet number from 0: marks on the first sheet stay bare, and B1 on the
        // second becomes 1_B1.
        ok = ok && WriteRows(file, list, static_cast<int>(sheet), kBarRowFields);
    }
    return file.Close() && ok;
}

bool WriteNestingFile(std::span<const UcBarList* const> lists, const QString& path)
{
    UcTextFile file;
    if (!file.OpenWrite(path))
        return false;
    bool ok = file.WriteString(FormatFileHeader(lists.size()));
    ok = ok && file.WriteString(kNestingHeader);
    for (std::size_t sheet = 0; sheet < lists.size(); ++sheet) {
        // A single list needs no prefix; with several, B1 on the first sheet becomes 1_B1.
        const int prefix = lists.size() == 1 ? 0 : static_cast<int>(sheet) + 1;
        ok = ok && WriteRows(file, *lists[sheet], prefix, kNestingRowFields);
    }
    // Close stands first so that it runs even after a failed write.
    return file.Close() && ok;
}

QString SheetFilePathOf(const QString& drawingPath)
{
    return drawingPath + kSheetFileExtension;
}

} // namespace kestrane
