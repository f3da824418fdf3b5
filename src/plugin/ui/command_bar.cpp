/*
 * Shows a row of option buttons and turns a click into text on the host's command line. A click
 * selects and recolours its item, and a zero-delay timer then types the matching command once the
 * click has been handled. CommandBarSlot owns the single bar, replaces it on each opening and
 * keeps the last choice after it is gone. Items count from 1 throughout, with 0 for none, except
 * in SelectCommandBarItem, which takes an index from 0.
 */
#include "plugin/ui/command_bar.h"

#include "host/editor/frame.h"
#include "platform/program_language.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/command_window.h"
#include "widgets/controls/button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace kestrane {
namespace {

constexpr int kBarHeight = 30;
const QColor kSelectedBack{0, 130, 0};
const QColor kSelectedCaption{Qt::white};
/// The number by which an item is chosen, which stays as it is.
const QRegularExpression kItemNumber(u"^\\s*\\d+\\.\\s+"_s);

/// A title or an item in the user's language; the command that a click types stays the program's own.
QString Shown(const QString& text)
{
    // For "2. Close" the match covers the three characters "2. ", so only "Close" is looked up for
    // translation. Without a number the length is 0 and the whole text is translated.
    const qsizetype number = kItemNumber.match(text).capturedLength();
    return text.first(number) + TranslateLines(kLabelContext, text.mid(number));
}

} // namespace

// Labels past the eighth are dropped. All eight buttons are created regardless, and those without
// a label stay hidden, so the other methods must stop at the label count and not at the size of
// the array.
CCommandButtonDlg::CCommandButtonDlg(XCommandWnd& window, const QString& title, const QStringList& labels,
                                     const QStringList& commands, int selected)
    : window_(window), labels_(labels.mid(0, kMostCommandBarItems)), commands_(commands), selected_(selected),
      title_(new QLabel(Shown(title), this)), cancel_(new QPushButton(LabelText("&Cancel"), this))
{
    setObjectName(u"commandBar"_s);
    title_->setObjectName(u"command"_s);
    cancel_->setObjectName(u"cancel"_s);
    setFixedHeight(kBarHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 5, 2);
    layout->addWidget(title_);
    for (int i = 0; i < kMostCommandBarItems; ++i) {
        auto* button = new KtButtonST(Shown(labels_.value(i)), this);
        button->setObjectName(u"item%1"_s.arg(i + 1));
        button->setVisible(i < labels_.size());
        connect(button, &QAbstractButton::clicked, this, [this, i] { ChooseItem(i + 1); });
        layout->addWidget(button);
        buttons_[i] = button;
    }
    layout->addStretch();
    layout->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &CCommandButtonDlg::Cancel);
    Recolor();
}

KtButtonST* CCommandButtonDlg::Button(int item) const
{
    return item >= 1 && item <= labels_.size() ? buttons_[item - 1] : nullptr;
}

// Changes the highlight only and types nothing. A number beyond the labels leaves every button in
// its plain colours.
void CCommandButtonDlg::Select(int item)
{
    selected_ = item;
    Recolor();
}

void CCommandButtonDlg::Recolor()
{
    const QPalette colours = palette();
    for (int i = 0; i < labels_.size(); ++i) {
        const bool selected = i + 1 == selected_;
        buttons_[i]->SetStateColor(KtButtonST::ColorSlot::Back,
                                   selected ? kSelectedBack : colours.color(QPalette::Button));
        buttons_[i]->SetStateColor(KtButtonST::ColorSlot::Caption,
                                   selected ? kSelectedCaption : colours.color(QPalette::ButtonText));
        buttons_[i]->update();
    }
}

// Clicking the selected item again does nothing, so its command isn't typed twice. The timer is
// bound to the bar and is dropped if the bar is destroyed before it fires.
void CCommandButtonDlg::ChooseItem(int item)
{
    if (item == selected_)
        return;
    Select(item);
    // Like the posted command of old: the click ends before the command line takes the word.
    QTimer::singleShot(0, this, [this] { TypeSelectedCommand(); });
}

void CCommandButtonDlg::TypeSelectedCommand()
{
    // A selection without a command, such as 0 or an item past the end of a shorter command list,
    // sends just the space.
    QString text = u" "_s;
    if (selected_ >= 1 && selected_ <= commands_.size()) {
        text = commands_[selected_ - 1] + u' ';
        // With the command "A" the text is "A" and one space, or two spaces while a selection that
        // accepts keywords is running.
        if (window_.input.selectingWithKeywords)
            text += u' ';
    }
    FocusCadFrame(window_.editor);
    SendCommandString(window_.editor, text, false);
}

void CCommandButtonDlg::Cancel()
{
    selected_ = 0;
    // The timer below is bound to the window because its callback destroys the bar, and it
    // captures the window rather than the bar for the same reason. This way of closing leaves the
    // last choice as it was.
    SendCommandString(window_.editor, u" "_s, false);
    // The bar goes once its own click has ended.
    QTimer::singleShot(0, &window_, [&window = window_] { window.CommandBar().CloseCommandBarWindow(); });
}

CommandBarSlot::~CommandBarSlot() = default;

void CommandBarSlot::OpenCommandBar(const QString& title, const QStringList& labels,
                                    const QStringList& commands, int selected)
{
    // Returns before the reset, so a request without labels leaves a bar that is already open in
    // place.
    if (labels.isEmpty())
        return;
    bar_.reset();
    // 12 becomes 8 and -3 becomes 1, but 0 has to bypass the clamp or "none" would turn into the
    // first item.
    const int item = selected == 0 ? 0 : std::clamp(selected, 1, kMostCommandBarItems);
    bar_ = std::make_unique<CCommandButtonDlg>(window_, title, labels, commands, item);
    if (drafter::Frame* frame = window_.editor.Windows()) {
        frame->AddCommandBar(bar_.get());
    } else {
        // Without a host frame the bar becomes a tool window of its own.
        bar_->setWindowFlag(Qt::Tool);
        bar_->show();
    }
}

void CommandBarSlot::CloseCommandBar()
{
    // The selection has to be read before the bar is destroyed. With no bar open, the earlier
    // choice stands.
    if (bar_)
        lastChoice_ = bar_->Selected();
    CloseCommandBarWindow();
}

void CommandBarSlot::CloseCommandBarWindow()
{
    bar_.reset();
}

void CommandBarSlot::SelectCommandBarItem(int index)
{
    if (bar_)
        bar_->Select(index + 1);
}

int CommandBarSlot::GetCommandBarItem() const
{
    // A bar with nothing selected gives 0, while no bar at all gives 1.
    return bar_ ? bar_->Selected() : 1;
}

} // namespace kestrane
