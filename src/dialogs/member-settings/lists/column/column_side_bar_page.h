/// The tab "표면근 정보" of the column list: surface bars between the corner groups of a box, and the bars of
/// a wall that the column is part of. Positions are millimetres from the column's centre.
#pragma once

#include "schedule/column_type.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace kestrane {

class StdSettingsDB;

class CSetMbColumnSub2Dlg : public QWidget {
    Q_OBJECT

public:
    /// Of the wall's bars, their spacing when the user proposes one.
    static constexpr int kProposedWallSpacing = 150;
    /// Along the wall, the part of the column's size that is left free at each end.
    static constexpr int kWallBarsInset = 100;
    static constexpr int kPositionStep = 10;

    explicit CSetMbColumnSub2Dlg(QWidget* parent = nullptr);

    /// Without a type, a selection of several shows the surface bars that its types share.
    void BindSubPage(MbColumnType* type, const StdSettingsDB* settings,
                     std::vector<const MbColumnType*> selection = {});
    void Fill();
    /// False when the user cancelled a count, which then stays as it was.
    bool Store();
    void SetEditable(bool editing);

    /// The bars on both faces of the wall at `spacing` along a side of `length`.
    static int CountWallBars(int length, int spacing);

signals:
    void Changed();
    /// The wall column changes what the other tab shows.
    void Refill();

private:
    void Enable();
    std::optional<int> AskEvenCount(const QString& caption, int current, std::optional<int> wallLength);
    int WallLength(int side) const;
    void OnSurfaceSwitched();
    void OnListChosen(QComboBox* list);
    void OnWallClicked(QWidget* control);
    void MovePosition(int step);

    MbColumnType* type_ = nullptr;
    const StdSettingsDB* settings_ = nullptr;
    std::vector<const MbColumnType*> selection_;
    bool editing_ = false;
    bool filling_ = false;
    QWidget* clicked_ = nullptr;

    QCheckBox* surface_;
    QComboBox* surfaceGrade_;
    QComboBox* surfaceDiameter_;
    QComboBox* surfaceCount_;
    QCheckBox* wall_;
    QComboBox* wallGrade_;
    QComboBox* wallDiameter_;
    QComboBox* wallCount_;
    QCheckBox* position_;
    QPushButton* up_;
    QPushButton* down_;
    QRadioButton* alongX_;
    QRadioButton* alongY_;
};

} // namespace kestrane
