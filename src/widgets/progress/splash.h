/// The picture with a progress bar that shows while a site loads. A key or a click hides it.
#pragma once

#include <QSplashScreen>

class QProgressBar;

namespace kestrane {

class CSplash : public QSplashScreen {
    Q_OBJECT

public:
    CSplash();

    bool LoadBitmapFile(const QString& path);
    void SetBitmap(const QPixmap& picture);
    /// Centred on `over`, or on the screen.
    void Show(const QWidget* over = nullptr);
    /// A negative `n` starts a range of -n steps.
    void SetProgress(int n);
    /// False when it was not showing.
    bool Hide();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QProgressBar* bar_;
};

} // namespace kestrane
