/*
 * Edits one rebar-area type on the copy `work_` and moves values between that copy and the
 * controls. After a change by the user ReadWork takes the controls into the copy, the copy is
 * adjusted, and ShowWork writes it back. The copy holds the full state, while the controls are
 * blank where a face, a direction or the alternate bar is off. ReadWork therefore decides which
 * controls to read by what the copy said when they were last shown. Validate reads once more on
 * OK, and the caller takes the result from Work().
 */
#include "members/mat/ui/area_type_dialog.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/number_rule.h"
#include "core/dialog_lists.h"
#include "members/mat/mat_area_types.h"
#include "rebar/steel_grade.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/forms/unused_mark.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kCaption = u"Kestrane"_s;
const QString kAutoGrade = u"Auto"_s;
constexpr int kFirstSpacing = 50;
constexpr int kSpacingStep = 25;
constexpr int kSpacingLimit = 500;
/// A typed spacing is a whole number of millimetres.
constexpr NumberRule kSpacingRule = Whole(number_rules::kSpacing);

enum BarColumn : int { Grade = 0, Size = 1, Size2 = 2, Spacing = 3 };
// The values index kRows, rows_ and the names in the constructor, so the order must be the same in
// all of them.
enum BarRowIndex : int { TopLx = 0, TopLy = 1, BottomLx = 2, BottomLy = 3 };

/// Where each row of the dialog keeps its values in the type.
struct RowFields {
    UcBarSize MbFootType::*bar;
    // The alternate bar has a diameter but no grade of its own.
    int MbFootType::*second;
    int MbFootType::*spacing;
    bool top;
    bool ly;
};

constexpr std::array<RowFields, 4> kRows{{
    {&MbFootType::topBarLx, &MbFootType::topBarLx2, &MbFootType::topSpacingLx, true, false},
    {&MbFootType::topBarLy, &MbFootType::topBarLy2, &MbFootType::topSpacingLy, true, true},
    {&MbFootType::bottomBarLx, &MbFootType::bottomBarLx2, &MbFootType::bottomSpacingLx, false, false},
    {&MbFootType::bottomBarLy, &MbFootType::bottomBarLy2, &MbFootType::bottomSpacingLy, false, true},
}};

/// The rows that take a value chosen in the first row of a face.
std::vector<int> FollowersOf(int row)
{
    // Top Lx leads the three other rows, bottom Lx just its own Ly; a value chosen in an Ly row
    // goes nowhere else.
    if (row == TopLx)
        return {TopLy, BottomLx, BottomLy};
    if (row == BottomLx)
        return {BottomLy};
    return {};
}

// One flag serves both directions of a face. It is returned by reference because ReadWork stores
// the new state through it.
bool& AlternateOf(MbFootType& type, bool top)
{
    return top ? type.topAlternate : type.bottomAlternate;
}

QString GradeText(int code)
{
    return code == kGradeAuto ? kAutoGrade : FormatSteelGrade(code);
}

// Undoes GradeText, so a grade shown and read back without a change keeps its code.
int ParseGrade(const QString& text)
{
    return text.trimmed() == kAutoGrade ? kGradeAuto : ParseSteelGrade(text);
}

// An entry can end in kUnusedMark, which must not spoil a comparison or reach a stored value. One
// character is cut, so the mark has to be one character long.
QString WithoutMark(QString text)
{
    if (text.endsWith(kUnusedMark))
        text.chop(1);
    return text;
}

// Shows a stored value even where the list does not offer it: a fixed list gets it as a new last
// item. Otherwise the list would keep another value, and the next ReadWork would store that one in
// the type.
void ShowInList(QComboBox* list, const QString& text)
{
    if (list->isEditable()) {
        list->setCurrentText(text);
        return;
    }
    for (int i = 0; i < list->count(); ++i) {
        if (WithoutMark(list->itemText(i)) == text) {
            list->setCurrentIndex(i);
            return;
        }
    }
    list->addItem(text);
    list->setCurrentIndex(list->count() - 1);
}

