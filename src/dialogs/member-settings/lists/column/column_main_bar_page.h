/// The tab "주근 / 대근" of the column list: the main bars with their counts, and the hoops with their
/// spacings over the whole column or in the middle and at the ends. Spacings are millimetres.
#pragma once

#include "schedule/column_type.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kestrane {

class StdSettingsDB;

class CSetMbColumnSub1Dlg : public QWidget {
    Q_OBJECT

public:
    explicit CSetMbColumnSub1Dlg(QWidget* parent = nullptr);

    /// Without a type, a selection of several shows what its types share.
    void BindSubPage(MbColumnType* type, const StdSettingsDB* settings,
                     std::vector<const MbColumnType*> selection = {});
    void Fill();
    void Store();
    void SetEditable(bool editing);

signals:
    /// The user changed the type.
    void Changed();
    /// The type changed in a way that its picture and the list page show.
    void Redraw();
    void OpenShapeEditor();

private:
    void FillMerged();
    void FillCounts();
    void Enable();
    void OnListChosen(QComboBox* list);
    void OnCountLeft();
    void OnZoneClicked();
    bool HasEndZone() const { return type_ && type_->hoopEndSpacing > 0; }

    MbColumnType* type_ = nullptr;
    const StdSettingsDB* settings_ = nullptr;
    std::vector<const MbColumnType*> selection_;
    bool editing_ = false;
    bool filling_ = false;
    /// The main hoops have spacings of their own.
    bool separateMainHoop_ = false;

    QComboBox* mainGrade_;
    QComboBox* mainDiameter_;
    QLabel* countXLabel_;
    QLineEdit* countX_;
    QLabel* countYLabel_;
    QLineEdit* countY_;
    QLabel* total_;
    QPushButton* shapeDetail_;
    QComboBox* hoopGrade_;
    QComboBox* hoopDiameter_;
    QComboBox* tieDiameter_;
    QCheckBox* endZone_;
    QLabel* hoopSpacingLabel_;
    QComboBox* hoopSpacing_;
    QLabel* hoopEndLabel_;
    QComboBox* hoopEndSpacing_;
    QCheckBox* separate_;
    QLabel* mainHoopSpacingLabel_;
    QComboBox* mainHoopSpacing_;
    QLabel* mainHoopEndLabel_;
    QComboBox* mainHoopEndSpacing_;
    QLabel* mismatch_;
};

} // namespace kestrane
