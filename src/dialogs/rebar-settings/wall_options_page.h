/// The page "벽체" of the detailing options: the wall option group (bar offsets, width-fixing and dowel
/// support bars, crossing and end bars, lengths, and how changes between floors are marked).
#pragma once

#include "dialogs/rebar-settings/detailing_option_page.h"

// Forward declarations suffice here, because the class holds these widgets by pointer alone.
class QLabel;
class QRadioButton;

namespace kestrane {

class CSetColorButton;

class CSetRbWallDlg : public DetailingOptionPage {
    Q_OBJECT

public:
    explicit CSetRbWallDlg(QWidget* parent = nullptr);

private:
    // Bundles what BindSizeChoice and MakeSizeGroup take, so crossing_ and ends_ can share the
    // same code. The five pointers have no initial value, so they must be assigned before a choice
    // is handed on.
    struct SizeChoice {
        WallOption key;
        WallOption smallest;
        QRadioButton* largest;
        QRadioButton* oneUp;
        QRadioButton* fixed;
        QComboBox* smallestList;
        QComboBox* fixedList;
    };
    // Ties an option key to the check box and colour button of one entry in markings_. The
    // pointers and firstColor have no defaults, so each entry must supply them.
    struct Marking {
        WallOption key;
        QCheckBox* check;
        CSetColorButton* color;
        int firstColor;
    };

    void BindSwitchedDiameter(QCheckBox* check, QComboBox* list, WallOption key);
    void BindSizeChoice(const SizeChoice& choice);
    void BindEndBars();
    void BindUpperFloorLength();
    void BindMarkings();
    void ReactToEveryChoice();
    void Commit(QObject* from);
    LayoutItem MakeSizeGroup(const QString& title, const SizeChoice& choice);

    // Default member initialisers run in declaration order after the base class is constructed, so
    // the inherited Make helpers can be called here.
    QCheckBox* widthBars_ = MakeCheck("widthBars", u"폭고정근"_s);
    QComboBox* widthBarSize_ = nullptr;
    QCheckBox* dowelBars_ = MakeCheck("dowelSupportBars", u"다월 수평 지지근 규격 :"_s);
    // Null until a list is assigned, unlike the check box above, so it must not be dereferenced
    // earlier.
    QComboBox* dowelBarSize_ = nullptr;
    SizeChoice crossing_;
    SizeChoice ends_;
    QCheckBox* endBars_ = MakeCheck("endBars", u"단부 보강근"_s);
    QComboBox* endBarKind_ = MakeList("endBarKind", {u"0"_s, u"1"_s, u"2"_s});
    QLabel* endBarPicture_ = MakePicture("endBarPicture");
    QCheckBox* upperFloor_ = MakeCheck("upperFloorLength", u"수직근 길이 상부층 고려"_s);
    QComboBox* upperFloorKind_ = MakeList("upperFloorLengthKind", {u"이음길이 최대값"_s, u"이음/정착 최대값"_s});
    std::vector<Marking> markings_;
    QCheckBox* listChangesOnly_ = MakeCheck("listChangesOnly", u"일람 DB변경만 검사"_s);
    QCheckBox* thicknessDiffers_ = MakeCheck("thicknessDiffers", u"수직근 층변경후 상부층\n벽두께가 다를때 별도표시"_s);
    QObject* changedBy_ = nullptr;
};

} // namespace kestrane
