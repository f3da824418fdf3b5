/*
 * Runs ERASE and COPY in a test CAD and checks what follows for tags and member links: the
 * schedule of an erased tag is marked, a copied tag loses its schedule, and the handle of an
 * erased link reaches the main program. The helpers draw the entities and give them the extended
 * strings by which they are known. Each test then selects, executes and calls Settle before it
 * looks at the drawing. Nothing is marked before LogIn, so the place of that call within a test
 * matters.
 */
#include "host/editor/document.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "plugin/takeoff/tag_reactor.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

const QString kApplication = QStringLiteral("Kestrane");

/// A schedule: its ruling, a filled band and a text, in one group.
struct Schedule {
    ObjectId line;
    ObjectId band;
    ObjectId text;
    ObjectId group;
};

Schedule DrawSchedule(TestCad& cad)
{
    Schedule schedule;
    schedule.line = cad.Add(drafter::Line{{0, 0}, {100, 0}});
    // The loop is empty because the test asks only whether the band is still there.
    drafter::Hatch band;
    band.loops.push_back({});
    schedule.band = cad.Add(band);
    schedule.text = cad.Add(drafter::Text{.text = u"D13"_s, .position = {0, 5}, .height = 3});
    // The group is what a tag refers to: its handle text goes into the tag, and the three members
    // are reached through it.
    schedule.group = cad.Db().AddAnonymousGroup(std::array{schedule.line, schedule.band, schedule.text});
    return schedule;
}

// The bar list is stored as plain text. It may be the handle of a group or, as in the copy test, a
// text that leads to no schedule.
ObjectId DrawTag(TestCad& cad, const QString& barList, const UcPoint& at = {})
{
    // The block is defined with the first tag and shared by later ones, so the function can be
    // called repeatedly on one drawing.
    if (!cad.Db().Blocks().Has(u"TAG"_s))
        cad.Db().AddBlock(u"TAG"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {5, 5}}}});
    const ObjectId tag = cad.Add(drafter::Insert{.block = u"TAG"_s, .position = at});
    SetExtString(cad.Db(), tag, kApplication, u"MRebar"_s, u"1"_s);
    SetExtString(cad.Db(), tag, kApplication, kTagScheduleKey, barList);
    return tag;
}

TEST(TagReactor, ErasingATagMarksItsScheduleOnceLoggedIn)
{
    TestCad cad;
    const Schedule schedule = DrawSchedule(cad);
    const QString handle = GetHandleText(cad.Db(), schedule.group);
    const ObjectId first = DrawTag(cad, handle);
    // Both tags name the same schedule and are drawn before the login, so the second erasure also
    // shows that tags already in the drawing are covered.
    const ObjectId second = DrawTag(cad, handle, {50, 0});

    cad.editor.Select({first});
    cad.editor.Execute(u"ERASE"_s);
    cad.Settle();
    EXPECT_EQ(cad.Db().Find(schedule.line)->properties.color, drafter::kColorByLayer); // not logged in yet

    cad.LogIn();
    cad.editor.Select({second});
    cad.editor.Execute(u"ERASE"_s);
    cad.Settle();
    // The members fare differently: the line and the text each get their own colour, while the
    // band is erased and can no longer be found.
    EXPECT_EQ(cad.Db().Find(schedule.line)->properties.color, kChangedScheduleLineColor);
    EXPECT_EQ(cad.Db().Find(schedule.text)->properties.color, kChangedScheduleColor);
    EXPECT_EQ(cad.Db().Find(schedule.band), nullptr);
}

