// An update with the plug-in, for a host of another kind than ours, in real programs: the host with the
// plug-in on a display of its own, the launcher that unloads it, and a signed package on the project server;
// the installer starts only once the plug-in's window has gone from the host.
#include "roads/desk.h"
#include "roads/road_user.h"

#include "base/text_file.h"
#include "core/app_core.h"
#include "core/progress_displays.h"
#include "platform/archive/update_package.h"
#include "platform/archive/zip_archive.h"
#include "platform/endpoint_directory.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "widgets/windows/update_ready_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <sodium.h>

#include <iostream>

#include <unistd.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Later than the running program, which the update replaces.
const QString kStamp = u"2099.12.30.14.5"_s;
const QString kPluginWindow = u"COPY_DATA_WND"_s;
const QString kDrawingInTitle = u".dxf"_s;
/// The update of the program with its plug-in.
constexpr int kPluginRequest = 2;
constexpr int kStartedWithPlugin = 2;
/// What the host, its plug-in and the installer may take on a loaded machine.
constexpr int kStepMs = 60'000;
constexpr int kGuardMs = 100;

class UpdateWithPlugin : public ServerProgram {
protected:
    void SetUp() override
    {
        ServerProgram::SetUp();
        ASSERT_TRUE(desk_.HasScreen());
        ASSERT_GE(sodium_init(), 0);
        // This process finds the host's windows where the programs of the desk publish theirs, and the
        // desk's programs by its display, as a program of the desk.
        savedTemporary_ = qgetenv("TMPDIR");
        savedDisplay_ = qgetenv("DISPLAY");
        qputenv("TMPDIR", QFile::encodeName(desk_.TemporaryFolder()));
        qputenv("DISPLAY", desk_.Environment().value(u"DISPLAY"_s).toLocal8Bit());
        crypto_sign_keypair(publicKey_, secretKey_);
        for (const QString& folder : {u"program"_s, u"cfg"_s, u"patch"_s})
            QDir().mkpath(FolderPath(folder));
        ASSERT_TRUE(QFile::copy(ProgramPath(u"QoEditLauncher"_s), FolderPath(u"program/QoEditLauncher"_s)));
        WriteFile(u"program/Kestrane"_s, "program");
        QFile program(FolderPath(u"program/Kestrane"_s));
        ASSERT_TRUE(program.open(QIODevice::ReadWrite));
        ASSERT_TRUE(program.setFileTime(QDateTime(QDate(2010, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
        ASSERT_TRUE(WriteTextFile(
            FolderPath(u"program/Kestrane.cfg"_s),
            u"[Server0]\nNAME=시험\nURL=127.0.0.1:%1\n[Deploy]\nUpdateKey=%2\n"_s.arg(port_).arg(QString::fromLatin1(
                QByteArray(reinterpret_cast<const char*>(publicKey_), sizeof publicKey_).toHex()))));
    }

    void TearDown() override
    {
        GetProgressDisplays().EndProgress();
        otherHost_.kill();
        otherHost_.waitForFinished();
        if (HasFailure())
            std::cerr << "What the desk showed at the end:\n" << desk_.Account().toStdString() << '\n';
        ServerProgram::TearDown();
        qputenv("TMPDIR", savedTemporary_);
        qputenv("DISPLAY", savedDisplay_);
    }

    static bool ShowsDrawing(EndpointToken token)
    {
        const std::optional<EndpointInfo> info = GetEndpointInfo(token);
        return info && info->title.contains(kDrawingInTitle);
    }

    /// The host's main window, once its plug-in has put up its own window under it.
    EndpointToken AwaitHostWithPlugin(qint64 host)
    {
        EndpointToken window = EndpointToken::None;
        WaitUntil(
            [&] {
                for (const EndpointToken token : ListEndpoints(EndpointToken::None))
                    if (GetWindowProcessId(token) == host && ShowsDrawing(token) &&
                        FindChildWindow(token, kPluginWindow) != EndpointToken::None)
                        window = token;
                return window != EndpointToken::None;
            },
            kStepMs);
        return window;
    }

    /// A host of the same user on a desktop of its own, which the unload must leave out of its count.
    void StartHostOnAnotherDesktop()
    {
        const QString temporary = FolderPath(u"other-desktop"_s);
        ASSERT_TRUE(QDir().mkpath(temporary));
        QProcessEnvironment environment = desk_.Environment();
        environment.insert(u"TMPDIR"_s, temporary);
        environment.insert(u"DISPLAY"_s, u"other-desktop"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        otherHost_.setProcessEnvironment(environment);
        otherHost_.setProcessChannelMode(QProcess::MergedChannels);
        otherHost_.start(ProgramPath(u"Drafter"_s), {desk_.Plan()});
        ASSERT_TRUE(otherHost_.waitForStarted());
        const QDir endpoints(u"%1/kestrane-%2/endpoints"_s.arg(temporary).arg(geteuid()));
        ASSERT_TRUE(WaitUntil([&] { return !endpoints.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(); }, kStepMs))
            << "the other desktop's host shows its window";
    }

    /// A signed package on the server whose installer notes, as it starts, the windows of the desk's
    /// programs then published.
    void PublishPackage()
    {
        const QString installer = FolderPath(u"installer"_s);
        ASSERT_TRUE(WriteFileSafely(installer, u"#!/bin/sh\nls '%1/endpoints' > '%2'\n"_s
                                                   .arg(GetPrivateFolder(), FolderPath(u"installer.log"_s))
                                                   .toUtf8()));
        const QString package = FolderPath(u"patch/full.zip"_s);
        ASSERT_TRUE(WriteZip(package, {{u"qtv64_Update.exe"_s, installer}}));
        const auto publishSigned = [&](const QString& name, const QByteArray& bytes) {
            unsigned char signature[crypto_sign_BYTES];
            crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                 static_cast<unsigned long long>(bytes.size()), secretKey_);
            WriteFile(u"patch/"_s + name, bytes);
            WriteFile(u"patch/"_s + name + u".sig"_s,
                      QByteArray(reinterpret_cast<const char*>(signature), sizeof signature));
        };
        publishSigned(u"full.zip"_s, *ReadWholeFile(package));
        // The list names its packages by their SHA-256; the program's own package is not on this server.
        publishSigned(u"qtv264.asp"_s, (kStamp + u"\npatch1.zip\n"_s + kStamp + u"\nfull.zip\n"_s).toUtf8() +
                                           "sha256:" + QByteArray(64, '0') + "\nsha256:" + *GetFileSha256(package) +
                                           '\n');
    }

    Desk desk_{true};
    QProcess otherHost_;
    QByteArray savedTemporary_;
    QByteArray savedDisplay_;
    unsigned char publicKey_[crypto_sign_PUBLICKEYBYTES]{};
    unsigned char secretKey_[crypto_sign_SECRETKEYBYTES]{};
};

TEST_F(UpdateWithPlugin, ForAnotherKindOfHostTheLauncherUnloadsThePluginBeforeTheInstallerStarts)
{
    QProcess& host = desk_.StartHost();
    const EndpointToken hostWindow = AwaitHostWithPlugin(host.processId());
    ASSERT_NE(hostWindow, EndpointToken::None) << desk_.Account().toStdString();
    const EndpointToken pluginWindow = FindChildWindow(hostWindow, kPluginWindow);
    // The plug-in starts the main program of its own: the update runs once that start is over, when its
    // palette takes commands. Its own check for updates at the start clears the patch folder's installer,
    // which on a slow machine was the one this update had just placed.
    ASSERT_NE(desk_.AwaitProgram(), 0) << desk_.Account().toStdString();
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepMs)) << desk_.Account().toStdString();
    StartHostOnAnotherDesktop();
    PublishPackage();

    ScriptedPrompts prompts;
    CAppCore core(RunMode::StandAlone, 0);
    theCore = &core;
    core.SetProgramFolder(FolderPath(u"program"_s));
    core.SetSettingsFolder(FolderPath(u"cfg"_s));
    ASSERT_TRUE(core.PrepareSettings());
    core.settings.cadKind = CadKind::AutoCad;
    ASSERT_TRUE(core.siteData.SelectServer(0));
    QDir(core.GetPatchFolder()).removeRecursively();
    // A window that waits for the hosts to close would mean the plug-in stayed: it is noted and dismissed.
    QString waited;
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [&waited] {
        if (auto* dialog = qobject_cast<CAppUpdateDlg*>(QApplication::activeModalWidget())) {
            waited = dialog->windowTitle();
            dialog->close();
        }
    });
    guard.start(kGuardMs);
    const int result = core.RunUpdate({}, 0, kPluginRequest, hostWindow);
    guard.stop();
    theCore = nullptr;
    EXPECT_TRUE(waited.isEmpty()) << "waited for the hosts in " << waited.toStdString() << "; the plug-in went later: "
                                  << WaitUntil([&] { return FindChildWindow(hostWindow, kPluginWindow) == EndpointToken::None; }, kStepMs);
    EXPECT_EQ(result, kStartedWithPlugin) << prompts.Texts().join(u" | "_s).toStdString();

    ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(FolderPath(u"installer.log"_s)); }, kStepMs));
    EXPECT_EQ(FindChildWindow(hostWindow, kPluginWindow), EndpointToken::None) << "the plug-in is unloaded";
    QStringList published;
    ASSERT_TRUE(WaitUntil(
        [&] {
            published = QString::fromUtf8(ReadWholeFile(FolderPath(u"installer.log"_s)).value_or(QByteArray()))
                            .split(u'\n', Qt::SkipEmptyParts);
            return !published.isEmpty();
        },
        kStepMs));
    EXPECT_FALSE(published.contains(QString::number(ToNumber(pluginWindow))))
        << "the plug-in's window was gone before the installer started: " << published.join(u' ').toStdString();
    const std::vector<EndpointToken> hostWindows = ListEndpoints(EndpointToken::None);
    EXPECT_TRUE(std::ranges::any_of(hostWindows, [&](EndpointToken token) {
        return GetWindowProcessId(token) == host.processId() && published.contains(QString::number(ToNumber(token)));
    })) << "the host itself stays: " << published.join(u' ').toStdString();
}

} // namespace
} // namespace kestrane::test
