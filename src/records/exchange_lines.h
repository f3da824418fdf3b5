/// The values of an exchange file: one to a line, a list as its count and then its elements.
///
/// A writer learns of failure when it closes the file. A reader gives false at a missing, cut or
/// malformed line, so that reads chain with `&&`; its output may then be partly filled.
#pragma once

#include "geometry/point_list.h"
#include "records/ent_id.h"

#include <QStringList>

#include <algorithm>

namespace kestrane {

class UcCurveArray;
class UcTextFile;
struct UcCurve;

/// The text itself, unless it holds a line break, the `separator` or a character that the code page
/// lacks: then a mark and the text in percent encoding.
QString EscapeExchangeText(const QString& text, QChar separator = u'\n');
QString UnescapeExchangeText(const QString& stored);

/// A line as it stands, for records of several fields.
void WriteExchangeLine(UcTextFile& file, const QString& line);
bool ReadExchangeLine(UcTextFile& file, QString& line);

void WriteExchangeInt(UcTextFile& file, int value);
void WriteExchangeHandle(UcTextFile& file, UcEntId id);
/// Six decimals.
void WriteExchangeDouble(UcTextFile& file, double value);
/// Four decimals.
void WriteExchangePoint2D(UcTextFile& file, const UcPoint& point);
void WriteExchangePoint3D(UcTextFile& file, const UcPoint& point);
void WriteExchangeString(UcTextFile& file, const QString& text);
/// The reader must know their count.
void WriteExchangeBytes(UcTextFile& file, const QByteArray& bytes);
void WriteExchangeCurve(UcTextFile& file, const UcCurve& curve);

void WriteExchangeIntList(UcTextFile& file, std::span<const int> values);
void WriteExchangeHandleList(UcTextFile& file, std::span<const UcEntId> ids);
void WriteExchangeDoubles(UcTextFile& file, std::span<const double> values);
void WriteExchangePoints2D(UcTextFile& file, PointSpan points);
void WriteExchangePoints3D(UcTextFile& file, PointSpan points);
void WriteExchangeStringList(UcTextFile& file, const QStringList& texts);
void WriteExchangeCurveArray(UcTextFile& file, const UcCurveArray& curves);

bool ReadExchangeInt(UcTextFile& file, int& value);
bool ReadExchangeUInt64(UcTextFile& file, std::uint64_t& value);
/// 0 reads as no entity.
bool ReadExchangeHandle(UcTextFile& file, UcEntId& id);
bool ReadExchangeDouble(UcTextFile& file, double& value);
bool ReadExchangePoint2D(UcTextFile& file, UcPoint& point);
bool ReadExchangePoint3D(UcTextFile& file, UcPoint& point);
bool ReadExchangeString(UcTextFile& file, QString& text);
bool ReadExchangeBytes(UcTextFile& file, int count, QByteArray& bytes);
bool ReadExchangeCurve(UcTextFile& file, UcCurve& curve);

bool ReadExchangeIntList(UcTextFile& file, UcArrayTemplate<int>& values);
bool ReadExchangeHandleList(UcTextFile& file, UcArrayTemplate<UcEntId>& ids);
bool ReadExchangeDoubles(UcTextFile& file, UcArrayTemplate<double>& values);
bool ReadExchangePoints2D(UcTextFile& file, PointList& points);
bool ReadExchangePoints3D(UcTextFile& file, PointList& points);
bool ReadExchangeStringList(UcTextFile& file, QStringList& texts);
bool ReadExchangeCurveArray(UcTextFile& file, UcCurveArray& curves);

template <class List, class Write>
void WriteExchangeList(UcTextFile& file, const List& list, Write write)
{
    WriteExchangeInt(file, static_cast<int>(std::ranges::distance(list)));
    for (const auto& element : list)
        write(file, element);
}

/// Reads a count and calls `readOne` that often. No room is taken ahead, so a false count costs nothing.
template <class ReadOne>
bool ReadExchangeCounted(UcTextFile& file, ReadOne readOne)
{
    int count = 0;
    if (!ReadExchangeInt(file, count))
        return false;
    while (count > 0 && readOne())
        --count;
    return count == 0;
}

/// Room taken ahead for a list: a record's few points then come in one allocation, and a false count takes
/// no more than this.
inline constexpr int kListRoomAhead = 16;

template <class List>
void TakeListRoom(List& list, int count)
{
    if constexpr (requires { list.Reserve(count); })
        list.Reserve(count);
    else if constexpr (requires { list.reserve(count); })
        list.reserve(count);
}

template <class List, class Read>
bool ReadExchangeList(UcTextFile& file, List& list, Read read)
{
    list = List();
    int count = 0;
    if (!ReadExchangeInt(file, count))
        return false;
    if (count > 0)
        TakeListRoom(list, std::min(count, kListRoomAhead));
    for (; count > 0; --count) {
        typename List::value_type element{};
        if (!read(file, element))
            return false;
        list.push_back(std::move(element));
    }
    return count == 0;
}

} // namespace kestrane
