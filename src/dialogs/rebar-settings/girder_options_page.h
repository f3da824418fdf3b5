/// The page "보" of the detailing options: the girder option group on two tabs (main bars and their ends,
/// splices, joints, steps, continuity and drawing scales; stirrups, width-fixing, cap and reinforcing bars
/// and the engine's switches).
#pragma once

#include "dialogs/rebar-settings/detailing_option_page.h"

class QLabel;
class QRadioButton;

namespace kestrane {

class CSetRbGirderDlg : public DetailingOptionPage {
    Q_OBJECT

public:
    explicit CSetRbGirderDlg(QWidget* parent = nullptr);

    /// The building's width-fixing bar (options 36 to 38) belongs to the standard-bar page.
    bool Store() override;

private:
    struct CapControls {
        GirderOption key;
        QRadioButton* asStirrups;
        QRadioButton* proportional;
        QRadioButton* bySpacing;
        QLineEdit* share;
        QLineEdit* spacing;
    };

    QWidget* MakeFirstTab();
    QWidget* MakeSecondTab();
    void BindMainBarEnds();
    void BindSideBarEnds();
    void BindJointConditions();
    void BindSplices();
    void BindStirrupEndRatio();
    void BindWidthBars();
    void BindCapBars(const CapControls& bars, bool withEnds);
    void BindSteps();
    void ReactToEveryChoice();
    /// Stores what `from` changed, shows the result again and marks the page modified.
    void Commit(QObject* from);
    void WarnOfStrongOptions(QObject* from);
    void AskStirrupEndRatio();

    OptionTable& O() { return Options(); }

    // Main and side bar ends.
    QCheckBox* sameEnds_ = MakeCheck("sameEnds", u"상/하부 동일"_s);
    QRadioButton* topSide_ = MakeRadio("endsTop", u"상부"_s);
    QRadioButton* bottomSide_ = MakeRadio("endsBottom", u"하부"_s);
    QComboBox* mainMode_ = nullptr;
    QLineEdit* mainValue_ = MakeEdit("mainEndValue");
    QLabel* mainPicture_ = nullptr;
    QComboBox* sideMode_ = nullptr;
    QLineEdit* sideValue_ = MakeEdit("sideEndValue");
    QLabel* sidePicture_ = nullptr;
    int shownSide_ = 1; ///< 1 top, 0 bottom.
    int shownMainMode_ = 0;
    int shownSideMode_ = 0;

    QCheckBox* topSplit_ = MakeCheck("topJointSplit", u"상부근 조인트 분리"_s);
    QCheckBox* bottomSplit_ = MakeCheck("bottomJointSplit", u"하부근 조인트 분리"_s);
    QComboBox* topCondition_ = MakeChoiceList("topJointCondition", {});
    QComboBox* bottomCondition_ = MakeChoiceList("bottomJointCondition", {});

    QComboBox* lapMethod_ = nullptr;
    QComboBox* jointMode_ = nullptr;

    QCheckBox* hookAllSteps_ = MakeCheck("hookAllSteps", u"모든 단차를 후크처리"_s);
    QCheckBox* straightSmallSteps_ = MakeCheck("straightSmallSteps", u"1/6이하 단차 직선처리"_s);

    QComboBox* stirrupEndRatio_ = nullptr;
    QCheckBox* mainEndRatio_ = MakeCheck("stirrupMainEndRatio", u"주근 단부비율 적용"_s);

    QRadioButton* widthBySpacing_ = MakeRadio("widthBarsBySpacing", u"간격으로 배치"_s);
    QRadioButton* widthByCount_ = MakeRadio("widthBarsByCount", u"개수지정 배치"_s);
    QComboBox* widthEndCount_ = nullptr;
    QComboBox* widthMiddleCount_ = nullptr;
    QLineEdit* widthSpacing_ = MakeEdit("widthBarSpacing");

    CapControls cap_;
    CapControls extra_;
    QCheckBox* capEnds_ = MakeCheck("capBarEnds", u"양단부 100%,  DL="_s);
    QComboBox* capEndsDepth_ = MakeList("capBarEndsDepth", {u"H"_s, u"2H"_s});

    QObject* changedBy_ = nullptr;
};

} // namespace kestrane
