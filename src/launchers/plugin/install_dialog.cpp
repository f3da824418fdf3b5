#include "launchers/plugin/install_dialog.h"

#include "launchers/plugin/command_delivery.h"
#include "launchers/plugin/loader_file.h"
#include "platform/prompts.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kUnloadPumpMs = 500;
/// A host window that shows a drawing has the drawing's file name in its title.
constexpr QStringView kDrawingInCaption = u".dxf";
const QString kNoDrawingText = u"도면탭에서 다시 실행하십시오."_s;

QString HostListText(CadHostKind kind)
{
    const CadHostRow* row = FindCadHostRow(kind);
    return row ? row->displayName.toString() : u"CAD %1"_s.arg(kind);
}

} // namespace

CLauncherDlg::CLauncherDlg(CadHostKind preselected, QString programFolder, QWidget* parent)
    : QDialog(parent), preselected_(preselected), programFolder_(std::move(programFolder)),
      intro_(new QLabel(u"CAD PLUGIN(플러그인)을 설치합니다."_s)),
      hint_(new QLabel(u"CAD가 실행된 상태에서 'CAD PLUGIN 등록' 을 실행하십시오."_s)), hosts_(new QComboBox),
      register_(new QPushButton(u"CAD PLUGIN 등록"_s)), unregister_(new QPushButton(u"CAD PLUGIN 해제"_s))
{
    setWindowTitle(u"CAD PLUGIN 설치"_s);
    setWindowIcon(QIcon::fromTheme(u"applications-engineering"_s));
    hosts_->setObjectName(u"hosts"_s);
    register_->setObjectName(u"register"_s);
    unregister_->setObjectName(u"unregister"_s);
    setLayout(Column({intro_, hint_, hosts_, Row({Stretch(), register_, unregister_})}));
    FillHosts();
    connect(hosts_, &QComboBox::activated, this, &CLauncherDlg::OnHostChosen);
    connect(register_, &QPushButton::clicked, this, [this] { Install(true); });
    connect(unregister_, &QPushButton::clicked, this, [this] { Install(false); });
}

void CLauncherDlg::FillHosts()
{
    if (preselected_ == kNoCadHost) {
        for (const CadHostRow& row : CadHostRows())
            hosts_->addItem(row.displayName.toString(), row.kind);
        hosts_->setCurrentIndex(-1);
        EnableButtons(false);
        return;
    }
    hosts_->addItem(HostListText(preselected_), preselected_);
    hosts_->setCurrentIndex(0);
    EnableButtons(true);
}

void CLauncherDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        QRect placed = WindowFrameAround(*this);
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft() - QPoint(0, kRaiseAboveCentre));
    }
}

void CLauncherDlg::EnableButtons(bool enable)
{
    register_->setEnabled(enable);
    unregister_->setEnabled(enable);
}

void CLauncherDlg::OnHostChosen(int index)
{
    if (preselected_ != kNoCadHost || index < 0)
        return;
    const bool found = FindCadMainWindow(hosts_->itemData(index).toInt(), this) != EndpointToken::None;
    if (!found)
        hosts_->setCurrentIndex(-1);
    EnableButtons(found);
}

void CLauncherDlg::Install(bool registerPlugin)
{
    if (hosts_->currentIndex() < 0)
        return;
    const CadHostKind kind = hosts_->currentData().toInt();
    const EndpointToken window = FindCadMainWindow(kind, this);
    if (window == EndpointToken::None)
        return;
    if (!GetLowerCaption(window).contains(kDrawingInCaption)) {
        CurrentPrompts().ShowMessage({.text = kNoDrawingText, .icon = MessageIcon::Warning, .owner = this});
        return;
    }
    if (FindPluginWindow(window) != EndpointToken::None) {
        const QString unload = WriteLoaderFile(kind, programFolder_, LoaderMode::UnregisterAndUnload,
                                               !registerPlugin, this);
        if (unload.isEmpty())
            return;
        DeliverCadCommand(this, kind, window, MakeLoadCommand(unload));
        PumpMessages(kUnloadPumpMs);
    }
    if (registerPlugin) {
        const QString load = WriteLoaderFile(kind, programFolder_, LoaderMode::LoadWithStartSettings, false, this);
        if (load.isEmpty())
            return;
        DeliverCadCommand(this, kind, window, MakeLoadCommand(load));
    }
    accept();
}

} // namespace kestrane
