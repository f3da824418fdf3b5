/*
 * Builds two pages for an opening: one for its mark, one for a top and a bottom set of bars with
 * two rows each. The bar page works directly on the sets it is given: a change is read from the
 * controls into the sets, then the sets are shown again, so the sets and not the controls hold the
 * state. The lists of a set that is not on are blank, and reading skips them. The mark, by
 * contrast, reaches the opening only on Store.
 */
#include "members/footing/ui/opening_pages.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "members/footing/qo_opn.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "members/footing/ui/footing_pictures.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr QSize kPictureSize{180, 160};
constexpr int kMaxCount = 10;
constexpr double kMinLength = 0.1;
constexpr double kMaxLength = 1000;
// Positions of the entries in MakeLengthList, which has to keep this order for ShowLength and
// ReadSet.
constexpr int kOtherItem = 0;
constexpr int kTopItem = 1;
constexpr int kBottomItem = 2;
constexpr int kTopDevelopment = static_cast<int>(BarSetLengthCode::TopDevelopment);
constexpr int kBottomDevelopment = static_cast<int>(BarSetLengthCode::BottomDevelopment);

// The name goes in as a pointer into a temporary, valid only until the end of the statement.
QComboBox* MakeNumbers(const QString& name, const QStringList& entries)
{
    QComboBox* list = MakeList(name.toLatin1().constData(), entries);
    return list;
}

QComboBox* MakeLengthList(const QString& name)
{
    return MakeList(name.toLatin1().constData(), {kOtherEntry, u"상부정착"_s, u"하부정착"_s});
}

// The two codes are tested first because they are stored in the same field as plain lengths and
// would otherwise be looked up as numbers.
void ShowLength(QComboBox* list, int length)
{
    if (length == kTopDevelopment)
        list->setCurrentIndex(kTopItem);
    else if (length == kBottomDevelopment)
        list->setCurrentIndex(kBottomItem);
    else
        SelectComboNumberOrNone(list, length, kMixedValue);
}

// Blank text, as in the lists of a set that is off, gives no value, and ReadSet then leaves the
// stored one alone.
std::optional<int> ReadNumber(const QComboBox* list)
{
    const QString text = list->currentText();
    return text.isEmpty() ? std::nullopt : std::optional(ParseInt(text));
}

} // namespace

CRbOPNSub0Dlg::CRbOPNSub0Dlg(QoOPN& opening, MemberKind parentKind, QWidget* parent)
    : OptionPage(parent), opening_(opening), mark_(MakeEdit("mark")), picture_(MakePicture("picture"))
{
    setLayout(Row({Column({Group(u"구조물"_s, Form({{u"부호 :"_s, mark_}})), Stretch()}), picture_}));
    picture_->setPixmap(DrawOpeningPicture(parentKind == MemberKind::Mat, kPictureSize));
    mark_->setText(opening_.GetName());
    connect(mark_, &QLineEdit::textEdited, this, [this] { SetModified(); });
}

bool CRbOPNSub0Dlg::Check()
{
    // The page refuses only when both the field and the opening lack a mark. An emptied field
    // passes if the opening already has a name, and Store then keeps that name.
    if (!mark_->text().trimmed().isEmpty() || !opening_.GetName().isEmpty())
        return true;
    ShowWarning(this, kProgramCaption, GetMessageText(Message::SetMemberName));
    SelectCtrlText(mark_);
    return false;
}

bool CRbOPNSub0Dlg::Store()
{
    if (const QString mark = mark_->text().trimmed(); !mark.isEmpty())
        opening_.SetName(mark);
    return true;
}

CRbOPNSub1Dlg::CRbOPNSub1Dlg(ReinforcingBarSet& bottom, ReinforcingBarSet& top, QWidget* parent)
    : OptionPage(parent), top_(MakeRows(top, true)), bottom_(MakeRows(bottom, false)),
      picture_(MakePicture("picture", DrawOpeningBarsPicture(kPictureSize)))
{
    const auto row = [](const LayoutItem& head, const SetRows& rows, int i) {
        return LayoutItems{head, rows.size[i], rows.count[i], rows.length[i]};
    };
    setLayout(Row({picture_, Column({Form({{QString(), u"철근"_s, u"개수"_s, u"길이 (L1,L2)"_s},
                                           row(top_.on, top_, 0),
                                           row(u"②"_s, top_, 1),
                                           row(bottom_.on, bottom_, 0),
                                           row(u"②"_s, bottom_, 1)}),
                                     Stretch()})}));
    // The handlers keep a reference to the rows, so they are connected to the members here and not
    // to the local object inside MakeRows.
    Connect(top_);
    Connect(bottom_);
    ShowValues();
}

// Both sets have the same type, so swapped arguments would still compile: the bottom set comes
// first.
CRbOPNSub1Dlg::CRbOPNSub1Dlg(RbOPN& rebar, QWidget* parent)
    : CRbOPNSub1Dlg(rebar.bottomBars, rebar.topBars, parent)
{
}

CRbOPNSub1Dlg::CRbOPNSub1Dlg(RbPIT& rebar, QWidget* parent)
    : CRbOPNSub1Dlg(rebar.bottomOpeningBars, rebar.topOpeningBars, parent)
{
}

