/// Enhanced metafiles as a spreadsheet puts a table on the clipboard: cell borders as polylines and
/// blits, cell texts as wide-character text records, in device units with y downward.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <vector>

namespace kestrane::test {

class EmfWriter {
public:
    void Polyline(const std::vector<QPoint>& points);
    void Polyline16(const std::vector<QPoint>& points);
    void BitBlt(const QRect& bounds);
    void Text(const QRect& bounds, const QString& text);
    /// Any record, as it stands.
    void Raw(quint32 type, const QByteArray& body);
    /// The header with the frame, the records and the end record.
    QByteArray Finish(const QRect& frame) const;

private:
    QByteArray records_;
    int count_ = 0;
};

/// A table of `rows` by `columns` cells of the given size, its texts "R1C1" and so on measured with the
/// text metric: the outer frame as one closed polyline, inner borders as one-unit blits, and a text in
/// every cell.
QByteArray MakeTablePicture(int rows, int columns, int cellWidth = 80, int cellHeight = 20);

} // namespace kestrane::test
