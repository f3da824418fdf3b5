/// What the nesting program's "시트 추가" makes of the workbooks that a road leaves, read as the nesting
/// program reads them: the bars of a bar list, or what a workbook lacks to be one.
#pragma once

#include "roads/road_files.h"

#include <QString>

#include <vector>

namespace kestrane::test {

struct NestingReading {
    /// The bars that the workbook's first sheet gives, as the user chooses it.
    std::vector<BarRow> bars;
    /// What the nesting program tells of a workbook that it cannot read as a bar list; empty when it reads.
    QString lacking;
};

NestingReading ReadAsNesting(const QString& workbook);

} // namespace kestrane::test
