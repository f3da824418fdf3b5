/// A progress bar with a caption that takes the place of a status bar's message while work runs.
#pragma once

#include <QPointer>
#include <QWidget>

class QProgressBar;
class QStatusBar;

namespace kestrane {

class KtStatusProgressBar {
public:
    /// Without `statusBar`, that of the main window is used.
    explicit KtStatusProgressBar(QStatusBar* statusBar = nullptr);
    ~KtStatusProgressBar();
    KtStatusProgressBar(const KtStatusProgressBar&) = delete;
    KtStatusProgressBar& operator=(const KtStatusProgressBar&) = delete;

    /// The bar takes `widthPercent` of the room. False when there is no status bar.
    bool Start(const QString& caption, int widthPercent, int upper);
    bool SetBounds(int lower, int upper, int step = 1);
    void SetProgress(int position);
    void SetStepSize(int step) { step_ = step; }
    void Advance();
    /// Removes the bar; the status bar shows "Ready".
    void Clear();
    QStatusBar* GetStatusBar() const;

private:
    QPointer<QStatusBar> statusBar_;
    QPointer<QWidget> pane_;
    QPointer<QProgressBar> bar_;
    int step_ = 1;
};

} // namespace kestrane
