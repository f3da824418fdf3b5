/// What the schedule windows' tests read back: a grid row's texts, and a workbook's rows as openpyxl
/// reads them.
#pragma once

#include "platform/strings.h"
#include "support/harness/paths.h"
#include "widgets/grid/grid.h"

#include <QProcess>
#include <QStringList>

namespace kestrane::test {

inline QStringList GridRowTexts(const KtGridCtrl& grid, int row)
{
    QStringList texts;
    for (int col = 0; col < grid.GetColumnCount(); ++col)
        texts << grid.GetItemText(row, col);
    return texts;
}

/// One printed list a row, of the values that are not empty.
inline QString ReadWorkbookRows(const QString& path)
{
    QProcess python;
    python.start(PythonPath(), {u"-c"_s,
                                u"import sys, openpyxl\n"
                                "sheet = openpyxl.load_workbook(sys.argv[1]).active\n"
                                "for row in sheet.iter_rows(values_only=True):\n"
                                "    print([v for v in row if v is not None])\n"_s,
                                path});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace kestrane::test
