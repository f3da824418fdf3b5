// The girder list page's commands on whole lists: the steel grade and the shape menus behind the
// window's two page buttons, and the outer-end rule taken from the drawing.

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "core/app_core.h"
#include "dialogs/member-settings/lists/girder/girder_list_page.h"
#include "dialogs/member-settings/lists/girder/width_bar_batch_dialog.h"
#include "dialogs/member-settings/lists/list_questions.h"
#include "model/building_object.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QLineEdit>

namespace kestrane {

namespace {

// The order of the numbers counts: ResetGradesFromMenu takes everything up to the heading as no
// choice, everything below kSelectedAll as a command on the whole list, and the rest as commands
// on the selected types. A new entry must keep to these ranges.
enum GradeMenu : int {
    kGradeTitle = 1001,
    kAllBars = 1002,
    kStirrupsOnly = 1003,
    kWithoutStirrups = 1004,
    kSelectedAll = 1006,
    kSelectedStirrups = 1007,
    kSelectedWithoutStirrups = 1008,
};

// No branch of RunShapeMenu takes the heading's id, so choosing it does nothing.
enum ShapeMenu : int { kShapeTitle = 1001, kRefreshStirrups = 1002, kSwapEnds = 1003, kWidthBars = 1005 };

// One line of the grade menu; `bars` says which bars the command changes, so the commands need no
// code of their own.
struct MenuItem {
    int id;
    const char16_t* text;
    GirderBars bars;
};

// The rows stand in menu order, and each text also serves as the title of the question that its
// command asks.
constexpr MenuItem kGradeItems[] = {
    {kGradeTitle, u"== 강종 재설정 =======", GirderBars::All},
    {kAllBars, u"철근강종 재설정 (All)", GirderBars::All},
    {kStirrupsOnly, u"철근강종 재설정 (스터럽 Only)", GirderBars::Stirrups},
    {kWithoutStirrups, u"철근강종 재설정 (스터럽 제외)", GirderBars::MainAndSide},
    {kSelectedAll, u"선택된 부재를 재설정 (All)", GirderBars::All},
    {kSelectedStirrups, u"선택된 부재를 재설정 (스터럽 only)", GirderBars::Stirrups},
    {kSelectedWithoutStirrups, u"선택된 부재를 재설정 (스터럽 제외)", GirderBars::MainAndSide},
};
const QString kMenuSeparator = u"#"_s;

const QString kOuterEndRuleHelp =
    u"접하는 부재 이름으로 외단 여부를 판단합니다.\n\n"
    u"    ex) G3,G4  \n\n        : G3,G4와 접하면 외단으로 판단\n\n"
    u"    ex) ~G3,G4 \n\n        : G3,G4와 접하지 않으면 외단으로 판단\n\n"_s;
const QString kSwapEndsQuestion = u"내단 <-> 외단 철근정보를 일괄변경 합니다."_s;

// An unknown id gives the heading's row, so the returned reference is valid for any number.
const MenuItem& GradeItem(int id)
{
    for (const MenuItem& item : kGradeItems)
        if (item.id == id)
            return item;
    return kGradeItems[0];
}

} // namespace

// Both menus change the list itself, so they open only while no edit is under way.
void CSetMbGirderDlg::PressExtraButton(ExtraButton which)
{
    if (GetEditMode() != EditMode::Browse)
        return;
    if (which == ExtraButton::First)
        ResetGradesFromMenu();
    else
        RunShapeMenu();
}

void CSetMbGirderDlg::ResetGradesFromMenu()
{
    QStringList texts;
    QList<int> ids;
    for (const MenuItem& item : kGradeItems) {
        // The separator goes before the first command for selected types and takes an id too,
        // because texts and ids are matched by position.
        if (item.id == kSelectedAll) {
            texts.append(kMenuSeparator);
            ids.append(0);
        }
        texts.append(QString::fromUtf16(item.text));
        ids.append(item.id);
    }
    const int chosen = ShowPopupMenu(this, texts, ids);
    // This covers the heading as well as the separator's id 0.
    if (chosen <= kGradeTitle)
        return;
    const MenuItem& item = GradeItem(chosen);
    const QString title = QString::fromUtf16(item.text);
    const bool changed =
        chosen < kSelectedAll ? ResetListGrades(title, item.bars) : SetSelectedGrades(title, item.bars);
    if (!changed)
        return;
    // The selection is read before the grid is refilled and shown again afterwards. The index
    // counts from 0 and the row is one more, so index 2 returns to row 3.
    const std::optional<int> keep = SelectedIndex();
    RefillGrid();
    if (keep)
        ShowRow(*keep + 1);
    MarkModified();
}

// Changes every type of the list, by the settings' grades per diameter or to the automatic grade.
// Returns false when the user makes no choice, and the caller then leaves the page unmodified.
bool CSetMbGirderDlg::ResetListGrades(const QString& title, GirderBars bars)
{
    const GradeChoice choice = AskGradeChoice(title, this);
    if (choice == GradeChoice::None)
        return false;
    if (choice == GradeChoice::ByDiameter)
        EditedList().ResetSteelGrades(Settings(), bars);
    else
        EditedList().SetSteelGrades(kGradeAuto, bars);
    return true;
}

// Sets one grade, chosen from the list of steel grades, on the selected types. Returns false with
// nothing selected or the box cancelled.
bool CSetMbGirderDlg::SetSelectedGrades(const QString& title, GirderBars bars)
{
    const std::vector<const MbGirderType*> selected = SelectedTypes();
    if (selected.empty())
        return false;
    CSetDlg box(InputMode::Choose, title, u"Auto"_s, this);
    box.choices = FillSteelGradeList(true, false);
    if (box.exec() != QDialog::Accepted)
        return false;
    const int grade = ParseSteelGrade(box.value);
    for (MbGirderType& type : EditedList())
        if (std::ranges::find(selected, &type) != selected.end())
            type.SetSteelGrades(grade, bars);
    return true;
}

void CSetMbGirderDlg::RunShapeMenu()
{
    const QStringList texts = {u"=== Kestrane ====="_s, u"스터럽 형상/길이 재갱신"_s, u"내단 <-> 외단 일괄변경"_s,
                               kMenuSeparator, u"폭고정근 일괄설정"_s};
    const int chosen = ShowPopupMenu(this, texts, {kShapeTitle, kRefreshStirrups, kSwapEnds, 0, kWidthBars});
    if (chosen == kRefreshStirrups) {
        const QString caption = IsLintelList() ? u"인방보"_s : u"보"_s;
        if (!AskYesNo(this, kProgramCaption, FormatMessageText(Message::ChangeAllStirrups, caption)))
            return;
        EditedList().UpdateStirrupItems(Settings(), true, true);
        RefillAndMarkModified();
    } else if (chosen == kSwapEnds) {
        if (!AskYesNo(this, kProgramCaption, kSwapEndsQuestion))
            return;
        const int changed = EditedList().SwapEnds();
        if (changed > 0)
            RefillAndMarkModified();
        // The count is shown even when it is 0, but then the list is neither refilled nor marked
        // as modified.
        ShowWarning(this, kProgramCaption, FormatMessageText(Message::CountMembersChanged, changed));
    } else if (chosen == kWidthBars) {
        SetWidthBarsOfAllTypes();
    }
}

void CSetMbGirderDlg::SetWidthBarsOfAllTypes()
{
    // The dialog works on the building's settings, so without a building there is nothing to open.
    BuildingObject* building = GetSourceBuilding();
    if (!building)
        return;
    CSetWFixAutoDlg dialog(building->settings, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WidthBarForm form = dialog.straightSupport ? WidthBarForm::Straight : WidthBarForm::Bent;
    // The last argument is 3 when the user limits the command to types with three bars, otherwise
    // 1.
    EditedList().SetWidthBars(Settings(), form, dialog.supportDiameter, dialog.onlyWithThreeBars ? 3 : 1);
    RefillAndMarkModified();
    ShowWarning(this, kProgramCaption, u"Ok Done."_s);
}

void CSetMbGirderDlg::ExplainOuterEndRule()
{
    ShowWarning(this, kProgramCaption, kOuterEndRuleHelp);
}

// Builds the outer-end rule of the type being edited from texts picked in the drawing. It needs an
// open edit, since the rule goes into the edit buffer, and a working link to the drawing program.
void CSetMbGirderDlg::PickOuterEndRule()
{
    if (GetEditMode() == EditMode::Browse || !theCore || !theCore->GetLink().CheckLink())
        return;
    UcCadLink& link = theCore->GetLink();
    QWidget* host = window();
    // The window is hidden while the user picks in the drawing. It is shown again before the
    // result is tested, so a cancelled pick or a failed read cannot leave it hidden.
    host->hide();
    const std::optional<EntIdList> ids =
        SelectEntsByPrompt(link, FormatMessageText(Message::SelectNamedText, QString()), {{EntKind::Text}});
    const std::optional<UcEntList> texts = ids && !ids->empty() ? ReadEnts(link, *ids) : std::nullopt;
    host->show();
    if (!texts || texts->IsEmpty())
        return;
    QStringList parts;
    for (const UcEnt& text : *texts)
        parts.append(text.text);
    // Picked texts "G3" and "G4" are joined to "G3,G4", the form that the help describes. The
    // buffer is set before the refresh because the field is filled from it.
    TypedBuffer().SetOuterEndMarksFromText(parts.join(u','));
    RefreshShown();
    outerEndEdit_->setFocus();
    outerEndEdit_->selectAll();
    MarkModified();
}

} // namespace kestrane
