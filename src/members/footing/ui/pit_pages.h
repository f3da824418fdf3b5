/// The pages of a pit: its member page, the opening bars of the mat round it, and the four pages of its own
/// reinforcement, its footing slab, the horizontal and the vertical bars of its walls, and its fixing bars.
/// In the pit command's dialog every change offers only to end it.
#pragma once

#include "members/footing/qo_pit.h"
#include "members/footing/rb_pit.h"
#include "members/footing/ui/opening_pages.h"
#include "widgets/dialogs/option_page.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kestrane {

/// Whether the pit command's dialog is open.
bool IsPitCommandMode();

/// A page of the pit's rebar object: each change goes to it at once and shows the page again.
class PitRebarPage : public OptionPage {
    Q_OBJECT

public:
    /// Not while the pit command runs its dialog.
    bool IsModified() const override;
    /// "배근도 (&D)": the pit's sheet where the user drags it, in the host's command context.
    void DrawRebar() override;

protected:
    PitRebarPage(RbPIT& rebar, QWidget* parent);

    void OnControlChanged() override;
    void Reload();
    /// Marks the page changed; in the pit command the dialog then only ends.
    void NoteChange();
    void DrawInCad();

    RbPIT& rebar_;
    bool filling_ = false;
};

class CRbPITSub0Dlg : public OptionPage {
    Q_OBJECT

public:
    /// The page edits a copy of the pit, which Apply copies back.
    explicit CRbPITSub0Dlg(QoPIT& pit, QWidget* parent = nullptr);

    bool IsModified() const override;
    bool Store() override;

private:
    QoPIT& pit_;
    QoPIT copy_;
    QComboBox* mark_;
    QLineEdit* wallThickness_;
    QLineEdit* depth_;
    QLineEdit* footingThickness_;
    QLabel* picture_;
    bool filled_ = false;
};

/// The opening bars of the mat round the pit.
class CRbPITSub1Dlg : public CRbOPNSub1Dlg {
    Q_OBJECT

public:
    explicit CRbPITSub1Dlg(RbPIT& rebar, QWidget* parent = nullptr);

    bool IsModified() const override;
    bool Store() override;
};

/// "슬라브배근": the ends of the footing slab's bars, the chairs and their height.
class CRbPITSub2Dlg : public PitRebarPage {
    Q_OBJECT

public:
    explicit CRbPITSub2Dlg(RbPIT& rebar, QWidget* parent = nullptr);

private:
    void ChooseType(bool top);
    void ShowState();
    void ShowHeight();
    void StoreHeight();

    QPushButton* topType_;
    QComboBox* topClearance_;
    QComboBox* topHook_;
    QPushButton* bottomType_;
    QComboBox* bottomClearance_;
    QComboBox* bottomHook_;
    QComboBox* diameter_;
    QComboBox* spacingX_;
    QComboBox* spacingY_;
    QLineEdit* thickness_;
    QLineEdit* topCover_;
    QLineEdit* bottomCover_;
    QLineEdit* topBar_;
    QLineEdit* bottomBar_;
    QLineEdit* height_;
    QCheckBox* heightGiven_;
};

/// "벽체수평근": the horizontal bars of both wall faces and the wall shear bars.
class CRbPITSub3Dlg : public PitRebarPage {
    Q_OBJECT

public:
    explicit CRbPITSub3Dlg(RbPIT& rebar, QWidget* parent = nullptr);

private:
    void ShowState();

    QRadioButton* outerType1_;
    QRadioButton* outerType2_;
    QComboBox* outerHook_;
    QRadioButton* innerType1_;
    QRadioButton* innerType2_;
    QCheckBox* shearOn_;
    QWidget* shearControls_;
    QComboBox* shearDiameter_;
    QLineEdit* lengthL2_;
    QCheckBox* lengthGiven_;
    QLabel* outerPicture_;
    QLabel* innerPicture_;
    /// The outer type as last shown, so that a new one can take its hook.
    int shownOuterType_ = 0;
};

/// "벽체수직근": the vertical bars of both faces, which share their hooks and height.
class CRbPITSub4Dlg : public PitRebarPage {
    Q_OBJECT

public:
    explicit CRbPITSub4Dlg(RbPIT& rebar, QWidget* parent = nullptr);

private:
    void ChooseType(bool inner);
    void ShowState();

    QPushButton* innerType_;
    QPushButton* outerType_;
    QLineEdit* matTopBar_;
    QLabel* estimateNote_;
    QLineEdit* height_;
    QCheckBox* heightGiven_;
};

/// "시공철근": the anchor, vertical and width fixing bars.
class CRbPITSub5Dlg : public PitRebarPage {
    Q_OBJECT

public:
    explicit CRbPITSub5Dlg(RbPIT& rebar, QWidget* parent = nullptr);

private:
    void ShowState();

    QCheckBox* anchorOn_;
    QComboBox* anchorCount_;
    QWidget* anchorClearanceRow_;
    QWidget* anchorLengthRow_;
    QCheckBox* verticalOn_;
    QCheckBox* widthOn_;
    QLineEdit* widthL1_;
    QCheckBox* widthL1Given_;
    std::vector<QWidget*> anchorControls_;
    std::vector<QWidget*> verticalControls_;
    std::vector<QWidget*> widthControls_;
};

} // namespace kestrane
