#include "records/exchange_lines.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/text_file.h"
#include "geometry/curve.h"
#include "platform/code_page.h"

#include <array>

namespace kestrane {
namespace {

/// The control character "data link escape", which no drawing text begins with.
constexpr QChar kEscapeMark = u'\x10';
constexpr int kPointDecimals = 4;

QString FormatPoint2D(const UcPoint& point)
{
    return FormatDecimal(point.x, kPointDecimals) + u',' + FormatDecimal(point.y, kPointDecimals);
}

/// The first `N` fields of a line between its commas, without a list on the heap for each point read.
template <std::size_t N>
std::array<QStringView, N> SplitFields(QStringView line)
{
    std::array<QStringView, N> fields;
    for (QStringView& field : fields) {
        const qsizetype comma = line.indexOf(u',');
        field = comma < 0 ? line : line.first(comma);
        line = comma < 0 ? QStringView() : line.sliced(comma + 1);
    }
    return fields;
}

} // namespace

QString EscapeExchangeText(const QString& text, QChar separator)
{
    const auto breaksLine = [separator](QChar c) { return c == u'\n' || c == u'\r' || c == separator; };
    if (!text.startsWith(kEscapeMark) && std::ranges::none_of(text, breaksLine) && FitsCp949(text))
        return text;
    return kEscapeMark + QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString UnescapeExchangeText(const QString& stored)
{
    if (!stored.startsWith(kEscapeMark))
        return stored;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(stored.mid(1).toLatin1()));
}

void WriteExchangeLine(UcTextFile& file, const QString& line)
{
    file.WriteString(line);
    file.WriteString(u"\n");
}

bool ReadExchangeLine(UcTextFile& file, QString& line)
{
    TextToken token = file.ReadToken(u'\n');
    line = std::move(token.text);
    // A line without its end was cut short, and may be a different number now.
    return token.end == TokenEnd::LineEnd;
}

void WriteExchangeInt(UcTextFile& file, int value)
{
    WriteExchangeLine(file, FormatInt(value));
}

void WriteExchangeHandle(UcTextFile& file, UcEntId id)
{
    WriteExchangeLine(file, FormatUInt64(static_cast<std::uint64_t>(id.handle)));
}

void WriteExchangeDouble(UcTextFile& file, double value)
{
    WriteExchangeLine(file, FormatDouble(value));
}

void WriteExchangePoint2D(UcTextFile& file, const UcPoint& point)
{
    WriteExchangeLine(file, FormatPoint2D(point));
}

void WriteExchangePoint3D(UcTextFile& file, const UcPoint& point)
{
    WriteExchangeLine(file, FormatPoint2D(point) + u',' + FormatDecimal(point.z, kPointDecimals));
}

void WriteExchangeString(UcTextFile& file, const QString& text)
{
    WriteExchangeLine(file, EscapeExchangeText(text));
}

void WriteExchangeBytes(UcTextFile& file, const QByteArray& bytes)
{
    WriteExchangeLine(file, QString::fromLatin1(bytes.toHex().toUpper()));
}

void WriteExchangeCurve(UcTextFile& file, const UcCurve& curve)
{
    WriteExchangePoint2D(file, curve.start);
    WriteExchangePoint2D(file, curve.end);
    WriteExchangePoints2D(file, curve.vertices);
}

void WriteExchangeIntList(UcTextFile& file, std::span<const int> values)
{
    WriteExchangeList(file, values, WriteExchangeInt);
}

void WriteExchangeHandleList(UcTextFile& file, std::span<const UcEntId> ids)
{
    WriteExchangeList(file, ids, WriteExchangeHandle);
}

void WriteExchangeDoubles(UcTextFile& file, std::span<const double> values)
{
    WriteExchangeList(file, values, WriteExchangeDouble);
}

void WriteExchangePoints2D(UcTextFile& file, PointSpan points)
{
    WriteExchangeList(file, points, WriteExchangePoint2D);
}

void WriteExchangePoints3D(UcTextFile& file, PointSpan points)
{
    WriteExchangeList(file, points, WriteExchangePoint3D);
}

void WriteExchangeStringList(UcTextFile& file, const QStringList& texts)
{
    WriteExchangeList(file, texts, WriteExchangeString);
}

void WriteExchangeCurveArray(UcTextFile& file, const UcCurveArray& curves)
{
    WriteExchangeList(file, curves, WriteExchangeCurve);
}

bool ReadExchangeInt(UcTextFile& file, int& value)
{
    QString line;
    bool isNumber = false;
    if (ReadExchangeLine(file, line))
        value = line.remove(u',').toInt(&isNumber);
    return isNumber;
}

bool ReadExchangeUInt64(UcTextFile& file, std::uint64_t& value)
{
    QString line;
    bool isNumber = false;
    if (!ReadExchangeLine(file, line))
        return false;
    const bool negated = line.startsWith(u'-');
    value = QStringView(line).sliced(negated ? 1 : 0).toULongLong(&isNumber);
    if (negated)
        value = 0 - value;
    return isNumber;
}

bool ReadExchangeHandle(UcTextFile& file, UcEntId& id)
{
    std::uint64_t value = 0;
    const bool read = ReadExchangeUInt64(file, value);
    id = value == 0 ? UcEntId() : UcEntId(static_cast<std::int64_t>(value));
    return read;
}

bool ReadExchangeDouble(UcTextFile& file, double& value)
{
    QString line;
    const bool read = ReadExchangeLine(file, line);
    value = ParseDouble(line);
    return read;
}

bool ReadExchangePoint2D(UcTextFile& file, UcPoint& point)
{
    QString line;
    if (!ReadExchangeLine(file, line) || !line.contains(u','))
        return false;
    const std::array<QStringView, 2> fields = SplitFields<2>(line);
    point = {ParseDouble(fields[0].trimmed()), ParseDouble(fields[1].trimmed())};
    return true;
}

bool ReadExchangePoint3D(UcTextFile& file, UcPoint& point)
{
    QString line;
    if (!ReadExchangeLine(file, line) || line.count(u',') != 2)
        return false;
    const std::array<QStringView, 3> fields = SplitFields<3>(line);
    point = {ParseDouble(fields[0].trimmed()), ParseDouble(fields[1].trimmed()), ParseDouble(fields[2].trimmed())};
    return true;
}

bool ReadExchangeString(UcTextFile& file, QString& text)
{
    const bool read = ReadExchangeLine(file, text);
    text = UnescapeExchangeText(text);
    return read;
}

bool ReadExchangeBytes(UcTextFile& file, int count, QByteArray& bytes)
{
    QString line;
    if (!ReadExchangeLine(file, line))
        return false;
    const QByteArray digits = line.toLatin1().toLower();
    bytes = QByteArray::fromHex(digits);
    return bytes.size() == count && bytes.toHex() == digits;
}

bool ReadExchangeCurve(UcTextFile& file, UcCurve& curve)
{
    return ReadExchangePoint2D(file, curve.start) && ReadExchangePoint2D(file, curve.end) &&
           ReadExchangePoints2D(file, curve.vertices);
}

bool ReadExchangeIntList(UcTextFile& file, UcArrayTemplate<int>& values)
{
    return ReadExchangeList(file, values, ReadExchangeInt);
}

bool ReadExchangeHandleList(UcTextFile& file, UcArrayTemplate<UcEntId>& ids)
{
    return ReadExchangeList(file, ids, ReadExchangeHandle);
}

bool ReadExchangeDoubles(UcTextFile& file, UcArrayTemplate<double>& values)
{
    return ReadExchangeList(file, values, ReadExchangeDouble);
}

bool ReadExchangePoints2D(UcTextFile& file, PointList& points)
{
    return ReadExchangeList(file, points, ReadExchangePoint2D);
}

bool ReadExchangePoints3D(UcTextFile& file, PointList& points)
{
    return ReadExchangeList(file, points, ReadExchangePoint3D);
}

bool ReadExchangeStringList(UcTextFile& file, QStringList& texts)
{
    return ReadExchangeList(file, texts, ReadExchangeString);
}

bool ReadExchangeCurveArray(UcTextFile& file, UcCurveArray& curves)
{
    return ReadExchangeList(file, curves, ReadExchangeCurve);
}

} // namespace kestrane
