/// The table of the total BOM: one row per drawing and structure, one column per bar size, in tons.
#pragma once

#include "barlist/total_bom.h"

#include <QWidget>

namespace kestrane {

class KtGridCtrl;
class KtInfoBar;

class CSubViewTotalBOM : public QWidget {
    Q_OBJECT

public:
    explicit CSubViewTotalBOM(QWidget* parent = nullptr);

    /// Reads the sheet files of the listed drawings.
    void Collect(const QStringList& drawingPaths, bool byStructure);
    /// Builds the grid from what was collected.
    void Fill();
    KtGridCtrl& Grid() const { return *grid_; }
    /// The banner above the grid, on which the window puts its Excel button.
    KtInfoBar& Banner() const { return *header_; }
    const TotalBom& Totals() const { return totals_; }

private:
    void InitControls();
    void AddGroupRow(const TotalRow& row);
    void OnGridSelChanged(int row);

    TotalBom totals_;
    KtInfoBar* header_;
    KtGridCtrl* grid_;
};

/// The window that shows the view, with its Close and Excel buttons.
class CTotalManager : public QDialog {
    Q_OBJECT

public:
    explicit CTotalManager(QWidget* parent = nullptr);

    CSubViewTotalBOM& View() const { return *view_; }
    /// The grid as a workbook; into `savePath` when one is given, else opened in the spreadsheet program.
    bool OnExcel(const QString& savePath = {});

private:
    CSubViewTotalBOM* view_;
};

} // namespace kestrane
