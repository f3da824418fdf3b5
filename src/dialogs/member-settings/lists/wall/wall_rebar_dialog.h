/// The editor of one floor range of a wall type: floors, thickness, vertical and horizontal bars, the
/// U-bar flag and the shear bars, with the mark of the type. It edits a copy; after OK the caller takes
/// the entry and the mark.
#pragma once

#include "schedule/wall_list.h"
#include "widgets/forms/form_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class BuildingObject;

enum class WallEntryMode {
    /// The mark can be edited.
    New = 0,
    /// One entry of a type that has several: the mark stays.
    OneOfSeveral = 1,
    OnlyEntry = 2,
};

/// The controls of one bar direction, and which fields of the entry they edit.
struct WallBarControls;

class WallRebarDialog : public FormDialog {
    Q_OBJECT

public:
    /// Without a source the entry is the default one; `list` and `building` may be null.
    WallRebarDialog(WallEntryMode mode, const QString& mark, const MbWallRebar* source, const MbWallList* list,
                    const BuildingObject* building, QWidget* parent = nullptr);
    ~WallRebarDialog() override;

    // Set before the dialog opens. `detailed` is read back after it closes.
    bool detailed = false;
    /// The floors and the placement by count cannot be changed.
    bool restricted = false;
    /// Only basement floors are accepted.
    bool basementOuterWall = false;
    bool uBarShown = false;
    bool shearShown = false;
    bool viewOnly = false;

    const MbWallRebar& GetEntry() const { return entry_; }
    QString GetMark() const { return mark_.trimmed(); }

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    QLayout* MakeSimpleArea();
    QWidget* MakeDetailedArea();
    void ConnectEvents();
    void ToggleDetailed();
    void Relayout();
    void Refresh();
    void RefreshFloors();
    void RefreshBars(const WallBarControls& bars);
    void RefreshShear();
    /// Lenient reading leaves what does not parse as it was; strict reading refuses it.
    bool ReadControls(bool strict);
    bool ReadFloors(bool strict);
    void ReadBars(const WallBarControls& bars);
    void ReadShear();
    void ReadAndRefresh();
    void RefuseFloors();
    bool IsSingleWall() const;
    bool CheckOverlap() const;
    QString FloorText() const;

    WallEntryMode mode_;
    QString mark_;
    MbWallRebar entry_;
    MbWallRebar stored_;
    const MbWallList* list_;
    const MbWallType* type_ = nullptr;
    const BuildingObject* building_;
    bool refreshing_ = false;

    QLineEdit* markEdit_;
    QLineEdit* floorEdit_;
    QComboBox* thickness_;
    QCheckBox* uBar_;
    QComboBox* startFloor_;
    QComboBox* endFloor_;
    QComboBox* shearRatio_;
    QComboBox* shearDia_;
    QComboBox* shearSpacing_;
    QComboBox* shearHRatio_;
    QWidget* shearArea_ = nullptr;
    QWidget* detailedArea_ = nullptr;
    QPushButton* detailButton_;
    std::unique_ptr<WallBarControls> vertical_;
    std::unique_ptr<WallBarControls> horizontal_;
};

} // namespace kestrane
