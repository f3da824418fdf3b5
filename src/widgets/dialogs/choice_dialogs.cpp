/*
 * Builds three small dialogs that hand their outcome back through public fields or the result of
 * exec. The first two create their controls in OnInitDialog, because texts and options are fields
 * that the caller fills in after construction. The export dialog depends on one constructor
 * argument and builds at once; its boxes_ list pairs the usable check boxes with member kinds and
 * serves the selection buttons, the initial state and the final reading alike.
 */
#include "widgets/dialogs/choice_dialogs.h"

#include "platform/program_language.h"
#include "platform/strings.h"
#include "widgets/controls/button.h"
#include "widgets/controls/label.h"
#include "widgets/forms/controls.h"
#include "widgets/pictures/stock_pictures.h"

#include <algorithm>

namespace kestrane {

void CSetCheckDlg::OnInitDialog()
{
    const auto answer = [this](const char* name, const QString& text, int result) {
        auto* button = Make<KtButtonST>(name, text);
        button->SetupButton(GetStockPicture(StockPicture::Forward));
        button->setAutoDefault(true);
        // The answer's code becomes the result of exec, which is how the caller tells the two
        // buttons apart.
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        return button;
    };
    auto* label = Make<KtLabel>("message", message);
    label->MakeBold().SetCharHeight(fontSize);
    const QPixmap picture = GetStockPicture(alternatePicture ? StockPicture::Question : StockPicture::Notice);
    setLayout(Column({Row({MakePicture("picture", picture), Grow(label)}),
                      Row({Stretch(), answer("first", firstText, kFirstAnswer),
                           answer("second", secondText, kSecondAnswer), CancelButton()})}));
}

void CSetCheckOptDlg::OnInitDialog()
{
    QRadioButton* first = MakeRadio("first", firstOption);
    QRadioButton* second = MakeRadio("second", secondOption);
    QCheckBox* check = MakeCheck("check", checkText);
    SetContent(Row({MakePicture("picture", GetStockPicture(StockPicture::Question)),
                    Grow(Column({first, second, check}))}));
    // The box is laid out and bound in either case and merely hidden when it has no text.
    check->setVisible(!checkText.isEmpty());
    // The numbers paired with the buttons are the values that the choice field takes, so they must
    // stay 1 and 2.
    Bind({{first, 1}, {second, 2}}, choice);
    Bind(check, checked);
    LoadControls();
    enterAccepts_ = true;
}

CSetDbExport::CSetDbExport(bool isExport, QWidget* parent)
    : FormDialog(isExport ? LabelText("DB Export") : LabelText("DB Import"), parent)
{
    QLayout* left = Column({MakeKindBox("mat", u"매트기초"_s, MemberKind::Mat),
                            MakeKindBox("isolatedFooting", u"독립기초"_s, MemberKind::IsolatedFooting),
                            MakeKindBox("stripFooting", u"줄기초"_s, MemberKind::StripFooting),
                            MakeKindBox("pit", u"피트"_s, MemberKind::None),
                            MakeKindBox("slab", u"슬라브"_s, MemberKind::Slab)});
    QLayout* right = Column({MakeKindBox("column", u"기둥"_s, MemberKind::Column),
                             MakeKindBox("girder", u"보"_s, MemberKind::Girder),
                             MakeKindBox("wall", u"벽체"_s, MemberKind::Wall),
                             MakeKindBox("lintel", u"인방보"_s, MemberKind::None),
                             MakeKindBox("basementWall", u"지하외벽"_s, MemberKind::None)});
    SetContent(
        Row({Grow(Group({}, Row({left, right}))),
             Column({MakeSelectButton("selectAll", u"전체선택"_s, [](bool) { return true; }),
                     MakeSelectButton("invert", u"선택반전"_s, [](bool on) { return !on; }),
                     MakeSelectButton("clearAll", u"전체해제"_s, [](bool) { return false; }), Stretch()})}));
}

QCheckBox* CSetDbExport::MakeKindBox(const char* name, const QString& caption, MemberKind kind)
{
    QCheckBox* box = MakeCheck(name, caption);
    box->setEnabled(kind != MemberKind::None);
    // Boxes with no member kind are shown disabled and left out of boxes_, so "select all" and
    // "invert" do not touch them and they cannot reach kinds.
    if (box->isEnabled())
        boxes_.emplace_back(box, kind);
    return box;
}

QPushButton* CSetDbExport::MakeSelectButton(const char* name, const QString& caption, bool (*next)(bool))
{
    QPushButton* button = MakeButton(name, caption);
    // The boxes are read at the click, not when the button is made. As next sees the box's present
    // state, one handler serves setting, clearing and inverting.
    connect(button, &QPushButton::clicked, this, [this, next] {
        for (const auto& [box, kind] : boxes_)
            box->setChecked(next(box->isChecked()));
    });
    return button;
}

bool CSetDbExport::IsSelected(MemberKind kind) const
{
    return std::ranges::find(kinds, kind) != kinds.end();
}

void CSetDbExport::OnInitDialog()
{
    // Whatever the caller put in kinds beforehand becomes the initial selection.
    for (const auto& [box, kind] : boxes_)
        box->setChecked(IsSelected(kind));
}

bool CSetDbExport::Validate()
{
    // Emptied first so that a repeated attempt adds no kind twice. The new order is that in which
    // the boxes were made, the left column before the right.
    kinds.clear();
    for (const auto& [box, kind] : boxes_) {
        if (box->isChecked())
            kinds.push_back(kind);
    }
    return !kinds.empty();
}

} // namespace kestrane
