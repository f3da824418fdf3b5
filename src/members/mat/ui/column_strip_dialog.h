/// The dialog "주열대 영역 스캔": the layers and colours of the drawn strip edges and columns, which strips
/// to make and the schedule types that name them. It keeps its settings while it is opened again after a
/// pick in the host.
#pragma once

#include "members/mat/column_strip_scan.h"
#include "widgets/forms/form_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kestrane {

class CSetColorButton;

class CRbMRowScanDlg : public FormDialog {
    Q_OBJECT

public:
    /// The answers of `exec` that ask to pick the strip or the column layer from the drawing.
    static constexpr int kPickStripLayer = 1038;
    static constexpr int kPickColumnLayer = 1039;

    explicit CRbMRowScanDlg(QWidget* parent = nullptr);

    ColumnStripScan& Scan() { return scan_; }
    /// Where the dialog opens; (0, 0) leaves it where it would.
    void SetPosition(const QPoint& position) { position_ = position; }
    /// After `kPickStripLayer` or `kPickColumnLayer`: the layer and colour of an entity that the user picks
    /// and confirms with Enter.
    void PickLayerColor(int which);

    // The commands, for a row: 0 the strips along x, 1 along y, 2 the crossings.

    void NewType(int row);
    void EditType(int row);

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    struct TypeRow {
        QCheckBox* on;
        QComboBox* marks;
        QPushButton* newType;
        QPushButton* editType;
    };

    void FillMarks();
    void ShowScan();
    void ReadScan();
    void UpdateOk();
    bool& FlagOf(int row);
    QString& MarkOf(int row);

    ColumnStripScan scan_;
    QPoint position_;
    QLineEdit* stripLayer_;
    QLineEdit* columnLayer_;
    CSetColorButton* stripColor_;
    CSetColorButton* columnColor_;
    std::array<TypeRow, 3> rows_;
    bool filling_ = false;
};

} // namespace kestrane
