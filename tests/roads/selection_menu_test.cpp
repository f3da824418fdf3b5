// A right click on entities in the drawing that hold no member, through the real host and plug-in: the
// menu beside the palette offers the utilities that work on the selection, and each runs on what was
// selected, asking first.
#include "roads/sample_site_in_host.h"

#include "host/database/database.h"
#include "support/widgets/driver.h"

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Lets the user choose the item of that text from the popup menu when they meet it, noting the items it
/// offered. The user meets the menu in turn with the prompts and windows that follow, so that an answer
/// meant for the question after it is not spent on the menu.
void ChooseFromPopup(ScriptedUser& user, const QString& item, QStringList& offered)
{
    user.onDialog = [item, &offered](QWidget* window) {
        auto* menu = qobject_cast<QMenu*>(window);
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            if (action->text() == item)
                chosen = action;
        }
        CheckLooks(*menu, u"selection-menu"_s);
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    };
}

std::size_t CountLiveGroups(const drafter::Database& db)
{
    std::size_t count = 0;
    for (const drafter::ObjectId group : db.Groups())
        count += !db.GroupEntities(group).empty();
    return count;
}

struct SelectionMenu : testing::Test {
    SampleSiteInHost program;

    void SetUp() override
    {
        ASSERT_TRUE(program.LogIn());
        ASSERT_TRUE(program.DrawTags());
        // The tags were drawn through the test's own link; the host tells the program that asked last.
        ASSERT_TRUE(program.core.GetLink().PingCad());
    }

    bool Exists(drafter::ObjectId id) const { return program.cad.Db().Find(id) != nullptr; }
};

TEST_F(SelectionMenu, UngroupTakesTheRightClickedSelectionApartAfterTheQuestion)
{
    const std::size_t groups = CountLiveGroups(program.cad.Db());
    ASSERT_GT(groups, 0u) << "each tag is drawn as a group";
    QStringList offered;
    QStringList met;
    {
        CommandRun run(program);
        ChooseFromPopup(run.user, u"그룹해체"_s, offered);
        run.user.answers = {u"y"_s};
        run.RightClick({program.tags.front()});
        EXPECT_TRUE(run.Leftovers().isEmpty()) << run.Leftovers().join(u", "_s).toStdString();
        met = run.user.met;
    }
    EXPECT_EQ(offered, (QStringList{u"=== Kestrane ====="_s, u"그룹해체"_s, u"배근요소 삭제"_s}));
    EXPECT_EQ(CountLiveGroups(program.cad.Db()), groups - 1) << met.join(u", "_s).toStdString();
    EXPECT_TRUE(Exists(program.tags.front())) << "its entities stay, loose";
}

TEST_F(SelectionMenu, DeletingRebarElementsErasesTheSelectedTagsGroupOnYesOnly)
{
    const drafter::ObjectId tag = program.tags.front();
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        QStringList offered;
        program.prompts.WillAnswer(answer);
        CommandRun run(program);
        ChooseFromPopup(run.user, u"배근요소 삭제"_s, offered);
        run.RightClick({tag});
        EXPECT_TRUE(offered.contains(u"배근요소 삭제"_s)) << offered.join(u", "_s).toStdString();
        EXPECT_EQ(Exists(tag), answer == Answer::No);
    }
    EXPECT_TRUE(Exists(program.tags.back())) << "a tag that was not selected stays";
}

} // namespace
} // namespace kestrane::test
