/// The page of the system settings on which the drawing options of this installation are edited: tag sizes
/// and fonts, the spacing rule of bar counts, the input of the drawing host, warnings, the scales on offer and
/// the bar standards in use. It works on a copy and writes the environment back when the sheet applies it.
#pragma once

#include "rebar/bar_standard.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/dialogs/option_page.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kestrane {

/// The bar standards that the program offers, which it keeps in its own settings.
struct BarStandardSwitches {
    std::function<bool(BarStandard)> isEnabled;
    /// Also writes the program's settings.
    std::function<void(BarStandard, bool)> setEnabled;
};

class CSetSysDrawingDlg : public OptionPage {
    Q_OBJECT

public:
    explicit CSetSysDrawingDlg(DrawingEnvironment& environment, BarStandardSwitches standards = {},
                               QWidget* parent = nullptr);

    void Load(const std::any& data, qint64 extra) override;
    bool Store() override;
    void Export() override;
    void Import(bool more) override;

    /// The page's copy, for the tests and the dialogs that it opens.
    const DrawingEnvironment& Working() const { return working_; }
    const UcArrayTemplate<int>& Scales() const { return scales_; }

private:
    QWidget* MakeTagGroup();
    QWidget* MakeSpacingGroup();
    QWidget* MakeFontGroup();
    QWidget* MakeInputGroup();
    QWidget* MakeOtherGroup();
    QWidget* MakeBottomRow();
    void BindControls();
    void BindTagList(QComboBox* list, DrawingOption option);
    void BindBarCountWarning();
    void BindMouseMode();

    /// Stores the controls, lets `change` act on the copy, and shows it again.
    void Rework(const std::function<void()>& change);
    void Refill();
    void OnTitleSheetChosen();
    void OnShortcutMenuChosen();
    void OnReset();
    void OnTagDetail();
    void OnScales();
    void OnBarStandards();
    void ApplyFontsToDrawing();

    DrawingEnvironment& environment_;
    BarStandardSwitches standards_;
    /// Only its options are used.
    DrawingEnvironment working_;
    UcArrayTemplate<int> scales_;

    QComboBox* titleSheet_;
    std::array<QComboBox*, 7> tagLists_{};
    QCheckBox* tagLayerByDiameter_;
    QCheckBox* showTagShapeCount_;
    QCheckBox* recolorWhiteTagsOnly_;
    QPushButton* tagDetail_;
    QComboBox* minCountSpacing_;
    QComboBox* tagTextFont_;
    QComboBox* tagShapeTextFont_;
    QPushButton* applyFonts_;
    QCheckBox* rightClick_;
    QCheckBox* doubleClick_;
    QComboBox* shortcutMenu_;
    QCheckBox* resetMouseEngine_;
    QCheckBox* resetImeEnglish_;
    QCheckBox* scheduleMemberAttribute_;
    QCheckBox* groupTagShapes_;
    QCheckBox* barCountWarning_;
    QComboBox* barCountLimit_;
    QCheckBox* warnModifiedSchedule_;
    QCheckBox* barWindowLocationCombo_;
    QComboBox* wallAddedBarDisplay_;
    QComboBox* wallDbCheck_;
    QPushButton* barStandards_;
    QPushButton* scaleList_;
    QComboBox* hatchTransparency_;
    QPushButton* reset_;
    QCheckBox* dotBarsRealSpacing_;
    QComboBox* tagScale_;
    QCheckBox* dynamicInputOff_;
    QCheckBox* tagReactor_;
};

} // namespace kestrane
