/*
 * Drives the member manager from its session up to its window: a floor's members are loaded as
 * working copies, changed there, and reach the floor and its file only on commit. The session
 * tests call ObjectManagerSession directly, while the dialog tests click the buttons and then look
 * at the session, the floor, the file and the host's drawing. Work that depends on the kind goes
 * through an editor registered for kTestKind, whose callbacks record what they were handed. That
 * registration is shared, so it is taken away when a test ends. Answers to questions come from
 * ScriptedPrompts and are laid ready before the click that asks.
 */
#include "base/messages.h"
#include "cadlink/read_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/object-manager/pour_area_outline.h"
#include "geometry/outlines.h"
#include "model/building_object.h"
#include "model/floor_members.h"
#include "model/floor_object.h"
#include "model/member_drawing.h"
#include "model/object_edit_state.h"
#include "model/pour_area.h"
#include "model/member_scan_report.h"
#include "plugin/cad/ids.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/grid/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// The test kind's commands: new members come from a list, and the page renames them.
class TestKindEditor {
public:
    // The callbacks capture this, so the object has to stay where it is and outlive the dialogs
    // that use it. Because they read the fields when called, a test can change picks, report or
    // newName between two clicks.
    TestKindEditor()
    {
        MemberKindEditor editor;
        editor.kind = kTestKind;
        editor.pick = [this](const MemberCommandContext& context) {
            listedAtPick = static_cast<int>(context.listed.size());
            NewMembers made;
            for (const QString& mark : picks)
                made.push_back(std::make_unique<QoTestMember>(mark, UcPoint{}));
            return made;
        };
        editor.scan = [this](const MemberCommandContext& context) {
            // Published before the members are made, so the report is there when the dialog gets
            // them. Without a report a scan does the same as a pick.
            if (report)
                PublishMemberScanReport(*report);
            return editorPick(context);
        };
        editor.editMembers = [this](QWidget* parent, QoObject& buffer, bool readOnly) {
            // A sheet set by the test replaces the page altogether; none of the values below is
            // recorded then.
            if (sheet)
                return sheet(parent);
            shownName = buffer.GetName();
            wasReadOnly = readOnly;
            // The edit state is shared by the whole program and is set only while a page is open,
            // so it has to be read here and not after the click.
            editMode = GetEditState().mode;
            const RbObjectList* rebar = GetEditState().editedRbObjects;
            // -1 tells "no list published" apart from a published list that is empty, which gives
            // 0.
            publishedRebar = rebar ? rebar->GetCount() : -1;
            // An empty newName leaves the buffer as it is, though the page still counts as
            // accepted.
            if (!newName.isEmpty())
                buffer.SetName(newName);
            return true;
        };
        editor.makeRebar = [](const MemberCommandContext&, MemberSpan members) {
            NewRbObjects made;
            // Each member gets a rebar object of its own, so two chosen members make two objects.
            for (QoObject* member : members) {
                auto object = std::make_unique<RbTestObject>();
                object->AddMember(member);
                made.push_back(std::move(object));
            }
            return made;
        };
        editor.drawRebar = [this](const MemberCommandContext& context, RbObjectSpan) {
            // Without a draw function the answer is false; the test before && keeps an empty
            // std::function from being called, which would throw.
            return draw && draw(context.parent);
        };
        // Copied before the editor is moved into the registry, because scan calls it and
        // editor.pick no longer holds it afterwards.
        editorPick = editor.pick;
        RegisterMemberKindEditor(std::move(editor));
    }
    ~TestKindEditor() { UnregisterMemberKindEditor(kTestKind); }

    /// The windows that the drawing and the member sheet open over the manager.
    std::function<bool(QWidget* parent)> draw;
    std::function<bool(QWidget* parent)> sheet;

    /// What the scan tells, besides making the picks.
    std::optional<MemberScanReport> report;
    QStringList picks;
    QString newName;
    QString shownName;
    bool wasReadOnly = false;
    EditContext editMode = EditContext::Normal;
    /// How many rebar objects the page saw published; -1 for none.
    int publishedRebar = -1;
    // Stays -1 until pick runs, by which a test can tell that a refused pick never reached the
    // editor.
    int listedAtPick = -1;

private:
    std::function<NewMembers(const MemberCommandContext&)> editorPick;
};

int CountOnFile(TestSite& site, int floor)
{
    // A separate floor object reads the file, so the count is of what was written and not of what
    // the site holds in memory. A file that cannot be read fails the test, but the count is still
    // answered.
    FloorObject read(&site.GetBuilding(), floor);
    EXPECT_TRUE(read.LoadFile(site.GetFloor(floor).GetDbfPath()));
    MemberList members;
    return read.GetMembersOfKind(members, kTestKind);
}

TEST(ObjectManagerSession, WorkingCopiesReachTheFloorOnlyOnCommitAndKeepTheirRebarObjects)
{
    TestSite site;
    // The last argument gives G1 a rebar object. G2 has none, so the session counts one object for
    // two members, and WithoutRebar leaves only G2.
    site.AddMember(1, u"G1"_s, {0, 0}, true);
    site.AddMember(1, u"G2"_s, {1000, 0});
    ObjectManagerSession session(site.GetBuilding(), kCurrentFloor, kTestKind);
    ASSERT_TRUE(session.Load());
    ASSERT_EQ(session.GetMemberCount(), 2);
    ASSERT_EQ(session.GetRbObjectCount(), 1);
    QoObject* g1 = session.GetMembers()[0];
    EXPECT_TRUE(session.FindRbObjectOf(g1));
    EXPECT_EQ(session.WithoutRebar(session.GetMembers()).GetCount(), 1);

    session.AddMember(std::make_unique<QoTestMember>(u"G3"_s, UcPoint{2000, 0}));
    session.DeleteMembers(std::vector<QoObject*>{g1});
    EXPECT_EQ(session.GetRbObjectCount(), 0) << "a deleted member takes its rebar object along";
    EXPECT_EQ(site.GetFloor(1).GetMemberCount(), 2) << "the floor is untouched before the commit";

    ASSERT_TRUE(session.Commit());
    MemberList onFloor;
    site.GetFloor(1).GetMembersOfKind(onFloor, kTestKind);
    ASSERT_EQ(onFloor.GetCount(), 2);
    // The floor held two members before the commit too, so the count alone proves nothing. The
    // name does: G1 and G2 have become G2 and G3.
    EXPECT_EQ(onFloor[1]->GetName(), u"G3"_s);
    // G3 was made without a floor and has the session's floor once it is committed.
    EXPECT_EQ(onFloor[1]->GetFloor(), 1);
    EXPECT_EQ(CountOnFile(site, 1), 2);
}

