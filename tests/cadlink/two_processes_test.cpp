/*
 * Draws through the link to a CAD peer in a second process and reads the result back, then repeats
 * requests against a peer that dies at its prompt. In the first test a list is drawn inside the
 * host's command, the marker it returns leads to the new entities, and a filtered read outside the
 * command fetches the rebar line for comparison. In the second, a request cut off by the host's
 * end must return without an answer and leave the link refusing further work.
 */
#include "cadlink/cad_peer_process.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_picks.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "records/typed_buffer.h"
#include "settings/drawing/drawing_environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace kestrane {
namespace {

const QString kApplication = QStringLiteral("Kestrane");

/// Many plain lines after a rebar line with data of each kind, so that the handles after the marker
/// need more than one page.
constexpr int kPlainLines = 1000;

// The value 1.0 / 3 has no exact binary form, so precision lost on the way to the host and back
// would show in the serialized bytes.
UcTypedBuffer RebarData()
{
    UcTypedBuffer values;
    values.Write(u"D13 철근"_s, 40000, -7, 2.5, 1.0 / 3);
    return values;
}

UcEntList RebarAndPlainLines()
{
    QoEntMake make;
    make.SetLayer(EntClass::Rebar);
    // The data is attached through this pointer before make is moved into the list.
    UcEnt* rebar = make.AddLine({10.12345, 20.5, 0}, {1010.98765, -3.25, 0});
    rebar->SetXData(kApplication, u"BAR"_s, RebarData());
    UcEntList list = std::move(make);
    for (int i = 0; i < kPlainLines; ++i)
        list.AddLine({0, double(i)}, {100, double(i)}, 3);
    return list;
}

bool SameTo4Decimals(const UcPoint& a, const UcPoint& b)
{
    // Half a unit of the fourth decimal: a difference of 0.00004 passes, one of 0.00006 does not.
    constexpr double kFourDecimals = 0.5e-4;
    return std::abs(a.x - b.x) < kFourDecimals && std::abs(a.y - b.y) < kFourDecimals &&
           std::abs(a.z - b.z) < kFourDecimals;
}

TEST(TwoProcesses, TheProgramDrawsAndReadsBackThroughTheHostsCommand)
{
    DrawingEnvironment environment;
    DrawingEnvironment* previous = InstallDrawingEnvironment(&environment);
    test::CadPeer cad(cad_peer::kClickOnce);
    const UcEntList list = RebarAndPlainLines();

    PointReply clicked;
    std::optional<UcEntId> marker;
    std::optional<EntIdList> after;
    // The results leave the lambda by reference and are checked afterwards, because a failing
    // ASSERT inside it would return from the lambda and not from the test.
    ASSERT_TRUE(cad.InCommand([&] {
        clicked = GetPoint(cad.link);
        marker = DrawEntListWithEnv(cad.link, list);
        if (marker)
            after = GetEntsAfter(cad.link, *marker);
    }));
    ASSERT_TRUE(clicked.point.has_value());
    EXPECT_EQ(*clicked.point, UcPoint(cad_peer::kClickedX, cad_peer::kClickedY));
    ASSERT_TRUE(marker.has_value());
    ASSERT_TRUE(after.has_value());
    // The marker itself is not among them: one rebar line and 1000 plain lines make 1001.
    EXPECT_EQ(std::ssize(*after), kPlainLines + 1);

    // Lists are drawn only in the host's command.
    EXPECT_FALSE(DrawEntList(cad.link, list).has_value());

    // The plain lines carry no data, so the filter leaves one of the 1001 lines.
    const std::optional<UcEntList> read =
        GetEntDataOfKinds(cad.link, {EntKind::Line}, {.application = kApplication, .onlyWithXData = true});
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->GetCount(), 1);
    const UcEnt& rebar = (*read)[0];
    EXPECT_EQ(read->GetEntLayer(rebar), u"LK_REBAR"_s);
    EXPECT_EQ(rebar.color, 1);
    const UcEnt& drawn = list[0];
    ASSERT_EQ(rebar.points.size(), drawn.points.size());
    for (std::size_t i = 0; i < drawn.points.size(); ++i)
        EXPECT_TRUE(SameTo4Decimals(rebar.points[i], drawn.points[i])) << i;
    const std::optional<UcTypedBuffer> data = rebar.GetXData(kApplication, u"BAR"_s);
    ASSERT_TRUE(data.has_value());
    // Compared byte for byte, unlike the points, which need to agree only to four decimals.
    EXPECT_EQ(data->Serialize(), RebarData().Serialize());
    InstallDrawingEnvironment(previous);
}

TEST(TwoProcesses, AHostKilledInTheMiddleOfARequestFailsItAndTheProgramGoesOn)
{
    // A point input, and a pick that asks again until Escape: both end when the host is gone.
    const std::vector<std::function<bool(UcCadLink&)>> inputs{
        [](UcCadLink& link) { return bool(GetPoint(link)); },
        [](UcCadLink& link) { return PickText(link).has_value(); }};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        test::CadPeer cad(cad_peer::kDieAtPrompt);
        // Starts as true, so that the check for false also proves that the input ran and came
        // back.
        bool answered = true;
        // The command counts as run although the host dies in it; the later InCommand fails
        // because there is no host left to start one.
        ASSERT_TRUE(cad.InCommand([&] { answered = inputs[i](cad.link); })) << i;
        EXPECT_FALSE(answered) << i;
        EXPECT_TRUE(cad.HasEnded()) << i;

        UcTypedBuffer items;
        EXPECT_FALSE(cad.link.SendRequest(LinkRequest::GetLastEntity, items).has_value()) << i;
        EXPECT_FALSE(cad.InCommand([] {})) << i;
    }
}

} // namespace
} // namespace kestrane