TEST(TagReactor, ACopiedTagLosesItsScheduleAndTheSourceKeepsIt)
{
    TestCad cad;
    cad.LogIn();
    cad.Ask(LinkRequest::GetCadInfo); // the program is the partner from now on
    const ObjectId tag = DrawTag(cad, u"1F"_s);
    // While the host waits for a dialog of the main program, a copy is left as it is until the host is back.
    cad.Plugin().Frame().SetEnabled(false);
    cad.editor.Select({tag});
    cad.editor.Execute(u"COPY"_s, {u"0,0"_s, u"20,0"_s, QString()});
    cad.Settle();
    const ObjectId waiting = cad.Db().LastEntity();
    // Had COPY added nothing, the last entity would be the tag itself and the checks below would
    // look at the source.
    ASSERT_NE(waiting, tag);
    EXPECT_EQ(GetExtString(cad.Db(), waiting, kApplication, kTagScheduleKey), u"1F");
    cad.Plugin().Frame().SetEnabled(true);

    cad.editor.Select({tag});
    cad.editor.Execute(u"COPY"_s, {u"0,0"_s, u"10,0"_s, QString()});
    cad.Settle();
    const ObjectId copy = cad.Db().LastEntity();
    ASSERT_NE(copy, tag);
    // The copy made while the frame was disabled has been caught up with by now, so both copies
    // must look alike.
    for (const ObjectId copied : {waiting, copy}) {
        EXPECT_EQ(cad.Db().Find(copied)->properties.color, kLooseTagColor);
        EXPECT_EQ(GetExtString(cad.Db(), copied, kApplication, kTagScheduleKey), QString());
    }
    EXPECT_EQ(GetExtString(cad.Db(), tag, kApplication, kTagScheduleKey), u"1F");

    // Marking by request: a text that names nothing marks nothing.
    UcTypedBuffer items;
    items.AddKeyHandleList(LinkKey::Handles4, std::array{ToEntId(tag)});
    // The answer is 1 even though no schedule is found for the tag.
    EXPECT_EQ(cad.Ask(LinkRequest::MarkSchedules, items).result, 1);
}

TEST(TagReactor, AnErasedMemberLinkIsHandedOverOnceTheHostIsIdleAndOnlyToACallbackWindow)
{
    TestCad cad;
    cad.LogIn();
    const auto drawLink = [&] {
        const ObjectId link = cad.Add(drafter::Insert{.block = u"LINK"_s});
        SetExtString(cad.Db(), link, kApplication, u"Qo"_s, u"1"_s);
        return link;
    };
    // The block has to exist before drawLink is first called, as the inserts refer to it by name.
    cad.Db().AddBlock(u"LINK"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {5, 5}}}});
    const ObjectId unheard = drawLink();
    const ObjectId link = drawLink();
    // The timer handler is called by hand, so the test does not depend on the real interval.
    const auto erase = [&](ObjectId id) {
        cad.editor.Select({id});
        cad.editor.Execute(u"ERASE"_s);
        cad.Plugin().OnTimer(WindowTimer::FlushHandles);
        cad.Settle();
    };
    erase(unheard);
    EXPECT_TRUE(cad.Plugin().state.pendingHandles.empty()) << "nobody to tell";

    UcTypedBuffer callback;
    // The window's number travels in the form of an entity handle.
    callback.AddKeyHandle(LinkKey::Handle3, UcEntId{ToNumber(cad.ProgramWindow())});
    cad.Ask(LinkRequest::SetCallbackWindow, callback);
    erase(link);
    const auto told = std::ranges::find_if(cad.received, [](const PeerMessage& message) {
        return message.id == static_cast<int>(ProgramMessage::Link) && message.wParam == kValueMark &&
               message.lParam == static_cast<qint64>(LinkNotice::EntitiesErased);
    });
    ASSERT_NE(told, cad.received.end());
    // The message carries only the kind of notice; the handles themselves are read from a file in
    // the exchange folder.
    const auto handles = LoadHandleListFile(MakeExchangePath(kErasedHandlesFileName));
    ASSERT_TRUE(handles);
    // Just one: the link erased before a callback window was set is not delivered late.
    ASSERT_EQ(handles->GetCount(), 1);
    EXPECT_EQ(ToObjectId((*handles)[0]), link);
}

} // namespace
} // namespace kestrane
