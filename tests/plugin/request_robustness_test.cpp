#include "host/editor/document.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

/// Those that wait in a window of their own for the user.
bool IsModal(int code)
{
    return code == static_cast<int>(LinkRequest::PopupMenu) ||
           code == static_cast<int>(LinkRequest::ChooseColor);
}

/// Values of the wrong type, lists that are too short, ids that name nothing, and texts that look like
/// formats.
UcTypedBuffer Malformed()
{
    UcTypedBuffer items;
    // A path that leads nowhere, so that requests which write a file write none.
    items.AddKeyString(Text1, u"/nonexistent/%s%n%d|%s"_s);
    items.AddKeyString(Text2, u"\"(princ)\n%s"_s);
    items.AddKeyHandle(Handle3, UcEntId{987654321});
    items.AddKeyHandleList(Handles4, std::array{UcEntId{-1}, UcEntId{123456789}});
    items.AddKeyInt(Int5, -7);
    items.AddKeyIntList(Ints6, std::array{-14, 99});
    items.AddKeyInt(Int7, 123456);
    items.AddKeyPointList(Points11, std::array{UcPoint{1, 1}});
    items.AddKeyDoubleList(Reals12, std::array{0.0});
    items.AddKeyInt(Int15, 77);
    items.AddKeyString(Int14, u"not a number"_s); // the wrong type ends the reading here
    return items;
}

TEST(RequestRobustness, EveryCodeAnswersEmptyAndMalformedArgumentsWithoutHarm)
{
    TestCad cad;
    const ObjectId line = cad.Add(drafter::Line{{0, 0}, {100, 0}});
    cad.Add(drafter::Text{.text = u"%s"_s, .position = {0, 50}, .height = 10});
    cad.Db().AddAnonymousGroup(std::array{line});
    for (const bool malformed : {false, true}) {
        for (int code = 1001; code <= 1218; ++code) {
            if (IsModal(code) || code == static_cast<int>(LinkRequest::OpenDrawing) ||
                code == static_cast<int>(LinkRequest::SwitchDocument))
                continue;
            const UcTypedBuffer items = malformed ? Malformed() : UcTypedBuffer();
            cad.InCommand([&] { cad.AskItems(static_cast<LinkRequest>(code), items); });
            EXPECT_NE(cad.editor.Docs().Current(), nullptr) << code;
            EXPECT_NE(cad.link.SendBare(LinkRequest::Ping), 0) << code << (malformed ? " malformed" : "");
        }
    }
    // Only the LISP file that is not there was worth telling the user, with its name just as it came.
    for (const QString& failure : cad.failures)
        EXPECT_TRUE(failure.contains(cad.Plugin().pluginFolder)) << failure.toStdString();
}

TEST(RequestRobustness, WithoutADrawingTheProgramIsStillCalledBackAndWhatItAsksOfTheDrawingIsRefused)
{
    TestCad cad;
    cad.Add(drafter::Line{{0, 0}, {100, 0}});
    cad.editor.Docs().Close(cad.editor.Doc());
    ASSERT_EQ(cad.editor.Docs().Current(), nullptr);
    // A window of the program whose drawing was closed under it ends in the host's command context.
    bool ran = false;
    cad.InCommand([&] {
        ran = true;
        EXPECT_EQ(cad.link.SendBare(LinkRequest::SelectAll), 0);
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(cad.failures.isEmpty()) << cad.failures.join(u"; "_s).toStdString();
}

} // namespace
} // namespace kestrane
