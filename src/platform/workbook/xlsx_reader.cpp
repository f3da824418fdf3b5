/*
 * Streams the XML parts of an .xlsx archive into StoredSheet values. Open walks the relations,
 * which load the shared strings and date styles and map relation ids to sheet entries, and then
 * the workbook part, which gives the sheet names. ReadSheet sends the elements of one sheet to
 * small handlers that share a running cell position. The tables filled by Open do not change
 * afterwards, so it has to succeed before a sheet is read. A handler reports bad data by raising
 * an error on the XML stream, which ends the walk.
 */
#include "platform/archive/zip_archive.h"
#include "platform/strings.h"
#include "platform/workbook/stored_sheet.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace kestrane {
namespace {

/// By its local name, whatever its namespace.
QString Attribute(const QXmlStreamReader& xml, QStringView name)
{
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        // The prefix does not count: "r:id" is found as "id".
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return {};
}

bool IsHidden(const QXmlStreamReader& xml)
{
    const QString hidden = Attribute(xml, u"hidden");
    return hidden == u"1" || hidden == u"true";
}

/// Characters that XML cannot hold are stored as _xHHHH_.
QString Unescaped(QString text)
{
    constexpr int kEscapeLength = 7;
    // The search goes on one character later, so a decoded character is not read again:
    // "_x005F_x000D_" becomes the literal text "_x000D_".
    for (qsizetype at = text.indexOf(u"_x"); at >= 0; at = text.indexOf(u"_x", at + 1)) {
        bool isCode = false;
        const char16_t code = text.mid(at + 2, 4).toUShort(&isCode, 16);
        if (isCode && text.mid(at + kEscapeLength - 1, 1) == u"_")
            text.replace(at, kEscapeLength, QChar(code));
    }
    return text;
}

/// The runs of a string, without its phonetic guides.
QString ReadString(QXmlStreamReader& xml)
{
    QString text;
    // Depth counts the open elements, beginning with the string itself. A run adds one, so its end
    // does not end the string; other children are skipped with the text inside them.
    for (int depth = 1; depth > 0 && !xml.hasError();) {
        if (!xml.readNextStartElement())
            --depth;
        else if (xml.name() == u"t")
            text += Unescaped(xml.readElementText());
        else if (xml.name() == u"r")
            ++depth;
        else
            xml.skipCurrentElement();
    }
    return text;
}

bool IsBuiltInDateFormat(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

bool IsDateFormatCode(QString code)
{
    // Quoted, bracketed and escaped parts go first, or the "d" of "[Red]@" would pass for a day.
    static const QRegularExpression kLiterals(uR"("[^"]*"|\[[^\]]*\]|[\\_*].|G/\w+)"_s);
    static const QRegularExpression kDateLetter(u"[ymdhs]"_s, QRegularExpression::CaseInsensitiveOption);
    // A zero after a point or another zero is no digit place, so "ss.00" stays a time, while
    // "0.00" begins with one.
    static const QRegularExpression kDigitPlace(u"[#?]|(?<![.0])0"_s);
    code.remove(kLiterals);
    return code.contains(kDateLetter) && !code.contains(kDigitPlace);
}

/// A stored width includes the cell's padding, which the spreadsheet program does not count.
double CharacterWidth(double storedWidth)
{
    constexpr double kPadding = 5.0 / 7;
    // 9.71 becomes 9.71 - 0.714 = 9.00. Below 1 + 5/7 the padding shrinks with the width, so 0.857
    // becomes 0.5; both rules give 1 where they meet.
    const double width = storedWidth >= 1 + kPadding ? storedWidth - kPadding : storedWidth / (1 + kPadding);
    return std::round(width * 100) / 100;
}

class XlsxReader final : public WorkbookReader {
public:
    explicit XlsxReader(QString path) : path_(std::move(path)) {}

    bool Open()
    {
        QHash<QString, QString> sheetEntries;
        bool sound = true;
        const auto readRelation = [&](QXmlStreamReader& xml) {
            const QString type = Attribute(xml, u"Type");
            const QString target = Attribute(xml, u"Target");
            // A target is relative to xl/ unless it begins with a slash: "worksheets/sheet1.xml"
            // and "/xl/worksheets/sheet1.xml" name the same entry.
            const QString entry =
                target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(u"xl/"_s + target);
            if (type.endsWith(u"/worksheet"))
                sheetEntries.insert(Attribute(xml, u"Id"), entry);
            else if (type.endsWith(u"/sharedStrings"))
                sound = sound && ReadSharedStrings(entry);
            else if (type.endsWith(u"/styles"))
                sound = sound && ReadDateStyles(entry);
        };
        const auto readSheetName = [&](QXmlStreamReader& xml) {
            // A sheet whose relation is of another type, such as a chart sheet, is left out, so
            // indexes count worksheets.
            if (xml.name() == u"sheet" && sheetEntries.contains(Attribute(xml, u"id"))) {
                names_.append(Attribute(xml, u"name"));
                entries_.append(sheetEntries.value(Attribute(xml, u"id")));
            }
        };
        // The relations must come first, as a sheet is listed only when its id is already known.
        return ForEachElement(u"xl/_rels/workbook.xml.rels"_s, readRelation) && sound &&
               ForEachElement(u"xl/workbook.xml"_s, readSheetName) && !names_.isEmpty();
    }

    QStringList SheetNames() const override { return names_; }

    std::optional<StoredSheet> ReadSheet(int index) override
    {
        StoredSheet sheet;
        QPoint at; // Rows and cells may leave their addresses out.
        const bool sound = ForEachElement(entries_.value(index), [&](QXmlStreamReader& xml) {
            if (xml.name() == u"c")
                ReadCell(xml, at, sheet);
            else if (xml.name() == u"row")
                ReadRow(xml, at, sheet);
            else if (xml.name() == u"col")
                ReadColumns(xml, sheet);
            else if (xml.name() == u"mergeCell")
                ReadMerge(xml, sheet);
            else if (xml.name() == u"sheetFormatPr")
                ReadDefaultSizes(xml, sheet);
        });
        return sound ? std::optional(std::move(sheet)) : std::nullopt;
    }

private:
    // A visitor may read on past the start element; the walk resumes where it stopped. What it
    // leaves unread is visited in turn, at whatever depth. A raised error makes atEnd() true.
    bool ForEachElement(const QString& entry, const std::function<void(QXmlStreamReader&)>& visit) const
    {
        const std::optional<QByteArray> bytes = ReadZipEntry(path_, entry);
        if (!bytes)
            return false;
        QXmlStreamReader xml(*bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement)
                visit(xml);
        }
        return !xml.hasError();
    }

    bool ReadSharedStrings(const QString& entry)
    {
        return ForEachElement(entry, [this](QXmlStreamReader& xml) {
            // An empty string is kept too, since cells refer to strings by position.
            if (xml.name() == u"si")
                strings_.append(ReadString(xml));
        });
    }

    bool ReadDateStyles(const QString& entry)
    {
        QHash<int, bool> isDateFormat;
        return ForEachElement(entry, [&](QXmlStreamReader& xml) {
            if (xml.name() == u"numFmt")
                isDateFormat.insert(Attribute(xml, u"numFmtId").toInt(),
                                    IsDateFormatCode(Attribute(xml, u"formatCode")));
            // A cell's style number counts the entries of cellXfs, so those of cellStyleXfs must
            // not be mixed in. The number formats stand before both in the part.
            if (xml.name() != u"cellXfs")
                return;
            for (int style = 0; xml.readNextStartElement(); ++style) {
                const int format = Attribute(xml, u"numFmtId").toInt();
                // A code given in the file overrules the built-in meaning of its id.
                if (isDateFormat.value(format, IsBuiltInDateFormat(format)))
                    dateStyles_.insert(style);
                xml.skipCurrentElement();
            }
        });
    }

    void ReadCell(QXmlStreamReader& xml, QPoint& at, StoredSheet& sheet) const
    {
        const QString address = Attribute(xml, u"r");
        // Without an address the cell follows the last one: after C5 comes D5.
        const auto cell = ParseCellRange(address.isEmpty() ? CellAddress(at.x() + 1, at.y()) : address);
        if (!cell)
            return xml.raiseError();
        at = {cell->firstColumn, cell->firstRow};
        sheet.Use(at.x(), at.y());
        const QString type = Attribute(xml, u"t");
        const int style = Attribute(xml, u"s").toInt();
        // Inline text sits in "is", other values in "v". A formula is skipped, so its stored
        // result is what counts; an empty value adds no entry.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"is")
                sheet.values[{at.y(), at.x()}] = ReadString(xml);
            else if (xml.name() != u"v")
                xml.skipCurrentElement();
            else if (const QString stored = xml.readElementText(); !stored.isEmpty())
                sheet.values[{at.y(), at.x()}] = ValueText(xml, stored, type, style);
        }
    }

