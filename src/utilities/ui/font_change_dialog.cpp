/*
 * Changes the fonts of text styles, in an order that starts in the drawing and ends in a window.
 * SelectTexts runs first and settles whether picked texts or the whole drawing are meant;
 * ShowChoices then reveals the window, and accept applies the chosen font along one of two paths.
 * Requests to the host must run in its command context, so accept, reject and the delayed picking
 * go through RunInCadContext. The highlighted texts are held in texts_ so that reject can clear
 * their highlighting.
 */
#include "utilities/ui/font_change_dialog.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/text_requests.h"
#include "cadlink/view_requests.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/tag_font.h"
#include "utilities/numbered_items.h"
#include "utilities/ui/utility_frame.h"
#include "widgets/application_services.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/window_tools.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace kestrane {

namespace {

constexpr int kTagStyleIndex = 0;
constexpr int kShapeStyleIndex = 1;
constexpr int kLeftMiddle = 4;

const NumberedItems& SelectionItems()
{
    static const NumberedItems items{u"선택 폰트변경"_s, u"전체 폰트변경"_s};
    return items;
}

struct Choice {
    const char16_t* label;
    const char* name;
};

// A position here becomes the button id and is cast to FontStyleGroup in Apply, so the order must
// follow that enum.
constexpr std::array kGroupChoices{Choice{u"도면폰트", "drawingFonts"}, Choice{u"태그문자 폰트", "tagFonts"},
                                   Choice{u"형상문자 폰트", "shapeFonts"}};
// A position here plus 1 is the number given to GetTagFont, so reordering the labels would apply
// the wrong font.
constexpr std::array kFontChoices{Choice{u"굴림", "gulim"}, Choice{u"돋움", "dotum"}, Choice{u"Arial", "arial"},
                                  Choice{u"romans.shx/whgtxt.shx", "shapeFont"}};

// Each radio gets its array index as id and joins `column` in the same order. The first is
// checked, so checkedId() answers a valid index from the start; an empty array would fail there.
template <std::size_t N>
QButtonGroup* MakeRadios(const std::array<Choice, N>& choices, QWidget* parent, LayoutItems& column)
{
    auto* group = new QButtonGroup(parent);
    for (std::size_t i = 0; i < N; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf16(choices[i].label), parent);
        radio->setObjectName(QString::fromLatin1(choices[i].name));
        group->addButton(radio, static_cast<int>(i));
        column.push_back(radio);
    }
    group->button(0)->setChecked(true);
    return group;
}

} // namespace

StyleFontTarget GetStyleFontTarget(FontStyleGroup group, const DrawingEnvironment& environment)
{
    switch (group) {
    case FontStyleGroup::Drawing:
        // Each '1' in the tag style's name becomes '?', which stands for one character, so a name
        // such as "T1" gives the pattern "T?". With `others` true the change reaches the styles
        // outside that pattern.
        return {environment.GetTextStyleName(kTagStyleIndex).replace(u'1', u'?'), true};
    case FontStyleGroup::TagText:
        return {environment.GetTextStyleName(kTagStyleIndex), false};
    // Leaves the switch for the last return, which also answers any value that is not in the enum.
    case FontStyleGroup::ShapeText:
        break;
    }
    return {environment.GetTextStyleName(kShapeStyleIndex), false};
}

CUtilFontConvertDlg::CUtilFontConvertDlg(UcCadLink& link, QWidget* parent) : QDialog(parent), link_(link)
{
    setWindowTitle(u"폰트 일괄변환"_s);
    LayoutItems groupColumn;
    LayoutItems fontColumn;
    groups_ = MakeRadios(kGroupChoices, this, groupColumn);
    fonts_ = MakeRadios(kFontChoices, this, fontColumn);
    auto* ok = new QPushButton(u"확인"_s, this);
    ok->setObjectName(u"ok"_s);
    ok->setDefault(true);
    auto* cancel = new QPushButton(u"취소"_s, this);
    cancel->setObjectName(u"cancel"_s);
    setLayout(Column({Row({Group(u"구분"_s, Column(groupColumn)), Group(u"폰트선택"_s, Column(fontColumn))}),
                      Row({Stretch(), ok, cancel})}));
    connect(ok, &QPushButton::clicked, this, &CUtilFontConvertDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CUtilFontConvertDlg::reject);
}

