// The controls of the area rebar dialog and where they stand: the bar settings always in view, the two
// pages under the tabs, and the lists they offer.
#include "core/dialog_lists.h"
#include "dialogs/link/order_length_box.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/area/ui/area_dialog_controls.h"
#include "shop/area/ui/area_dialog_pictures.h"
#include "shop/area/ui/area_rebar_dialog.h"
#include "widgets/controls/button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <QStackedLayout>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

/// How far apart the lengths of changing bars may lie and still be merged, millimetres.
constexpr int kLeastMergeDelta = 100;
// The refusal text below spells out both limits, so a change to either constant needs the same
// change in that text.
constexpr int kLongestMergeDelta = 4000;
const QString kMergeDeltaRefusal = u"Be valid input range! (100~4000)"_s;

/// The items of the structure list and the member kinds they stand for.
std::vector<Choice> MemberChoices()
{
    // MAT has to stay first: BuildControls gives the mat dialog a structure list made of the front
    // entry alone. The numbers follow no order, so an item's position in the list says nothing
    // about its kind.
    return {
        {LabelText("MAT"), 1},       {LabelText("WALL(H)"), 4}, {LabelText("WALL(V)"), 54},
        {LabelText("WALL(H2)"), 44}, {LabelText("WALL(V2)"), 64}, {LabelText("COLUMN"), 6},
        {LabelText("GIRDER"), 5},    {LabelText("SLAB"), 3},
    };
}

// The polygon and the mat mark the list that shows these as absent, so they are offered in the
// area dialog alone.
QStringList StaggerItems()
{
    return {u"NONE"_s, u"1/2 Start"_s, u"0.5 Lap"_s, u"1.0 Lap"_s, u"1.5 Lap"_s, u"2.0 Lap"_s};
}

/// Hundredths of a millimetre: fine lines up to 0.50, and the plotted widths from 5.0; the polygon offers
/// fine lines to 0.60 only.
QStringList LineWidthItems(bool polygon)
{
    // The mat passes false for polygon and so gets the same widths as the area dialog: ten fine
    // ones and four plotted ones, 14 in all.
    QStringList items;
    // Counting in whole hundredths keeps the steps exact and the end value included: 5 gives
    // "0.05", 50 gives "0.50". The polygon skips 45, so its fine lines go from "0.40" straight to
    // "0.50".
    for (int width = 5; width <= 50; width += 5)
        if (!polygon || width != 45)
            items << QString::number(width / 100.0, 'f', 2);
    // The polygon's list ends here, before the plotted widths: nine fine widths and "0.60", ten
    // entries in all.
    if (polygon) {
        items << u"0.60"_s;
        return items;
    }
    // One decimal here against two above: 500 gives "5.0" and 2000 gives "20.0". Code that looks
    // up a width by its text has to format it the same way.
    for (int width = 500; width <= 2000; width += 500)
        items << QString::number(width / 100.0, 'f', 1);
    return items;
}

// Makes a check and enters it in optionChecks in one step. A check made with MakeCheck directly,
// as alternateCheck is, stays out of that list and is not among those an option click answers.
QCheckBox* OptionCheck(AreaDialogControls& ui, const char* name, const QString& text)
{
    QCheckBox* check = MakeCheck(name, text);
    ui.optionChecks.push_back(check);
    return check;
}

// Enters a finished list in optionLists and hands it back, so that the call can wrap the making of
// the list. It does not look for duplicates: a list passed twice would stand there twice.
QComboBox* OptionList(AreaDialogControls& ui, QComboBox* list)
{
    ui.optionLists.push_back(list);
    return list;
}

// Makes an edit and enters it in edits, so that leaving the field commits what was typed. An edit
// made with MakeEdit alone would miss that.
QLineEdit* Edit(AreaDialogControls& ui, const char* name, int characters = 5)
{
    QLineEdit* edit = MakeEdit(name, characters);
    ui.edits.push_back(edit);
    return edit;
}

// Runs SetupButton on the new button before handing it out, so the callers in BuildControls need
// no setup step of their own.
KtButtonST* Button(const char* name, const QString& text)
{
    auto* button = Make<KtButtonST>(name, text);
    button->SetupButton({});
    return button;
}

// Serves both the order length and the start length. The variant changes the offered steps alone:
// 6000 to 12000 for the polygon, 4000 to 10000 for the area and the mat.
QComboBox* OrderLengthList(const char* name, const QString& caption, bool polygon)
{
    const std::vector<int> lengths = polygon ? Steps(6000, 12000, 1000) : Steps(4000, 10000, 1000);
    // The limits and the refusal text are the same for every variant, although the offered steps
    // differ. The caption tells the two lists apart.
    return WithOther(MakeNumberList(name, lengths), caption, kLeastOrderLength, kLongestOrderLength,
                     std::nullopt, kOrderLengthRefusal);
}