TEST(ObjectManagerSession, CopiesGoToAnotherFloorWithNewIdsAndFailuresAreNamed)
{
    TestSite site;
    // Kept by value, to be compared with the id of the copy on floor 2.
    const MemberId original = site.AddMember(1, u"G1"_s, {0, 0}).GetId();
    // The member without a mark is the one that has to fail the schedule check; G1 passes it and
    // gets the flag.
    site.AddMember(1, QString(), {500, 0});
    ObjectManagerSession session(site.GetBuilding(), 1, kTestKind);
    ASSERT_TRUE(session.Load());

    ASSERT_TRUE(session.CopyToFloor(session.GetMembers(), 2));
    MemberList copied;
    site.GetFloor(2).GetMembersOfKind(copied, kTestKind);
    ASSERT_EQ(copied.GetCount(), 2);
    EXPECT_NE(copied[0]->GetId(), original);
    EXPECT_EQ(copied[0]->GetFloor(), 2);

    const std::vector<ScheduleCheckRow> failures = session.CheckSchedules();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].text.contains(u"부호 없음"_s));
    EXPECT_TRUE(session.GetMembers()[0]->HasFlag(MemberFlag::ScheduleChecked));
}

TEST(ObjectManagerSession, TheWindowlessModeHandsOverTheFloorsMembers)
{
    TestSite site;
    site.AddMember(1, u"C1"_s, {0, 0});
    const auto members = CollectFloorMembers(site.GetBuilding(), kCurrentFloor, kTestKind);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->GetName(), u"C1"_s);
    // The members are handed over without being taken off the floor.
    EXPECT_EQ(site.GetFloor(1).GetMemberCount(), 1);
}

/// A test member standing for a member of another kind, as the supports of the kind.
void AddOfKind(TestSite& site, int floor, const QString& mark, MemberKind kind)
{
    // The object stays a test member and only its kind is changed, which is what the search for
    // supports goes by.
    site.AddMember(floor, mark, {0, 0}).SetKindColor(kind, 0);
}

QStringList SupportMarks(TestSite& site, int floor)
{
    // A new session for each call, so the rule registered at that moment is the one applied. Load
    // is not called: the supports are found without the working copies.
    ObjectManagerSession session(site.GetBuilding(), floor, kTestKind);
    QStringList marks;
    for (const QoObject* member : session.GetSupports())
        marks << member->GetName();
    return marks;
}

TEST(ObjectManagerSession, EveryKindTakesItsSupportsByTheRuleThatItsEditorNames)
{
    TestSite site;
    AddOfKind(site, 1, u"W1"_s, MemberKind::Wall);
    AddOfKind(site, 1, u"C1"_s, MemberKind::Column);
    AddOfKind(site, 2, u"C2"_s, MemberKind::Column);
    // A girder on the upper floor, which must not turn up among the supports under either rule.
    AddOfKind(site, 2, u"G2"_s, MemberKind::Girder);
    // Without a rule of its own: the walls and columns below, else the own floor's columns.
    EXPECT_EQ(SupportMarks(site, 2), (QStringList{u"W1"_s, u"C1"_s}));
    // With nothing below, the own floor's columns are taken but not its walls, so W1 is missing
    // here.
    EXPECT_EQ(SupportMarks(site, 1), QStringList{u"C1"_s}) << "the floor below holds nothing";

    // Only the kind and the rule are set. The callbacks stay empty, which is enough because no
    // command is run here.
    MemberKindEditor editor;
    editor.kind = kTestKind;
    editor.supports = SupportRule::OwnColumns;
    RegisterMemberKindEditor(editor);
    EXPECT_EQ(SupportMarks(site, 2), QStringList{u"C2"_s}) << "not those below";
    EXPECT_EQ(SupportMarks(site, 1), QStringList{u"C1"_s});
    UnregisterMemberKindEditor(kTestKind);
}

