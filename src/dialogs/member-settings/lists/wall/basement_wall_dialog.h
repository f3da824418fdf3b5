/// "지하외벽 보강근": the reinforcement of one basement outer wall type, on four pages beside a drawn view
/// of the wall. It edits a copy, which goes back into the type on Apply and OK.
#pragma once

#include "schedule/wall_type.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabBar;
class QStackedWidget;

namespace kestrane {

class CSetMbZWallSub2Dlg;
class CSetMbZWallSub3Dlg;
class CSetMbZWallSub1Dlg;
class CSetMbZWallSub4Dlg;
class BasementWallPage;
class BuildingObject;
class CDrawRect;

class CSetMbZWallDlg : public QDialog {
    Q_OBJECT

public:
    /// The result of "Edit on CAD": the type was applied, and the caller goes on in the drawing.
    static constexpr int kEditOnCad = 1070;

    CSetMbZWallDlg(MbWallType& source, const BuildingObject* building, QWidget* parent = nullptr);
    ~CSetMbZWallDlg() override;

    /// On the screen; used when neither coordinate is 0.
    QPoint position;

    const MbWallType& GetEditedType() const { return edited_; }
    bool IsChanged() const { return changed_; }
    /// The pages in tab order: floors, vertical, horizontal (elevation types only), shear.
    std::vector<BasementWallPage*> ShownPages() const;
    void ShowPage(int tab);

    void Apply();
    void accept() override;

signals:
    /// After OK (true) or Cancel (false).
    void Ended(bool accepted);

protected:
    void showEvent(QShowEvent* event) override;
    /// Over the view, or from the floor page, the wheel scrolls the view a step a notch.
    void wheelEvent(QWheelEvent* event) override;
    void reject() override;

private:
    std::array<BasementWallPage*, 4> AllPages() const;
    QLayout* MakeHeader();
    void ConnectEvents();
    void BuildPageTabs();
    void RefreshHeader();
    /// Takes the header into the edited type; false when the user kept the old mode.
    void ReadHeader();
    void SwitchMode(bool elevation);
    void Redraw();
    void MarkChanged(bool changed);
    void PickWidth();
    void EditOnCad();
    /// The dialog stands in the drawing's window, which the picks need.
    bool InCad() const;

    MbWallType& source_;
    MbWallType edited_;
    const BuildingObject* building_;
    bool changed_ = false;
    bool filling_ = false;
    bool scrollView_ = false;
    double shownLeft_ = 0;

    QRadioButton* section_;
    QRadioButton* elevation_;
    QLineEdit* width_;
    QComboBox* left_;
    QComboBox* right_;
    QTabBar* pageTabs_;
    QStackedWidget* pages_;
    QTabBar* viewTabs_;
    CDrawRect* view_;
    QScrollBar* scroll_;
    QPushButton* pickWidth_;
    QPushButton* editOnCad_;
    QPushButton* apply_;
    QPushButton* ok_;
    QPushButton* cancel_;
    CSetMbZWallSub1Dlg* floorPage_;
    CSetMbZWallSub2Dlg* verticalPage_;
    CSetMbZWallSub3Dlg* horizontalPage_;
    CSetMbZWallSub4Dlg* shearPage_;
};

} // namespace kestrane
