/// The command line: what has been said, the open prompt, and the line that the user types.
#pragma once

#include "host/editor/listener.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace drafter {

class Editor;
struct Prompt;

class CommandLine : public QWidget, private EditorListener {
public:
    explicit CommandLine(Editor& editor, QWidget* parent = nullptr);
    ~CommandLine() override;

    /// Starts a command for a menu or a key, cancelling the prompt that is open.
    void Start(const QString& command);
    /// Enter: sends what has been typed.
    void Submit();
    /// Gives the keyboard to the input, activating the window, from a palette docked in it too.
    void TakeKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Printed(const QString& text) override;
    void StateChanged() override;

    /// True when the key has been dealt with.
    bool HandleKey(int key);
    [[nodiscard]] bool TakesBlanks() const;
    void Recall(int step);

    Editor& editor_;
    QPlainTextEdit* history_;
    QLabel* promptLabel_;
    QLineEdit* input_;
    const Prompt* shownPrompt_ = nullptr;
    QStringList typed_;
    qsizetype recalled_ = 0;
};

} // namespace drafter