TEST(ObjectManagerDialog, PickEditAndRebarWorkOnCopiesThatOkSaves)
{
    TestSite site;
    site.AddMember(1, u"G1"_s, {0, 0});
    TestKindEditor editor;
    editor.picks = {u"G7"_s, u"G8"_s};
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    auto* members = test::Find<KtGridCtrl>(dialog, "members");
    // The fixed rows are the headings, so the difference is the number of members listed.
    EXPECT_EQ(members->GetRowCount() - members->GetFixedRowCount(), 1);

    test::Click(dialog, "pick");
    EXPECT_EQ(editor.listedAtPick, 1);
    EXPECT_EQ(members->GetRowCount() - members->GetFixedRowCount(), 3);
    EXPECT_EQ(dialog.GetSelectedMembers().GetCount(), 2) << "the new members are selected";

    // One buffer stands for both chosen members, and the name set in it goes to each of them. They
    // are members 1 and 2, behind G1.
    editor.newName = u"G9"_s;
    test::Click(dialog, "edit");
    EXPECT_TRUE(editor.shownName.isEmpty()) << "two marks differ";
    EXPECT_EQ(editor.publishedRebar, -1) << "members of no rebar object publish none";
    EXPECT_EQ(dialog.Session().GetMembers()[1]->GetName(), u"G9"_s);
    EXPECT_EQ(dialog.Session().GetMembers()[2]->GetName(), u"G9"_s);
    EXPECT_EQ(GetEditState().mode, EditContext::Normal) << "the edit state is reset after the page";

    // The two picked members are still chosen, so makeRebar gives two objects and G1 stays without
    // one.
    test::Click(dialog, "rebar");
    EXPECT_EQ(dialog.Session().GetRbObjectCount(), 2);
    auto* tabs = test::Find<QTabWidget>(dialog, "tabs");
    EXPECT_EQ(tabs->currentIndex(), 1) << "the new rebar objects are shown";
    // Back to the member list, so that "edit" works on a member and not on the rebar objects just
    // shown.
    tabs->setCurrentIndex(0);
    // The second member row is the first picked member, which now belongs to a rebar object.
    test::ClickGridCell(*members, members->GetFixedRowCount() + 1, 1);
    test::Click(dialog, "edit");
    EXPECT_TRUE(editor.wasReadOnly) << "a member of a rebar object changes only through it";
    EXPECT_EQ(editor.editMode, EditContext::RebarObjects);
    EXPECT_EQ(editor.publishedRebar, 1) << "its page reaches the rebar object that holds it";
    EXPECT_EQ(GetEditState().editedRbObjects, nullptr) << "and only while the page is open";
    test::CheckLooks(dialog, u"member_manager"_s);

    // Up to here the picks, the new names and the rebar are in the session alone; the floor still
    // has only G1.
    EXPECT_EQ(site.GetFloor(1).GetMemberCount(), 1);
    test::Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(site.GetFloor(1).GetMemberCount(), 3);
    EXPECT_EQ(site.GetFloor(1).GetRbObjectCount(), 2);
    EXPECT_EQ(CountOnFile(site, 1), 3);
}

TEST(ObjectManagerDialog, RebarForMembersThatAllHaveRebarSaysWhyAndShowsTheirRebarObjects)
{
    TestSite site;
    // G1 comes with rebar, so no member is left for which makeRebar could be asked.
    site.AddMember(1, u"G1"_s, {0, 0}, true);
    TestKindEditor editor;
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    ScriptedPrompts prompts;
    test::Click(dialog, "rebar");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    // Only the beginning is compared, so the message may go on after the standard text.
    EXPECT_TRUE(prompts.Texts()[0].startsWith(GetMessageText(Message::AlreadyReinforced)))
        << prompts.Texts()[0].toStdString();
    EXPECT_EQ(dialog.Session().GetRbObjectCount(), 1) << "no second rebar object";
    EXPECT_EQ(test::Find<QTabWidget>(dialog, "tabs")->currentIndex(), 1);
    EXPECT_EQ(dialog.GetSelectedRbObjects().GetCount(), 1) << "the rebar object that holds them";
}

TEST(ObjectManagerDialog, CancelAsksBeforeNewMembersAreDroppedAndNothingWithoutChanges)
{
    TestSite site;
    site.AddMember(1, u"C1"_s, {0, 0});
    TestKindEditor editor;
    {
        CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
        test::Show(dialog);
        ScriptedPrompts prompts;
        test::Click(dialog, "cancel");
        EXPECT_TRUE(prompts.Messages().empty());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // Cancel keeps the members to be worked on, Yes saves them as OK does, No drops them.
    const struct {
        Answer answer;
        bool open;
        // The members in the floor file afterwards, 0 also when there is no file. C1 and the
        // picked C2 make 2. Yes stands last because the file it writes would still be there for a
        // case after it.
        int onFile;
    } cases[] = {{Answer::Cancel, true, 0}, {Answer::No, false, 0}, {Answer::Yes, false, 2}};
    editor.picks = {u"C2"_s};
    for (const auto& [answer, open, onFile] : cases) {
        SCOPED_TRACE(static_cast<int>(answer));
        CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
        test::Show(dialog);
        test::Click(dialog, "pick");
        ScriptedPrompts prompts;
        prompts.WillAnswer(answer);
        test::Click(dialog, "cancel");
        // The whole list is compared: exactly one question, and this one.
        EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::AskSaveChanges)});
        EXPECT_EQ(dialog.isVisible(), open);
        const QString file = site.GetFloor(1).GetDbfPath();
        EXPECT_EQ(QFile::exists(file) ? CountOnFile(site, 1) : 0, onFile);
        // After Cancel the window is still up with its new member, so closing it brings a second
        // question, answered with No.
        if (open) {
            // The close box asks as well.
            prompts.WillAnswer(Answer::No);
            dialog.close();
            EXPECT_EQ(prompts.Messages().size(), 2u);
            EXPECT_FALSE(dialog.isVisible());
        }
    }
}

/// The host's command context for the windows of a test.
struct HostContext : ApplicationServices {
    // InstallServices gives back the services that stood before, and the destructor puts them in
    // place again. Contexts that overlap therefore have to end in the reverse order of their
    // making.
    explicit HostContext(test::TestCad& host) : cad(host), before(InstallServices(this)) {}
    ~HostContext() override { InstallServices(before); }
    bool IsInCadContext() override { return cad.link.inCadCommand; }
    // The step runs inside a host command and is finished when the call returns, so a test can
    // look at the drawing right after a click.
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    test::TestCad& cad;
    ApplicationServices* before;
};

/// The host beside a floor with G1 and two pour areas, Poly1 and Poly2, side by side.
struct FloorWithPourAreas {
    FloorWithPourAreas()
    {
        cad.LogIn();
        site.AddMember(1, u"G1"_s, {0, 0});
        PourAreaSet& pours = site.GetFloor(1).pourAreas;
        // The areas get their names from their order. Poly1 runs from x = -400 to 3000 and Poly2
        // from 3000 to 6400, so a right edge at 3000 identifies Poly1.
        pours.AddArea(MakeRectPolygon({-400, -400}, {3000, 4400}));
        pours.AddArea(MakeRectPolygon({3000, -400}, {6400, 4400}));
    }