/// What the polygon dialog lacks of the area dialog, and the other way round.
std::vector<QWidget*> GetAbsentControls(const AreaDialogControls& ui, AreaDialogVariant variant)
{
    // What the polygon and the mat both lack of the area dialog.
    std::vector<QWidget*> absent{
        ui.angleStartCheck,  ui.angleEndCheck,    ui.fixStartCheck,       ui.fixEndCheck,
        ui.startCouplerList, ui.endCouplerList,   ui.couplerEndsCheck,    ui.lapBentCheck,
        ui.coverStartCheck,  ui.coverEndCheck,    ui.sideLastCheck,       ui.sideFirstCheck,
        ui.coverStartEdit,   ui.coverEndEdit,     ui.sideLastEdit,        ui.sideFirstEdit,
        ui.startFaceCheck,   ui.endFaceCheck,     ui.secondLikeMainCheck, ui.tagPosCheck,
        ui.tagPosList,       ui.hook3DCheck,      ui.staggerList,         ui.eachTagCheck,
        ui.splitCheck,       ui.centreSplitCheck, ui.countCheck,          ui.straightArcsCheck,
        ui.staggerLabel,     ui.faceGroup};
    // The group stands for all that is in it: hiding a parent widget hides its children, so the
    // mat's face radios and edits need no entries here.
    const std::vector<QWidget*> matOnly{ui.matFaceGroup};
    // These four are made for every variant, but the mat's opening group does not lay them out.
    // They have to be listed here, or in a mat they would be left without a parent.
    const std::vector<QWidget*> polygonOnly{ui.openingProjectCheck, ui.openingProjectEdit,
                                            ui.openingHookCheck, ui.openingHookEdit};
    // The polygon and the mat add to the common list built above. The area dialog drops that list
    // altogether, since those controls are its own, and returns a different one below.
    switch (variant) {
    case AreaDialogVariant::Polygon:
        absent.insert(absent.end(), matOnly.begin(), matOnly.end());
        return absent;
    case AreaDialogVariant::Mat:
        absent.insert(absent.end(), polygonOnly.begin(), polygonOnly.end());
        // Hiding the row hides the second bar's lists and lap edit with it, but they carry no
        // absent mark themselves: IsAbsent reads the property of the very control it is given.
        absent.insert(absent.end(), {ui.alternateCheck, ui.secondRow});
        return absent;
    case AreaDialogVariant::Area:
        break;
    }
    // What the area dialog lacks: the openings, the choice of row, the merging checks and the
    // single cover. Groups are listed along with controls inside them, so that IsAbsent answers
    // for those controls too.
    std::vector<QWidget*> own{ui.openingGroup,    ui.openingsCheck,  ui.includeSingleCheck,
                              ui.mergeCheck,      ui.guideLineCheck, ui.firstRowOption,
                              ui.secondRowOption, ui.coverEdit,      ui.coverRow};
    own.insert(own.end(), matOnly.begin(), matOnly.end());
    own.insert(own.end(), polygonOnly.begin(), polygonOnly.end());
    return own;
}

} // namespace

