/// "부재속성" of a stair: its mark, Fck, start and end level, step counts and landing level, its plan, and
/// the level steps of its landings, added in the drawing and edited in the landing step dialog. For a
/// merge of several stairs it shows no geometry and lets the type be chosen; while a rebar object holds
/// the stair it only shows.
#pragma once

#include "members/stair/qo_stair.h"
#include "widgets/dialogs/option_page.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;

namespace kestrane {

class KtDrawRect;
class KtGLPart;
class KtGLView;
class KtGridCtrl;

class CRbStairSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    /// The tabs of a return stair; the others have the first alone.
    enum Tab { StepsTab = 0, StartLandingTab = 1, IntermediateLandingTab = 2 };

    /// `noGeometry`: a merge of several stairs, which has no flights.
    CRbStairSub0Dlg(QoStair& stair, bool noGeometry, QWidget* parent = nullptr);
    ~CRbStairSub0Dlg() override;

    void Shown(int subPage) override;
    bool Check() override;
    bool Store() override;

    /// The grid of a landing's steps.
    KtGridCtrl& StepGrid(int landing) const { return *grids_[static_cast<std::size_t>(landing)]; }
    /// The 3-D picture of the stair.
    KtGLView& SolidView() const { return *solid_; }

protected:
    /// The highlight follows the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// After the controls show the stair, so that filling them changes nothing.
    void Connect();
    bool IsReadOnly() const;
    void LoadLists();
    void ShowValues();
    void ReadBack();
    void FillGrid(int landing, int selected = -1);
    void UpdateButtons();
    void Redraw();
    /// The stair's solid, or without geometry that of a sample of its type.
    void ShowSolid();
    int CurrentLanding() const;
    std::vector<int> SelectedSteps(int landing) const;
    void ChangeTab(int tab);
    void AskOtherEndLevel();
    void AddStep();
    void AddStepInCad(int landing);
    void EditStep(int landing, int row);
    void DeleteSteps();

    QoStair& stair_;
    bool noGeometry_;
    QComboBox* mark_;
    QComboBox* fck_;
    QLabel* fckNote_;
    QLineEdit* startLevel_;
    QComboBox* endLevel_;
    QLabel* typeLabel_;
    std::array<QRadioButton*, 3> types_;
    QTabBar* tabs_;
    QWidget* stepsPanel_;
    QWidget* landingPanel_;
    QComboBox* steps1_;
    QComboBox* steps2_;
    QLineEdit* landingLevel_;
    std::array<KtGridCtrl*, 2> grids_;
    QPushButton* add_;
    QPushButton* delete_;
    KtDrawRect* preview_;
    KtGLView* solid_;
    /// The picture where the window system cannot show it: it holds the solid, outside the page.
    std::unique_ptr<KtGLView> unshownSolid_;
    KtGLPart* solidPart_ = nullptr;
};

} // namespace kestrane
