/*
 * Opens the building settings window on simple test pages and drives it by script.
 * ShowBuildingSettingsWindow returns only when the window closes, so a test first queues its
 * prompt answers and creates its ModalScript, and checks the building afterwards. FakePage,
 * registered for OrderLengths, is the page that edits data; a ShownPage serves for the other ids
 * and records which view it was shown with. Page 14 of the standard tables is the one with the
 * order length edit.
 */
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "dialogs/member-settings/settings_section_page.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/controls.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;
using enum SettingsPageId;

/// Remembers how it was shown.
class ShownPage final : public OptionPage {
public:
    // Notes the view number, then passes the call on so that the base class still does its own
    // part.
    void Shown(int subPage) override
    {
        lastSubPage = subPage;
        OptionPage::Shown(subPage);
    }

    // -1 means not shown yet, as views count from 0.
    int lastSubPage = -1;
};

/// Edits the default order length.
class FakePage final : public SettingsSectionPage {
public:
    // The edit exists before this body runs, because its member initializer comes first; Bind ties
    // it to the order length in the page's working copy.
    FakePage()
    {
        setLayout(Column({edit_}));
        Bind(edit_, Working().orderLengths.defaultValue);
    }

protected:
    // Copies only the section this page edits, so the other sections of `to` keep their values.
    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override
    {
        to.orderLengths = from.orderLengths;
    }

private:
    QLineEdit* edit_ = MakeEdit("orderLength");
};

// Both the registering and the unregistering loop run over this list, so an id added here is also
// removed again.
constexpr std::array kEveryPage = {Fck,           Steel,         Laps,          OrderLengths,   Covers,
                                   StdBars,       Hooks,         Lengths,       FootingOptions, SlabOptions,
                                   ColumnOptions, WallOptions,   GirderOptions, OtherOptions,   FootingList,
                                   SlabList,      ColumnList,    GirderList,    WallList,       BalconyList,
                                   StairList,     MemberDrawings};

struct SettingsWindow : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    std::vector<std::pair<QString, QString>> seen; ///< Key and caption of the page shown first.

    SettingsWindow()
    {
        for (const SettingsPageId id : kEveryPage)
            RegisterSettingsPage(id, [id](int) -> OptionPage* {
                // The cast gives both branches the type OptionPage*; a FakePage* and a ShownPage*
                // have no common type of their own.
                return id == OrderLengths ? static_cast<OptionPage*>(new FakePage) : new ShownPage;
            });
    }
    ~SettingsWindow() override
    {
        // The registry outlives the fixture, so pages left in it would turn up in later tests.
        for (const SettingsPageId id : kEveryPage)
            UnregisterSettingsPage(id);
    }

    BuildingObject& Building() { return site.GetBuilding(); }

    // The cast to a reference throws if the window is not an option sheet, so a step that meets
    // the wrong window cannot go on.
    static COptionMainDlg& Sheet(QWidget& window) { return dynamic_cast<COptionMainDlg&>(window); }
    static void TypeOnPage(QWidget& window, const QString& text)
    {
        Type(*Sheet(window).CurrentPage(), "orderLength", text);
    }

    /// The key of the page that the window opens with, closed with Cancel.
    QString StartKey(SettingsGroup group, int select)
    {
        QString key;
        // Runs while the window is open and fills `key` by reference; its Cancel lets the modal
        // call below return.
        ModalScript script({[&key](QWidget& window) {
            key = Sheet(window).startKey;
            Click(window, "cancel");
        }});
        ShowBuildingSettingsWindow(Building(), nullptr, group, select, true);
        return key;
    }

    // Gives the keys of all pages with that caption, joined by spaces: "15" for one match, an
    // empty text for none. A caption used twice would give two keys and fail a comparison with
    // one.
    QString PageText(SettingsGroup group, int select, const QString& caption)
    {
        QString found;
        ModalScript script({[&](QWidget& window) {
            for (const OptionPageEntry& entry : Sheet(window).Pages())
                if (entry.caption == caption)
                    found += entry.key + u" "_s;
            Click(window, "cancel");
        }});
        ShowBuildingSettingsWindow(Building(), nullptr, group, select, true);
        return found.trimmed();
    }
};

