/// The controls of the area rebar dialog, by the place where they stand: always in view, on the page of
/// the bar settings, or on the page of the options. Each one's object name is its member's name.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>

#include <vector>

namespace kestrane {

using namespace Qt::StringLiterals;

/// The first entry of the spacing list outside the polygon spacing layout: bars by count.
inline const QString kNoneEntry = u"NONE"_s;
/// The first entry of the merge count in an arc band: every span.
inline const QString kAllEntry = u"All"_s;

/// A control that the variant lacks: never shown, never read, so its option keeps its value.
inline bool IsAbsent(const QWidget* control)
{
    return control->property("absent").toBool();
}

/// Shown while `shown`, unless the variant lacks it.
inline void ShowIf(QWidget* control, bool shown)
{
    control->setVisible(shown && !IsAbsent(control));
}

class CCouplerCombo;
class KtButtonST;

struct AreaDialogControls {
    // Always in view.
    QCheckBox* usePreset = nullptr;
    QComboBox* presetList = nullptr;
    KtButtonST* presetButton = nullptr;
    QComboBox* placesList = nullptr;
    QCheckBox* alternateCheck = nullptr;
    QGroupBox* barGroup = nullptr;
    KtButtonST* fckButton = nullptr;
    QComboBox* gradeList = nullptr;
    QComboBox* diameterList = nullptr;
    QComboBox* fckList = nullptr;
    QLineEdit* lapEdit = nullptr;
    KtButtonST* lapSettingsButton = nullptr;
    QComboBox* orderList = nullptr;
    QComboBox* startList = nullptr;
    QLabel* staggerLabel = nullptr;
    QComboBox* staggerList = nullptr;
    QComboBox* moduleList = nullptr;
    /// The second bar of the alternate arrangement, in a row of its own.
    QWidget* secondRow = nullptr;
    QComboBox* secondGradeList = nullptr;
    QComboBox* secondDiameterList = nullptr;
    QLineEdit* secondLapEdit = nullptr;
    /// Every control above the buttons, greyed while a preview is drawn.
    QWidget* values = nullptr;
    QTabBar* tabs = nullptr;
    /// The two pages under the tabs.
    QStackedLayout* pages = nullptr;
    QCheckBox* topBarCheck = nullptr;
    KtButtonST* openingsButton = nullptr;

    // Page 0, "배근설정".
    QWidget* barPage = nullptr;
    QLineEdit* nameEdit = nullptr;
    QComboBox* memberList = nullptr;
    QPushButton* typeButton = nullptr;
    QCheckBox* centerCheck = nullptr;
    QCheckBox* reverseCheck = nullptr;
    QCheckBox* splitCheck = nullptr;
    QCheckBox* centreSplitCheck = nullptr;
    QComboBox* faceList = nullptr;
    QLabel* bendStartLabel = nullptr;
    QLineEdit* bendStartEdit = nullptr;
    CCouplerCombo* startCouplerList = nullptr;
    QCheckBox* angleStartCheck = nullptr;
    QLabel* bendEndLabel = nullptr;
    QLineEdit* bendEndEdit = nullptr;
    CCouplerCombo* endCouplerList = nullptr;
    QCheckBox* angleEndCheck = nullptr;
    QComboBox* spacingList = nullptr;
    QLineEdit* countEdit = nullptr;
    QCheckBox* countCheck = nullptr;
    QCheckBox* couplerEndsCheck = nullptr;
    QCheckBox* neckStartCheck = nullptr;
    QLineEdit* neckStartEdit = nullptr;
    QCheckBox* neckEndCheck = nullptr;
    QLineEdit* neckEndEdit = nullptr;
    QCheckBox* fullCheck = nullptr;
    QCheckBox* virtualCheck = nullptr;
    QCheckBox* couplerCheck = nullptr;
    KtButtonST* couplerButton = nullptr;
    QCheckBox* hook3DCheck = nullptr;
    QGroupBox* coverGroup = nullptr;
    QCheckBox* coverStartCheck = nullptr;
    QLineEdit* coverStartEdit = nullptr;
    QCheckBox* coverEndCheck = nullptr;
    QLineEdit* coverEndEdit = nullptr;
    QCheckBox* sideLastCheck = nullptr;
    QLineEdit* sideLastEdit = nullptr;
    QCheckBox* sideFirstCheck = nullptr;
    QLineEdit* sideFirstEdit = nullptr;
    QLabel* coverPicture = nullptr;
    QCheckBox* projectCheck = nullptr;
    QLabel* projectStartLabel = nullptr;
    QLineEdit* projectStartEdit = nullptr;
    QComboBox* projectStartList = nullptr;
    QCheckBox* fixStartCheck = nullptr;
    QLabel* projectEndLabel = nullptr;
    QLineEdit* projectEndEdit = nullptr;
    QComboBox* projectEndList = nullptr;
    QCheckBox* fixEndCheck = nullptr;
    KtButtonST* projectResetButton = nullptr;