    /// Dates, truth values and errors have no text.
    QString ValueText(QXmlStreamReader& xml, const QString& stored, const QString& type, int style) const
    {
        if (type == u"str")
            return Unescaped(stored);
        if (type == u"s") {
            const int index = stored.toInt();
            // The raised error fails the sheet; until the walk ends, value() answers an empty
            // string for an index out of range.
            if (index < 0 || index >= strings_.size())
                xml.raiseError();
            return strings_.value(index);
        }
        // A date is stored as a number too, and only its style tells the two apart.
        const bool isNumber = (type.isEmpty() || type == u"n") && !dateStyles_.contains(style);
        return isNumber ? CellNumberText(stored.toDouble()) : QString();
    }

    static void ReadRow(QXmlStreamReader& xml, QPoint& at, StoredSheet& sheet)
    {
        const int row = Attribute(xml, u"r").toInt();
        if (row > kXlsMaxRows)
            return xml.raiseError();
        // Column 0 lies before the first cell, so an unaddressed one lands in column 1.
        at = {0, row > 0 ? row : at.y() + 1};
        // A hidden row gets height 0, whatever height it stores.
        if (const QString height = Attribute(xml, u"ht"); IsHidden(xml) || !height.isEmpty())
            sheet.rowHeights[at.y()] = IsHidden(xml) ? 0 : height.toDouble();
    }

