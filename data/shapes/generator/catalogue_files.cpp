/*
 * Turns parsed shapes into the bytes of a binary catalogue, a text table of conversion formulas
 * and a plain list of codes. For the catalogue, Archive picks the encoding of a value by its C++
 * type, so the order of the Write calls and the casts in their arguments are the file format.
 * LayOut supplies the outlines and labels of a record, and GetKey turns dimension names into the
 * numbers that both the catalogue and the table use. Nothing is written to disk here: the callers
 * get byte arrays, or an exception when a shape does not fit the format.
 */
#include "catalogue_files.h"

#include "platform/strings.h"
#include "shape_layout.h"

#include <QDataStream>
#include <QIODevice>

#include <ranges>
#include <stdexcept>

namespace kestrane::shapes {
namespace {

constexpr int kGroups = 5;
constexpr int kKeysPerKind = 100;
constexpr int kFixedTextKey = -1;
constexpr int kLargeStyle = 7;
constexpr int kSmallStyle = 6;
/// The files have room for numbers that nothing reads.
constexpr int kUnread = 0;
// Must fit the single length byte that goes before a text.
constexpr int kLongestText = 254;

class Archive {
public:
    explicit Archive(QByteArray& bytes) : stream_(&bytes, QIODevice::WriteOnly)
    {
        stream_.setByteOrder(QDataStream::LittleEndian);
    }

    // The values are put from left to right. An int takes four bytes and a qint16 two, so a cast
    // at the call decides the width in the file.
    template <class... Values>
    void Write(const Values&... values)
    {
        (Put(values), ...);
    }

private:
    void Put(int value) { stream_ << static_cast<qint32>(value); }
    void Put(qint16 value) { stream_ << value; }
    /// In millionths.
    void Put(double value) { Put(qRound(value * 1e6)); }
    void Put(Point point) { Write(point.real(), point.imag()); }
    // The bulges go before the points, each list with its own count.
    void Put(const Polyline& polyline) { Write(kUnread, polyline.bulges, polyline.kind, polyline.points); }
    void Put(const QString& text)
    {
        // The text is stored as one Latin-1 byte for each UTF-16 unit, so its size is also the
        // byte count: "B1" becomes 2, 'B', '1'.
        if (text.size() > kLongestText)
            throw std::runtime_error("too long: " + text.toStdString());
        stream_ << static_cast<quint8>(text.size());
        stream_.writeRawData(text.toLatin1().constData(), static_cast<int>(text.size()));
    }
    template <std::ranges::sized_range List>
    void Put(const List& list)
    {
        // A list is its count and then its elements: {1, 2} takes twelve bytes, and an empty list
        // is a lone 0.
        Put(static_cast<int>(list.size()));
        for (const auto& element : list)
            Put(element);
    }