// Index -1 blanks a fixed list; an editable one also has a typed text to clear.
void ClearList(QComboBox* list)
{
    list->setCurrentIndex(-1);
    if (list->isEditable())
        list->clearEditText();
}

QString ListText(const QComboBox* list)
{
    return WithoutMark(list->currentText()).trimmed();
}

// Offers 50, 75, 100 and so on up to 475, as the loop stops short of 500. The list is editable, so
// other spacings can be typed.
QStringList SpacingTexts()
{
    QStringList texts;
    for (int spacing = kFirstSpacing; spacing < kSpacingLimit; spacing += kSpacingStep)
        texts << QString::number(spacing);
    return texts;
}

bool UsesBothFaces(const MbFootList& list)
{
    for (const MbFootType& type : list) {
        if (type.layers == FootingLayers::TopAndBottom)
            return true;
    }
    return false;
}

} // namespace

// Keeps the pointer `existing` beside the copy, because Validate and Delete read the mark through
// it; the type must outlive the dialog.
CRbShopDbDlg::CRbShopDbDlg(MemberKind rbKind, const MbFootType* existing, QWidget* parent)
    : FormDialog(u"배근영역 정보"_s, parent), rbKind_(rbKind), existing_(existing),
      topOn_(MakeCheck("topFace", u"상면배근"_s)), bottomOn_(MakeCheck("bottomFace", u"하면배근"_s)),
      topAlternate_(MakeCheck("topAlternate", u"교대배근"_s)),
      bottomAlternate_(MakeCheck("bottomAlternate", u"교대배근"_s)), mark_(MakeEdit("mark", 10)),
      note_(MakeLabel("note", u"**주의) 여기서의 수정은 DB System의 변경입니다."_s))
{
    if (existing) {
        work_ = *existing;
    } else {
        work_.Reset(FootingKind::None);
        const MbFootList* list = GetAreaTypeList(rbKind);
        // A new type starts with both faces if the list has entries and none of them uses both,
        // for example one top-only and one bottom-only type. Otherwise the layers stay as Reset
        // left them.
        if (list && !list->IsEmpty() && !UsesBothFaces(*list))
            work_.layers = FootingLayers::TopAndBottom;
    }
    const QStringList grades = GetSteelGradeList(rbKind, true, false);
    const QStringList sizes = GetBarSizeList(rbKind, false);
    static constexpr std::array<const char*, 4> kNames{"topLx", "topLy", "bottomLx", "bottomLy"};
    // The row's label alone would not say which face a refused spacing is on.
    static const std::array<QString, 4> kSpacingNames{u"상면배근 Lx 간격"_s, u"상면배근 Ly 간격"_s,
                                                      u"하면배근 Lx 간격"_s, u"하면배근 Ly 간격"_s};
    for (int r = 0; r < 4; ++r) {
        const QByteArray name(kNames[r]);
        rows_[r] = {MakeList((name + "Grade").constData(), grades), MakeList((name + "Size").constData(), sizes),
                    MakeList((name + "Size2").constData(), sizes),
                    Editable(MakeList((name + "Spacing").constData(), SpacingTexts()))};
        const std::array<QComboBox*, 4> columns{rows_[r].grade, rows_[r].size, rows_[r].size2, rows_[r].spacing};
        // `activated` is sent for a choice by the user and not for setCurrentIndex, so ShowWork
        // does not set off Propagate through it.
        for (int c = 0; c < 4; ++c)
            connect(columns[c], &QComboBox::activated, this, [this, r, c] { Propagate(r, c); });
        rows_[r].spacing->setAccessibleName(kSpacingNames[r]);
        MarkNumberField(rows_[r].spacing, kSpacingRule);
        // A refused spacing is passed on to no row, and stays for OK to name.
        connect(rows_[r].spacing->lineEdit(), &QLineEdit::editingFinished, this, [this, r] {
            if (HoldsAllowedNumber(rows_[r].spacing))
                Propagate(r, Spacing);
        });
    }
    for (QCheckBox* check : {topOn_, bottomOn_, topAlternate_, bottomAlternate_})
        connect(check, &QCheckBox::clicked, this, [this] {
            if (filling_)
                return;
            // The click has to be read first: ShowWork sets the boxes from the copy and would undo
            // it.
            ReadWork();
            ShowWork();
        });
    mark_->setReadOnly(!IsNew());
    QPushButton* remove = MakeButton("delete", u"삭제"_s);
    connect(remove, &QPushButton::clicked, this, &CRbShopDbDlg::Delete);
    remove->setVisible(!IsNew());
    remove->setEnabled(!IsNew());
    note_->setVisible(!IsNew());

    auto face = [this](bool top) {
        const BarRow& lx = rows_[top ? TopLx : BottomLx];
        const BarRow& ly = rows_[top ? TopLy : BottomLy];
        return Group(QString(), Column({Row({top ? topOn_ : bottomOn_, Stretch(), top ? topAlternate_ : bottomAlternate_}),
                                        Form({{QString(), u"강종"_s, u"규격"_s, u"교대"_s, u"간격"_s},
                                              {u"Lx"_s, lx.grade, lx.size, lx.size2, lx.spacing},
                                              {u"Ly"_s, ly.grade, ly.size, ly.size2, ly.spacing}})}));
    };
    SetContent(Column({Row({u"배근부호 :"_s, mark_, Stretch()}), face(true), face(false), note_}), {remove});
    ShowWork();
}

