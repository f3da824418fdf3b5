/// The page "기타" of the detailing options: how drawn schedules are scanned, how bars shorter than the
/// order length are cut, the least spacing when bars are counted, split double-anchored bars, and the
/// tag settings of the building's rebar drawings, which follow the drawing environment ("System") or are
/// the building's own.
#pragma once

#include "dialogs/rebar-settings/detailing_option_page.h"
#include "dialogs/system-settings/tag_lists.h"

#include <array>

namespace kestrane {

class DrawingEnvironment;

class OtherOptionsPage : public DetailingOptionPage {
    Q_OBJECT

public:
    explicit OtherOptionsPage(QWidget* parent = nullptr);
    /// The environment whose tag values are "System".
    OtherOptionsPage(DrawingEnvironment& environment, QWidget* parent = nullptr);

    void FillFromSystem();
    void EditTagDetail();

protected:
    void OnControlChanged() override;

private:
    void BindMinSpacing();
    void BindJointLength();
    void BindTagSettings();
    void CopySystemTagValues();
    bool UsesSystem() const;
    int SystemMinSpacing() const;

    DrawingEnvironment& environment_;
    QCheckBox* useSystem_ = MakeCheck("useSystemTagSettings", u"System 설정값 사용"_s);
    QComboBox* minSpacing_ = nullptr;
    QLineEdit* jointLength_ = MakeEdit("doubleAnchorJointLength");
    std::array<QComboBox*, kTagListCount> tagLists_{};
    QCheckBox* layerByDiameter_ = MakeCheck("tagLayerByDiameter", u"태그 직경별 레이어 분리"_s);
    QCheckBox* showCount_ = MakeCheck("tagShowElementCount", u"태그형상에 요소개수 표시"_s);
    QPushButton* fillFromSystem_ = MakeButton("fillFromSystem", u"현재 System 값으로 채우기"_s);
    QPushButton* tagDetail_ = MakeButton("tagDetail", u"태그설정 DETAIL .."_s);
    bool ownAtStore_ = false; ///< Whether the tag values were the building's own when storing began.
};

} // namespace kestrane
