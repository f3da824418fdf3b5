/*
 * Turns numbers, points, texts, bytes and curves into lines of a text file and reads them back. A
 * writer of numbers or points first tries to build its figures in a buffer on the stack, and goes
 * to the general printer only when that gives nothing; the integer readers likewise try a plain
 * parse of the raw bytes first. Lists go through the header's templates, which handle the count
 * and call the function for one element. The calls share no state but the place in the file, so
 * values must be read in the order in which they were written.
 */
#include "records/exchange_lines.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/text_file.h"
#include "geometry/curve.h"
#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace kestrane {
namespace {

/// The control character "data link escape", which no drawing text begins with.
constexpr QChar kEscapeMark = u'\x10';
constexpr int kPointDecimals = 4;

// The general way to print a point, for when `AddPointFigures` gives up. It must use the same
// decimals and comma as that function, since the readers cannot tell which of the two wrote a
// line.
QString FormatPoint2D(const UcPoint& point)
{
    return FormatDecimal(point.x, kPointDecimals) + u',' + FormatDecimal(point.y, kPointDecimals);
}

/// The first `N` fields of a line between its commas, without a list on the heap for each point read.
template <std::size_t N>
std::array<std::string_view, N> SplitFields(std::string_view line)
{
    // Fields that the line lacks stay empty views, and what follows the last wanted field is
    // dropped: with N = 2, "1,2,3" gives "1" and "2". Callers that care about the number of fields
    // must count the commas first. The views point into `line` and last no longer than its bytes.
    std::array<std::string_view, N> fields;
    for (std::string_view& field : fields) {
        const std::size_t comma = line.find(',');
        field = line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    }
    return fields;
}

QString TextOf(std::string_view bytes)
{
    return FromCp949(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

/// A line of ASCII figures, built without an allocation.
class FigureLine {
public:
    // Neither `Add` checks the room left. `AddPointFigures` stays within it, with at most three
    // figures and two commas against room for three figures with a comma each.
    void Add(std::string_view figures)
    {
        std::ranges::copy(figures, chars_.begin() + size_);
        size_ += figures.size();
    }
    void Add(char c) { chars_[size_++] = c; }
    /// False, with the figures left as they were, for a value that only the general printer gives.
    bool AddDecimal(double value)
    {
        NumberChars figures;
        const std::optional<std::string_view> text = FormatDecimalTo(value, kPointDecimals, figures);
        if (text)
            Add(*text);
        return text.has_value();
    }
    template <std::integral Integer>
    void AddInteger(Integer value)
    {
        // `to_chars` answers the place after the last digit it wrote, and the distance from the
        // start of the buffer is the new size.
        size_ = static_cast<std::size_t>(
            std::to_chars(chars_.data() + size_, chars_.data() + chars_.size(), value).ptr - chars_.data());
    }
    void WriteTo(UcTextFile& file) const { file.WriteAsciiLine({chars_.data(), size_}); }

private:
    /// Three points' figures and their commas.
    std::array<char, 3 * (std::tuple_size_v<NumberChars> + 1)> chars_;
    std::size_t size_ = 0;
};

/// A point's figures, or false when one of them needs the general printer.
bool AddPointFigures(FigureLine& line, const UcPoint& point, bool withZ)
{
    // On a false the line may already hold x and a comma, so the caller must drop the whole line
    // and print the point anew.
    if (!line.AddDecimal(point.x))
        return false;
    line.Add(',');
    if (!line.AddDecimal(point.y))
        return false;
    if (!withZ)
        return true;
    line.Add(',');
    return line.AddDecimal(point.z);
}

/// The hexadecimal digits of each byte, upper case.
constexpr std::array<char, 16> kHexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

/// The value of each hexadecimal digit of ASCII, either case, and `kNoDigit` for any other character.
constexpr std::uint8_t kNoDigit = 0xFF;
// Built at compile time. It starts with no digit anywhere, then the figures and both cases of the
// letters are set, so 'b' and 'B' both give 11.
constexpr std::array<std::uint8_t, 128> kDigitValues = [] {
    std::array<std::uint8_t, 128> values{};
    values.fill(kNoDigit);
    for (std::uint8_t i = 0; i < 10; ++i)
        values['0' + i] = i;
    for (std::uint8_t i = 0; i < 6; ++i)
        values['a' + i] = values['A' + i] = static_cast<std::uint8_t>(10 + i);
    return values;
}();

std::uint8_t HexValue(char c)
{
    // A plain `char` may be negative for bytes from 0x80 up. As unsigned they lie past the table's
    // 128 entries and count as no digit, instead of indexing in front of it.
    const auto byte = static_cast<unsigned char>(c);
    return byte < kDigitValues.size() ? kDigitValues[byte] : kNoDigit;
}

/// A whole number of up to `digits` figures after an optional minus, as the common lines hold it; nothing
/// for any other form, which the general reader takes.
template <std::integral Integer>
std::optional<Integer> ParsePlainInteger(std::string_view text, std::size_t digits)
{
    const bool negative = text.starts_with('-');
    const std::string_view figures = text.substr(negative ? 1 : 0);
    // `from_chars` would itself take a minus for a signed type, so without the check of each
    // character "--5" would pass as 5. An empty text and a lone "-" end here too.
    if (figures.empty() || figures.size() > digits ||
        !std::ranges::all_of(figures, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Integer value = 0;
    const char* end = figures.data() + figures.size();
    // The limit on digits alone does not rule out overflow: twenty figures may exceed 64 bits, and
    // `from_chars` then reports an error.
    const std::from_chars_result read = std::from_chars(figures.data(), end, value);
    if (read.ec != std::errc() || read.ptr != end)
        return std::nullopt;
    // For an unsigned type this wraps, so "-1" becomes the highest value, which has the same bits
    // as a signed -1.
    return negative ? static_cast<Integer>(0 - value) : value;
}

} // namespace

// A text that already begins with the mark is escaped as well, or `UnescapeExchangeText` would
// take it for an encoded one. "a", a line feed and "b" become the mark and "a%0Ab". The separator
// must be a character that percent encoding replaces; a letter, a digit or one of "-._~" would
// come through unchanged.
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
    // `mid(1)` drops the mark. What follows was written as pure ASCII, so Latin-1 keeps each
    // character as one byte for the decoding.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(stored.mid(1).toLatin1()));
}

void WriteExchangeLine(UcTextFile& file, const QString& line)
{
    // The text goes out without a line end, and the empty ASCII line then supplies it. `line` must
    // hold no line break of its own, or the reader would see two lines.
    file.WriteString(line);
    file.WriteAsciiLine({});
}

bool ReadExchangeLine(UcTextFile& file, QString& line)
{
    // `line` receives what was read even when the result is false, so callers must look at the
    // result before they use it.
    TextToken token = file.ReadToken('\n');
    line = std::move(token.text);
    // A line without its end was cut short, and may be a different number now.
    return token.end == TokenEnd::LineEnd;
}

void WriteExchangeInt(UcTextFile& file, int value)
{
    FigureLine line;
    line.AddInteger(value);
    line.WriteTo(file);
}

void WriteExchangeHandle(UcTextFile& file, UcEntId id)
{
    FigureLine line;
    // A negative handle is written as its unsigned 64-bit pattern, -1 as 18446744073709551615.
    // `ReadExchangeHandle` casts it back to the same signed value.
    line.AddInteger(static_cast<std::uint64_t>(id.handle));
    line.WriteTo(file);
}

void WriteExchangeDouble(UcTextFile& file, double value)
{
    NumberChars figures;
    if (const std::optional<std::string_view> text = FormatDoubleTo(value, figures))
        file.WriteAsciiLine(*text);
    else
        WriteExchangeLine(file, FormatDouble(value));
}

void WriteExchangePoint2D(UcTextFile& file, const UcPoint& point)
{
    // When the figures cannot all be built, the half-filled `FigureLine` is discarded before
    // anything has reached the file, and the point is printed from the start.
    if (FigureLine line; AddPointFigures(line, point, false))
        line.WriteTo(file);
    else
        WriteExchangeLine(file, FormatPoint2D(point));
}

void WriteExchangePoint3D(UcTextFile& file, const UcPoint& point)
{
    if (FigureLine line; AddPointFigures(line, point, true))
        line.WriteTo(file);
    else
        WriteExchangeLine(file, FormatPoint2D(point) + u',' + FormatDecimal(point.z, kPointDecimals));
}

void WriteExchangeString(UcTextFile& file, const QString& text)
{
    // Escaping keeps the text on a single line, which the reader relies on to find the next value.
    file.WriteString(EscapeExchangeText(text));
    file.WriteAsciiLine({});
}

void WriteExchangeBytes(UcTextFile& file, const QByteArray& bytes)
{
    constexpr std::size_t kBytesAtOnce = 512;
    std::array<char, 2 * kBytesAtOnce> digits;
    // The digits go out in parts, so the buffer stays small whatever the size of the data: 1300
    // bytes are written as parts of 512, 512 and 276, all on one line. Without any bytes the line
    // is empty, which matches a count of 0 on reading.
    for (qsizetype at = 0; at < bytes.size(); at += kBytesAtOnce) {
        const QByteArrayView part =
            QByteArrayView(bytes).sliced(at, std::min<qsizetype>(kBytesAtOnce, bytes.size() - at));
        char* next = digits.data();
        for (const char byte : part) {
            // Made unsigned before the shift, since a negative `char` would give a negative index
            // into the digits. 0x3A gives '3' and 'A'.
            const auto value = static_cast<unsigned char>(byte);
            *next++ = kHexDigits[value >> 4];
            *next++ = kHexDigits[value & 0xF];
        }
        file.WriteAscii({digits.data(), static_cast<std::size_t>(next - digits.data())});
    }
    file.WriteAsciiLine({});
}

void WriteExchangeCurve(UcTextFile& file, const UcCurve& curve)
{
    // `ReadExchangeCurve` takes the same order: start, end, then the vertices as a counted list.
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
    // Any nine figures fit an `int`, so neither the parse nor the change of sign can overflow.
    // Longer numbers, such as 2147483647, go to the general reader, which checks the range.
    constexpr std::size_t kPlainDigits = 9;
    const TextBytesView line = file.ReadLineBytes();
    // A line cut short leaves `value` as it was.
    if (line.end != TokenEnd::LineEnd)
        return false;
    if (const std::optional<int> plain = ParsePlainInteger<int>(line.bytes, kPlainDigits)) {
        value = *plain;
        return true;
    }
    bool isNumber = false;
    // Commas are taken out as marks between groups of digits, so "1,234" reads as 1234.
    value = TextOf(line.bytes).remove(u',').toInt(&isNumber);
    return isNumber;
}

bool ReadExchangeUInt64(UcTextFile& file, std::uint64_t& value)
{
    // The highest 64-bit value has twenty figures, so each handle from `WriteExchangeHandle` can
    // take the plain way.
    constexpr std::size_t kPlainDigits = 20;
    const TextBytesView line = file.ReadLineBytes();
    if (line.end != TokenEnd::LineEnd)
        return false;
    if (const std::optional<std::uint64_t> plain =
            ParsePlainInteger<std::uint64_t>(line.bytes, kPlainDigits)) {
        value = *plain;
        return true;
    }
    bool isNumber = false;
    const QString text = TextOf(line.bytes);
    // The minus is set aside for the unsigned conversion and put back by wrapping, to the same
    // effect as in `ParsePlainInteger`.
    const bool negated = text.startsWith(u'-');
    value = QStringView(text).sliced(negated ? 1 : 0).toULongLong(&isNumber);
    if (negated)
        value = 0 - value;
    return isNumber;
}

bool ReadExchangeHandle(UcTextFile& file, UcEntId& id)
{
    // It starts at 0, so that a cut line gives an `id` of no entity and not a leftover.
    std::uint64_t value = 0;
    const bool read = ReadExchangeUInt64(file, value);
    id = value == 0 ? UcEntId() : UcEntId(static_cast<std::int64_t>(value));
    return read;
}

bool ReadExchangeDouble(UcTextFile& file, double& value)
{
    const TextBytesView line = file.ReadLineBytes();
    // `value` is set even from a line that was cut short; only the result tells whether the line
    // was whole.
    value = ParseDouble(line.bytes);
    return line.end == TokenEnd::LineEnd;
}

bool ReadExchangePoint2D(UcTextFile& file, UcPoint& point)
{
    const TextBytesView line = file.ReadLineBytes();
    // One comma is enough here, so a line with three fields gives its x and y.
    // `ReadExchangePoint3D` wants exactly two commas and refuses a line with only x and y.
    if (line.end != TokenEnd::LineEnd || line.bytes.find(',') == std::string_view::npos)
        return false;
    const std::array<std::string_view, 2> fields = SplitFields<2>(line.bytes);
    point = {ParseDouble(fields[0]), ParseDouble(fields[1])};
    return true;
}

bool ReadExchangePoint3D(UcTextFile& file, UcPoint& point)
{
    const TextBytesView line = file.ReadLineBytes();
    if (line.end != TokenEnd::LineEnd || std::ranges::count(line.bytes, ',') != 2)
        return false;
    const std::array<std::string_view, 3> fields = SplitFields<3>(line.bytes);
    point = {ParseDouble(fields[0]), ParseDouble(fields[1]), ParseDouble(fields[2])};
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
    const TextBytesView line = file.ReadLineBytes();
    // The sign is tested before the cast, which would turn a negative count into a huge one. The
    // length must match exactly, six digits for three bytes, so a false count is refused before
    // `resize` takes room for it.
    if (line.end != TokenEnd::LineEnd || count < 0 || line.bytes.size() != 2 * std::size_t(count))
        return false;
    bytes.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        const std::uint8_t high = HexValue(line.bytes[static_cast<std::size_t>(2 * i)]);
        const std::uint8_t low = HexValue(line.bytes[static_cast<std::size_t>(2 * i + 1)]);
        // `bytes` already has its full size here, and holds decoded bytes only up to the bad
        // digit.
        if (high == kNoDigit || low == kNoDigit)
            return false;
        bytes[i] = static_cast<char>(high << 4 | low);
    }
    return true;
}

bool ReadExchangeCurve(UcTextFile& file, UcCurve& curve)
{
    // `&&` stops at the first failure, so a curve may be left with a new start and its old end.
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