// Values of a face or direction that is off are blanked on the screen but stay in `work_`, so they
// come back when it is turned on.
void CRbShopDbDlg::ShowWork()
{
    // Disabling a spacing field that has the focus can make it send editingFinished. The flag
    // stops Propagate from reading half-filled controls at that moment.
    filling_ = true;
    // Index 0 is the top face and 1 the bottom: the layers Top give {true, false}.
    const bool faceOn[2] = {work_.layers != FootingLayers::Bottom, work_.layers != FootingLayers::Top};
    for (int r = 0; r < 4; ++r) {
        const RowFields& fields = kRows[r];
        const BarRow& row = rows_[r];
        const bool face = faceOn[fields.top ? 0 : 1];
        const bool on = face && (!fields.ly || work_.lyUsed != 0);
        const bool alternate = AlternateOf(work_, fields.top);
        const UcBarSize& bar = work_.*fields.bar;
        if (on) {
            ShowInList(row.grade, GradeText(bar.grade));
            ShowInList(row.size, QString::number(bar.diameter));
            ShowInList(row.spacing, QString::number(work_.*fields.spacing));
        } else {
            for (QComboBox* list : {row.grade, row.size, row.spacing})
                ClearList(list);
        }
        if (on && alternate)
            ShowInList(row.size2, QString::number(work_.*fields.second));
        else
            ClearList(row.size2);
        for (QComboBox* list : {row.grade, row.size, row.spacing})
            list->setEnabled(on);
        row.size2->setEnabled(on && alternate);
    }
    for (const bool top : {true, false}) {
        const bool face = faceOn[top ? 0 : 1];
        QCheckBox* alternate = top ? topAlternate_ : bottomAlternate_;
        alternate->setChecked(face && AlternateOf(work_, top));
        alternate->setEnabled(face);
        (top ? topOn_ : bottomOn_)->setChecked(face);
    }
    mark_->setText(work_.mark);
    filling_ = false;
}

