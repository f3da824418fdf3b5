/// The cursor's coordinates, and the switches for object snaps (F3) and ORTHOMODE (F8).
#pragma once

#include "host/editor/listener.h"

#include <QStatusBar>

class QLabel;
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
    QToolButton* AddSwitch(const QString& label, const QString& variable, int bit);
    void Toggle(const QString& variable, int bit);

    Editor& editor_;
    QLabel* coordinates_;
    QToolButton* ortho_;
    QToolButton* snaps_;
};

} // namespace drafter
