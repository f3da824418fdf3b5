/*
 * Builds a metafile in memory, record by record. Each drawing call lays out a body and passes it
 * to `Raw`, which puts type and size before it and counts it; `Finish` then sets the header in
 * front and the end record behind. Numbers are written little-endian on any machine. `Finish`
 * changes nothing in the writer, so more records may follow and it may be called again.
 */
#include "support/emf/emf_writer.h"

#include "platform/text_metric.h"

#include <QtEndian>

namespace kestrane::test {
namespace {

constexpr quint32 kHeader = 1;
constexpr quint32 kPolyline = 4;
constexpr quint32 kEndOfFile = 14;
constexpr quint32 kBitBlt = 76;
constexpr quint32 kTextOutWide = 84;
constexpr quint32 kPolyline16 = 87;
constexpr quint32 kSignature = 0x464D4520;
// In hundredths of the cell's height: a cell 20 high gets text 14 high.
constexpr int kTextHeightShare = 70;

void Put32(QByteArray& bytes, qint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void Put16(QByteArray& bytes, qint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

void PutRect(QByteArray& bytes, const QRect& rect)
{
    // QRect's right and bottom lie inside it: a rectangle at 0 and 80 wide is written as 0 to 79.
    Put32(bytes, rect.left());
    Put32(bytes, rect.top());
    Put32(bytes, rect.right());
    Put32(bytes, rect.bottom());
}

QRect BoundsOf(const std::vector<QPoint>& points)
{
    // An empty rectangle adds nothing to a union, so the first point alone sets the bounds.
    QRect bounds;
    for (const QPoint& p : points)
        bounds = bounds.united(QRect(p, p));
    return bounds;
}

QByteArray Record(quint32 type, const QByteArray& body)
{
    QByteArray record;
    Put32(record, static_cast<qint32>(type));
    // The size includes the eight bytes of type and size themselves: a body of 12 bytes makes a
    // record of 20.
    Put32(record, static_cast<qint32>(8 + body.size()));
    return record + body;
}

} // namespace

void EmfWriter::Raw(quint32 type, const QByteArray& body)
{
    records_ += Record(type, body);
    ++count_;
}

void EmfWriter::Polyline(const std::vector<QPoint>& points)
{
    QByteArray body;
    PutRect(body, BoundsOf(points));
    Put32(body, static_cast<qint32>(points.size()));
    for (const QPoint& p : points) {
        Put32(body, p.x());
        Put32(body, p.y());
    }
    Raw(kPolyline, body);
}

void EmfWriter::Polyline16(const std::vector<QPoint>& points)
{
    QByteArray body;
    PutRect(body, BoundsOf(points));
    Put32(body, static_cast<qint32>(points.size()));
    for (const QPoint& p : points) {
        // Coordinates must lie within -32768 to 32767, as the cast cuts off the rest. Each point
        // takes four bytes, so the record needs no padding.
        Put16(body, static_cast<qint16>(p.x()));
        Put16(body, static_cast<qint16>(p.y()));
    }
    Raw(kPolyline16, body);
}

void EmfWriter::BitBlt(const QRect& bounds)
{
    QByteArray body;
    // The record has 100 bytes: 8 for type and size, 16 for these bounds and 76 zeros.
    PutRect(body, bounds);
    // The destination, the raster operation and the source's transform, colour and bitmap: none of them read.
    body.append(QByteArray(100 - 8 - 16, '\0'));
    Raw(kBitBlt, body);
}

void EmfWriter::Text(const QRect& bounds, const QString& text)
{
    QByteArray body;
    PutRect(body, bounds);
    Put32(body, 1); // graphics mode
    Put32(body, 0); // x scale
    Put32(body, 0); // y scale
    Put32(body, bounds.left());
    Put32(body, bounds.bottom());
    Put32(body, static_cast<qint32>(text.size()));
    // Counted from the start of the record: 8 bytes of type and size and the 68 written before the
    // text. A field added or dropped above the text must change it.
    constexpr int kStringAt = 76;
    Put32(body, kStringAt);
    Put32(body, 0); // options
    PutRect(body, bounds);
    Put32(body, 0); // no spacing array
    for (const QChar c : text)
        Put16(body, static_cast<qint16>(c.unicode()));
    // Records end on a multiple of four bytes. Three characters take 6 bytes, so the body grows
    // from 74 to 76; the count above stays 3, which keeps the padding out of the text.
    while (body.size() % 4 != 0)
        body.append('\0');
    Raw(kTextOutWide, body);
}

QByteArray EmfWriter::Finish(const QRect& frame) const
{
    // Where the total size stands in the file: after 8 bytes of type and size, two rectangles of
    // 16, the signature and the version.
    constexpr int kBytesAt = 48;
    QByteArray body;
    PutRect(body, frame);
    // The frame's far sides lie outside it, as a spreadsheet's picture has them.
    for (const int side : {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()})
        Put32(body, side);
    Put32(body, static_cast<qint32>(kSignature));
    Put32(body, 0x10000); // version
    Put32(body, 0);       // the size of the whole, written below
    // The header and the end record count too, but never went through `Raw`.
    Put32(body, count_ + 2);
    Put16(body, 1); // handles
    Put16(body, 0);
    Put32(body, 0); // description
    Put32(body, 0);
    Put32(body, 0); // palette
    for (int i = 0; i < 4; ++i)
        Put32(body, frame.width()); // the device in pixels and in millimetres
    QByteArray bytes = Record(kHeader, body) + records_ + Record(kEndOfFile, QByteArray(12, '\0'));
    // The total is known only once all the records are joined.
    qToLittleEndian(static_cast<qint32>(bytes.size()), bytes.data() + kBytesAt);
    return bytes;
}

QByteArray MakeTablePicture(int rows, int columns, int cellWidth, int cellHeight)
{
    EmfWriter writer;
    const QRect frame(0, 0, columns * cellWidth, rows * cellHeight);
    // One is added because QRect's right side lies inside it: three columns of 80 end at 239, and
    // the border runs at 240.
    writer.Polyline16({frame.topLeft(), {frame.right() + 1, 0}, {frame.right() + 1, frame.bottom() + 1},
                       {0, frame.bottom() + 1}, frame.topLeft()});
    // Starts at 1, as the outline already has the outer border; a single row gets no blit.
    for (int row = 1; row < rows; ++row)
        writer.BitBlt(QRect(0, row * cellHeight, frame.width(), 1));
    for (int column = 1; column < columns; ++column)
        writer.BitBlt(QRect(column * cellWidth, 0, 1, frame.height()));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QString text = QStringLiteral("R%1C%2").arg(row + 1).arg(column + 1);
            const int height = cellHeight * kTextHeightShare / 100;
            const int width = static_cast<int>(MeasureTextWidth(text, height));
            const QRect cell(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
            // Centred by height: in the first row, 20 high, the centre is 9 and the text 14 high,
            // so it starts at 2.
            writer.Text(QRect(cell.left() + 2, cell.center().y() - height / 2, width, height), text);
        }
    }
    return writer.Finish(frame);
}

} // namespace kestrane::test
