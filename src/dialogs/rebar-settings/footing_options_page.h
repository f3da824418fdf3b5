/// The page "기초" of the detailing options: the footing option group (footing height, top bars, arcs,
/// the boundary reinforcement and the lengths of the chair bars).
#pragma once

#include "dialogs/rebar-settings/detailing_option_page.h"

namespace kestrane {

class CSetRbFootDlg : public DetailingOptionPage {
    Q_OBJECT

public:
    explicit CSetRbFootDlg(QWidget* parent = nullptr);

private:
    void BindChairMultipliers();

    QComboBox* topMultiplier_ = MakeNumberList("chairTopMultiplier", {2, 3});
    QComboBox* bottomMultiplier_ = MakeNumberList("chairBottomMultiplier", {2, 3});
    QRadioButton* boundaryFirst_ = MakeRadio("boundaryMethod1", u"1"_s);
    QRadioButton* boundarySecond_ = MakeRadio("boundaryMethod2", u"2"_s);
};

} // namespace kestrane