    // Page 1, "옵션설정".
    QWidget* optionPage = nullptr;
    QGroupBox* bentGroup = nullptr;
    QCheckBox* bentCheck = nullptr;
    QLineEdit* bentHeightEdit = nullptr;
    KtButtonST* bentLengthButton = nullptr;
    QCheckBox* bentStraightCheck = nullptr;
    QCheckBox* round10Check = nullptr;
    KtButtonST* bendLinesButton = nullptr;
    /// "변화철근 통합", which takes the place of the bent bars in an arc band.
    QGroupBox* mergeGroup = nullptr;
    QComboBox* mergeNList = nullptr;
    QComboBox* mergeDeltaList = nullptr;
    QGroupBox* faceGroup = nullptr;
    QCheckBox* startFaceCheck = nullptr;
    QCheckBox* endFaceCheck = nullptr;
    QCheckBox* secondLikeMainCheck = nullptr;
    QCheckBox* lapSplitCheck = nullptr;
    QCheckBox* lapBentCheck = nullptr;
    QCheckBox* keepLapCheck = nullptr;
    QLineEdit* splitValueEdit = nullptr;
    QCheckBox* centreLapCheck = nullptr;
    QLabel* lapPicture = nullptr;
    QCheckBox* hook45Check = nullptr;
    QCheckBox* lapDimCheck = nullptr;
    QCheckBox* tagMarkCheck = nullptr;
    QCheckBox* lineWidthCheck = nullptr;
    QComboBox* lineWidthList = nullptr;
    QCheckBox* tagNameCheck = nullptr;
    QCheckBox* arrowCheck = nullptr;
    QCheckBox* singleArrowCheck = nullptr;
    QCheckBox* arrowLeftCheck = nullptr;
    QCheckBox* tagShapeCheck = nullptr;
    QCheckBox* tagShape2Check = nullptr;
    QCheckBox* shortTagCheck = nullptr;
    QCheckBox* tagPosCheck = nullptr;
    QComboBox* tagPosList = nullptr;
    QCheckBox* straightArcsCheck = nullptr;
    QCheckBox* ztCheck = nullptr;
    QCheckBox* tagGroupCheck = nullptr;
    QCheckBox* eachTagCheck = nullptr;
    QComboBox* scaleList = nullptr;

    // The polygon's openings and rows.
    QGroupBox* openingGroup = nullptr;
    QCheckBox* openingsCheck = nullptr;
    QCheckBox* openingProjectCheck = nullptr;
    QLineEdit* openingProjectEdit = nullptr;
    QCheckBox* openingHookCheck = nullptr;
    QLineEdit* openingHookEdit = nullptr;
    QCheckBox* includeSingleCheck = nullptr;
    QCheckBox* mergeCheck = nullptr;
    QCheckBox* guideLineCheck = nullptr;
    QRadioButton* firstRowOption = nullptr;
    QRadioButton* secondRowOption = nullptr;
    /// One cover for all four sides.
    QLineEdit* coverEdit = nullptr;
    QWidget* coverRow = nullptr;

    // The mat's faces and inner areas.
    QGroupBox* matFaceGroup = nullptr;
    std::vector<QRadioButton*> faceRadios;
    QLabel* facePicture = nullptr;
    QLineEdit* neckL1Edit = nullptr;
    QLineEdit* neckL2Edit = nullptr;
    QLineEdit* faceLengthEdit = nullptr;
    QPushButton* showFacesButton = nullptr;
    QPushButton* selectFacesButton = nullptr;
    QPushButton* resetFacesButton = nullptr;
    QGroupBox* innerGroup = nullptr;
    std::vector<QRadioButton*> innerRadios;
    QLineEdit* innerCoverEdit = nullptr;
    QLabel* innerLengthLabel = nullptr;
    QLineEdit* innerLengthEdit = nullptr;

    /// The edits whose leaving commits what was typed.
    std::vector<QLineEdit*> edits;
    /// The checks that an option click answers.
    std::vector<QCheckBox*> optionChecks;
    /// The lists that an option change answers.
    std::vector<QComboBox*> optionLists;
    /// The radio buttons that an option click answers.
    std::vector<QRadioButton*> optionRadios;
};

} // namespace kestrane