TEST_F(SettingsWindow, OpensOnThePageThatTheCallerNames)
{
    // A key has a meaning only within its group: "13" is the column options page among the
    // detailing options, but the strip footing list among the member lists.
    struct Case {
        SettingsGroup group;
        int select;
        QString key;
    };
    // The order of the cases adds to the test, since a group remembers its last page.
    // StandardTables opens on "21" just before it is asked for 16, which has no page, and must
    // still fall back to "11" and not to the remembered page.
    const std::vector<Case> cases = {
        {SettingsGroup::DetailingOptions, 6, u"13"_s}, // column options
        {SettingsGroup::DetailingOptions, 1, u"11"_s}, // footing options
        {SettingsGroup::DetailingOptions, 12, u"12"_s},
        {SettingsGroup::DetailingOptions, 7, u"11"_s}, // no such page: the default
        {SettingsGroup::MemberLists, 4, u"17"_s},      // wall list
        {SettingsGroup::MemberLists, 5, u"16"_s},
        {SettingsGroup::MemberLists, 2, u"11"_s}, // the other footing kinds are not chosen by kind
        {SettingsGroup::MemberLists, 16, u"11"_s},
        {SettingsGroup::StandardTables, 13, u"13"_s},
        {SettingsGroup::StandardTables, 21, u"21"_s},
        {SettingsGroup::StandardTables, 16, u"11"_s},
        {SettingsGroup::All, 13, u"11"_s},
    };
    // The message names the group and the number, because every failing case reports the same
    // source position.
    for (const Case& each : cases)
        EXPECT_EQ(StartKey(each.group, each.select), each.key)
            << static_cast<int>(each.group) << " " << each.select;
}

TEST_F(SettingsWindow, PlacesEveryPageUnderItsHeading)
{
    EXPECT_EQ(PageText(SettingsGroup::StandardTables, 0, u"피복두께"_s), u"15"_s);
    EXPECT_EQ(PageText(SettingsGroup::StandardTables, 0, u"길이-3"_s), u"25"_s);
    EXPECT_EQ(PageText(SettingsGroup::All, 0, u"Etc"_s), u"36"_s);
    EXPECT_EQ(PageText(SettingsGroup::All, 0, u"원도관리"_s), u"5"_s);
    EXPECT_EQ(PageText(SettingsGroup::MemberLists, 0, u"줄기초"_s), u"13"_s);
    EXPECT_EQ(PageText(SettingsGroup::MemberLists, 0, u"벽체"_s), u"17"_s);
    EXPECT_EQ(PageText(SettingsGroup::MemberLists, 0, u"발코니 난간"_s), u"18"_s);
    EXPECT_EQ(PageText(SettingsGroup::MemberLists, 0, u"계단"_s), u"19"_s);
    // The empty text means that no page in this group has that caption.
    EXPECT_EQ(PageText(SettingsGroup::DetailingOptions, 0, u"기본설정"_s), u""_s);
}

TEST_F(SettingsWindow, TheSecondLengthsNodeShowsTheFirstLengthsPageAsItsSecondView)
{
    ModalScript script({[](QWidget& window) {
        COptionMainDlg& sheet = Sheet(window);
        const auto entry = [&](const QString& key) {
            return std::ranges::find(sheet.Pages(), key, &OptionPageEntry::key);
        };
        ASSERT_EQ(entry(u"24"_s)->caption, u"길이-2"_s);
        sheet.SelectPage(entry(u"24"_s)->treeItem);
        auto* page = dynamic_cast<ShownPage*>(sheet.CurrentPage());
        ASSERT_TRUE(page);
        // Both tree nodes hold one page object; only the view number differs, 1 for "24" and 0 for
        // "23".
        EXPECT_EQ(page, entry(u"23"_s)->page.data());
        EXPECT_EQ(page->lastSubPage, 1);
        // Going back must call Shown again although the page widget stays the same, or the second
        // view would remain in place.
        sheet.SelectPage(entry(u"23"_s)->treeItem);
        EXPECT_EQ(page->lastSubPage, 0);
        Click(window, "cancel");
    }});
    ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 0, true);
}

