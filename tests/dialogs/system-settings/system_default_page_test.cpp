/*
 * Drives the page of program defaults and user account through a fake host that records each
 * request. Hotkeys, the work folder and the user's name are edited in a working copy and reach the
 * host on `Apply`, which fails and leaves the page modified when a step is refused. A password
 * change takes another path: its box sends the request at once and leaves nothing to apply. Modal
 * boxes are answered by scripts set up before the click that opens them. The last test checks the
 * rules for IDs and passwords without a page.
 */
#include "base/account_rules.h"
#include "dialogs/system-settings/system_default_page.h"
#include "platform/strings.h"
#include "settings/drawing/drawing_environment.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// The program and a project server as the page sees them, with a record of what it was asked to do.
struct FakeHost final : SystemDefaultsHost {
    // The fixture replaces the work folder with a temporary one before the page is loaded.
    SystemDefaults defaults{u"/tmp"_s, 1, 0, 0, 0};
    bool server = true;
    UserAccount account{u"홍길동"_s, u"Kestrane"_s, u"hong"_s, false};
    // What `WriteAccount` returns; the attempt is recorded in either case.
    bool writeSucceeds = true;
    // Every account handed to `WriteAccount`, failed attempts included, so the newest one is at
    // the back.
    std::vector<UserAccount> written;
    // The password the fake server compares with; a successful change replaces it.
    QString storedPassword = u"hong2026"_s;
    /// Whether the server can be reached for a password change.
    bool reachable = true;
    std::vector<std::pair<QString, QString>> passwordChanges;
    // Calls to `WatchFunctionKey` in order, as the key code and whether it is to be watched.
    std::vector<std::pair<int, bool>> watched;
    int settingsWrites = 0;
    int rebuilds = 0;

    SystemDefaults GetDefaults() const override { return defaults; }
    bool SetDefaults(const SystemDefaults& given) override
    {
        defaults = given;
        ++settingsWrites;
        return true;
    }
    void WatchFunctionKey(int key, bool watch) override { watched.emplace_back(key, watch); }
    void RebuildSiteTree() override { ++rebuilds; }
    QString SystemText() const override { return u"Drafter ver1, 64 bit"_s; }
    QString ReleasedText() const override { return u"2026.12.28 / (2026.12.28)"_s; }
    bool IsServerMode() const override { return server; }
    bool IsSiblingServer() const override { return false; }
    std::optional<UserAccount> GetAccount() const override { return account; }
    bool IsLoginIdFree(const QString& id) const override { return id != u"kim1"_s; }
    // Leaves `account` as it was, so tests look in `written` for the change.
    bool WriteAccount(const UserAccount& change) override
    {
        written.push_back(change);
        return writeSucceeds;
    }
    // The request is recorded before any check, so `passwordChanges` counts attempts and not
    // successes. Being unreachable is tested first and hides a wrong current password.
    PasswordChangeReply ChangePassword(const QString& current, const QString& password) override
    {
        passwordChanges.emplace_back(current, password);
        if (!reachable)
            return {PasswordChangeResult::Refused, u"서버에 연결할 수 없습니다."_s};
        if (current != storedPassword)
            return {PasswordChangeResult::WrongCurrent, {}};
        storedPassword = password;
        return {PasswordChangeResult::Changed, {}};
    }
};

/// Answers an input box with `text`.
ModalScript::Step Enter(const QString& text)
{
    // The text is captured by value, because the step runs later, when the box opens, after
    // `Enter` has returned.
    return [text](QWidget& box) {
        Type(box, "value", text);
        Click(box, "ok");
    };
}

// The page is built from `host` and `environment`, so both are declared before it and destroyed
// after it.
struct DefaultPage : testing::Test {
    QTemporaryDir folder;
    FakeHost host;
    DrawingEnvironment environment;
    CSetSysDefaultDlg page{host, environment};

    DefaultPage()
    {
        // A folder that exists, so applying does not ask about making one unless a test types
        // another path.
        host.defaults.workFolder = folder.path();
        page.Load({}, 0);
        Show(page);
    }
};

TEST_F(DefaultPage, AHotkeyIsItsFunctionKeyCodeOrNoneWhileItsBoxIsOff)
{
    CheckLooks(page, u"system_default_page"_s);
    Click(page, "programKeyOn");
    Choose(page, "programKey", u"F5"_s);
    // The codes are the Windows virtual keys, where F1 is 112, so F5 is 112 + 4 = 116.
    EXPECT_EQ(page.Working().programKey, 116);
    Click(page, "programKeyOn");
    EXPECT_EQ(page.Working().programKey, 0);
    EXPECT_FALSE(Find<QComboBox>(page, "programKey")->isEnabled());
    // With no entry chosen (-1), the code passed last is used, so switching a box on never yields
    // an invalid key.
    EXPECT_EQ(CSetSysDefaultDlg::HotkeyCode(true, -1, 116), 116) << "a box switched on without a choice";
}

