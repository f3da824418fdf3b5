/*
 * Gives the editor the user's answer to a prompt, blocking the caller in a file dialog, a question
 * box or a nested event loop. Deliver ends such a loop with an answer, and Interrupt ends it
 * without one. Waits can nest, as an event handled in one loop may start another; waiter_ points
 * to the innermost, which lives on the stack of its own call. An empty optional tells the caller
 * to look at its queue again, while a default event stands for Escape.
 */
#include "host/window/window_input.h"

#include "host/editor/editor.h"
#include "host/window/drawing_view.h"
#include "platform/ui/file_dialog_columns.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace drafter {
namespace {

// The prompt's message without its colons is the dialog's title. Saving accepts a name that does
// not exist yet, opening only an existing file. Cancelling returns the default event.
InputEvent ChooseDrawing(QWidget* owner, const Prompt& prompt)
{
    const bool saving = prompt.kind == Prompt::Kind::SaveFile;
    QFileDialog dialog(owner, QString(prompt.message).remove(u':'), prompt.suggestion, u"도면 (*.dxf)"_s);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(u"dxf"_s);
    dialog.setLabelText(QFileDialog::Accept, saving ? u"저장(&S)"_s : u"열기(&O)"_s);
    dialog.setLabelText(QFileDialog::Reject, u"취소"_s);
    dialog.setLabelText(QFileDialog::LookIn, u"위치:"_s);
    dialog.setLabelText(QFileDialog::FileName, u"파일 이름:"_s);
    dialog.setLabelText(QFileDialog::FileType, u"파일 형식:"_s);
    kestrane::FitFileDialogColumns(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return {InputEvent::Kind::Text, dialog.selectedFiles().value(0)};
}

InputEvent AnswerQuestion(QWidget* owner, const Prompt& prompt)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationName(), prompt.message,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    // The message may hold a file name, whose characters must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(u"예(&Y)"_s);
    box.button(QMessageBox::No)->setText(u"아니오(&N)"_s);
    box.button(QMessageBox::Cancel)->setText(u"취소"_s);
    const int button = box.exec();
    // Closing the box counts as Cancel. The answers are the letters Y and N, whatever the buttons
    // say.
    if (button != QMessageBox::Yes && button != QMessageBox::No) {
        return {};
    }
    return {InputEvent::Kind::Text, button == QMessageBox::Yes ? u"Y"_s : u"N"_s};
}

} // namespace

struct WindowInput::Waiter {
    QEventLoop loop;
    /// Stays Escape when the application ends the loop.
    std::optional<InputEvent> event = InputEvent{};
    // Set by the first answer. quit() ends the loop only after the current event handler returns,
    // so a second answer or an interrupt could still arrive and must not replace the first.
    bool answered = false;
};

std::optional<InputEvent> WindowInput::Wait(const Prompt& prompt)
{
    if (editor_.IsRunningScript() && QGuiApplication::platformName() == u"offscreen") {
        // Without a screen nobody could ever answer.
        editor_.Fail(u"스크립트가 끝나 다음 질문에 답할 수 없습니다: "_s + prompt.message.trimmed());
        return InputEvent{};
    }
    switch (prompt.kind) {
    case Prompt::Kind::OpenFile:
    case Prompt::Kind::SaveFile:
        return ChooseDrawing(view_.window(), prompt);
    case Prompt::Kind::YesNo:
        return AnswerQuestion(view_.window(), prompt);
    default:
        return WaitInEventLoop();
    }
}

std::optional<InputEvent> WindowInput::WaitInEventLoop()
{
    Waiter waiter;
    Waiter* const outer = std::exchange(waiter_, &waiter);
    waiter.loop.exec();
    // Has to come before Interrupt, which would otherwise clear the event of the wait that has
    // just ended instead of waking the one below.
    waiter_ = outer;
    // The prompt below has to look at the queue again.
    Interrupt();
    return waiter.event;
}

// Wakes only the innermost wait; as that one ends it interrupts the next, and so on outwards. A
// wait that has its answer keeps it.
void WindowInput::Interrupt()
{
    if (waiter_ != nullptr && !waiter_->answered) {
        waiter_->event.reset();
        waiter_->loop.quit();
    }
}

// Without a wait in the event loop the event is dropped.
void WindowInput::Deliver(const InputEvent& event)
{
    if (waiter_ != nullptr && !std::exchange(waiter_->answered, true)) {
        waiter_->event = event;
        waiter_->loop.quit();
    }
}

Qt::KeyboardModifiers WindowInput::Modifiers() const
{
    // The first call asks the system for the keys held now, the second gives what the last events
    // reported; a key counts if either has it.
    return QGuiApplication::queryKeyboardModifiers() | QGuiApplication::keyboardModifiers();
}

kestrane::UcPoint WindowInput::Cursor() const
{
    return view_.CursorPoint();
}

} // namespace drafter
