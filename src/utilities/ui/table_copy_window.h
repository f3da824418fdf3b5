/// The window "도표 엑셀출력": a table drawn with lines and texts, shown in a grid with the column letters
/// of a worksheet, to be turned, copied by selection or written to a workbook.
#pragma once

#include "records/grid_table.h"

#include <QDialog>

class QCheckBox;

namespace kestrane {

class KtGridCtrl;

class CUtilGridCopyDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWindowId = 30409;

    explicit CUtilGridCopyDlg(UcGridTable table, QWidget* parent = nullptr);

    KtGridCtrl& Grid() const { return *grid_; }

    void Transpose();
    /// The selected cells to the clipboard, or a message that nothing is selected.
    void CopySelection();
    /// Without a path the workbook opens in the desktop's spreadsheet program.
    bool ExportToWorkbook(const QString& path = {});

private:
    void LayOut();
    void Fill();
    /// Widens each column to its widest text of one cell: a narrow column of the drawing, with a small
    /// text, must not cut the heading short.
    void FitColumnsToTexts();

    UcGridTable table_;
    bool transposed_ = false;
    KtGridCtrl* grid_;
    QCheckBox* keepMerged_;
};

} // namespace kestrane
