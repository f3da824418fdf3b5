/// The bars of a deck slab type: four rows of bars in each span, each with its diameters and spacing.
#pragma once

#include "schedule/slab_type.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;

namespace kestrane {

class CSetMbSlabSub2Dlg : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowsPerSpan = 4;
    static constexpr int kRows = 2 * kRowsPerSpan;

    explicit CSetMbSlabSub2Dlg(QWidget* parent = nullptr);

    void BindSubPage(MbSlabType* type);
    void Refresh();
    void WriteToType();
    void SetEditable(bool editing);

signals:
    void Changed();

private:
    struct BarRow {
        QComboBox* first = nullptr;
        QComboBox* second = nullptr;
        QComboBox* spacing = nullptr;
        QCheckBox* used = nullptr; ///< None on the first row of a span.
    };

    static SlabSpan SpanOf(int row) { return row < kRowsPerSpan ? SlabSpan::Short : SlabSpan::Long; }
    static int LayerOf(int row) { return row % kRowsPerSpan; }
    QWidget* MakeSpanGroup(SlabSpan span);
    void ShowRow(int row);
    void OnChosen(QComboBox* box);

    MbSlabType* type_ = nullptr;
    bool editing_ = false;
    bool filling_ = false;
    std::array<BarRow, kRows> rows_;
};

} // namespace kestrane
