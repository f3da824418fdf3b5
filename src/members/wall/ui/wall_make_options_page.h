/// The page "배근옵션" of the wall rebar command: the floor mode, the storey height or the foundation
/// depth, the girder depth and slab thickness above the wall, the splice of the vertical bars and their end
/// bending, on the template from which every chain of walls is reinforced.
#pragma once

#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;

namespace kestrane {

class RbWall;

class CRbWallMakeOptDlg : public OptionPage {
    Q_OBJECT

public:
    explicit CRbWallMakeOptDlg(RbWall& tpl, QWidget* parent = nullptr);

    bool Store() override;

private:
    void FillLists();
    void ShowValues();
    void ReadValues();
    void ReadHeights(bool wasFoundation);
    void OnSpliceClicked(QCheckBox* clicked);
    /// The splice code that the page shows: none for walls that take no splices.
    int GetShownSplice() const;

    RbWall& tpl_;
    // Whether each value follows the building, as "Auto" shows.
    bool storeyAuto_ = true;
    bool footingAuto_ = true;
    bool slabAuto_ = true;
    bool girderAuto_ = true;
    QComboBox* floorMode_;
    QComboBox* storeyHeight_;
    QComboBox* footingDepth_;
    QComboBox* girderDepth_;
    QComboBox* slabThickness_;
    QCheckBox* coupler_;
    QCheckBox* weld_;
    QCheckBox* endBend_;
};

} // namespace kestrane