// Makes the controls of all variants, lays them out, and only then hides what this variant lacks,
// so other code can use nearly every member without asking for the variant. The exceptions are the
// mat's inner area controls, which stay null or empty elsewhere. Needs ui_ and variant_ to be set.
// Lists that depend on the member kind or the region are left empty for FillLists.
void CShopRectRebarDlg::BuildControls()
{
    AreaDialogControls& ui = *ui_;
    const bool polygon = variant_ == AreaDialogVariant::Polygon;
    // The polygon and the mat merge the spans of their scanned rows by a Delta of their own.
    const bool scanned = variant_ != AreaDialogVariant::Area;

    // Always in view.
    ui.usePreset = OptionCheck(ui, "usePreset", u"배근정의 목록"_s);
    ui.presetList = MakeList("presetList");
    ui.presetButton = Button("presetButton", u"목록.."_s);
    ui.placesList = OptionList(ui, MakeNumberList("placesList", Steps(1, 10)));
    // Made without OptionCheck, so it is not in optionChecks and a click on it is not handled as
    // an option click.
    ui.alternateCheck = MakeCheck("alternateCheck", u"교대배근"_s);

    ui.fckButton = Button("fckButton", u"Fck"_s);
    // The grade, diameter and Fck lists start empty because their entries depend on the member
    // kind; FillLists supplies them. None of them is entered in optionLists.
    ui.gradeList = MakeList("gradeList");
    ui.diameterList = MakeList("diameterList");
    ui.fckList = MakeList("fckList");
    ui.lapEdit = Edit(ui, "lapEdit");
    ui.lapSettingsButton = Button("lapSettingsButton", u"이음/정착.."_s);
    // Both length lists get their caption here because the widened list needs it as well as the
    // label in the row.
    ui.orderList = OptionList(ui, OrderLengthList("orderList", u"주문길이"_s, polygon));
    ui.startList = OptionList(ui, OrderLengthList("startList", u"시작길이"_s, polygon));
    ui.staggerLabel = MakeLabel("staggerLabel", u"엇이음 조정"_s);
    ui.staggerList = OptionList(ui, MakeList("staggerList", StaggerItems()));
    ui.moduleList = OptionList(ui, MakeList("moduleList", UcBarLapDB::FillRoundingList()));
    ui.secondGradeList = MakeList("secondGradeList");
    ui.secondDiameterList = MakeList("secondDiameterList");
    ui.secondLapEdit = Edit(ui, "secondLapEdit");
    // The row is wrapped in a widget of its own because a layout cannot be hidden: one call on
    // secondRow shows or hides the whole second bar.
    ui.secondRow = Panel(Row(
        {u"부근"_s, ui.secondGradeList, ui.secondDiameterList, u"이음길이"_s, ui.secondLapEdit, Stretch()}));
    // Panel takes no object name, so it is set afterwards; it matches the member's name like those
    // passed to the Make functions.
    ui.secondRow->setObjectName(u"secondRow"_s);
    ui.barGroup =
        Group(u"철근설정"_s, Column({Row({ui.fckButton, u"강종"_s, ui.gradeList, u"규격"_s, ui.diameterList,
                                          ui.fckList, u"이음길이"_s, ui.lapEdit, ui.lapSettingsButton}),
                                     ui.secondRow,
                                     Row({u"주문길이"_s, ui.orderList, u"시작길이"_s, ui.startList,
                                          ui.staggerLabel, ui.staggerList, u"단척"_s, ui.moduleList})}));
    ui.barGroup->setObjectName(u"barGroup"_s);

    // Page 0: the bars, their ends, covers and projections.
    ui.nameEdit = Edit(ui, "nameEdit", 8);
    // A mat's bars are a mat's.
    ui.memberList =
        OptionList(ui, MakeChoiceList("memberList", variant_ == AreaDialogVariant::Mat
                                                        ? std::vector<Choice>{MemberChoices().front()}
                                                        : MemberChoices()));
    // The button has no text and is fixed to the size of the type picture, so the stretch beside
    // it in the page's top row cannot widen or squeeze it.
    ui.typeButton = MakeButton("typeButton", {});
    ui.typeButton->setFixedSize(kTypePictureSize);
    ui.centerCheck = OptionCheck(ui, "centerCheck", u"중앙배치"_s);
    ui.reverseCheck = OptionCheck(ui, "reverseCheck", u"역방향"_s);
    ui.splitCheck = OptionCheck(ui, "splitCheck", u"분리"_s);
    ui.centreSplitCheck = OptionCheck(ui, "centreSplitCheck", u"중앙"_s);
    // The order gives the index: 0 is the bottom face, 1 the top face.
    ui.faceList = OptionList(ui, MakeList("faceList", {u"하면"_s, u"상면"_s}));
    ui.bendStartLabel = MakeLabel("bendStartLabel", u"단부 L : "_s);
    ui.bendStartEdit = Edit(ui, "bendStartEdit");
    ui.startCouplerList = Make<CCouplerCombo>("startCouplerList");
    ui.startCouplerList->Fill(CouplerEnd::Start);
    // Entered by hand because OptionList returns a plain QComboBox pointer, which could not be
    // assigned to a CCouplerCombo member without a cast.
    ui.optionLists.push_back(ui.startCouplerList);
    ui.angleStartCheck = OptionCheck(ui, "angleStartCheck", u"135°"_s);
    ui.bendEndLabel = MakeLabel("bendEndLabel", u"단부 R : "_s);
    ui.bendEndEdit = Edit(ui, "bendEndEdit");
    ui.endCouplerList = Make<CCouplerCombo>("endCouplerList");
    ui.endCouplerList->Fill(CouplerEnd::End);
    ui.optionLists.push_back(ui.endCouplerList);
    ui.angleEndCheck = OptionCheck(ui, "angleEndCheck", u"135°"_s);
    // Editable, so a spacing outside the offered steps can be typed; MarkNumberFields limits what
    // is accepted. The entries come from FillLists, and the list is not entered in optionLists.
    ui.spacingList = Editable(MakeList("spacingList"));
    ui.countEdit = Edit(ui, "countEdit");
    ui.countCheck = OptionCheck(ui, "countCheck", u"개수배근"_s);
    ui.couplerEndsCheck = OptionCheck(ui, "couplerEndsCheck", u"커플러"_s);
    ui.neckStartCheck = OptionCheck(ui, "neckStartCheck", u"목앙카 SL :"_s);
    ui.neckStartEdit = Edit(ui, "neckStartEdit");
    ui.neckEndCheck = OptionCheck(ui, "neckEndCheck", u"목앙카 SR :"_s);
    ui.neckEndEdit = Edit(ui, "neckEndEdit");
    ui.fullCheck = OptionCheck(ui, "fullCheck", u"Full 작도"_s);
    ui.virtualCheck = OptionCheck(ui, "virtualCheck", u"가상선 표시"_s);
    ui.couplerCheck = OptionCheck(ui, "couplerCheck", u"커플러 이음 :"_s);
    ui.couplerButton = Button("couplerButton", LabelText("Set .."));
    ui.hook3DCheck = OptionCheck(ui, "hook3DCheck", LabelText("3D Hook"));
    QGroupBox* typeGroup =
        Group(LabelText("TYPE_SET"),
              Form({{ui.centerCheck, ui.reverseCheck, ui.splitCheck, ui.centreSplitCheck},
                    {u"배근위치 : "_s, ui.faceList, ui.countCheck, ui.hook3DCheck},
                    {ui.bendStartLabel, Row({ui.bendStartEdit, ui.startCouplerList}), ui.angleStartCheck,
                     ui.couplerEndsCheck},
                    {ui.bendEndLabel, Row({ui.bendEndEdit, ui.endCouplerList}), ui.angleEndCheck},
                    {u"배근간격 : "_s, ui.spacingList, u"배근개수 :"_s, ui.countEdit},
                    {ui.neckStartCheck, ui.neckStartEdit, ui.neckEndCheck, ui.neckEndEdit},
                    {ui.fullCheck, ui.virtualCheck, ui.couplerCheck, ui.couplerButton}}));
    // This group has no member in AreaDialogControls, so its object name is the way to find it
    // later.
    typeGroup->setObjectName(u"typeGroup"_s);

    // The start and end checks carry no text, because their place to the left and right of the
    // picture tells which side they mean.
    ui.coverStartCheck = OptionCheck(ui, "coverStartCheck", {});
    ui.coverStartEdit = Edit(ui, "coverStartEdit", 4);
    ui.coverEndCheck = OptionCheck(ui, "coverEndCheck", {});
    ui.coverEndEdit = Edit(ui, "coverEndEdit", 4);
    ui.sideLastCheck = OptionCheck(ui, "sideLastCheck", u"끝단"_s);
    ui.sideLastEdit = Edit(ui, "sideLastEdit", 4);
    ui.sideFirstCheck = OptionCheck(ui, "sideFirstCheck", u"시작단"_s);
    ui.sideFirstEdit = Edit(ui, "sideFirstEdit", 4);
    ui.coverEdit = Edit(ui, "coverEdit", 4);
    // The single cover shares the group with the four separate ones. The area dialog marks this
    // row absent, the polygon and the mat mark the four pairs absent, so one of the two ways to
    // enter covers remains.
    ui.coverRow = Panel(Row({u"피복 :"_s, ui.coverEdit}));
    ui.coverPicture = MakePicture("coverPicture", DrawCoverDiagram(kCoverDiagramSize));
    // The form copies the diagram: last side above the picture, start and end to its left and
    // right, first side below. Moving a cell would part a cover from the side it belongs to.
    ui.coverGroup = Group(u"피복설정"_s, Form({{{}, Row({ui.sideLastCheck, ui.sideLastEdit}), {}},
                                               {Row({ui.coverStartCheck, ui.coverStartEdit}), ui.coverPicture,
                                                Row({ui.coverEndCheck, ui.coverEndEdit})},
                                               {{}, Row({ui.sideFirstCheck, ui.sideFirstEdit}), {}},
                                               {{}, ui.coverRow}}));
    ui.coverGroup->setObjectName(u"coverGroup"_s);

    ui.projectCheck = OptionCheck(ui, "projectCheck", u"내민길이"_s);
    ui.projectStartLabel = MakeLabel("projectStartLabel", u"L="_s);
    ui.projectStartEdit = Edit(ui, "projectStartEdit");
    // The same two words are passed to MarkNumberField as the texts allowed beside a number.
    // Renaming an entry here and not there would make the field's own entry fail its number rule.
    ui.projectStartList = Editable(MakeList("projectStartList", {u"정착"_s, u"이음"_s}));
    ui.fixStartCheck = OptionCheck(ui, "fixStartCheck", LabelText("Fix"));
    ui.projectEndLabel = MakeLabel("projectEndLabel", u"R="_s);
    ui.projectEndEdit = Edit(ui, "projectEndEdit");
    ui.projectEndList = Editable(MakeList("projectEndList", {u"정착"_s, u"이음"_s}));
    ui.fixEndCheck = OptionCheck(ui, "fixEndCheck", LabelText("Fix"));
    ui.projectResetButton = Button("projectResetButton", u"초기화"_s);
    // Entered directly, with the same effect as OptionList; a choice in either projection list
    // then counts as an option change.
    ui.optionLists.push_back(ui.projectStartList);
    ui.optionLists.push_back(ui.projectEndList);
    QGroupBox* projectGroup =
        Group(u"내민길이"_s,
              Column({Row({ui.projectCheck, ui.projectResetButton, Stretch()}),
                      Row({ui.projectStartLabel, ui.projectStartEdit, ui.projectStartList, ui.fixStartCheck,
                           ui.projectEndLabel, ui.projectEndEdit, ui.projectEndList, ui.fixEndCheck})}));
    projectGroup->setObjectName(u"projectGroup"_s);

    // The mat's faces.
    ui.faceRadios = {MakeRadio("developmentFaceRadio", u"정착"_s), MakeRadio("lapFaceRadio", u"이음"_s),
                     MakeRadio("neckFaceRadio", u"목앙카"_s), MakeRadio("endLineFaceRadio", u"끝선"_s)};
    // Made without a picture, unlike the cover and lap diagrams, which are drawn once while the
    // dialog is built.
    ui.facePicture = MakePicture("facePicture");
    ui.neckL1Edit = Edit(ui, "neckL1Edit");
    ui.neckL2Edit = Edit(ui, "neckL2Edit");
    ui.faceLengthEdit = Edit(ui, "faceLengthEdit");
    ui.showFacesButton = MakeButton("showFacesButton", u"화면표시"_s);
    ui.selectFacesButton = MakeButton("selectFacesButton", u"FACE 선택"_s);
    ui.resetFacesButton = MakeButton("resetFacesButton", u"초기화"_s);
    // Built for every variant and placed on the page; the polygon and the area dialog then hide it
    // as absent. The form takes the radios by index, so faceRadios must hold at least four, in the
    // order in which they are to appear.
    ui.matFaceGroup = Group(
        u"단부면 설정"_s, Row({Form({{ui.faceRadios[0], ui.faceRadios[1], ui.faceRadios[2], ui.faceRadios[3]},
                                     {u"L1 :"_s, ui.neckL1Edit, u"L2 :"_s, ui.neckL2Edit},
                                     {u"LF :"_s, ui.faceLengthEdit},
                                     {ui.showFacesButton, ui.selectFacesButton, ui.resetFacesButton}}),
                               ui.facePicture}));
    ui.matFaceGroup->setObjectName(u"matFaceGroup"_s);

    // The cover and projection groups share a row, and the closing stretch takes up spare height
    // so that the groups keep to the top of the page.
    ui.barPage =
        Panel(Column({Row({u"배근명"_s, ui.nameEdit, u"구조물"_s, ui.memberList, Stretch(), ui.typeButton}),
                      typeGroup, ui.matFaceGroup, Row({ui.coverGroup, projectGroup}), Stretch()}));
    ui.barPage->setObjectName(u"barPage"_s);

    // Page 1: bent bars, end faces, laps and the drawing.
    ui.bentCheck = OptionCheck(ui, "bentCheck", u"벤트근"_s);
    ui.bentHeightEdit = Edit(ui, "bentHeightEdit");
    ui.bentLengthButton = Button("bentLengthButton", u".."_s);
    ui.bentStraightCheck = OptionCheck(ui, "bentStraightCheck", u"직선처리"_s);
    ui.round10Check = OptionCheck(ui, "round10Check", u"길이 10단위로 정리"_s);
    ui.bendLinesButton = Button("bendLinesButton", u"절곡선.."_s);
    ui.bentGroup = Group(u"벤트근"_s, Form({{ui.bentCheck, ui.bendLinesButton},
                                            {u"벤트높이 :"_s, Row({ui.bentHeightEdit, ui.bentLengthButton})},
                                            {ui.bentStraightCheck, ui.round10Check}}));
    ui.bentGroup->setObjectName(u"bentGroup"_s);
    // Entered while still empty. optionLists holds the pointer, so FillLists can refill the list
    // later without entering it again.
    ui.mergeNList = OptionList(ui, MakeList("mergeNList"));
    // A scanned row offers Deltas up to 2500 and also takes another value from 100 to 4000. The
    // area dialog offers 500 to 2000 and no other value.
    ui.mergeDeltaList =
        MakeNumberList("mergeDeltaList", scanned ? Steps(500, 2500, 500) : Steps(500, 2000, 500));
    if (scanned)
        WithOther(ui.mergeDeltaList, u"변화철근 통합"_s, kLeastMergeDelta, kLongestMergeDelta, std::nullopt,
                  kMergeDeltaRefusal);
    OptionList(ui, ui.mergeDeltaList);
    ui.mergeCheck = OptionCheck(ui, "mergeCheck", u"변화철근 통합"_s);
    ui.includeSingleCheck = OptionCheck(ui, "includeSingleCheck", u"단일철근 포함"_s);
    // The area dialog marks both checks in the first row absent, so its group shows just N and
    // Delta. The polygon and the mat keep them.
    ui.mergeGroup = Group(u"변화철근 통합"_s, Form({{ui.mergeCheck, ui.includeSingleCheck},
                                                    {u"N = "_s, ui.mergeNList},
                                                    {LabelText("Delta = "), ui.mergeDeltaList}}));
    ui.mergeGroup->setObjectName(u"mergeGroup"_s);

    ui.startFaceCheck = OptionCheck(ui, "startFaceCheck", u"시작면"_s);
    ui.endFaceCheck = OptionCheck(ui, "endFaceCheck", u"끝면"_s);
    ui.secondLikeMainCheck = OptionCheck(ui, "secondLikeMainCheck", u"부근 = 주근"_s);
    // The polygon and the mat list this group and its three checks as absent: hiding the group
    // would be enough for the eye, but IsAbsent has to answer for each check as well.
    ui.faceGroup =
        Group(u"단부면 포함"_s, Row({ui.startFaceCheck, ui.endFaceCheck, ui.secondLikeMainCheck, Stretch()}));

    ui.lapSplitCheck = OptionCheck(ui, "lapSplitCheck", u"이음분리 (양앙카 일때)"_s);
    // Has the same caption as bentCheck but is an option of its own, which belongs to the laps and
    // exists in the area dialog alone.
    ui.lapBentCheck = OptionCheck(ui, "lapBentCheck", u"벤트근"_s);
    ui.keepLapCheck = OptionCheck(ui, "keepLapCheck", u"이음확보 재조정\n안될때 분리안함"_s);
    ui.splitValueEdit = Edit(ui, "splitValueEdit");
    ui.centreLapCheck = OptionCheck(ui, "centreLapCheck", u"중앙이음"_s);
    ui.lapPicture = MakePicture("lapPicture", DrawLapDiagram(kLapDiagramSize));
    QGroupBox* lapGroup =
        Group(u"이음"_s, Column({Row({ui.lapSplitCheck, ui.lapBentCheck}), ui.keepLapCheck,
                                 Row({ui.lapPicture, ui.splitValueEdit, ui.centreLapCheck})}));

    ui.hook45Check = OptionCheck(ui, "hook45Check", u"45후크"_s);
    ui.lapDimCheck = OptionCheck(ui, "lapDimCheck", u"이음 DIM 표시"_s);
    ui.tagMarkCheck = OptionCheck(ui, "tagMarkCheck", u"태그부호"_s);
    ui.lineWidthCheck = OptionCheck(ui, "lineWidthCheck", u"선두께"_s);
    // The polygon's list has other entries than the rest, so the same index can mean different
    // widths: index 8 is "0.50" in the polygon and "0.45" elsewhere.
    ui.lineWidthList = OptionList(ui, MakeList("lineWidthList", LineWidthItems(polygon)));
    ui.tagNameCheck = OptionCheck(ui, "tagNameCheck", u"태그 부재명"_s);
    ui.arrowCheck = OptionCheck(ui, "arrowCheck", LabelText("Arrow ->"));
    ui.singleArrowCheck = OptionCheck(ui, "singleArrowCheck", LabelText("Single"));
    ui.arrowLeftCheck = OptionCheck(ui, "arrowLeftCheck", u"Arrow 태그좌측"_s);
    ui.tagShapeCheck = OptionCheck(ui, "tagShapeCheck", u"태그형상"_s);
    ui.tagShape2Check = OptionCheck(ui, "tagShape2Check", u"형상2"_s);
    ui.shortTagCheck = OptionCheck(ui, "shortTagCheck", u"단축태그"_s);
    ui.tagPosCheck = OptionCheck(ui, "tagPosCheck", u"태그위치"_s);
    ui.tagPosList = OptionList(ui, MakeList("tagPosList", {u"좌측"_s, u"중앙"_s, u"우측"_s}));
    ui.straightArcsCheck = OptionCheck(ui, "straightArcsCheck", u"원호부분 직선처리"_s);
    ui.ztCheck = OptionCheck(ui, "ztCheck", u"Zt 타입"_s);
    ui.tagGroupCheck = OptionCheck(ui, "tagGroupCheck", u"태그그룹"_s);
    ui.eachTagCheck = OptionCheck(ui, "eachTagCheck", u"태그 개별작도"_s);
    // Left empty here; FillLists takes the scales from the drawing environment.
    ui.scaleList = OptionList(ui, MakeList("scaleList"));
    QGroupBox* drawingGroup = Group(
        u"도면옵션"_s, Form({{ui.lapDimCheck, ui.tagMarkCheck, ui.tagNameCheck},
                             {ui.lineWidthCheck, Row({ui.lineWidthList, ui.hook45Check}), ui.shortTagCheck},
                             {ui.arrowCheck, ui.singleArrowCheck, ui.arrowLeftCheck},
                             {ui.tagShapeCheck, ui.tagShape2Check, ui.straightArcsCheck},
                             {ui.tagPosCheck, ui.tagPosList, ui.ztCheck},
                             {ui.tagGroupCheck, ui.eachTagCheck},
                             {u"도면축척 :"_s, ui.scaleList}}));
    drawingGroup->setObjectName(u"drawingGroup"_s);

    // The polygon's openings and rows.
    ui.openingsCheck = OptionCheck(ui, "openingsCheck", u"내부영역"_s);
    // The opening projection and hook controls are made even for the mat, whose group leaves them
    // out. MarkNumberFields can therefore rely on the two edits in every variant.
    ui.openingProjectCheck = OptionCheck(ui, "openingProjectCheck", u"내민길이"_s);
    ui.openingProjectEdit = Edit(ui, "openingProjectEdit");
    ui.openingHookCheck = OptionCheck(ui, "openingHookCheck", LabelText("Hook"));
    ui.openingHookEdit = Edit(ui, "openingHookEdit");
    ui.guideLineCheck = OptionCheck(ui, "guideLineCheck", u"가이드 라인"_s);
    ui.firstRowOption = MakeRadio("firstRowOption", u"1"_s);
    ui.secondRowOption = MakeRadio("secondRowOption", u"2"_s);
    // Just the two row options are answered as option clicks; the face radios and the inner area
    // radios are not entered here.
    ui.optionRadios = {ui.firstRowOption, ui.secondRowOption};
    // The one place where a variant decides what is made. Outside the mat innerRadios stays empty
    // and the inner edits and label stay null, so code that uses them has to check first, as
    // MarkNumberFields does.
    if (variant_ == AreaDialogVariant::Mat) {
        ui.innerRadios = {MakeRadio("innerCoverRadio", u"피복"_s),
                          MakeRadio("innerDevelopmentRadio", u"정착"_s),
                          MakeRadio("innerHookRadio", u"후크"_s), MakeRadio("innerPitRadio", u"집수정"_s)};
        ui.innerCoverEdit = Edit(ui, "innerCoverEdit", 4);
        ui.innerLengthLabel = MakeLabel("innerLengthLabel", LabelText("Len :"));
        ui.innerLengthEdit = Edit(ui, "innerLengthEdit", 4);
        // The row options sit in a nested box for a reason: Qt makes radio buttons of one parent
        // exclude each other, so without it a choice of row would clear the choice among the four
        // inner radios.
        ui.openingGroup =
            Group(u"내부영역 처리"_s,
                  Form({{ui.openingsCheck, LabelText("Cover :"), ui.innerCoverEdit},
                        {ui.innerRadios[0], ui.innerRadios[1], ui.innerRadios[2], ui.innerRadios[3]},
                        {ui.innerLengthLabel, ui.innerLengthEdit},
                        {ui.guideLineCheck,
                         Group(u"경계면 보강방법"_s, Row({ui.firstRowOption, ui.secondRowOption}))}}));
    } else {
        // The area dialog builds this group too, although it marks it absent, so openingGroup is
        // never null after this point.
        ui.openingGroup =
            Group(u"개구부"_s, Form({{ui.openingsCheck},
                                     {ui.openingProjectCheck, u"L = "_s, ui.openingProjectEdit},
                                     {ui.openingHookCheck, LabelText("Hook ="), ui.openingHookEdit},
                                     {ui.guideLineCheck, ui.firstRowOption, ui.secondRowOption}}));
    }
    ui.openingGroup->setObjectName(u"openingGroup"_s);

    // The page holds the groups of all variants; those a variant lacks are hidden below, and the
    // layout closes up around them.
    ui.optionPage = Panel(Column({Row({ui.bentGroup, ui.mergeGroup, ui.faceGroup}),
                                  Row({lapGroup, ui.openingGroup}), drawingGroup, Stretch()}));
    ui.optionPage->setObjectName(u"optionPage"_s);

    // The order of the tabs must match the order in which the pages are added below and the
    // indices given to MarkTabPage: 0 for the bars, 1 for the options.
    ui.tabs = Make<QTabBar>("tabs");
    ui.tabs->addTab(u"배근설정"_s);
    ui.tabs->addTab(u"옵션설정"_s);
    ui.topBarCheck = OptionCheck(ui, "topBarCheck", u"상면->상부근"_s);
    ui.openingsButton = Button("openingsButton", u"개구부.."_s);

    // Created without a parent: it is taken over when it is placed in the column of ui.values, and
    // its two pages get their parent widget at the same time.
    ui.pages = new QStackedLayout;
    ui.pages->addWidget(ui.barPage);
    ui.pages->addWidget(ui.optionPage);
    MarkTabPage(ui.barPage, ui.tabs, 0);
    MarkTabPage(ui.optionPage, ui.tabs, 1);
    // Disabling this panel greys all it holds, as Qt passes the disabled state on to child
    // widgets. A control added outside it would stay usable while a preview is drawn.
    ui.values = Panel(Column({Row({ui.usePreset, Grow(ui.presetList), ui.presetButton, u"개소"_s,
                                   ui.placesList, ui.alternateCheck}),
                              ui.barGroup, Row({ui.tabs, Stretch(), ui.topBarCheck}), ui.pages}));
    ui.values->setObjectName(u"values"_s);
    // The openings button is handed over separately, not as part of ui.values, so greying the
    // values does not grey it.
    SetContent(ui.values, {ui.openingsButton});

    // Runs after the layouts are in place, because a control without a parent is then known to
    // have been left out. In a mat these are the four opening projection and hook controls. Every
    // control listed must exist by now, since the pointers are used unchecked.
    for (QWidget* control : GetAbsentControls(ui, variant_)) {
        // What the variant's layout leaves out stays with the dialog, hidden.
        if (!control->parent())
            control->setParent(this);
        // Hiding alone would not last: a later setVisible(true) would bring the control back. The
        // mark makes ShowIf keep it hidden whatever the other conditions are.
        control->setProperty("absent", true);
        control->hide();
    }
    // Comes last because it needs the controls to exist; it reads ui_ and creates nothing.
    MarkNumberFields();
}

