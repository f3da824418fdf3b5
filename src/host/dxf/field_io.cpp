/*
 * Builds the compound fields from the plain ones, so that one description of a shape serves both
 * reading and writing. Where the two directions differ, Reads tells them apart.
 */
#include "host/dxf/field_io.h"

namespace drafter::dxf {

void FieldIo::Field(int code, bool& value)
{
    int number = value;
    Field(code, number);
    value = number != 0;
}

void FieldIo::Field(int code, SymbolName& name)
{
    QString text = name;
    Field(code, text);
    // On writing, the name is left untouched.
    if (Reads())
        name = text;
}

void FieldIo::Field(int code, UcPoint& point)
{
    PlanPoint(code, point);
    Field(code + kZOffset, point.z);
}

void FieldIo::PlanPoint(int code, UcPoint& point)
{
    Field(code, point.x);
    Field(code + kYOffset, point.y);
}

void FieldIo::Repeated(int code, std::vector<UcPoint>& points)
{
    if (!Reads()) {
        for (UcPoint& point : points)
            Field(code, point);
        return;
    }
    std::vector<double> x, y, z;
    Repeated(code, x);
    Repeated(code + kYOffset, y);
    Repeated(code + kZOffset, z);
    // Points are as many as their x values; with three x and two y, the third point gets y 0, and
    // surplus y or z are dropped.
    y.resize(x.size());
    z.resize(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        points.emplace_back(x[i], y[i], z[i]);
}

void FieldIo::Derived(int code, std::size_t value)
{
    int number = static_cast<int>(value);
    Field(code, number);
}

void FieldIo::OptionalAngle(int code, double& radians)
{
    if (Reads() || radians != 0)
        Angle(code, radians);
}

// Joins the members into `rest`, passes it through one field, and splits it again, which works in
// both directions.
void FieldIo::Bits(int code, int& rest, std::initializer_list<std::pair<int, bool&>> bits)
{
    for (const auto& [bit, member] : bits)
        rest = member ? rest | bit : rest & ~bit;
    Field(code, rest);
    for (const auto& [bit, member] : bits) {
        member = rest & bit;
        rest &= ~bit;
    }
}

} // namespace drafter::dxf