TEST_F(SettingsWindow, ReopensAGroupOnThePageItClosedOn)
{
    {
        ModalScript script({[](QWidget& window) {
            COptionMainDlg& sheet = Sheet(window);
            sheet.SelectPage(std::ranges::find(sheet.Pages(), u"15"_s, &OptionPageEntry::key)->treeItem);
            Click(window, "cancel");
        }});
        ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 0, true);
    }
    // The page is remembered even though the window was closed with Cancel.
    EXPECT_EQ(RememberedSettingsPage(SettingsGroup::StandardTables), u"15"_s);
    // Select 0 names no page and takes the remembered one, while 13 names a page and becomes the
    // remembered one. The three calls therefore give "15", "13" and "13", and depend on this
    // order.
    EXPECT_EQ(StartKey(SettingsGroup::StandardTables, 0), u"15"_s);
    EXPECT_EQ(StartKey(SettingsGroup::StandardTables, 13), u"13"_s);
    EXPECT_EQ(StartKey(SettingsGroup::StandardTables, 0), u"13"_s);
}

TEST_F(SettingsWindow, AViewOnlyWindowOffersOnlyToClose)
{
    ModalScript script({[](QWidget& window) {
        EXPECT_FALSE(Find<QPushButton>(window, "ok")->isEnabled());
        EXPECT_EQ(Find<QPushButton>(window, "cancel")->text(), u"종료 (&X)"_s);
        EXPECT_FALSE(Find<QPushButton>(window, "export")->isVisible());
        EXPECT_FALSE(Find<QPushButton>(window, "import")->isVisible());
        Click(window, "cancel");
    }});
    // The final false opens the window for viewing only.
    EXPECT_FALSE(ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::MemberLists, 4, false));
}

TEST_F(SettingsWindow, ApplySavesTheBuildingOnceAfterEveryPageHasApplied)
{
    ModalScript script({[this](QWidget& window) {
        TypeOnPage(window, u"9000"_s);
        Click(window, "apply");
        // With the change saved there is nothing left to apply, and the caption of the other
        // button turns from cancel to close.
        EXPECT_FALSE(Find<QPushButton>(window, "apply")->isEnabled());
        EXPECT_EQ(Find<QPushButton>(window, "cancel")->text(), u"종료 (&X)"_s);
        Click(window, "cancel");
    }});
    // The result is false because Cancel closed the window, although Apply has already saved the
    // change.
    EXPECT_FALSE(ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 14, true));
    // A second object reads the building from its folder, so the 9000 must have reached the file
    // and not just the memory.
    BuildingObject reread(Building().GetFolder(), &site.project);
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.settings.orderLengths.defaultValue, 9000);
}

TEST_F(SettingsWindow, AFailedSaveIsToldAndLeavesTheWindowModified)
{
    ASSERT_TRUE(QDir().mkpath(Building().GetDbfPath())); // a folder where the file must go
    ModalScript script({[](QWidget& window) {
        TypeOnPage(window, u"9000"_s);
        Click(window, "apply");
        // The reverse of a successful apply: the change is still unsaved, so Apply stays enabled
        // and the other button still reads cancel.
        EXPECT_TRUE(Find<QPushButton>(window, "apply")->isEnabled());
        EXPECT_EQ(Find<QPushButton>(window, "cancel")->text(), u"취소 (&C)"_s);
        Click(window, "cancel"); // asks: No
    }});
    // Queued before the window opens, because the question comes while the modal call is still
    // running.
    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 14, true));
    EXPECT_TRUE(prompts.Texts().join(u"|"_s).contains(u"DB 저장에 실패했습니다."_s))
        << prompts.Texts().join(u"|"_s).toStdString();
    EXPECT_TRUE(prompts.Texts().contains(u"변경된 내용을 저장하겠습니까?"_s));
}