    test::TestCad cad;
    // Declared after cad, which it refers to, so the former services are back before cad goes.
    const HostContext context{cad};
    TestSite site;
    const TestKindEditor editor;
};

TEST(ObjectManagerDialog, AChosenPourAreaIsOutlinedInColourSixAndInFiveWhileASheetIsOpen)
{
    FloorWithPourAreas floor;
    // The names bind to the fields in the order of their declaration, so a field added to the
    // struct has to be added here as well.
    auto& [cad, context, site, editor] = floor;
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    auto* choice = test::Find<QComboBox>(dialog, "pourArea");
    ASSERT_TRUE(choice->isVisible()) << "the floor has pour areas";
    QStringList entries;
    for (int i = 0; i < choice->count(); ++i)
        entries << choice->itemText(i);
    EXPECT_EQ(entries, (QStringList{u"전체"_s, u"Poly1"_s, u"Poly2"_s}));

    const auto shown = [&]() -> std::optional<UcEnt> {
        // The outline is read from the drawing by its handle on every call, so a change of colour
        // is seen in the drawing itself and not in what the dialog remembers. No value means the
        // read failed or found nothing.
        const UcEntId handle = dialog.GetPourAreaOutline().GetHandle();
        const std::optional<UcEntList> read = ReadEnts(cad.link, std::span(&handle, 1));
        return read && !read->IsEmpty() ? std::optional<UcEnt>((*read)[0]) : std::nullopt;
    };
    // Counted over the areas and not over the entries of the box: 0 is Poly1, the second entry,
    // and -1 is 전체.
    dialog.ChoosePourArea(0);
    EXPECT_EQ(dialog.GetChosenPourArea(), 0);
    std::optional<UcEnt> outline = shown();
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->color, kPourAreaOutlineColour);
    EXPECT_NEAR(GetExtents(outline->points).max.x, 3000, 1e-6) << "Poly1's outline";
    // The outline is the only entity, so opening the manager has not drawn G1.
    EXPECT_EQ(cad.Db().Entities().size(), 1u);

    cad.InCommand([&] { SetPourAreaOutlineColour(cad.link, &dialog, true); });
    EXPECT_EQ(shown()->color, kPourAreaOutlineColourInSheet) << "while a sheet of the manager is open";
    cad.InCommand([&] { SetPourAreaOutlineColour(cad.link, &dialog, false); });
    EXPECT_EQ(shown()->color, kPourAreaOutlineColour) << "and after";

    dialog.ChoosePourArea(-1);
    EXPECT_FALSE(dialog.GetPourAreaOutline().IsShown()) << "전체 shows no outline";
}

TEST(ObjectManagerDialog, AManagerClosedWithoutAChangeLeavesASavedDrawingSaved)
{
    FloorWithPourAreas floor;
    auto& [cad, context, site, editor] = floor;
    // Marked after the site is set up, so only what the manager does can make the drawing
    // modified.
    cad.Db().MarkSaved();
    {
        // The dialog ends with this block, before the drawing is looked at.
        CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
        test::Show(dialog);
        // The pour area's outline, and its colour while a drawing sheet of the manager is open.
        dialog.ChoosePourArea(0);
        cad.InCommand([&] { SetPourAreaOutlineColour(cad.link, &dialog, true); });
        cad.InCommand([&] { SetPourAreaOutlineColour(cad.link, &dialog, false); });
        ASSERT_TRUE(dialog.GetPourAreaOutline().IsShown());
        test::Click(dialog, "cancel");
    }
    // The outline was added, coloured twice and removed again, and none of it may count as a
    // change to the drawing.
    EXPECT_TRUE(cad.Db().Entities().empty());
    EXPECT_FALSE(cad.Db().IsModified()) << "nothing to save after the manager showed what it had";
}

