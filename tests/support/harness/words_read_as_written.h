/// The Latin words of the programs' Korean interface that stay as they are written: the symbols of the
/// drawings, the units, the names and the keywords typed into fields, which a Korean detailer reads and types
/// as they are, the names numbered for the items of a list, the values of a list's cells that its file holds
/// as they are, and the totals of the schedules, printed as drawn.
#pragma once

#include "platform/strings.h"

#include <QRegularExpression>

namespace kestrane::test {

inline const QRegularExpression kWordsReadAsWritten(
    uR"((?<![A-Za-z])(?:RC SLAB|DECK SLAB|mm|MPa|kg|Ea|EA|Fck|FCK|db|UHD|TD|SD|UBAR|DOWEL|TL|SL|SR|EL|FH|LF|LE|RE|CF|CD|SHD|HD|CL|BL|BD|St|Ed|XL|YL|XB|YB|)"
    uR"(Ht|Hk|Lx|Ly|Sx|Sy|dx|dy|hx|hy|Sd|FL|ID|PW|No|DB|CAD|PDF|Kestrane|Mollivar|Drafter|Vdxdll|RESETMMENG|Auto|Other|Mpa|MB|GB|ds|de|HCL|Yes|lap|Total|TOTAL SUMMATION)"
    uR"()(?![A-Za-z])|\w+://\S+|[\w.]+\.(?:bmp|png)|^[A-Za-z]+_?%\d$)"_s);

} // namespace kestrane::test
