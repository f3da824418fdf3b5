/// One description of a record's fields serves reading and writing: it hands each field to a
/// `FieldIo`, which either fills it from the file or puts it there.
#pragma once

#include <algorithm>
#include <climits>
#include <numbers>
#include <string_view>

#include "host/database/symbol_name.h"
#include "host/database/tag.h"
#include "host/database/vertex_list.h"
#include "host/dxf/group_codes.h"

namespace drafter::dxf {

class FieldIo {
public:
    virtual ~FieldIo() = default;

    virtual bool Reads() const = 0;
    virtual int FileVersion() const = 0;

    /// The fields that follow belong to this subclass, in any order.
    virtual void Subclass(std::string_view name) = 0;
    /// From the first group with this code to the end of the subclass, fields stand in the order
    /// in which they are described.
    virtual void InSequenceFrom(int code) = 0;
    /// The code of a group that is still to be read in sequence; `kAtEnd` when writing.
    virtual int CodeAhead(int distance) const = 0;
    /// How many groups with this code are still to be read in sequence; 0 when writing.
    virtual int CountAhead(int code) const = 0;

    // A field that the file lacks keeps its value.
    virtual void Field(int code, QString& value) = 0;
    virtual void Field(int code, double& value) = 0;
    virtual void Field(int code, int& value) = 0;
    virtual void Field(int code, Handle& value) = 0;
    /// Degrees in the file.
    virtual void Angle(int code, double& radians) = 0;
    /// A text whose leading pieces go under `leadCode`.
    virtual void LongText(int code, int leadCode, QString& value) = 0;
    /// Every remaining value with this code, however many the file says there are.
    virtual void Repeated(int code, std::vector<double>& values) = 0;
    /// Reads a field that stays among the kept groups, and is written with them.
    virtual void Glance(int code, QString& value) = 0;
    /// The file needs a normal here, even when none is among the kept groups.
    virtual void RequireNormal() {}

    void Field(int code, bool& value);
    /// A name of the drawing's tables, as its text.
    virtual void Field(int code, SymbolName& name);
    void Field(int code, UcPoint& point);
    void PlanPoint(int code, UcPoint& point);
    void Repeated(int code, std::vector<UcPoint>& points);
    /// A number that is worked out when writing, and of no interest when reading.
    void Derived(int code, std::size_t value);

    /// Not written when it has the usual value.
    template <class T>
    void Optional(int code, T& value, const T& usual = {})
    {
        if (Reads() || value != usual)
            Field(code, value);
    }
    void OptionalAngle(int code, double& radians);

    /// An enumeration whose values run from 0 to `last`; not written when 0.
    template <class Enum>
    void Choice(int code, Enum& value, Enum last)
    {
        int number = static_cast<int>(value);
        Optional(code, number);
        value = static_cast<Enum>(number >= 0 && number <= static_cast<int>(last) ? number : 0);
    }

    /// A number whose named bits are members of their own; `rest` holds the other bits.
    void Bits(int code, int& rest, std::initializer_list<std::pair<int, bool&>> bits);

    /// Items in sequence, each starting with `firstCode`. Reading trusts the groups, not a count.
    template <class T, class Describe>
    void Items(std::vector<T>& items, int firstCode, Describe describe, int most = INT_MAX)
    {
        if (!Reads()) {
            for (T& item : items)
                describe(item);
        }
        // Each item read starts with a group of its first code, and no more are made room for.
        if (Reads() && CodeAhead(0) == firstCode)
            items.reserve(items.size() + std::min(most, CountAhead(firstCode)));
        for (; most > 0 && CodeAhead(0) == firstCode; --most)
            describe(items.emplace_back());
    }
    /// The same for vertices, each described as a vertex of its own and then put in its place.
    template <class Describe>
    void Items(VertexList& vertices, int firstCode, Describe describe, int most = INT_MAX)
    {
        if (!Reads()) {
            for (Vertex vertex : vertices)
                describe(vertex);
        }
        if (Reads() && CodeAhead(0) == firstCode)
            vertices.reserve(vertices.size() + std::min(most, CountAhead(firstCode)));
        for (; most > 0 && CodeAhead(0) == firstCode; --most) {
            Vertex vertex;
            describe(vertex);
            vertices.push_back(vertex);
        }
    }
    /// The same after their count.
    template <class List, class Describe>
    void CountedItems(int countCode, List& items, int firstCode, Describe describe)
    {
        int count = static_cast<int>(items.size());
        Field(countCode, count);
        Items(items, firstCode, describe, count);
    }
};

inline constexpr int kYOffset = 10;
inline constexpr int kZOffset = 20;

inline double ToRadians(double degrees)
{
    return degrees / 180 * std::numbers::pi;
}

} // namespace drafter::dxf