TEST(ObjectManagerDialog, OkAfterALookLeavesFloorFileAndDrawingAsTheyWereAndAChangeStillCommits)
{
    test::TestCad cad;
    cad.LogIn();
    const HostContext context(cad);
    TestSite site;
    site.AddMember(1, u"G1"_s, {0, 0}, true);
    TestKindEditor editor;
    editor.picks = {u"G2"_s};
    const QString file = site.GetFloor(1).GetDbfPath();
    const auto onFile = [&] {
        // The raw bytes are compared later, so even a member rewritten with one different value
        // would show. A missing file gives an empty array.
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const auto closeWithOk = [&](const std::function<void(CObjectManagerDlg&)>& work) {
        // A new manager for each round, so each one starts from what the last one left on the
        // floor.
        CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
        test::Show(dialog);
        work(dialog);
        test::Click(dialog, "ok");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    // G2 taken, committed and drawn beside G1 and its rebar, and the drawing saved: the work that the
    // detailer opens again.
    closeWithOk([](CObjectManagerDlg& dialog) { test::Click(dialog, "pick"); });
    const QByteArray saved = onFile();
    ASSERT_FALSE(saved.isEmpty());
    // Kept as the list of entity ids. If a member were erased and drawn again, its ids would
    // differ.
    const std::vector drawn = cad.Db().Entities();
    ASSERT_FALSE(drawn.empty());
    cad.Db().MarkSaved();

    // Clicked through, an edit that names the mark it had, OK: nothing to commit.
    closeWithOk([&](CObjectManagerDlg& dialog) {
        // Member 1 is G2, the one picked in the first round.
        dialog.SelectMembers(std::vector<QoObject*>{dialog.Session().GetMembers()[1]});
        editor.newName = u"G2"_s;
        test::Click(dialog, "edit");
        // The session counts as modified although G2 was given the mark it had. The OK that
        // follows must therefore compare the contents and cannot go by this flag alone.
        ASSERT_TRUE(dialog.Session().IsModified());
    });
    EXPECT_FALSE(cad.Db().IsModified()) << "no member was drawn again";
    EXPECT_EQ(cad.Db().Entities(), drawn);
    EXPECT_EQ(onFile(), saved) << "the floor file is as it was";

    // Each real change is committed, saved and drawn again, as the pages make it.
    const struct {
        const char* what;
        std::function<void(CObjectManagerDlg&)> make;
    } changes[] = {
        {"a member moved",
         [](CObjectManagerDlg& dialog) {
             // The working copy is changed directly, so the session is told by hand, as a page
             // would do it.
             dialog.Session().GetMembers()[1]->Translate({500, 0});
             dialog.Session().MarkModified();
         }},
        {"a rebar object's bars",
         [](CObjectManagerDlg& dialog) {
             static_cast<RbTestObject*>(dialog.Session().GetRbObjects()[0])->barCount = 6;
             dialog.Session().MarkModified();
         }},
        {"the schedules replaced under the manager, which its rebar follows",
         [&](CObjectManagerDlg&) { site.GetBuilding().RefreshRebarObjects(); }},
    };
    for (const auto& change : changes) {
        // Taken anew for each change, because the rounds build on each other and the file differs
        // after each of them.
        const QByteArray before = onFile();
        cad.Db().MarkSaved();
        closeWithOk(change.make);
        EXPECT_TRUE(cad.Db().IsModified()) << change.what;
        EXPECT_NE(onFile(), before) << change.what;
    }
    // Read back after the last round, to see that the earlier changes outlived the later ones.
    FloorObject read(&site.GetBuilding(), 1);
    ASSERT_TRUE(read.LoadFile(file));
    MemberList members;
    read.GetMembersOfKind(members, kTestKind);
    ASSERT_EQ(members.GetCount(), 2);
    // Picked at (0, 0) and moved once by 500 in x.
    EXPECT_EQ(static_cast<const QoTestMember*>(members[1])->corner, (UcPoint{500, 0}));
    ASSERT_EQ(read.GetRbObjectCount(), 1);
    EXPECT_EQ(static_cast<const RbTestObject*>(read.GetRbObjects()[0])->barCount, 6);
}

/// The host's drawing saved as plan.dxf, and a site whose test kind picks C1.
struct InSavedPlan {
    InSavedPlan()
    {
        cad.LogIn();
        // Saved under a name, so that a test can close the drawing and open it again by its path.
        cad.editor.Docs().Save(cad.editor.Doc(), folder.filePath(u"plan.dxf"_s));
        editor.picks = {u"C1"_s};
    }
    // A tuple of references: the names taken from it reach the fields of this object although the
    // tuple is returned by value. The context is left out, as it only has to exist.
    auto Parts() { return std::tie(cad, folder, site, editor); }

    test::TestCad cad;
    const HostContext context{cad};
    QTemporaryDir folder;
    TestSite site;
    TestKindEditor editor;
};

TEST(ObjectManagerDialog, TheDrawingClosedUnderTheManagerEndsItWithoutAQuestion)
{
    InSavedPlan plan;
    auto [cad, folder, site, editor] = plan.Parts();
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    test::Click(dialog, "pick");
    ScriptedPrompts prompts;
    // Cancel keeps the manager open with its picked member unsaved, which is the state in which
    // the drawing is then closed.
    prompts.WillAnswer(Answer::Cancel);
    test::Click(dialog, "cancel");
    ASSERT_EQ(prompts.Messages().size(), 1u) << "asked while its drawing is open";
    ASSERT_TRUE(dialog.isVisible());

    // With its drawing gone the manager has nowhere to save to, so the close that follows ends as
    // rejected and the count of messages stays at one.
    cad.editor.Docs().Close(cad.editor.Doc());
    dialog.close();
    EXPECT_EQ(prompts.Messages().size(), 1u) << "not asked again";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(QFile::exists(site.GetFloor(1).GetDbfPath())) << "nothing was saved";
}

TEST(ObjectManagerDialog, OnAFloorDrawnInAnotherDrawingItWarnsAndAsksOnceBeforeMembersComeFromThisOne)
{
    test::TestCad cad;
    cad.LogIn();
    const HostContext context(cad);
    TestSite site;
    site.AddMember(1, u"C1"_s, {0, 0});
    site.AddMember(1, u"C2"_s, {2000, 0});
    TestKindEditor editor;
    editor.picks = {u"C3"_s};
    // Drawing the members ties the floor to this first drawing, which is what the warning depends
    // on.
    cad.InCommand([&] { ASSERT_TRUE(DrawFloorMembers(cad.link, site.GetFloor(1), kTestKind, {})); });
    {
        CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
        test::Show(dialog);
        EXPECT_FALSE(test::Find<QLabel>(dialog, "otherDrawing")->isVisible()) << "in the floor's own drawing";
    }

    // A new drawing becomes the current one, and the host settles before the second manager is
    // built in it.
    cad.editor.Docs().Activate(cad.editor.Docs().New());
    cad.Settle();
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    const QLabel* warning = test::Find<QLabel>(dialog, "otherDrawing");
    ASSERT_TRUE(warning->isVisible());
    // Counts the floor's members that are drawn elsewhere, here C1 and C2.
    EXPECT_TRUE(warning->text().contains(u"부재 2개"_s)) << warning->text().toStdString();
    test::CheckLooks(dialog, u"member_manager_other_drawing"_s);

    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    test::Click(dialog, "pick");
    ASSERT_EQ(prompts.Texts().size(), 1);
    // The question opens with the words of the warning already shown in the window.
    EXPECT_TRUE(prompts.Texts()[0].startsWith(warning->text()));
    EXPECT_EQ(editor.listedAtPick, -1) << "No picks nothing";
    prompts.WillAnswer(Answer::Yes);
    test::Click(dialog, "pick");
    EXPECT_EQ(editor.listedAtPick, 2);
    test::Click(dialog, "pick");
    EXPECT_EQ(prompts.Messages().size(), 2u) << "asked once";
    // The two members of the floor and one C3 from each of the two picks that went through.
    EXPECT_EQ(dialog.Session().GetMemberCount(), 4);
}

TEST(ObjectManagerDialog, WithAnotherDrawingOpenedUnderItTheManagerRefusesToSaveAndAsksBeforeClosing)
{
    InSavedPlan plan;
    auto [cad, folder, site, editor] = plan.Parts();
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    test::Click(dialog, "pick");

    // The manager was opened in plan.dxf. The second drawing has a file of its own and is made
    // current while the manager is still up.
    auto& other = cad.editor.Docs().New();
    cad.editor.Docs().Save(other, folder.filePath(u"other.dxf"_s));
    cad.editor.Docs().Activate(other);
    cad.Settle();
    ScriptedPrompts prompts;
    // Both ways of saving are tried, and each is refused with a message of its own, so two
    // messages have come after the loop.
    for (const char* save : {"ok", "apply"}) {
        test::Click(dialog, save);
        EXPECT_EQ(prompts.Texts().last(), GetMessageText(Message::CannotSaveOtherDrawing)) << save;
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(QFile::exists(site.GetFloor(1).GetDbfPath())) << "nothing was saved";

    prompts.WillAnswer(Answer::No);
    test::Click(dialog, "cancel");
    EXPECT_EQ(prompts.Texts().last(), GetMessageText(Message::AskQuitOtherDrawing));
    EXPECT_TRUE(dialog.isVisible());
    prompts.WillAnswer(Answer::Yes);
    test::Click(dialog, "cancel");
    // Two refusals, the question answered with No and the one answered with Yes. The picked member
    // is dropped without a question about saving.
    EXPECT_EQ(prompts.Messages().size(), 4u) << "no question of saving after Yes";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(QFile::exists(site.GetFloor(1).GetDbfPath()));

    // Back in its own drawing the manager saves as before.
    cad.editor.Docs().Activate(cad.editor.Docs().Open(folder.filePath(u"plan.dxf"_s)));
    cad.Settle();
    // C1 went with the first manager, so it is picked again and is the only member in the file.
    CObjectManagerDlg again(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(again);
    test::Click(again, "pick");
    test::Click(again, "ok");
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(CountOnFile(site, 1), 1);
}

TEST(ObjectManagerDialog, AScanTellsWhatItFoundAndMarksAndListsTheMarksThatMadeNothing)
{
    test::TestCad cad;
    cad.LogIn();
    const HostContext context(cad);
    // Of thirty marks sixteen made a column each; fourteen made nothing, of which three are drawn here, the
    // first standing on a member of the floor.
    EntIdList marks;
    // Drawn as C2, C3 and C4 at x = 0, 6000 and 12000.
    for (int i = 0; i < 3; ++i)
        marks.push_back(ToEntId(cad.Add(drafter::Text{.text = u"C%1"_s.arg(i + 2),
                                                      .position = {6000.0 * i, -8400, 0},
                                                      .height = 250})));
    TestSite site;
    TestKindEditor editor;
    editor.picks = {u"C1"_s};
    // The figures agree with each other: 30 marks less 14 unused and 20 outlines less 4 unused
    // both give 16 members.
    MemberScanReport report{.kind = MemberKind::Column, .marks = 30, .outlines = 20, .unusedOutlines = 4, .made = 16};
    // The marks are C2 to C15, and only the first three have an entity to highlight. The y of
    // -8400.4 is there to show that places are told in whole numbers, as -8400.
    for (int i = 0; i < 14; ++i)
        report.unusedMarks.push_back({.text = u"C%1"_s.arg(i + 2),
                                      .at = {6000.0 * i, -8400.4, 0},
                                      .handle = i < 3 ? marks[i] : UcEntId{},
                                      .why = i == 0 ? ScanRefusal::OnExistingMember : ScanRefusal::NothingNear});
    editor.report = report;
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    test::Click(dialog, "scan");
    // The report's 16 is only told. The members listed are those the callback returned, here one.
    EXPECT_EQ(dialog.Session().GetMemberCount(), 1) << "the scan's members are listed as well";

    const QString summary = u"자동인식 - 기둥: 부호 30개, 외곽선 20개에서 기둥 16개를 만들었습니다."_s;
    const auto* shown = test::Find<QLabel>(dialog, "scanReport");
    ASSERT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->text().startsWith(summary + u" 부재를 만들지 못한 부호 14개"_s)) << shown->text().toStdString();
    const QStringList lines = shown->toolTip().split(u'\n');
    // Three lines at the head, twelve marks and a last line for the two that are left over: 3 + 12
    // + 1 = 16.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], summary);
    EXPECT_EQ(lines[1], u"쓰이지 않은 외곽선: 4개"_s);
    EXPECT_EQ(lines[2], u"부재를 만들지 못한 부호 14개:"_s);
    EXPECT_EQ(lines[3], u"  C2 (0, -8400): "_s + DescribeScanRefusal(ScanRefusal::OnExistingMember));
    EXPECT_EQ(lines[4], u"  C3 (6000, -8400): "_s + DescribeScanRefusal(ScanRefusal::NothingNear));
    EXPECT_EQ(lines[15], u"  외 2개"_s) << "twelve are listed";
    test::CheckLooks(dialog, u"member_manager_scan_report"_s);

    // The command line lists every one of them, and the drawn ones stand out.
    EXPECT_TRUE(cad.printed.contains(summary)) << cad.printed.toStdString();
    // The last mark, with i = 13: C15 at 13 x 6000 = 78000. The tooltip stops before it, the
    // command line does not.
    EXPECT_TRUE(cad.printed.contains(u"  C15 (78000, -8400): "_s)) << cad.printed.toStdString();
    EXPECT_FALSE(cad.printed.contains(u"외 "_s));
    for (const UcEntId mark : marks)
        EXPECT_TRUE(cad.Db().IsHighlighted(ToObjectId(mark)));

    // A pick tells nothing new; the marks stay marked until the selection changes.
    editor.report.reset();
    cad.printed.clear();
    test::Click(dialog, "pick");
    EXPECT_FALSE(cad.printed.contains(u"자동인식"_s));
    // The pick selects its new member, and with that change of selection the marks lose their
    // highlight.
    EXPECT_FALSE(cad.Db().IsHighlighted(ToObjectId(marks[0])));
}

TEST(ObjectManagerDialog, WhileItsSheetStandsAsideTheManagerRefusesToCloseAndClosesAfter)
{
    // The drawing sheet hides while the user places the drawing, the member sheet while the user picks or
    // draws from one of its pages.
    for (const char* command : {"draw", "edit"}) {
        SCOPED_TRACE(command);
        TestSite site;
        TestKindEditor editor;
        editor.picks = {u"G1"_s};
        // Opened and closed as the program does: it goes once it has finished.
        const QPointer manager = new CObjectManagerDlg(site.GetBuilding(), kCurrentFloor, kTestKind);
        // Deleted from the event loop and not inside its own signal. The QPointer turns null when
        // that happens, which is how the test sees that the manager has gone.
        QObject::connect(manager, &QDialog::finished, manager,
                         [&manager] { QTimer::singleShot(0, [&manager] { delete manager.data(); }); });
        test::Show(*manager);
        test::Click(*manager, "pick");
        // Gives G1 a rebar object, so that "draw" has something to work on.
        test::Click(*manager, "rebar");

        // Starts as true, so the test fails as well if the script never runs.
        bool okShown = true;
        const auto standAside = [&](QWidget* parent) {
            // The sheet is the manager's, on the stack as it runs.
            QDialog sheet(parent);
            // Set up before exec, which blocks until the sheet ends; the steps run while the sheet
            // is up.
            const test::ModalScript script({[&](QWidget& shown) {
                shown.hide();
                okShown = test::Find<QPushButton>(*manager, "ok")->isEnabled();
                // OK, Escape and the close box.
                QDialog& window = *manager;
                window.accept();
                window.reject();
                window.close();
                // Had one of the three calls finished the manager, its delayed deletion would take
                // place here, before the check.
                QApplication::processEvents();
                EXPECT_TRUE(manager && manager->isVisible()) << "the manager stays while its sheet is aside";
                // Ends the exec below, and the command returns to the manager.
                sheet.done(QDialog::Accepted);
            }});
            return sheet.exec() == QDialog::Accepted;
        };
        // Both are set, but each round reaches only one: "draw" goes through drawRebar, "edit"
        // through editMembers.
        editor.draw = standAside;
        editor.sheet = standAside;
        if (std::string_view(command) == "edit") {
            // Making the rebar has turned to the other tab, so the member has to be chosen again
            // before it is edited.
            test::Find<QTabWidget>(*manager, "tabs")->setCurrentIndex(0);
            auto* members = test::Find<KtGridCtrl>(*manager, "members");
            test::ClickGridCell(*members, members->GetFixedRowCount(), 1);
        }
        test::Click(*manager, command);
        ASSERT_TRUE(manager);
        EXPECT_FALSE(okShown) << "OK is off while the sheet is aside";
        // 0 is both the starting value and Rejected, so this shows that accept() did not go
        // through; the check inside the script covers the rest.
        EXPECT_EQ(manager->result(), 0);

        test::Click(*manager, "ok");
        // Runs the delayed deletion, after which the QPointer is null.
        QApplication::processEvents();
        EXPECT_FALSE(manager);
        EXPECT_EQ(CountOnFile(site, 1), 1);
    }
}

/// Puts a folder where the floor file should be, so that nothing can replace it; answers its path.
QString BlockFloorFile(TestSite& site)
{
    const QString path = site.GetFloor(1).GetDbfPath();
    // A folder cannot be made where a file stands, so a file from an earlier save is removed
    // first.
    QFile::remove(path);
    EXPECT_TRUE(QDir().mkpath(path));
    return path;
}

TEST(ObjectManagerDialog, AFailedSaveIsToldOnceKeepsTheManagerOpenAndCancelThenClosesWithoutAsking)
{
    TestSite site;
    TestKindEditor editor;
    const QString path = BlockFloorFile(site);
    {
        editor.picks = {u"G1"_s};
        CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
        test::Show(dialog);
        test::Click(dialog, "pick");
        ScriptedPrompts prompts;
        // The members are committed to the floor in memory, but the file cannot be replaced, so
        // the window stays open with one message.
        test::Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_TRUE(prompts.Texts()[0].startsWith(u"DB 저장에 실패했습니다."_s));

        // A change after the failure is new to the user.
        editor.picks = {u"G2"_s};
        test::Click(dialog, "pick");
        prompts.WillAnswer(Answer::Cancel);
        test::Click(dialog, "cancel");
        ASSERT_EQ(prompts.Messages().size(), 2u);
        EXPECT_EQ(prompts.Texts()[1], GetMessageText(Message::AskSaveChanges));
        EXPECT_TRUE(dialog.isVisible());

        test::Click(dialog, "ok");
        ASSERT_EQ(prompts.Messages().size(), 3u) << "the save fails again";
        // Nothing has changed since the user was told of the second failure, so Cancel closes
        // without a word, unlike after the pick of G2 above.
        test::Click(dialog, "cancel");
        EXPECT_EQ(prompts.Messages().size(), 3u) << "nothing more is asked";
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    // The floor holds what the failed saves committed, and once its file can be written the next save works.
    ASSERT_TRUE(QDir(path).removeRecursively());
    editor.picks = {u"G3"_s};
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    test::Click(dialog, "pick");
    test::Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // G1 and G2 from the two failed saves, and G3.
    EXPECT_EQ(CountOnFile(site, 1), 3);
}

TEST(ObjectManagerDialog, ARebarObjectThatCanNoLongerStandIsNamedWhenTheFloorIsSaved)
{
    TestSite site;
    site.AddMember(1, u"G1"_s, {0, 0}, true);
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    ASSERT_EQ(dialog.Session().GetRbObjectCount(), 1);
    // Set on the session's working copy, so the object fails its refresh when the floor is saved.
    static_cast<RbTestObject*>(dialog.Session().GetRbObjects()[0])->refreshes = false;
    ScriptedPrompts prompts;
    test::Click(dialog, "apply");
    ASSERT_EQ(prompts.Messages().size(), 1u);
    // The rebar object is named by the mark of its member.
    EXPECT_TRUE(prompts.Texts()[0].contains(u"G1"_s)) << prompts.Texts()[0].toStdString();
    EXPECT_EQ(site.GetFloor(1).GetMemberCount(), 1) << "the member stays";
}

TEST(ObjectManagerDialog, TheFilterShowsMatchingMarksAndDeleteAsksFirst)
{
    TestSite site;
    // All three stand at one point; the filter looks only at the marks.
    for (const QString& mark : {u"G1"_s, u"B1"_s, u"G2"_s})
        site.AddMember(1, mark, {0, 0});
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    auto* members = test::Find<KtGridCtrl>(dialog, "members");
    EXPECT_EQ(members->GetItemText(members->GetFixedRowCount(), 2), u"1F"_s)
        << "the floor by its name, as the manager's title and the palette give it";
    // A small g finds G1 and G2, so case does not matter, and B1 is hidden.
    test::Type(dialog, "filter", u"g"_s);
    EXPECT_EQ(members->GetRowCount() - members->GetFixedRowCount(), 2);

    // The first of the rows still shown, G1, is the one to be deleted.
    test::ClickGridCell(*members, members->GetFixedRowCount(), 1);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::No);
    test::Click(dialog, "delete");
    EXPECT_EQ(dialog.Session().GetMemberCount(), 3);
    prompts.WillAnswer(Answer::Yes);
    test::Click(dialog, "delete");
    // The session has one member less, while the floor keeps its three until a commit.
    EXPECT_EQ(dialog.Session().GetMemberCount(), 2);
    EXPECT_EQ(site.GetFloor(1).GetMemberCount(), 3) << "Cancel keeps the floor as it was";
    test::Click(dialog, "cancel");
    EXPECT_EQ(site.GetFloor(1).GetMemberCount(), 3);
}

/// The test kind with commands of its own and a rebar filter, as walls have them.
class KindWithCommands {
public:
    KindWithCommands()
    {
        MemberKindEditor editor;
        editor.kind = kTestKind;
        editor.commands.push_back({u"개수 보강근"_s, [this](const MemberCommandContext& context,
                                                            MemberSpan members, RbObjectSpan rebar) {
                                       // Written down before the member is renamed, so the record
                                       // shows the old mark.
                                       ran << u"%1 of %2, %3 rebar"_s.arg(members.front()->GetName())
                                                  .arg(context.listed.size())
                                                  .arg(rebar.size());
                                       // The span points at the session's working copies, so the
                                       // new mark is in the session at once and the lists have to
                                       // be filled again.
                                       members.front()->SetName(u"W9"_s);
                                       return true;
                                   }});
        // Keeps the rebar of the member named W2.
        editor.filterRebar = [](RbObjectList& objects, QWidget*) {
            // RemoveIf drops what the condition is true for, so the condition names the objects
            // that are not W2's. What is answered is the number left.
            objects.RemoveIf([](const RbObject* o) { return o->GetFirstMember()->GetName() != u"W2"_s; });
            return objects.GetCount();
        };
        RegisterMemberKindEditor(std::move(editor));
    }
    ~KindWithCommands() { UnregisterMemberKindEditor(kTestKind); }

    QStringList ran;
};

TEST(ObjectManagerDialog, AKindsOwnCommandsRunOnTheChosenMembersAndItsFilterChoosesRebarObjects)
{
    TestSite site;
    for (const QString& mark : {u"W1"_s, u"W2"_s, u"W3"_s})
        site.AddMember(1, mark, {0, 0}, true);
    // Registered before the dialog is built, so that its button is there, and declared first so
    // that it outlives the dialog.
    KindWithCommands kind;
    CObjectManagerDlg dialog(site.GetBuilding(), kCurrentFloor, kTestKind);
    test::Show(dialog);
    auto* members = test::Find<KtGridCtrl>(dialog, "members");
    // One row is chosen, as the command takes the first of the members it is given and needs at
    // least one.
    test::ClickGridCell(*members, members->GetFixedRowCount(), 1);
    test::Click(dialog, "kindCommand0");
    // One member was chosen, but the command also gets all three listed members and the rebar
    // objects of all three.
    EXPECT_EQ(kind.ran, QStringList{u"W1 of 3, 3 rebar"_s});
    EXPECT_TRUE(dialog.Session().IsModified());
    EXPECT_EQ(members->GetItemText(members->GetFixedRowCount(), 1), u"W9"_s) << "the lists show the change";

    test::Find<QTabWidget>(dialog, "tabs")->setCurrentIndex(1);
    test::Click(dialog, "rebarFilter");
    const RbObjectList chosen = dialog.GetSelectedRbObjects();
    // What the filter leaves becomes the selection. The first member is called W9 by now and W3
    // does not match, so W2's object is the only one.
    ASSERT_EQ(chosen.GetCount(), 1);
    EXPECT_EQ(chosen[0]->GetFirstMember()->GetName(), u"W2"_s);
}

} // namespace
} // namespace kestrane
