/// The windows that show long work and let the user stop it. The work calls them between its steps.
#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kestrane {

enum class ProgressPlacement { Centre = 0, ParentCorner = 1, ScreenCorner = 2 };

/// What both windows share: text, bar, Cancel button and the pump.
class WorkWindow : public QDialog {
    Q_OBJECT

public:
    /// Handles waiting events; with `watchEsc`, Escape in any window cancels. False once cancelled.
    bool PumpWithCancel(bool watchEsc = true);
    virtual void OnCancel();
    void reject() override;

protected:
    WorkWindow(QWidget* parent, const QString& title, bool cancelDisabled);

    void Place(ProgressPlacement placement);
    void ShowUnlessCancelled();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* text_;
    QProgressBar* bar_;

private:
    QPushButton* cancel_;
    /// Not a parent: the work owns this window, and may outlive the one that started it.
    std::optional<QRect> ownerRect_;
    bool cancelled_ = false;
};

/// For work with a known number of steps; the title shows the percentage.
class KtProgressWnd : public WorkWindow {
    Q_OBJECT

public:
    /// As the lower bound: no percentage in the title.
    static constexpr int kNoPercentage = -1;

    KtProgressWnd(QWidget* parent, const QString& title, bool cancelDisabled = false);

    /// The main window comes to the front, as the work it waited for stops.
    void OnCancel() override;

    /// Shows the window and blocks the program's other windows until it closes.
    void BeginModal(ProgressPlacement placement = ProgressPlacement::Centre);
    void SetBounds(int lower, int upper, int step = 1);
    /// Both return the position before.
    int SetProgress(int position);
    int Advance() { return SetProgress(position_ + step_); }
    void SetMessage(const QString& text);

private:
    QString caption_;
    int lower_ = 0;
    int upper_ = 100;
    int step_ = 1;
    int position_ = 0;
};

/// For work without a measurable end. It shows at once, and Escape stops it.
class KtProcessWnd : public WorkWindow {
    Q_OBJECT

public:
    KtProcessWnd(QWidget* parent, const QString& title, const QString& firstLine,
                 const QColor& background = {}, ProgressPlacement placement = ProgressPlacement::Centre);

    /// Shows `text` under the first line and pumps. False once cancelled.
    bool ShowText(const QString& text);
    /// Replaces the whole text.
    void SetLine(const QString& text);

private:
    QString firstLine_;
};

} // namespace kestrane
