// The drawing host that the program works beside: its kind, read from its title, and its main window
// among the running programs.
#include "core/app_core.h"

#include "cadlink/host_requests.h"
#include "platform/endpoint_directory.h"
#include "platform/messenger.h"
#include "platform/processes.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

struct CadProduct {
    CadKind kind;
    QStringView executable;
    QStringView titleWord;
};

constexpr CadProduct kCadProducts[] = {
    {CadKind::AutoCad, u"acad.exe", u"autocad"},
    {CadKind::GstarCad, u"gcad.exe", u"gstar"},
    {CadKind::ZwCad, u"zwcad.exe", u"zwcad"},
    {CadKind::Cadian, u"icad.exe", u"cadian"},
    {CadKind::BricsCad, u"bricscad.exe", u"brics"},
    // Our own host stands where the kind-1 host stood, and every branch on the kind takes it as that one.
    {CadKind::GstarCad, u"Drafter", u"drafter"},
};

/// The host program when the settings name none.
constexpr QStringView kDefaultHostProgram = u"Drafter";
/// A host window that shows a drawing has the drawing's file name in its title.
constexpr QStringView kDrawingInTitle = u".dxf";
/// The pane that the plug-in opens in the host's window for the palette.
constexpr QStringView kPalettePaneTitle = u"QTV";

bool ShowsDrawing(EndpointToken window)
{
    const std::optional<EndpointInfo> info = GetEndpointInfo(window);
    return info && info->title.contains(kDrawingInTitle, Qt::CaseInsensitive);
}

bool HasPalettePane(EndpointToken window)
{
    return FindChildByTitle(window, kPalettePaneTitle.toString(), TitleMatch::EndsWith) != EndpointToken::None;
}

} // namespace

QString CAppCore::GetCadExeName() const
{
    for (const CadProduct& product : kCadProducts) {
        if (product.kind == settings.cadKind)
            return product.executable.toString();
    }
    return {};
}

bool CAppCore::SetCadKindFromName(QStringView name)
{
    const QString lower = name.toString().toLower();
    for (const CadProduct& product : kCadProducts) {
        if (lower.contains(product.titleWord)) {
            settings.cadKind = product.kind;
            return true;
        }
    }
    return false;
}

bool CAppCore::BindCadLink(EndpointToken cadMainWnd, BindMode mode)
{
    if (!link_.Bind(cadMainWnd, mode))
        return false;
    if (const std::optional<CadInfo> info = GetCadInfo(link_); info && SetCadKindFromName(info->product))
        hostKind_ = settings.cadKind;
    return true;
}

QString CAppCore::GetHostProgramName() const
{
    const QString named = QFileInfo(siteData.settings.cadApp).fileName();
    return named.isEmpty() ? kDefaultHostProgram.toString() : named;
}

EndpointToken CAppCore::FindCadMainWindow(bool needPalette) const
{
    const std::vector<EndpointToken> windows = ListEndpoints(EndpointToken::None);
    for (const ProcessId process : FindProcessesByName(GetHostProgramName(), true)) {
        for (const EndpointToken window : windows) {
            if (GetWindowProcessId(window) != process || !ShowsDrawing(window))
                continue;
            if (!needPalette || HasPalettePane(window))
                return window;
            break; // the first window of a process that shows a drawing stands for it
        }
    }
    return EndpointToken::None;
}

int CAppCore::CountOpenCadInstances() const
{
    return static_cast<int>(FindProcessesByName(GetHostProgramName(), true, kDrawingInTitle.toString()).size());
}

int CAppCore::CountHostsWithWindow() const
{
    return static_cast<int>(FindProcessesWithWindow(GetHostProgramName(), true).size());
}

} // namespace kestrane
