/// The tab "스터럽 상세" of the column list: the hoops and ties of the section, with their zones, the
/// bars they span and their lengths, and the commands that add, remove and rebuild them.
#pragma once

#include "schedule/column_type.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kestrane {

class KtGridCtrl;
class StdSettingsDB;

class CSetMbColumnSub3Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbColumnSub3Dlg(QWidget* parent = nullptr);

    void BindSubPage(MbColumnType* type, const StdSettingsDB* settings);
    /// Builds the items first when the type has no main hoop.
    void Fill();
    void SetEditable(bool editing);
    /// Ascending.
    std::vector<int> SelectedItems() const;

signals:
    void Changed();
    void Redraw();

private:
    void ShowRow(int row);
    void OnSelected();
    void OnDimensionEdited(int row, int col);
    void OnPositionChosen();
    void OnZoneChosen();
    void ShowTieMenu();
    bool AddCrossTies();
    void DeleteSelected();
    void Rebuild();
    void SetSplit(bool split);
    void ChooseShape();
    SectionBarItem* SelectedItem();

    MbColumnType* type_ = nullptr;
    const StdSettingsDB* settings_ = nullptr;
    bool editing_ = false;
    bool filling_ = false;

    KtGridCtrl* grid_;
    QComboBox* reference_;
    QComboBox* zone_;
    QComboBox* delta_;
    QPushButton* shape_;
    QPushButton* addTie_;
    QPushButton* delete_;
    QPushButton* rebuild_;
    QCheckBox* split_;
};

} // namespace kestrane