// Gives the number fields their rules and accessible names from one table, then treats the three
// editable lists apart, since they accept certain words besides numbers. Hidden fields get their
// rules too. A new number edit needs a line in the table; nameEdit is left out because it holds
// text.
void CShopRectRebarDlg::MarkNumberFields()
{
    using namespace number_rules;
    AreaDialogControls& ui = *ui_;
    // A null name means that no accessible name is set; the rule is applied all the same.
    struct NumberField {
        QWidget* control;
        const char16_t* name;
        NumberRule rule;
    };
    // Both rules ask for whole numbers. Covers, the split value and the hook use gap, while lap,
    // bend, neck and projection lengths use length.
    const NumberRule length = Whole(kLength);
    const NumberRule gap = Whole(kNotNegative);
    // Several fields share a name, such as the five covers, so the name does not identify a
    // control.
    const NumberField fields[] = {
        {ui.lapEdit, u"이음길이", length},           {ui.secondLapEdit, u"이음길이", length},
        {ui.bendStartEdit, u"단부 L", length},       {ui.bendEndEdit, u"단부 R", length},
        {ui.countEdit, u"배근개수", kCount},          {ui.neckStartEdit, u"목앙카 SL", length},
        {ui.neckEndEdit, u"목앙카 SR", length},      {ui.coverStartEdit, u"피복", gap},
        {ui.coverEndEdit, u"피복", gap},             {ui.sideLastEdit, u"피복", gap},
        {ui.sideFirstEdit, u"피복", gap},            {ui.coverEdit, u"피복", gap},
        {ui.projectStartEdit, u"내민길이 L", length}, {ui.projectEndEdit, u"내민길이 R", length},
        {ui.neckL1Edit, u"L1", length},              {ui.neckL2Edit, u"L2", length},
        {ui.faceLengthEdit, nullptr, gap},           {ui.bentHeightEdit, u"벤트높이", length},
        {ui.splitValueEdit, u"이음분리", gap},        {ui.openingProjectEdit, u"내민길이", length},
        {ui.openingHookEdit, u"Hook", gap},          {ui.innerCoverEdit, u"피복", gap},
        {ui.innerLengthEdit, nullptr, gap},
    };
    for (const NumberField& field : fields) {
        // The inner cover and inner length edits exist in the mat alone and are null in the other
        // variants.
        if (!field.control)
            continue;
        if (field.name)
            field.control->setAccessibleName(QString::fromUtf16(field.name));
        MarkNumberField(field.control, field.rule);
    }
    // The rule below always admits the NONE entry, even though FillLists leaves it out in the
    // polygon spacing layout: the rule is set once, while the entries can change with each
    // filling.
    ui.spacingList->setAccessibleName(u"배근간격"_s);
    // A spacing of 0 lays no bars in a band between two arcs.
    MarkNumberField(ui.spacingList, gap, {kNoneEntry});
    // "정착" and "이음" stand for the development and lap lengths.
    for (QComboBox* list : {ui.projectStartList, ui.projectEndList})
        MarkNumberField(list, length, {u"정착"_s, u"이음"_s});
    ui.projectStartList->setAccessibleName(u"내민길이 L"_s);
    ui.projectEndList->setAccessibleName(u"내민길이 R"_s);
}