TEST_F(DefaultPage, ApplyingAHotkeyTellsThePluginAndWritesTheSettings)
{
    host.defaults.uploadManagerKey = 113;
    // Loaded again because the fixture had already read the defaults before this key was set.
    page.Load({}, 0);
    // The key 113 came in as set, so its box is on and this click switches it off; the next one
    // switches the other box on.
    Click(page, "uploadManagerKeyOn");
    Click(page, "programKeyOn");
    Choose(page, "programKey", u"F6"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(host.defaults.uploadManagerKey, 0);
    EXPECT_EQ(host.defaults.programKey, 117);
    EXPECT_EQ(host.settingsWrites, 1);
    // The old upload key 113 is released, then its new value 0 is passed on, then the program key
    // 117 is watched. The program key was off before, so there is no release for it.
    const std::vector<std::pair<int, bool>> expected{{113, false}, {0, true}, {117, true}};
    EXPECT_EQ(host.watched, expected);
    EXPECT_FALSE(page.IsModified());
}

TEST_F(DefaultPage, AMissingWorkFolderIsMadeOnlyWhenTheUserAgrees)
{
    // Neither "a" nor "b" exists, so agreeing has to make both levels.
    const QString missing = folder.filePath(u"a/b"_s);
    ScriptedPrompts prompts;
    Type(page, "workFolder", missing);
    // Declining stops `Apply` before the settings are written. The typed path stays in its field,
    // so the next `Apply` asks again.
    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(page.Apply()) << "the sheet stays on this page";
    EXPECT_FALSE(QDir(missing).exists());
    EXPECT_EQ(host.settingsWrites, 0);

    prompts.WillAnswer(Answer::Yes);
    ASSERT_TRUE(page.Apply());
    EXPECT_TRUE(QDir(missing).exists());
    EXPECT_EQ(host.defaults.workFolder, missing);
}

/// Fills the password box's three fields and presses OK.
void TryPassword(QWidget& box, const QString& current, const QString& password, const QString& confirm)
{
    Type(box, "current", current);
    Type(box, "password", password);
    Type(box, "confirm", confirm);
    Click(box, "ok");
}

TEST_F(DefaultPage, ThePasswordChangesOnTheServerAtOnceAndOnlyWithTheCurrentPassword)
{
    // Six stars for a password of eight characters: the field gives away neither the text nor its
    // length.
    EXPECT_EQ(TextOf(page, "password"), u"******"_s);
    ScriptedPrompts prompts;
    // Starts as true so that the check after the box fails if the script never ran.
    bool closedEarly = true;
    QStringList refusals;
    // The click on "changePassword" returns only after the modal box closes, so every attempt is
    // made inside this one step. What it learns is kept in locals and checked afterwards.
    ModalScript script({[&](QWidget& box) {
        CheckLooks(box, u"password_change_dialog"_s);
        for (const QString& first : {TextOf(box, "current"), TextOf(box, "password"), TextOf(box, "confirm")})
            EXPECT_EQ(first, QString()) << "the box never shows a password";
        // Refused here, each with its reason, before anything is sent.
        TryPassword(box, {}, u"kest2026"_s, u"kest2026"_s);
        TryPassword(box, u"hong2026"_s, u"abc"_s, u"abc"_s);
        TryPassword(box, u"hong2026"_s, u"kest2026"_s, u"kest2027"_s);
        EXPECT_TRUE(host.passwordChanges.empty());
        // Refused by the server.
        TryPassword(box, u"wrong999"_s, u"kest2026"_s, u"kest2026"_s);
        host.reachable = false;
        TryPassword(box, u"hong2026"_s, u"kest2026"_s, u"kest2026"_s);
        // Taken before the attempt that succeeds, since that one closes the box.
        closedEarly = !box.isVisible();
        for (const MessagePrompt& message : prompts.Messages())
            refusals << message.text;
        host.reachable = true;
        TryPassword(box, u"hong2026"_s, u"kest2026"_s, u"kest2026"_s);
    }});
    Click(page, "changePassword");
    EXPECT_FALSE(closedEarly) << "a refused change keeps the box open";
    // In the order of the attempts: no current password, a new one that is too short, an unequal
    // confirmation, a wrong current password, and a server out of reach.
    ASSERT_EQ(refusals.size(), 5);
    EXPECT_TRUE(refusals[0].contains(u"현재 암호를 입력"_s));
    EXPECT_TRUE(refusals[1].contains(u"6자 이상"_s));
    EXPECT_EQ(refusals[2], u"Wrong !"_s);
    EXPECT_EQ(refusals[3], u"현재 암호가 틀렸습니다."_s);
    EXPECT_TRUE(refusals[4].contains(u"서버에 연결할 수 없습니다."_s));
    ASSERT_EQ(prompts.Messages().size(), 6u);
    EXPECT_EQ(prompts.Messages()[5].text, u"변경했습니다."_s) << "said once the server stored it";
    EXPECT_EQ(host.storedPassword, u"kest2026"_s);
    // The first three attempts never reached the host; the wrong password, the unreachable server
    // and the successful change did.
    EXPECT_EQ(host.passwordChanges.size(), 3u);

    EXPECT_FALSE(page.IsModified()) << "nothing is left for the settings' OK";
    ASSERT_TRUE(page.Apply());
    EXPECT_TRUE(host.written.empty());
}

TEST_F(DefaultPage, ACancelledPasswordBoxSendsNothing)
{
    ScriptedPrompts prompts;
    ModalScript script({[&](QWidget& box) {
        Type(box, "current", u"hong2026"_s);
        Click(box, "cancel");
    }});
    Click(page, "changePassword");
    EXPECT_TRUE(host.passwordChanges.empty());
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(DefaultPage, AFailedWriteOfTheUserRecordIsToldAndStaysToApply)
{
    ScriptedPrompts prompts;
    host.writeSucceeds = false;
    Type(page, "userName", u"홍길순"_s);
    EXPECT_FALSE(page.Apply());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].icon, MessageIcon::Error);
    // Staying modified is what lets the second `Apply` send the same name again.
    EXPECT_TRUE(page.IsModified());

    host.writeSucceeds = true;
    ASSERT_TRUE(page.Apply());
    // The failed attempt was recorded too, so the last entry is the one to look at.
    EXPECT_EQ(host.written.back().name, u"홍길순"_s);
}