// Control names are put together from face, quantity and row, as topSize1 or bottomLength2.
CRbOPNSub1Dlg::SetRows CRbOPNSub1Dlg::MakeRows(ReinforcingBarSet& set, bool top)
{
    const QString face = top ? u"top"_s : u"bottom"_s;
    const QStringList diameters = GetBarTable().FillDiameterList();
    QStringList counts;
    for (int i = 0; i <= kMaxCount; ++i)
        counts << QString::number(i);
    SetRows rows{
        set,
        {},
        {},
        {},
        MakeCheck((face + LabelText("On")).toLatin1().constData(), top ? u"상부근  ①"_s : u"하부근  ①"_s),
        top ? kTopDevelopment : kBottomDevelopment};
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        rows.size[i] = MakeNumbers(face + u"Size"_s + n, diameters);
        rows.count[i] = MakeNumbers(face + u"Count"_s + n, counts);
        rows.length[i] = MakeLengthList(face + u"Length"_s + n);
    }
    return rows;
}

void CRbOPNSub1Dlg::Connect(SetRows& rows)
{
    // Row ① leads row ②; a change of row ② stays its own.
    for (const auto& pair : {rows.size, rows.count}) {
        // Copying the index is enough because both lists of a pair are filled with the same
        // entries. setCurrentIndex does not send activated, so the handler of row ② stays quiet
        // and Changed runs once.
        connect(pair[0], &QComboBox::activated, this, [this, second = pair[1]](int index) {
            second->setCurrentIndex(index);
            Changed();
        });
        connect(pair[1], &QComboBox::activated, this, [this] { Changed(); });
    }
    for (int i = 0; i < 2; ++i) {
        // The question comes before Changed: ReadSet passes over the "Other" entry, so the answer
        // must already be in the set by then.
        connect(rows.length[i], &QComboBox::activated, this, [this, &rows, i](int index) {
            if (index == kOtherItem)
                AskOtherLength(rows, i);
            Changed();
        });
    }
    connect(rows.on, &QCheckBox::clicked, this, [this] { Changed(); });
}

void CRbOPNSub1Dlg::AskOtherLength(SetRows& rows, int i)
{
    if (rows.set.on != 1)
        return;
    const std::optional<int> number = AskNumberInRange(this, kOtherEntry, std::nullopt, kMinLength, kMaxLength);
    int& length = i == 0 ? rows.set.length1 : rows.set.length2;
    // No number, or one not above 0, gives the set's own development code: the top one for the top
    // set, the bottom one for the bottom set.
    length = number && *number > 0 ? *number : rows.fallbackLength;
    ShowLength(rows.length[i], length);
}

void CRbOPNSub1Dlg::Changed()
{
    if (filling_)
        return;
    // Reading has to come first, since ShowValues overwrites the controls with what the sets hold.
    ReadControls();
    ShowValues();
    SetModified();
}

void CRbOPNSub1Dlg::ShowValues()
{
    filling_ = true;
    ShowSet(top_);
    ShowSet(bottom_);
    filling_ = false;
}

void CRbOPNSub1Dlg::ShowSet(const SetRows& rows)
{
    const ReinforcingBarSet& set = rows.set;
    SetCtrlCheckOrMixed(rows.on, set.on, kMixedValue);
    // Only 1 counts as on, so a mixed state blanks and disables the lists as off does.
    const bool on = set.on == 1;
    const int sizes[] = {set.size1, set.size2};
    const int counts[] = {set.count1, set.count2};
    const int lengths[] = {set.length1, set.length2};
    for (int i = 0; i < 2; ++i) {
        if (on) {
            SelectComboNumberOrNone(rows.size[i], sizes[i], kMixedValue);
            SelectComboNumberOrNone(rows.count[i], counts[i], kMixedValue);
            ShowLength(rows.length[i], lengths[i]);
        } else {
            for (QComboBox* list : {rows.size[i], rows.count[i], rows.length[i]})
                list->setCurrentIndex(-1);
        }
        for (QComboBox* list : {rows.size[i], rows.count[i], rows.length[i]})
            list->setEnabled(on);
    }
}

void CRbOPNSub1Dlg::ReadControls()
{
    ReadSet(top_);
    ReadSet(bottom_);
}

void CRbOPNSub1Dlg::ReadSet(SetRows& rows)
{
    ReinforcingBarSet& set = rows.set;
    // The state before the click decides. When the box is unchecked the lists are still read and
    // then `on` becomes 0; when it is checked the blank lists are passed over and `on` becomes 1,
    // so the ShowValues that follows in Changed brings back the kept values.
    if (set.on == 1) {
        int* sizes[] = {&set.size1, &set.size2};
        int* counts[] = {&set.count1, &set.count2};
        int* lengths[] = {&set.length1, &set.length2};
        for (int i = 0; i < 2; ++i) {
            if (const auto size = ReadNumber(rows.size[i]))
                *sizes[i] = *size;
            if (const auto count = ReadNumber(rows.count[i]))
                *counts[i] = *count;
            QComboBox* length = rows.length[i];
            switch (length->currentIndex()) {
            case kOtherItem: // asked for when it was chosen
                break;
            case kTopItem:
                *lengths[i] = kTopDevelopment;
                break;
            case kBottomItem:
                *lengths[i] = kBottomDevelopment;
                break;
            // A blank list has index -1 and also ends here; it yields no number, so the length
            // stays as it was.
            default:
                if (const auto number = ReadNumber(length))
                    *lengths[i] = *number;
            }
        }
    }
    // A half-checked box stands for a mixed state, which is kept until the user decides on one.
    if (rows.on->checkState() != Qt::PartiallyChecked)
        set.on = rows.on->isChecked() ? 1 : 0;
}

bool CRbOPNSub1Dlg::Store()
{
    ReadControls();
    return true;
}

} // namespace kestrane
