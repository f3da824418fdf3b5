/// All that the component library needs of the program that uses it. Messages, file choosers and
/// progress go through `platform/prompts.h`.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace kestrane {

class COptionMainDlg;

/// The defaults suit a program that has no building open and no drawing host beside it.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    /// The owner of windows that name none; may be null.
    virtual QWidget* MainWindow();
    /// The file in which a dialog keeps its state; empty when there is no place for one.
    virtual QString CfgFilePath(const QString& name);
    /// A picture of the image folder, or a null one.
    virtual QPixmap LoadPicture(const QString& name);
    virtual QPixmap TagStylePicture(int tagStyle);
    virtual QColor PanelColor();

    virtual bool IsInCadContext();
    /// Asks the host for its command context and runs `step` in it, possibly after returning.
    virtual void RequestCadContext(std::function<void()> step);
    /// The host's window on the screen, when `window` belongs to it.
    virtual std::optional<QRect> CadWindowAround(const QWidget* window);
    /// The host's window, by its native number, while the program works beside a host; 0 when none.
    virtual qint64 CadNativeWindow();
    virtual void EnableCadWindow();

    /// Takes over `window` and shows it; `CloseModeless` destroys it.
    virtual void OpenModeless(QWidget* window, int id);
    virtual void CloseModeless(int id);
    /// Keeps a window for later use and owns it from then on. False when none are kept.
    virtual bool ParkModeless(QWidget* window, int id);
    virtual QWidget* FindParkedModeless(int id);
    /// Null when the sheet has gone.
    virtual void SetOpenOptionSheet(COptionMainDlg* sheet);
};

ApplicationServices& Services();

/// Installs `services`, which the caller keeps alive, or the defaults; answers those installed before.
ApplicationServices* InstallServices(ApplicationServices* services);

/// Runs `step` in the host's command context: at once when already there, else when the host calls back,
/// and then only if `owner` still exists.
void RunInCadContext(QObject* owner, std::function<void()> step);

} // namespace kestrane
