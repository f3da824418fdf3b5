/// The page "기둥" of the detailing options: the column option group (couplers, roof-floor ties, footing
/// hoops, dowel support bars, hoops at girder crossings, main hoops and the spacing of adjacent bars).
#pragma once

#include "dialogs/rebar-settings/detailing_option_page.h"
#include "platform/program_language.h"

class QLabel;
class QRadioButton;

namespace kestrane {

class CSetRbColumnDlg : public DetailingOptionPage {
    Q_OBJECT

public:
    explicit CSetRbColumnDlg(QWidget* parent = nullptr);

private:
    void BindClearSpacing();
    void BindUpperFloorLength();
    void ShowRoofTie();

    QRadioButton* twoDb_ = MakeRadio("clearSpacingTwoDb", u"2db"_s);
    QRadioButton* threeDb_ = MakeRadio("clearSpacingThreeDb", u"3db"_s);
    QRadioButton* setSpacing_ = MakeRadio("clearSpacingSet", LabelText("Set :"));
    QComboBox* spacingList_ = nullptr;
    QCheckBox* upperFloor_ = MakeCheck("upperFloorLength", u"수직근 길이 상부층 고려"_s);
    QComboBox* upperFloorKind_ = MakeList("upperFloorLengthKind", {u"이음길이 최대값"_s, u"이음/정착 최대값"_s});
    QLabel* roofTiePicture_ = nullptr;
};

} // namespace kestrane
