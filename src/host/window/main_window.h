/// The host's window: menus, a tab for each drawing, the canvas and the command line.
#pragma once

#include "host/editor/frame.h"
#include "host/editor/listener.h"
#include "host/window/window_input.h"

#include <QMainWindow>

class QTabBar;
class QVBoxLayout;

namespace drafter {

class CommandLine;
class StatusBar;

/// While it lives it is the editor's frame and input source. The editor must outlive it.
class MainWindow : public QMainWindow, public Frame, private EditorListener {
public:
    explicit MainWindow(Editor& editor);
    ~MainWindow() override;

    QWidget* Window() override { return this; }
    QWidget* View() override;
    QDockWidget* AddPalette(const QString& title) override;
    void AddCommandBar(QWidget* bar) override;
    void TakeFocus() override;
    void ResetInputMethod() override;
    std::optional<int> ChooseColor(int initialIndex) override;
    void Alert(const QString& message) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawingLoaded(Document&) override { StateChanged(); }
    void DocumentActivated(Document* document) override;
    void StateChanged() override;

    void LayOut();
    void ConnectControls();
    void ShowDocuments();
    void OnClick(const kestrane::UcPoint& point);
    void OnRightClick(const kestrane::UcPoint& point);
    void ActivateTab(int index);

    Editor& editor_;
    QTabBar* tabs_;
    QVBoxLayout* commandBars_;
    DrawingView* view_;
    CommandLine* commandLine_;
    StatusBar* status_;
    WindowInput input_;
};

} // namespace drafter
