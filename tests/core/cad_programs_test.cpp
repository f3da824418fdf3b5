/*
 * Checks how the core finds the host's main window among the open endpoints and which program name
 * it takes for the host. The endpoints belong to this test process, so the cadApp setting decides
 * whether they count as the host's. Titles and parent tokens then decide which window is returned.
 */
#include "core/app_core.h"

#include "platform/messenger.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The endpoint lasts as long as the returned pointer, so each test keeps it in a local; its
// handler answers every message with 0.
std::unique_ptr<Endpoint> MakeWindow(const QString& title, EndpointToken parent = EndpointToken::None)
{
    return std::make_unique<Endpoint>(EndpointInfo{.title = title, .parent = parent},
                                      [](const PeerMessage&) { return qint64{0}; });
}

TEST(CadProgramsTest, TheHostsWindowIsTheOneShowingADrawingAndWithThePaletteWhenAsked)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    // This test program stands in for the host.
    core.siteData.settings.cadApp = QCoreApplication::applicationFilePath();

    const auto bare = MakeWindow(u"Drafter"_s);
    EXPECT_EQ(core.FindCadMainWindow(false), EndpointToken::None) << "no drawing open";

    const auto host = MakeWindow(u"plan.DXF - Drafter"_s);
    EXPECT_EQ(core.FindCadMainWindow(false), host->Token());
    EXPECT_EQ(core.FindCadMainWindow(true), EndpointToken::None) << "the plug-in has no pane yet";

    // The pane is tied to the host by its parent token, and the search returns the parent's token,
    // not the pane's.
    const auto pane = MakeWindow(u"QTV"_s, host->Token());
    EXPECT_EQ(core.FindCadMainWindow(true), host->Token());

    core.siteData.settings.cadApp = u"/opt/nowhere/NoSuchHost"_s;
    EXPECT_EQ(core.FindCadMainWindow(false), EndpointToken::None) << "another program's windows are not the host";
}

TEST(CadProgramsTest, WithoutASettingTheHostIsTheDrawingHostOfThisSystem)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    core.siteData.settings.cadApp.clear();
    EXPECT_EQ(core.GetHostProgramName(), u"Drafter"_s);
    core.siteData.settings.cadApp = u"/usr/lib/kestrane/bin/Drafter"_s;
    EXPECT_EQ(core.GetHostProgramName(), u"Drafter"_s);
}

} // namespace
} // namespace kestrane