    static void ReadColumns(const QXmlStreamReader& xml, StoredSheet& sheet)
    {
        const QString stored = Attribute(xml, u"width");
        if (stored.isEmpty() && !IsHidden(xml))
            return;
        const double width = IsHidden(xml) ? 0 : CharacterWidth(stored.toDouble());
        // One element covers a span: min 2 and max 4 set columns 2 to 4. The clamp keeps a huge
        // max from running past the last column; a missing max reads as 0 and sets nothing.
        const int last = std::min(Attribute(xml, u"max").toInt(), kXlsMaxColumns);
        for (int column = std::max(Attribute(xml, u"min").toInt(), 1); column <= last; ++column)
            sheet.columnWidths[column] = width;
    }

    static void ReadMerge(const QXmlStreamReader& xml, StoredSheet& sheet)
    {
        // A range that cannot be parsed is passed over, whereas a bad cell address fails the
        // sheet.
        if (const auto range = ParseCellRange(Attribute(xml, u"ref"))) {
            sheet.merges[{range->firstRow, range->firstColumn}] = *range;
            sheet.Use(range->firstColumn, range->firstRow);
            sheet.Use(range->lastColumn, range->lastRow);
        }
    }

    static void ReadDefaultSizes(const QXmlStreamReader& xml, StoredSheet& sheet)
    {
        if (const double width = Attribute(xml, u"defaultColWidth").toDouble(); width > 0)
            sheet.defaultColumnWidth = CharacterWidth(width);
        if (const double height = Attribute(xml, u"defaultRowHeight").toDouble(); height > 0)
            sheet.defaultRowHeight = height;
    }

    QString path_;
    QStringList names_;
    // Runs parallel to `names_`, so one index serves both.
    QStringList entries_;
    QStringList strings_;
    QSet<int> dateStyles_;
};

} // namespace

std::unique_ptr<WorkbookReader> OpenXlsx(const QString& path)
{
    auto reader = std::make_unique<XlsxReader>(path);
    // Null for an unreadable part as well as for a workbook without worksheets.
    return reader->Open() ? std::move(reader) : nullptr;
}

} // namespace kestrane
