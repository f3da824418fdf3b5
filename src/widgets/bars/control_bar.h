/// A docking bar that the user sizes with the mouse, docked on any side of a main window or floating. It keeps
/// one size for each way of docking (top or bottom, left or right, floating) with a minimum for each, takes the
/// size of the way it is docked whenever it moves, and stores its sizes in a section of the bar settings file.
/// Pixels.
#pragma once

#include <QDockWidget>
#include <QSize>

#include <array>

namespace kestrane {

/// How a bar lies: docked at the top or bottom, at the left or right, or floating.
enum class BarDocking { Horizontal = 0, Vertical = 1, Floating = 2 };

class KtControlBar : public QDockWidget {
public:
    /// `barId` names the bar's section in the settings file together with the profile name.
    KtControlBar(const QString& title, int barId, QWidget* parent = nullptr);

    void SetSize(BarDocking docking, const QSize& size);
    QSize GetSize(BarDocking docking) const;
    QSize GetMinimum(BarDocking docking) const;
    BarDocking Docking() const;

    /// Reads the six sizes of the bar's section, each with its current value as default; a value below its
    /// minimum becomes the minimum.
    void LoadState(const QString& profileName);
    void SaveState(const QString& profileName) const;
    /// "profile-SCBar-id".
    QString SectionName(const QString& profileName) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplySize();

    int barId_;
    std::array<QSize, 3> sizes_;
    bool applying_ = false;
    /// The way of docking whose size was last applied; a resize in another way is the main window's.
    BarDocking applied_ = BarDocking::Floating;
};

} // namespace kestrane
