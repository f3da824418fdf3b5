/// The cursor's coordinates, the switches for object snaps (F3) and ORTHOMODE (F8), and the progress of
/// long work once it has taken a moment.
#pragma once

#include "host/editor/listener.h"

#include <QElapsedTimer>
#include <QStatusBar>

class QLabel;
class QProgressBar;
class QToolButton;

namespace drafter {

class Editor;

class StatusBar : public QStatusBar, private EditorListener {
public:
    explicit StatusBar(Editor& editor, QWidget* parent = nullptr);
    ~StatusBar() override;

    void ShowPoint(const kestrane::UcPoint& point);
    /// True for a key that works a switch.
    bool HandleKey(int key);

private:
    void StateChanged() override;
    void WorkProgressed(const QString& what, double share) override;
    QToolButton* AddSwitch(const QString& label, const QString& variable, int bit);
    void Toggle(const QString& variable, int bit);

    Editor& editor_;
    QLabel* coordinates_;
    QProgressBar* progress_;
    /// Since the long work began; invalid while there is none.
    QElapsedTimer working_;
    QToolButton* ortho_;
    QToolButton* snaps_;
};

} // namespace drafter