    QDataStream stream_;
};

/// "D?A" is D, or A where D is 0.
QString ExpandDefaults(const QString& formula)
{
    if (!formula.contains(u'?'))
        return formula;
    // The recursion works off one question mark at a time: "D?A?9" becomes
    // "D+(D=0)*(A+(A=0)*(9))". Both parts go into one arg call, so a percent sign in a formula is
    // not taken for a placeholder.
    return u"%1+(%1=0)*(%2)"_s.arg(formula.section(u'?', 0, 0), ExpandDefaults(formula.section(u'?', 1)));
}

int GetInnerAngle(const Leg& leg)
{
    // A turn of 135 degrees to either side leaves an inner angle of 45.
    return 180 - qRound(std::abs(leg.turn));
}

QString GetDependentLengths(const Shape& shape)
{
    QStringList definitions;
    for (const auto& [name, formula] : shape.derived.asKeyValueRange()) {
        // Only names of one letter belong here; numbered ones such as a1 are written by
        // GetFormulas.
        if (name.size() == 1)
            definitions << name + u'=' + formula;
    }
    return definitions.join(u';');
}

/// The formulas of a1, a2 ... for the letter a; a free dimension among them keeps its value.
QStringList GetFormulas(const Shape& shape, QChar letter)
{
    QStringList formulas;
    // Counting down finds the highest derived number first, and from there on every lower place is
    // filled, so that position and number agree. With only a3 derived the list is A1, A2 and the
    // formula of a3; with none it is empty.
    for (int n = kGroups; n >= 1; --n) {
        const QString name = letter + QString::number(n);
        if (shape.derived.contains(name) || !formulas.isEmpty())
            formulas.prepend(shape.derived.value(name, name.toUpper()));
    }
    return formulas;
}

/// Shapes that are more than one flat bar count their bends by angle.
QStringList CountBends(const Shape& shape)
{
    if (!shape.code.startsWith(u'B') && !shape.code.startsWith(u'D'))
        return {};
    QMap<int, int> counts;
    for (const Piece& piece : shape.pieces) {
        // The first leg has no bend before it. The first piece is told by its address, so piece
        // must stay a reference. Two right-angled bends in a first piece that is there twice give
        // "$90" and "4".
        for (std::size_t i = 1; i < piece.size(); ++i)
            counts[shape.bendAngle ? shape.bendAngle : GetInnerAngle(piece[i])] +=
                &piece == &shape.pieces.front() ? shape.firstPieceCount : 1;
    }
    QStringList list;
    for (const auto& [angle, count] : counts.asKeyValueRange())
        list << u"$%1"_s.arg(angle) << QString::number(count);
    return list;
}

void WriteGroups(Archive& archive, const Piece& piece)
{
    std::array<std::vector<int>, kGroups> angles;
    std::array<std::vector<int>, kGroups> radii;
    int number = 0;
    for (const Leg& leg : piece) {
        ++number;
        if (!leg.angleName.isEmpty()) {
            // An angle lies between two legs and records both, counted from 1: the same angle on
            // legs 2 and 4 gives 1, 2, 3, 4. A radius records only its own leg. A group number
            // outside 1 to 5 makes at() throw.
            std::vector<int>& group = angles.at(GetKey(leg.angleName) % kKeysPerKind - 1);
            group.insert(group.end(), {number - 1, number});
        }
        if (!leg.radiusName.isEmpty())
            radii.at(GetKey(leg.radiusName) % kKeysPerKind - 1).push_back(number);
    }
    // Five angle lists and then five radius lists are written, the empty ones too, so the reader
    // can tell them by position.
    for (const auto& groups : {angles, radii}) {
        for (const std::vector<int>& group : groups)
            archive.Write(group);
    }
}

int GetLabelKey(const Shape& shape, const Label& label)
{
    if (label.name.isEmpty())
        return kFixedTextKey;
    // The minus sign marks a dimension that is worked out by formula instead of being entered.
    return shape.derived.contains(label.name) ? -GetKey(label.name) : GetKey(label.name);
}

void WriteRecord(Archive& archive, const Shape& shape)
{
    using std::views::transform;
    const QString& code = shape.code;
    // The code is split into its letter, two digits and the number after them, so "B1203" gives
    // 'B', 1, 2 and 3. It needs at least three characters.
    archive.Write(kUnread, static_cast<qint16>(code[0].unicode()), code[1].digitValue(), code[2].digitValue(),
                  code.mid(3).toInt());
    archive.Write(GetDependentLengths(shape));
    WriteGroups(archive, shape.pieces.front());
    archive.Write(CountBends(shape), GetFormulas(shape, u'a'), GetFormulas(shape, u'R'),
                  GetFormulas(shape, u'H'));
    const std::vector<int> none;
    archive.Write(none, static_cast<qint16>(shape.endKinds[0]), static_cast<qint16>(shape.endKinds[1]));

    const auto [polylines, labels] = LayOut(shape);
    // The first polyline is the outline of the first bar. The label lists from here on are
    // parallel, so they must keep the same order and length.
    archive.Write(polylines.front(), labels | transform(&Label::position));
    archive.Write(labels | transform([&](const Label& label) { return GetLabelKey(shape, label); }));
    archive.Write(labels | transform(&Label::alignment));
    archive.Write(labels |
                  transform([](const Label& label) { return label.small ? kSmallStyle : kLargeStyle; }));
    archive.Write(labels | transform(&Label::text));
    // The further polylines; there are no separate lines and arcs.
    archive.Write(kUnread, polylines | std::views::drop(1), kUnread, none, kUnread, none);
}

/// Without a formula of its own a dimension keeps its value, and a missing angle is the drawn one.
QString GetConversionFormula(const Shape& shape, const Conversion& conversion, const QString& name)
{
    if (conversion.formulas.contains(name))
        return conversion.formulas[name];
    const Piece& piece = shape.pieces.front();
    const auto bend = std::ranges::find(piece, name, &Leg::angleName);
    // The angle is looked up in the first piece only. For a1 at a turn of 45 degrees this gives
    // "A1?135", which ExpandDefaults makes "A1+(A1=0)*(135)".
    return bend == piece.end() ? name : u"%1?%2"_s.arg(name.toUpper()).arg(GetInnerAngle(*bend));
}

QString FormatEntry(const Shape& shape, const Conversion& conversion)
{
    // Keyed by number, so that a name with several labels gives one line and the lines come out in
    // key order.
    QMap<int, QString> formulas;
    for (const Label& label : LayOut(shape).labels) {
        if (!label.name.isEmpty())
            formulas[GetKey(label.name)] =
                ExpandDefaults(GetConversionFormula(shape, conversion, label.name));
    }
    // A formula without a label would never reach the table, so it stops the run instead.
    for (const QString& name : conversion.formulas.keys()) {
        if (!formulas.contains(GetKey(name)))
            throw std::runtime_error((shape.code + u" has no label for "_s + name).toStdString());
    }
    // An entry needs no picture and labels of its own: those of its shape are shown.
    QString text = u"0;%1;%2;0;0;0;%3;%4\r\n"_s.arg(conversion.baseCode)
                       .arg(conversion.variant)
                       .arg(shape.code)
                       .arg(formulas.size());
    for (const auto& [key, formula] : formulas.asKeyValueRange())
        text += u"%1;0;%2\r\n"_s.arg(key).arg(formula);
    return text;
}

} // namespace

QByteArray WriteCatalogue(const std::vector<Shape>& shapes)
{
    QByteArray bytes;
    Archive archive(bytes);
    archive.Write(u"MbqRebarXCode"_s, static_cast<int>(shapes.size()));
    for (const Shape& shape : shapes)
        WriteRecord(archive, shape);
    return bytes;
}

QByteArray WriteBtlTable(const std::vector<Shape>& shapes)
{
    QStringList entries;
    for (const Shape& shape : shapes) {
        for (const Conversion& conversion : shape.conversions)
            entries << FormatEntry(shape, conversion);
    }
    // The count is that of the conversions, not of the shapes. The entries are joined on after
    // arg, which therefore does not search them for placeholders.
    return (u"XShapeCode\r\n1;1000;500\r\n%1\r\n"_s.arg(entries.size()) + entries.join(QString())).toLatin1();
}

QByteArray WriteUsualList(const std::vector<Shape>& shapes)
{
    QByteArray bytes;
    for (const Shape& shape : shapes) {
        if (shape.usual)
            bytes += shape.code.toLatin1() + "\r\n";
    }
    return bytes;
}

} // namespace kestrane::shapes
