/*
 * Holds the services object in use and the answers given when a program overrides nothing. Callers
 * reach it through Services(), which falls back to one built-in default object. By default the
 * code counts as already being in the host's context, so RunInCadContext runs its step at once.
 */
#include "widgets/application_services.h"

#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace kestrane {
namespace {

// Not owned; null means that the defaults answer.
ApplicationServices* installed = nullptr;

} // namespace

QWidget* ApplicationServices::MainWindow()
{
    return QApplication::activeWindow();
}

QString ApplicationServices::CfgFilePath(const QString& name)
{
    return GetConfigFolder() + u'/' + name + u".cfg"_s;
}

QPixmap ApplicationServices::LoadPicture(const QString&)
{
    return {};
}

QPixmap ApplicationServices::TagStylePicture(int)
{
    return {};
}

QColor ApplicationServices::PanelColor()
{
    return QApplication::palette().color(QPalette::Midlight);
}

bool ApplicationServices::IsInCadContext()
{
    return true;
}

void ApplicationServices::RequestCadContext(std::function<void()> step)
{
    step();
}

std::optional<QRect> ApplicationServices::CadWindowAround(const QWidget*)
{
    return std::nullopt;
}

qint64 ApplicationServices::CadNativeWindow()
{
    return 0;
}

void ApplicationServices::EnableCadWindow() {}

void ApplicationServices::OpenModeless(QWidget* window, int)
{
    // Qt deletes the window when it closes, since no record of it is kept here.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void ApplicationServices::CloseModeless(int) {}

bool ApplicationServices::ParkModeless(QWidget*, int)
{
    return false;
}

QWidget* ApplicationServices::FindParkedModeless(int)
{
    return nullptr;
}

void ApplicationServices::SetOpenOptionSheet(COptionMainDlg*) {}

ApplicationServices& Services()
{
    static ApplicationServices defaults;
    return installed ? *installed : defaults;
}

ApplicationServices* InstallServices(ApplicationServices* services)
{
    // The answer is null when the defaults were in use, and passing that null back restores them.
    return std::exchange(installed, services);
}

void RunInCadContext(QObject* owner, std::function<void()> step)
{
    if (Services().IsInCadContext()) {
        step();
        return;
    }
    // The owner may go before the host calls back, so the guarded pointer is tested inside the
    // callback. A null owner fails that test too.
    Services().RequestCadContext([alive = QPointer(owner), step = std::move(step)] {
        if (alive)
            step();
    });
}

} // namespace kestrane
