#include "nesting/ui/length_set_panel.h"

#include "nesting/bar_size_table.h"
#include "nesting/language.h"
#include "nesting/ui/size_dialog.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QListWidget>

namespace kestrane {
namespace {

constexpr int kDefaultLine = 0;

// The grade of the first key stands for the whole set, while the sizes of all keys are listed. A
// set without keys gives an empty grade and empty brackets.
QString DescribeSet(const WovJOHAPDATA& set)
{
    QStringList sizes;
    for (WovBarKey key : set.keys)
        sizes.append(FormatSizeText(key.size));
    QString grade;
    if (!set.keys.empty()) {
        const int code = set.keys.front().grade;
        grade = code == WovBarKey::kAnyGrade ? Say(u"전체강종", u"All Grade") : FormatGradeText(code);
    }
    return u"%1  <%2>"_s.arg(grade, sizes.join(u','));
}

} // namespace

CProjectSubDlg::CProjectSubDlg(const WovProjectSettings& settings, const CBarDB& barDb)
    : sets_(settings.orderLengths), standard_(settings.standard), sizes_(barDb.GetSizes(standard_)),
      list_(Make<QListWidget>("sets")), lengths_(MakeEdit("selectedLengths", 0))
{
    const auto button = [this](const char* name, const QString& title, void (CProjectSubDlg::*action)()) {
        QPushButton* made = MakeButton(name, title);
        connect(made, &QPushButton::clicked, this, [this, action] {
            (this->*action)();
            // The click moved the focus to the button; giving it back lets the arrow keys move
            // through the list again.
            list_->setFocus();
        });
        return made;
    };
    lengths_->setReadOnly(true);
    setLayout(Column(
        {GetInvitation(),
         Row({Grow(list_), Column({button("addSize", Say("Add Size"), &CProjectSubDlg::AddSize),
                                   button("editSize", Say("Edit Size"), &CProjectSubDlg::EditSize),
                                   button("remove", Say("Remove"), &CProjectSubDlg::Remove), Stretch()})}),
         lengths_}));
    connect(list_, &QListWidget::currentRowChanged, this, &CProjectSubDlg::ShowSelected);
    FillList(kDefaultLine);
}

QString CProjectSubDlg::GetInvitation()
{
    return Say(u"사용할 장대를 설정하십시오.", u"Set the order lengths to use.");
}

// Checks the default set too, and stops at the first bad one, so the user gets one warning at a
// time.
bool CProjectSubDlg::Validate()
{
    for (int line = 0; line < list_->count(); ++line) {
        if (SetAt(line).IsValid())
            continue;
        ShowWarning(this, {},
                    Say(u"[%1]의 장대철근 범위지정이 잘못 되었습니다.", u"Setting wrong. - [%1]")
                        .arg(list_->item(line)->text()));
        return false;
    }
    return true;
}

// The line must exist. Callers rule out -1, which the list gives when nothing is selected. The
// reference does not survive adding or removing a set.
WovJOHAPDATA& CProjectSubDlg::SetAt(int line)
{
    return line == kDefaultLine ? sets_.defaultLengths : sets_.lengthSets[line - 1];
}

// Null asks for a new set. The result is empty when the dialog is cancelled.
std::optional<WovJOHAPDATA> CProjectSubDlg::AskForSet(const WovJOHAPDATA* edited)
{
    CRebarSizeDlg dialog(standard_, sizes_, edited, this);
    // It opens beside the lines of the list, which stay readable.
    dialog.adjustSize();
    // The left edge goes to the middle of the list, and the dialog is centred on the window's
    // height, which needs the size set by adjustSize.
    dialog.move(list_->mapToGlobal(list_->rect().center()).x(),
                window()->geometry().center().y() - dialog.height() / 2);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.GetResult()) : std::nullopt;
}

void CProjectSubDlg::AddSize()
{
    const std::optional<WovJOHAPDATA> added = AskForSet(nullptr);
    if (!added)
        return;
    std::vector<WovJOHAPDATA>& sets = sets_.lengthSets;
    // A set with the same keys is overwritten, so adding does not produce a second set for them.
    const auto same =
        std::ranges::find_if(sets, [&](const auto& set) { return set.HasSameKeys(added->keys); });
    (same == sets.end() ? sets.emplace_back() : *same) = *added;
    FillList(static_cast<int>(sets.size()));
}

void CProjectSubDlg::EditSize()
{
    const int line = list_->currentRow();
    if (line < 0)
        return;
    if (const std::optional<WovJOHAPDATA> edited = AskForSet(&SetAt(line))) {
        SetAt(line) = *edited;
        FillList(line);
    }
}

void CProjectSubDlg::Remove()
{
    const int line = list_->currentRow();
    // Refuses the default set, which has to remain, as well as -1 for no selection.
    if (line <= kDefaultLine ||
        !AskYesNo(this, Say("Rebar Size"), Say("Do you want delete the selected item ?.")))
        return;
    sets_.lengthSets.erase(sets_.lengthSets.begin() + line - 1);
    // Selects the last set left, or the default line when the size is 0.
    FillList(static_cast<int>(sets_.lengthSets.size()));
}

void CProjectSubDlg::FillList(int selectedLine)
{
    // Clearing and selecting would signal row changes while the list is half filled. They are held
    // back, and ShowSelected is called once at the end instead.
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItem(Say(u"전체강종  <all size>", u"All Grade <all size>"));
    for (const WovJOHAPDATA& set : sets_.lengthSets)
        list_->addItem(DescribeSet(set));
    list_->setCurrentRow(selectedLine);
    ShowSelected();
}

void CProjectSubDlg::ShowSelected()
{
    const int line = list_->currentRow();
    lengths_->setText(line < 0 ? QString()
                               : u" %1 : %2"_s.arg(Say(u"▶ 장대철근", u"=> Order Length"),
                                                   FormatLengths(SetAt(line).lengths, true)));
}

} // namespace kestrane
