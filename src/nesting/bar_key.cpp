/*
 * Turns grade texts into codes and codes back into texts. Several prefixes share a code, so a text
 * can come back changed: SD390 is read as 40 and written as SD400.
 */
#include "nesting/bar_key.h"

#include "platform/strings.h"

namespace kestrane {
namespace {

struct GradePrefix {
    QStringView prefix;
    std::int16_t code;
};

// The seismic grades come before the plain grades that they begin with.
constexpr GradePrefix kGradePrefixes[] = {
    {u"SD300S", 31},  {u"SD400S", 41},  {u"SD500S", 51},  {u"SD600S", 61},  {u"SD300", 30},
    {u"SD400", 40},   {u"SD500", 50},   {u"SD600", 60},   {u"SD295", 30},   {u"SD390", 40},
    {u"SD490", 50},   {u"CB240-T", 24}, {u"CB300-T", 29}, {u"CB300-V", 30}, {u"CB400-V", 40},
    {u"CB500-V", 50}, {u"GR40", 30},    {u"GR60", 40},    {u"GR75", 50},
};
constexpr std::int16_t kUnknownGrade = 30;

} // namespace

std::int16_t ParseGrade(QStringView text)
{
    for (const auto& [prefix, code] : kGradePrefixes) {
        if (text.startsWith(prefix))
            return code;
    }
    return kUnknownGrade;
}

QString FormatGradeText(int code)
{
    // No plain code in the table is one above a multiple of five, so the remainder tells the
    // seismic grades: 41 leaves 1, drops to 40 and becomes 400 with an S. A code of 4000 is
    // divided down to 400.
    const bool seismic = code % 5 == 1;
    int megapascals = seismic ? code - 1 : code;
    if (megapascals > 1000)
        megapascals /= 10;
    else if (megapascals < 100)
        megapascals *= 10;
    return (seismic ? u"SD%1S"_s : u"SD%1"_s).arg(megapascals);
}

QString FormatSizeText(int size)
{
    return u"D%1"_s.arg(size);
}

QString FormatClassText(WovBarKey key)
{
    return FormatGradeText(key.grade) + u' ' + FormatSizeText(key.size);
}

} // namespace kestrane