bool CUtilFontConvertDlg::SelectTexts()
{
    // The window has to be out of the way while the user picks; ShowChoices brings it back.
    hide();
    ShowCommandBar(link_, UtilityBarTitle(), SelectionItems().Items(), 1);
    const UserSelection selection =
        SelectEnts(link_, GetMessageText(Message::SelectText) + SelectionItems().PromptKeywords(),
                   {EntKind::Text, EntKind::MText});
    CloseCommandBar(link_);
    // Only a real cancel ends the window. Enter and a chosen item also come without entities, but
    // they go on and mean the whole drawing.
    if (!selection && selection.keyword == 0 && link_.WasCancelled()) {
        done(QDialog::Rejected);
        return false;
    }
    // Starts from an empty list, so a second call would not keep handles of an earlier pick.
    texts_ = EntIdList();
    for (const UcEnt& ent : selection.ents)
        texts_.push_back(ent.handle);
    wholeDrawing_ = texts_.empty();
    if (!wholeDrawing_)
        HighlightEnts(link_, texts_);
    ShowChoices();
    return true;
}

void CUtilFontConvertDlg::ShowChoices()
{
    // Picked texts already settle which styles change, so the style groups can be chosen only for
    // the whole drawing.
    for (QAbstractButton* radio : groups_->buttons())
        radio->setEnabled(wholeDrawing_);
    if (const std::optional<QRect> host = Services().CadWindowAround(this))
        PlaceWindowBeside(*host, *this, kLeftMiddle);
    // Undoes the opacity of 0 that OpenFontChange sets when picking is delayed. On the direct path
    // the window is opaque already and this changes nothing.
    setWindowOpacity(1);
    setWindowModality(Qt::ApplicationModal);
    show();
}

void CUtilFontConvertDlg::accept()
{
    RunInCadContext(this, [this] {
        Apply();
        // The base class is called within the same step, after Apply, so the window does not close
        // before the requests are made.
        QDialog::accept();
    });
}

void CUtilFontConvertDlg::Apply()
{
    // Button ids count from 0 and the font numbers from 1, so ids 0 to 3 ask for fonts 1 to 4. If
    // there is no such font the drawing stays unchanged, yet the window still closes.
    const std::optional<TagFontSpec> font = GetTagFont(fonts_->checkedId() + 1);
    if (!font)
        return;
    if (!wholeDrawing_) {
        SetUsedStyleFonts(link_, texts_, *font);
        return;
    }
    const StyleFontTarget target =
        GetStyleFontTarget(static_cast<FontStyleGroup>(groups_->checkedId()), GetDrawingEnvironment());
    SetNamedStyleFont(link_, target.name, target.others, *font);
}

void CUtilFontConvertDlg::reject()
{
    RunInCadContext(this, [this] {
        // With no picked texts nothing was highlighted, so there is nothing to switch off.
        if (!texts_.empty())
            HighlightEnts(link_, texts_, HighlightMode::Off);
        QDialog::reject();
    });
}

void OpenFontChange(UcCadLink& link, QWidget* parent)
{
    CUtilFontConvertDlg dialog(link, parent);
    // Already in the host's context, the picking can run at once, and a cancel means that the
    // window never opens.
    if (Services().IsInCadContext()) {
        if (dialog.SelectTexts())
            ExecThroughHiding(dialog);
        return;
    }
    // The window stays out of sight until the user has picked in the drawing.
    dialog.setWindowOpacity(0);
    // The zero timer fires only once the dialog's event loop runs, so picking starts inside the
    // call below. That call blocks, which keeps the captured `dialog` alive. QDialog's own exec
    // would end as soon as SelectTexts hides the window, hence ExecThroughHiding.
    QTimer::singleShot(0, &dialog, [&dialog] { RunInCadContext(&dialog, [&dialog] { dialog.SelectTexts(); }); });
    ExecThroughHiding(dialog);
}

} // namespace kestrane
