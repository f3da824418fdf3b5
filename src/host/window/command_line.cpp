#include "host/window/command_line.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/keyboard_focus.h"
#include "platform/program_language.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWindow>

namespace drafter {
namespace {

constexpr int kHistoryLines = 2000;

} // namespace

CommandLine::CommandLine(Editor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), history_(new QPlainTextEdit), promptLabel_(new QLabel),
      input_(new QLineEdit)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"QWidget { background: #161b21; color: #e6e9ed; } QPlainTextEdit { color: #9aa5b1; }"_s);
    history_->setObjectName(u"history"_s);
    history_->setReadOnly(true);
    history_->setFrameShape(QFrame::NoFrame);
    history_->setMaximumBlockCount(kHistoryLines);
    history_->setFocusPolicy(Qt::NoFocus);
    promptLabel_->setObjectName(u"promptLabel"_s);
    promptLabel_->setTextFormat(Qt::PlainText);
    // A long prompt must not widen the window.
    promptLabel_->setMinimumWidth(1);
    input_->setObjectName(u"input"_s);
    input_->setFrame(false);
    input_->installEventFilter(this);
    setFocusProxy(input_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 4);
    row->addWidget(promptLabel_);
    row->addWidget(input_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(history_);
    column->addLayout(row);

    editor_.AddListener(*this);
    StateChanged();
}

CommandLine::~CommandLine()
{
    editor_.RemoveListener(*this);
}

void CommandLine::Start(const QString& command)
{
    input_->clear();
    editor_.Queue((editor_.OpenPrompt() != nullptr ? QString(QChar(kEscape)) : QString()) + command + u'\n');
}

void CommandLine::Submit()
{
    const QString text = input_->text();
    input_->clear();
    if (!text.isEmpty()) {
        typed_.removeAll(text);
        typed_.append(text);
    }
    recalled_ = typed_.size();
    editor_.Queue(text + u'\n');
}

bool CommandLine::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // With nothing typed, undo, copy and paste are meant for the drawing.
        return input_->text().isEmpty() && !TakesBlanks();
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    bool eaten = false;
    editor_.Notify(
        [&](EditorListener& listener) { eaten = eaten || listener.FilterKey(static_cast<Qt::Key>(key)); });
    return eaten || HandleKey(key);
}

bool CommandLine::HandleKey(int key)
{
    const Document* document = editor_.Docs().Current();
    const bool erases = input_->text().isEmpty() && !editor_.IsBusy() && document != nullptr;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && !TakesBlanks())) {
        Submit();
    } else if (key == Qt::Key_Escape) {
        input_->clear();
        editor_.Queue(QChar(kEscape));
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        Recall(key == Qt::Key_Up ? -1 : 1);
    } else if (key == Qt::Key_Delete && erases && !document->Selection().empty()) {
        Start(u"ERASE"_s);
    } else {
        return false;
    }
    return true;
}

bool CommandLine::TakesBlanks() const
{
    const Prompt* prompt = editor_.OpenPrompt();
    return (prompt != nullptr && prompt->kind == Prompt::Kind::Line) || input_->text().startsWith(u'(');
}

void CommandLine::Recall(int step)
{
    recalled_ = std::clamp<qsizetype>(recalled_ + step, 0, typed_.size());
    input_->setText(typed_.value(recalled_));
}

void CommandLine::Printed(const QString& text)
{
    QTextCursor end(history_->document());
    end.movePosition(QTextCursor::End);
    const QString shown = kestrane::TranslateLines(kestrane::kPromptContext, text);
    end.insertText(end.atStart() ? shown.trimmed() : shown);
    history_->verticalScrollBar()->setValue(history_->verticalScrollBar()->maximum());
}

void CommandLine::StateChanged()
{
    const Prompt* prompt = editor_.OpenPrompt();
    const QString message = prompt != nullptr
                                ? kestrane::TranslateLines(kestrane::kPromptContext, prompt->message).simplified()
                                : QString();
    promptLabel_->setText(prompt != nullptr ? message : u"명령:"_s);
    const bool opened = std::exchange(shownPrompt_, prompt) != prompt && prompt != nullptr;
    if (opened && prompt->kind == Prompt::Kind::Line && !editor_.HasQueuedText()) {
        input_->setText(prompt->suggestion);
        input_->selectAll();
    }
    // The answer is typed here, though the command was chosen in a palette or another program's window,
    // unless a window of the host's own waits for the user.
    if (opened && QApplication::activeModalWidget() == nullptr)
        TakeKeyboard();
}

void CommandLine::TakeKeyboard()
{
    input_->setFocus(Qt::OtherFocusReason);
    // The nearest window of the window system's round the input. With a palette docked, the widgets beside
    // it have windows of their own, which the palette lies outside; keys typed with the pointer over the
    // palette go to the palette when the keyboard is given to a window that holds it.
    QWidget* native = input_->nativeParentWidget();
    if (native != nullptr && native->windowHandle() != nullptr)
        kestrane::TakeKeyboardInto(*native->windowHandle());
    else
        window()->activateWindow();
}

} // namespace drafter