// Fills the lists whose entries depend on the member kind, the region or the drawing settings.
// Call it after BuildControls and with area_ set. Run it again when the kind or the layout
// changes; it does not put back the spacing or N that was chosen before, so the caller has to set
// them afterwards.
void CShopRectRebarDlg::FillLists()
{
    AreaDialogControls& ui = *ui_;
    // The kind decides the grades, the bar sizes and the Fck values below, so these three calls
    // have to use the same one.
    const MemberKind kind = static_cast<MemberKind>(area_->GetSettingsKind());
    const QStringList grades = GetSteelGradeList(kind, true, false);
    const QStringList diameters = GetBarSizeList(kind, false);
    // The main and the second bar get the same grades and, below, the same diameters, so a value
    // can be carried from one to the other by its text.
    for (QComboBox* list : {ui.gradeList, ui.secondGradeList})
        FillComboStrings(list, grades);
    for (QComboBox* list : {ui.diameterList, ui.secondDiameterList})
        FillComboStrings(list, diameters);
    FillComboStrings(ui.fckList, GetFckList(kind));

    // Clearing drops the typed or chosen spacing, and the first entry may differ from one filling
    // to the next. With NONE in front, 50 stands at index 1, otherwise at index 0, so look a
    // spacing up by its text.
    ui.spacingList->clear();
    if (!IsPolygonSpacingLayout())
        ui.spacingList->addItem(kNoneEntry);
    // Fifteen spacings: 50, 75, 100 and so on, with 400 included.
    for (int spacing = 50; spacing <= 400; spacing += 25)
        ui.spacingList->addItem(QString::number(spacing));

    // The first entry depends on the region. In an arc band "All" takes index 0 and N = 5 stands
    // at index 5; elsewhere N = 5 stands at index 4.
    ui.mergeNList->clear();
    if (IsArcRegion())
        ui.mergeNList->addItem(kAllEntry);
    // N runs from 1 to 20, which makes 21 entries in an arc band and 20 elsewhere.
    for (int n = 1; n <= 20; ++n)
        ui.mergeNList->addItem(QString::number(n));

    // The scales come from the drawing environment and do not depend on the member kind.
    FillComboStrings(ui.scaleList, GetDrawingEnvironment().FillScaleCombo(std::nullopt));
}

} // namespace kestrane