void CRbShopDbDlg::ReadWork()
{
    // Taken from the copy, not from the check boxes. The lists of a face that was off are blank,
    // and reading them would overwrite its stored bars; a face ticked just now is skipped for that
    // reason.
    const bool faceWasOn[2] = {work_.layers != FootingLayers::Bottom, work_.layers != FootingLayers::Top};
    for (const bool top : {true, false}) {
        if (!faceWasOn[top ? 0 : 1])
            continue;
        bool& alternate = AlternateOf(work_, top);
        const bool wasAlternate = alternate;
        const bool isAlternate = (top ? topAlternate_ : bottomAlternate_)->isChecked();
        for (int r = 0; r < 4; ++r) {
            const RowFields& fields = kRows[r];
            if (fields.top != top)
                continue;
            const BarRow& row = rows_[r];
            UcBarSize& bar = work_.*fields.bar;
            int& second = work_.*fields.second;
            if (!fields.ly || work_.lyUsed != 0) {
                bar.grade = ParseGrade(ListText(row.grade));
                bar.diameter = ParseInt(ListText(row.size));
                // A text that is no allowed number leaves the former spacing in place without a
                // message, which is why Validate checks the fields before it calls ReadWork.
                work_.*fields.spacing = ReadWholeField(row.spacing).value_or(work_.*fields.spacing);
                // The list of the second size is blank unless alternation was already on when it
                // was shown.
                if (wasAlternate)
                    second = ParseInt(ListText(row.size2));
            }
            // Turning alternation on starts the second bar at the size of the first: with diameter
            // 16, `second` becomes 16 whatever it held before.
            if (isAlternate && (second == 0 || isAlternate != wasAlternate))
                second = bar.diameter;
        }
        alternate = isAlternate;
    }
    bool top = topOn_->isChecked();
    bool bottom = bottomOn_->isChecked();
    // At least one face stays on. Unticking the single face turns on the other: from Top alone
    // faceWasOn is {true, false}, so `bottom` is set.
    if (!top && !bottom) {
        if (!faceWasOn[0])
            top = true;
        else
            bottom = true;
    }
    work_.layers = top ? (bottom ? FootingLayers::TopAndBottom : FootingLayers::Top) : FootingLayers::Bottom;
    if (top && bottom)
        work_.lyUsed = 1;
    work_.mark = mark_->text().trimmed();
}

// Followers are changed in the copy and reach the screen through ShowWork. One on a face that is
// off takes the value too, and shows it once the face is on.
void CRbShopDbDlg::Propagate(int row, int column)
{
    if (filling_)
        return;
    ReadWork();
    const RowFields& from = kRows[row];
    for (const int target : FollowersOf(row)) {
        const RowFields& to = kRows[target];
        switch (column) {
        case Grade:
            (work_.*to.bar).grade = (work_.*from.bar).grade;
            break;
        case Size:
            (work_.*to.bar).diameter = (work_.*from.bar).diameter;
            break;
        case Size2:
            work_.*to.second = work_.*from.second;
            break;
        default:
            work_.*to.spacing = work_.*from.spacing;
        }
    }
    ShowWork();
}

bool CRbShopDbDlg::Validate()
{
    if (!CheckNumberFields(this))
        return false;
    ReadWork();
    if (work_.mark.isEmpty()) {
        ShowWarning(this, kCaption, GetMessageText(Message::SetMemberName));
        mark_->setFocus();
        return false;
    }
    const MbFootList* list = GetAreaTypeList(rbKind_);
    // A type found under its own unchanged mark is no duplicate. IsNew() must be tested first, as
    // existing_ is null for a new type.
    const bool renamed = IsNew() || work_.mark != existing_->mark;
    if (renamed && list && list->FindMark(work_.mark)) {
        ShowWarning(this, kCaption, GetMessageText(Message::DuplicateScheduleEntry));
        return false;
    }
    return true;
}

void CRbShopDbDlg::Delete()
{
    if (IsNew() || existing_->mark.trimmed().isEmpty())
        return;
    // Removes nothing itself: `exec` returns kDeleted and the caller acts on it.
    if (AskYesNo(this, kCaption, GetMessageText(Message::DeleteAllData)))
        done(kDeleted);
}

} // namespace kestrane
