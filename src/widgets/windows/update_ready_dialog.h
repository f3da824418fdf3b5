/// The window that says a program update is ready and waits until enough drawing hosts have closed: it
/// polls their count and enables "실행" once it is no more than the allowed number. OK lets the update go
/// on; anything else abandons it.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <functional>
#include <memory>

namespace kestrane {

class ButtonFaceCache;
class KtButtonST;
class KtLabel;

class CAppUpdateDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30403;
    static constexpr int kPollMilliseconds = 300;

    /// `countOpen` counts the running hosts that show a drawing.
    CAppUpdateDlg(std::function<int()> countOpen, const QPixmap& picture, QWidget* parent = nullptr);
    ~CAppUpdateDlg() override;

    /// How many hosts may stay open; 0 by default.
    int allowed = 0;

    /// The first poll runs as the window shows.
    int exec() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Poll();

    std::function<int()> countOpen_;
    QPixmap picture_;
    std::unique_ptr<ButtonFaceCache> faces_;
    KtLabel* ready_;
    KtLabel* closeHosts_;
    KtButtonST* cancel_;
    KtButtonST* run_;
    QTimer poll_;
};

} // namespace kestrane
