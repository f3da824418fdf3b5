/// The bars of an RC or ramp slab type: the widths of its edge zones and a grid of bars for each span.
#pragma once

#include "schedule/slab_type.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace kestrane {

class KtGridCtrl;

class CSetMbSlabSub1Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbSlabSub1Dlg(QWidget* parent = nullptr);

    /// The type, and the letter table that its letter is read in; either may be null.
    void BindSubPage(MbSlabType* type, const SlabLetterTable* letters);
    void Refresh();
    /// The zones; the bars go into the type as their cells are edited.
    void WriteToType();
    void SetEditable(bool editing);
    /// Drop-down lists in the cells of diameters and spacings.
    void SetComboEditors(bool on);

signals:
    void Changed();

private:
    KtGridCtrl* MakeBarGrid(const char* name, const QString& heading);
    bool UsesZones() const;
    void ShowZones();
    void ShowBars(KtGridCtrl& grid, SlabSpan span);
    void ShowBarRow(KtGridCtrl& grid, SlabSpan span, int row);
    void OnBarEdited(KtGridCtrl& grid, SlabSpan span, int row, int col);
    void OnZoneChosen(QComboBox* box, const QString& caption);
    void OnZoneChecked();

    MbSlabType* type_ = nullptr;
    const SlabLetterTable* letters_ = nullptr;
    bool editing_ = false;
    bool filling_ = false;
    QComboBox* dx_;
    QComboBox* dy_;
    QCheckBox* ofShortSpan_;
    QCheckBox* oneWay_;
    KtGridCtrl* shortGrid_;
    KtGridCtrl* longGrid_;
};

} // namespace kestrane
