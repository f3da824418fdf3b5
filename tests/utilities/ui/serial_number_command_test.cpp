/*
 * Checks how the serial numbers and page digits of title blocks are rewritten in a drawing. Texts
 * are drawn with or without a title code, a command or function renumbers them, and the drawing is
 * read back as a list of strings ordered by x. That order makes each expected list show both the
 * new values and the texts that had to stay. Two routes are covered: the interactive renumbering,
 * fed from the queue in cad.user, and the direct call on a grouped title block.
 */
#include "utilities/ui/serial_number_command.h"

#include "cadlink/draw_requests.h"
#include "cadlink/group_requests.h"
#include "drafting/title_sheet.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "utilities/ui/title_sheet_command.h"
#include "utilities/ui/utility_commands.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

const QString kTitle = u"도면 타이틀"_s;

// Only x varies between texts, since all are drawn at y = 0 with height 100. A code of 0 leaves
// the text uncoded, which makes it a plain text that renumbering must skip.
struct TitleText {
    QString text;
    double x = 0;
    int code = 0;
};

/// Texts of a title block with their codes; the marker before them.
UcEntId DrawTitleTexts(TestCad& cad, const std::vector<TitleText>& texts)
{
    UcEntList list;
    for (const TitleText& text : texts) {
        UcEnt* ent = list.AddText(text.text, {text.x, 0}, 100, 0, 0, u"Standard"_s);
        if (text.code != 0)
            SetTitleCode(*ent, text.code);
    }
    // A failed drawing yields a default-constructed id instead of an error, so callers that need
    // the id check what they make from it.
    return cad.FromCommand([&] { return DrawEntList(cad.link, list).value_or(UcEntId()); });
}

/// The drawing's texts from left to right.
QStringList TextsByX(TestCad& cad)
{
    std::vector<const drafter::Text*> texts;
    for (const drafter::ObjectId id : cad.Db().Entities())
        if (const auto* text = cad.Db().FindShape<drafter::Text>(id))
            texts.push_back(text);
    // The sort is stable, so texts sharing an x keep the order in which the drawing lists them.
    std::ranges::stable_sort(texts, {}, [](const drafter::Text* text) { return text->position.x; });
    QStringList values;
    for (const drafter::Text* text : texts)
        values << text->text;
    return values;
}

TEST(SerialNumbers, TheSerialTextsAreNumberedFromLeftToRightAndOtherTextsAreLeft)
{
    // The serials keep their code in the drawing's file: a saved and reopened drawing is numbered alike.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened);
        TestCad cad;
        ScriptedPrompts prompts;
        // The serials are drawn in the order x = 2000, 0, 1000, so numbering by creation order
        // would give a different result from numbering by position.
        DrawTitleTexts(cad, {{u"001"_s, 2000, title_code::kSerial},
                             {u"001"_s, 0, title_code::kSerial},
                             {u"P"_s, 500, title_code::kTitle},
                             {u"001"_s, 1000, title_code::kSerial},
                             {u"x"_s, 1500}});
        if (reopened)
            cad.SaveAndReopen();
        // The window takes in all five texts and 9 is the first number. The serials at x = 0, 1000
        // and 2000 become 009, 010 and 011, padded to three digits across the step from 9 to 10.
        cad.user.Click({-500, -500}).Click({3000, 500}).Enter().Type(u"9"_s);
        // As the title command with its parameter 2 is started, outside the host's command.
        OpenDrawingTitle(cad.link, utility_command::kRenumberSerialsOnly, nullptr);
        // The command was not run through InCommand, so its work has to settle before the drawing
        // is read.
        cad.Settle();
        EXPECT_EQ(TextsByX(cad), (QStringList{u"009"_s, u"P"_s, u"010"_s, u"x"_s, u"011"_s}));
        EXPECT_TRUE(prompts.Texts().contains(u"3개의 요소가 변경되었습니다."_s))
            << prompts.Texts().join(u'|').toStdString();
    }
}

TEST(SerialNumbers, ACancelAtAnyPromptOrASelectionWithoutSerialsChangesNothing)
{
    TestCad cad;
    ScriptedPrompts prompts;
    DrawTitleTexts(cad, {{u"001"_s, 0, title_code::kSerial}, {u"x"_s, 1000}});
    // The cases stop at different points: Escape at the selection, Escape at the starting number,
    // and a window from x = 900 that holds only "x" and misses the serial at x = 0. The last
    // queues no number, because without a serial none is asked.
    const auto cancels = std::vector<std::function<void()>>{
        [&] { cad.user.Escape(); },
        [&] { cad.user.Click({-100, -100}).Click({2500, 300}).Enter().Escape(); },
        [&] { cad.user.Click({900, -100}).Click({2500, 300}).Enter(); },
    };
    for (const auto& cancel : cancels) {
        cancel();
        cad.InCommand([&] { RenumberSerials(cad.link, kTitle); });
        EXPECT_EQ(TextsByX(cad), (QStringList{u"001"_s, u"x"_s}));
    }
    EXPECT_TRUE(prompts.Texts().isEmpty()) << prompts.Texts().join(u'|').toStdString();
}

TEST(SerialNumbers, AnInsertedTitleBlockGetsItsSerialAndPageAndKeepsItsOtherTexts)
{
    TestCad cad;
    // The frame's plain texts, some of them looking like the numbers, lie among the coded ones.
    const UcEntId marker = DrawTitleTexts(cad, {{u"0"_s, -1000},
                                                {u"001"_s, 0, title_code::kSerial},
                                                {u"001"_s, 500},
                                                {u"0"_s, 1000, title_code::kPageTens},
                                                {u"0"_s, 1500},
                                                {u"0"_s, 2000, title_code::kPageUnits},
                                                {u"P"_s, 3000, title_code::kTitle}});
    // The id returned by the drawing step marks where the block begins, and the group is made from
    // what follows it.
    const UcEntId group = cad.FromCommand([&] { return MakeGroupAfter(cad.link, marker).value_or(UcEntId()); });
    ASSERT_FALSE(group.IsNone());
    // Page 37 is split over two texts, 3 for the tens and 7 for the units, and serial 5 is written
    // as 005. The uncoded "001" and "0" keep their values although they look the same.
    EXPECT_TRUE(cad.FromCommand([&] { return RenumberSheetTexts(cad.link, group, 37, 5); }));
    EXPECT_EQ(TextsByX(cad), (QStringList{u"0"_s, u"005"_s, u"001"_s, u"3"_s, u"0"_s, u"7"_s, u"P"_s}));
    // With kKeepTitleNumber the digits 3 and 7 from the previous call stay, and only the serial
    // moves on to 012.
    EXPECT_TRUE(cad.FromCommand([&] { return RenumberSheetTexts(cad.link, group, kKeepTitleNumber, 12); }));
    EXPECT_EQ(TextsByX(cad), (QStringList{u"0"_s, u"012"_s, u"001"_s, u"3"_s, u"0"_s, u"7"_s, u"P"_s}));
}

} // namespace
} // namespace kestrane