TEST_F(DefaultPage, ALoginIdMustFitTheRuleAndBeFree)
{
    ScriptedPrompts prompts;
    // A refused ID brings a message and asks again, so three answers go with two messages: "ab" is
    // too short, "kim1" is taken, and "hong" is accepted.
    ModalScript script({Enter(u"ab"_s), Enter(u"kim1"_s), Enter(u"hong"_s)});
    host.account.loginId = u"hong"_s;
    Click(page, "changeLoginId");
    ASSERT_EQ(prompts.Messages().size(), 2u);
    EXPECT_TRUE(prompts.Messages()[0].text.contains(u"4자 이상"_s));
    EXPECT_TRUE(prompts.Messages()[1].text.contains(u"사용할 수 없습니다"_s));
    EXPECT_EQ(TextOf(page, "loginId"), u"hong"_s) << "the user's own ID is accepted";
}

TEST_F(DefaultPage, WithoutAServerTheAccountAndHotkeysCannotBeChanged)
{
    host.server = false;
    // The page settles which fields can be used while loading, so the changed mode needs another
    // `Load`.
    page.Load({}, 0);
    for (const char* name : {"userName", "affiliation", "changeLoginId", "changePassword",
                             "uploadManagerKeyOn", "programKeyOn", "uploadBuildings", "updateLatest"})
        EXPECT_FALSE(Find(page, name)->isEnabled()) << name;
    // Without an account to show, the field is empty instead of starred.
    EXPECT_EQ(TextOf(page, "password"), QString());
    EXPECT_TRUE(Find(page, "workFolder")->isEnabled());
}

TEST(AccountRules, IdsAndPasswordsOfLettersDigitsAndSigns)
{
    EXPECT_FALSE(IsValidAccountText(u"ab"_s, kMinLoginIdLength, kMaxAccountTextLength));
    EXPECT_TRUE(IsValidAccountText(u"kim_01"_s, kMinLoginIdLength, kMaxAccountTextLength));
    EXPECT_FALSE(IsValidAccountText(u"abcdefghijk"_s, kMinLoginIdLength, kMaxAccountTextLength));
    // Four characters are long enough for an ID, so this one is refused for its letters and not
    // for its length.
    EXPECT_FALSE(IsValidAccountText(u"홍길동아"_s, kMinLoginIdLength, kMaxAccountTextLength));
    EXPECT_TRUE(IsValidPassword(u"abcd1234"_s, kMinPasswordLength, kMaxAccountTextLength));
    // The digits 1 to 6 form a rising run of six, and the next case repeats one digit six times;
    // both are refused although their length is allowed.
    EXPECT_FALSE(IsValidPassword(u"ab123456"_s, kMinPasswordLength, kMaxAccountTextLength));
    EXPECT_FALSE(IsValidPassword(u"x111111"_s, kMinPasswordLength, kMaxAccountTextLength));
    EXPECT_TRUE(IsValidPassword(u"a12345b"_s, kMinPasswordLength, kMaxAccountTextLength))
        << "a run of five is allowed";
    EXPECT_FALSE(IsValidPassword(u"abc"_s, kMinPasswordLength, kMaxAccountTextLength));
    EXPECT_TRUE(IsValidAccountText(u"ab"_s, 0, 0)) << "equal bounds check the characters only";
    // A blank is refused even when the length is not checked.
    EXPECT_FALSE(IsValidAccountText(u"a b"_s, 0, 0));
}

} // namespace
} // namespace kestrane