TEST_F(SettingsWindow, ItsExportThenImportBringsTheStandardTablesBackIntoEveryPage)
{
    const QString path = site.GetFolder() + u"/all.std"_s;
    // Set before the window opens, so that its pages load 9300 and the export carries it.
    Building().settings.orderLengths.defaultValue = 9300;
    {
        ModalScript exporting({[](QWidget& window) {
            Click(window, "export");
            Click(window, "cancel");
        }});
        prompts.WillChoose(path);
        prompts.WillAnswer(Answer::No); // do not open the folder
        ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 14, true);
    }
    ASSERT_TRUE(QFileInfo::exists(path));

    // Changed after the export, so a 9300 found later can only come from the file.
    Building().settings.orderLengths.defaultValue = 8000;
    ModalScript importing({[](QWidget& window) {
        Click(window, "import");
        // The import fills the open page and leaves the window modified; it is OK that then brings
        // the value into the building.
        EXPECT_EQ(TextOf(*Sheet(window).CurrentPage(), "orderLength"), u"9300"_s);
        EXPECT_TRUE(Find<QPushButton>(window, "apply")->isEnabled());
        Click(window, "ok");
    }});
    prompts.WillChoose(path);
    prompts.WillAnswer(Answer::Yes); // change every page
    EXPECT_TRUE(ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 14, true));
    EXPECT_EQ(Building().settings.orderLengths.defaultValue, 9300);
    EXPECT_TRUE(prompts.Texts().contains(u"모든 페이지를 전체 변경합니다."_s));
}

TEST_F(SettingsWindow, TheMoreButtonTakesTheStandardTablesOfAnotherBuildingsFile)
{
    const QString otherFolder = site.GetFolder() + u"/other"_s;
    // A separate building whose saved file differs from the tested one only needs to be recognised
    // by its order length, 9400.
    BuildingObject other(otherFolder);
    other.settings.orderLengths.defaultValue = 9400;
    ASSERT_TRUE(QDir().mkpath(otherFolder));
    ASSERT_TRUE(other.SaveWithNotice());

    ModalScript importing({[](QWidget& window) {
        Click(window, "more");
        EXPECT_EQ(TextOf(*Sheet(window).CurrentPage(), "orderLength"), u"9400"_s);
        Click(window, "ok");
    }});
    prompts.WillChoose(other.GetDbfPath());
    prompts.WillAnswer(Answer::Yes); // change every page
    EXPECT_TRUE(ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 14, true));
    EXPECT_EQ(Building().settings.orderLengths.defaultValue, 9400);
}

TEST_F(SettingsWindow, CancelAnsweredNoChangesNothingAndOkChangesTheBuildingOnly)
{
    const int before = Building().settings.orderLengths.defaultValue;
    {
        // The block ends this script before the next one is created, so only one is active at a
        // time.
        ModalScript cancel({[](QWidget& window) {
            TypeOnPage(window, u"9100"_s);
            Click(window, "cancel");
        }});
        prompts.WillAnswer(Answer::No);
        EXPECT_FALSE(
            ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 14, true));
    }
    // The typed 9100 stayed in the page's working copy and went with the window.
    EXPECT_EQ(Building().settings.orderLengths.defaultValue, before);

    ModalScript ok({[](QWidget& window) {
        TypeOnPage(window, u"9200"_s);
        Click(window, "ok");
    }});
    EXPECT_TRUE(ShowBuildingSettingsWindow(Building(), nullptr, SettingsGroup::StandardTables, 14, true));
    EXPECT_EQ(Building().settings.orderLengths.defaultValue, 9200);
}

} // namespace
} // namespace kestrane
