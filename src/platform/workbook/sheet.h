/// One worksheet in memory: its ranges in the order in which they were made, and its page setup.
#pragma once

#include "platform/workbook/cell.h"

#include <QSize>

#include <deque>
#include <map>
#include <vector>

namespace kestrane {

/// Margins are centimetres.
struct KtXlsPageSetup {
    static constexpr int kPaperA4 = 9;

    bool landscape = false;
    int paperSize = kPaperA4;
    double leftMargin = 0;
    double rightMargin = 0;
    double topMargin = 0;
    double bottomMargin = 0;
    double headerMargin = 0;
    double footerMargin = 0;
    QString leftHeader;
    QString centreHeader;
    QString rightHeader;
    QString leftFooter;
    QString centreFooter;
    QString rightFooter;
    QString titleRows; ///< Repeated on every page: "$1:$4".
};

class KtXlsSheet {
public:
    explicit KtXlsSheet(QString sheetName, QColor backgroundColour = {}, std::optional<double> size = {},
                        QString face = {}, std::optional<KtXlsPageSetup> setup = {});

    /// The cell with exactly this range, appended when there is none. It stays valid while more are added.
    KtXlsCell& GetCell(const XlsRange& range);
    KtXlsCell& GetCell(int column, int row) { return GetCell({column, row, column, row}); }
    const std::deque<KtXlsCell>& Cells() const { return cells_; }
    /// Of a range that begins at this cell; empty when none has a text.
    QString GetText(int column, int row) const;
    /// The largest column as the width, and the largest row as the height.
    QSize GetUsedSize() const;

    QString name;
    QColor background;
    std::optional<double> fontSize;
    QString fontName;
    std::optional<KtXlsPageSetup> pageSetup;
    std::vector<int> pageBreakRows; ///< Each begins a page.

private:
    std::deque<KtXlsCell> cells_;
    std::map<XlsRange, std::size_t> indexOfRange_;
};

} // namespace kestrane
