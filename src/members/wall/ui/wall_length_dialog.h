/// The small dialog of the wall pages that edits the detail lengths of a bar shape beside its picture:
/// TL, BL, TD, BD, SL and SD, each shown, editable or only shown, and on request the bar and its spacing.
/// Millimetres.
#pragma once

#include "members/wall/wall_bar_lengths.h"
#include "rebar/bar_size.h"
#include "widgets/forms/form_dialog.h"

#include <QPixmap>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kestrane {

class CRbWallSubFuncDlg : public FormDialog {
    Q_OBJECT

public:
    /// The dialog opens beside `anchor`, its left edge on the anchor's right edge.
    CRbWallSubFuncDlg(const QString& caption, QWidget* anchor = nullptr);

    void SetTopLength(int value, int state) { lengths.top.Set(value, WallBarLength::State(state)); }
    void SetBottomLength(int value, int state) { lengths.bottom.Set(value, WallBarLength::State(state)); }
    void SetTopDepth(int value, int state) { lengths.topDepth.Set(value, WallBarLength::State(state)); }
    void SetBottomDepth(int value, int state) { lengths.bottomDepth.Set(value, WallBarLength::State(state)); }
    void SetSideLength(int value, int state) { lengths.side.Set(value, WallBarLength::State(state)); }
    void SetSideDepth(int value, int state) { lengths.sideDepth.Set(value, WallBarLength::State(state)); }

    WallBarLengths lengths;
    QPixmap picture;
    /// With the bar row, its diameter and spacing are edited too.
    bool barRow = false;
    UcBarSize barSize;
    int spacing = 0;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    std::array<WallBarLength*, 6> Lengths();

    QWidget* anchor_;
    std::array<QLineEdit*, 6> edits_{};
    QLabel* picture_;
    QLabel* barLabel_;
    QComboBox* diameters_;
    QLabel* atLabel_;
    QComboBox* spacings_;
};

} // namespace kestrane
