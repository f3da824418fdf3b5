/*
 * Exercises the balcony list page: the stored schedule is filled first, Open loads it into the
 * page, and the edit button copies the chosen type into a buffer that the controls change and the
 * accept button puts back into the page's list. The tests compare that buffer, the list, the texts
 * of the controls and the figures of the preview picture. They mostly concern how faces, single or
 * double layers, bar counts and diameters depend on one another, and which marks are accepted.
 */
#include "base/messages.h"
#include "dialogs/member-settings/lists/balcony/balcony_list_page.h"
#include "platform/strings.h"
#include "records/typed_buffer.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

MbBalconyType Balcony(const QString& mark, int faces = MbBalconyType::kBothFaces)
{
    MbBalconyType type;
    type.InitDefaults(mark);
    // Valid for all floors unless a test narrows it, so that the floors play no part in the other
    // checks.
    type.floors = FloorSet::All();
    type.faceCode = faces;
    return type;
}

QStringList Items(const QWidget& page, const char* name)
{
    QStringList items;
    const auto* list = Find<QComboBox>(page, name);
    for (int i = 0; i < list->count(); ++i)
        items.append(list->itemText(i));
    return items;
}

struct BalconyListPageTest : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    CSetMbBalconyDlg page;

    // The building's own list, not the page's. It has to be filled before Open, which loads the
    // page from it.
    MbBalconyList& Stored() { return GetSchedules(site.GetBuilding().settings).balconies; }
    void Open()
    {
        page.Load(&site.GetBuilding(), 0);
        page.resize(900, 600);
        Show(page);
    }
    void EditFirst()
    {
        // Row 0 is the header, so row 1 is the first type of the list.
        page.Grid().SelectRow(1);
        Click(page, "editButton");
    }
};

/// The reinforcement bars that the picture draws: its filled circles.
int DrawnReinforcement(const QWidget& page)
{
    // Counting filled arcs leaves out any that are drawn as outlines only.
    const KtDrawLib& canvas = Find<KtDrawRect>(page, "balconyPicture")->canvas;
    return static_cast<int>(
        std::ranges::count_if(canvas.figures.arcs, [](const CanvasArc& arc) { return arc.fill; }));
}

TEST_F(BalconyListPageTest, NewTakesTheFirstFreeMarkOfExactlyThatCase)
{
    struct Case {
        QStringList marks;
        QString fresh;
    };
    // Marks are counted up from WB1 to the first free one: WB1 and WB2 give WB3. The lower-case
    // wb1 does not take up WB1, so that mark is still proposed and accepted beside it.
    for (const Case& test :
         {Case{{}, u"WB1"_s}, Case{{u"WB1"_s, u"WB2"_s}, u"WB3"_s}, Case{{u"wb1"_s}, u"WB1"_s}}) {
        // The building lives through all the cases, so the types of the case before must go first.
        Stored().Clear();
        for (const QString& mark : test.marks)
            Stored().AddCopy(Balcony(mark));
        CSetMbBalconyDlg fresh;
        fresh.Load(&site.GetBuilding(), 0);
        Show(fresh);
        Click(fresh, "newButton");
        EXPECT_EQ(TextOf(fresh, "markEdit"), test.fresh);
        // A mark of another case is another mark.
        Click(fresh, "acceptButton");
        EXPECT_EQ(fresh.GetEditMode(), MemberListPage::EditMode::Browse) << test.fresh.toStdString();
        EXPECT_EQ(fresh.GetList().GetCount(), test.marks.size() + 1);
    }
    // No case may have raised a message, such as one about a duplicate mark.
    EXPECT_TRUE(prompts.Texts().isEmpty());
}

TEST_F(BalconyListPageTest, ThePictureFollowsTheFacesLayersAndCountsAndTheFloorsOnlyShow)
{
    MbBalconyType type = Balcony(u"WB1"_s);
    type.floors.Parse(u"2"_s);
    type.count3 = type.count4 = 2;
    type.count5 = 4;
    Stored().AddCopy(type);
    Open();
    // Both faces with 2 bars each and 4 between them make 8 filled circles.
    EXPECT_EQ(DrawnReinforcement(page), 2 + 4 + 2);
    EXPECT_EQ(TextOf(page, "floorText"), u"2"_s);
    EditFirst();
    EXPECT_TRUE(Find<QLineEdit>(page, "floorText")->isReadOnly());
    Click(page, "singleCheck");
    // A single layer resets the counts to 1, 1 and 0, so one bar on each face is left.
    EXPECT_EQ(DrawnReinforcement(page), 1 + 0 + 1);
    Click(page, "upperFaceCheck");
    // Without the upper face only the lower one's bar is drawn.
    EXPECT_EQ(DrawnReinforcement(page), 1);
    Click(page, "acceptButton");
    // The floor text is read-only here, so accepting the edit must bring the parsed floors through
    // unchanged.
    EXPECT_EQ(page.GetList()[0].floors, type.floors);
}

TEST_F(BalconyListPageTest, SwitchingOffTheOnlyFaceTurnsOnTheOtherAndResetsTheCounts)
{
    // Face code 10 is the upper face alone and 1 the lower alone, as the visible size lists and
    // the codes after the clicks show.
    MbBalconyType type = Balcony(u"WB1"_s, 10);
    type.count3 = type.count4 = 4;
    type.count5 = 0;
    Stored().AddCopy(type);
    Open();
    EXPECT_TRUE(Find<QComboBox>(page, "upperSizeList")->isVisible());
    EXPECT_FALSE(Find<QComboBox>(page, "lowerSizeList")->isVisible());
    EXPECT_EQ(page.Grid().GetItemText(1, 3), u"역보:400"_s);
    EditFirst();
    Click(page, "upperFaceCheck");
    EXPECT_EQ(page.GetBuffer().faceCode, 1);
    // The counts 4, 4 and 0 belonged to the former face; the switch puts the double layer's 2, 2
    // and 4 in their place.
    EXPECT_EQ(std::tuple(page.GetBuffer().count3, page.GetBuffer().count4, page.GetBuffer().count5),
              std::tuple(2, 2, 4));
    Click(page, "lowerFaceCheck");
    EXPECT_EQ(page.GetBuffer().faceCode, 10);
}

TEST_F(BalconyListPageTest, ASingleLayerHasFewerBarsToChooseFrom)
{
    Stored().AddCopy(Balcony(u"WB1"_s));
    Open();
    EditFirst();
    Click(page, "singleCheck");
    CheckLooks(page, u"balcony_list_page"_s);
    EXPECT_EQ(std::tuple(page.GetBuffer().count3, page.GetBuffer().count4, page.GetBuffer().count5),
              std::tuple(1, 1, 0));
    // The choices shrink with the layer: a face offers at most 2 bars, and the middle either none
    // or 2.
    EXPECT_EQ(Items(page, "upperCountList"), (QStringList{u"0 EA"_s, u"1 EA"_s, u"2 EA"_s}));
    EXPECT_EQ(Items(page, "middleCountList"), (QStringList{u"0 EA"_s, u"2 EA"_s}));
}

TEST_F(BalconyListPageTest, AReinforcementDiameterIsThatOfEveryRow)
{
    Stored().AddCopy(Balcony(u"WB1"_s));
    Open();
    EditFirst();
    Choose(page, "middleDiameterList", u"16"_s);
    EXPECT_EQ(TextOf(page, "upperDiameterList"), u"16"_s);
    EXPECT_EQ(TextOf(page, "lowerDiameterList"), u"16"_s);
    const KtDrawLib& picture = Find<KtDrawRect>(page, "balconyPicture")->canvas;
    // Texts without a diameter pass, so this alone would also hold for a picture with no bar
    // labels; the any_of after it requires at least one.
    EXPECT_TRUE(std::ranges::all_of(picture.figures.texts, [](const CanvasText& text) {
        return !text.text.contains(u"-D"_s) || text.text.endsWith(u"-D16"_s);
    }));
    EXPECT_TRUE(std::ranges::any_of(picture.figures.texts,
                                    [](const CanvasText& text) { return text.text.endsWith(u"-D16"_s); }));
    Click(page, "acceptButton");
    const MbBalconyType& stored = page.GetList()[0];
    // One choice in the middle list reaches all three bars of the stored type, not just the texts
    // on the page.
    EXPECT_EQ(std::tuple(stored.bar3.diameter, stored.bar4.diameter, stored.bar5.diameter),
              std::tuple(16, 16, 16));
}

TEST_F(BalconyListPageTest, AnotherTypesMarkIsRefusedAndTheOwnMarkPasses)
{
    Stored().AddCopy(Balcony(u"WB1"_s));
    Stored().AddCopy(Balcony(u"WB2"_s));
    Open();
    EditFirst();
    // The mark WB1 is in the list already, but as the edited type's own, so it is no duplicate.
    Click(page, "acceptButton");
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Browse);
    EditFirst();
    Type(page, "markEdit", u"WB2"_s);
    Click(page, "acceptButton");
    EXPECT_EQ(prompts.Texts(), QStringList{GetMessageText(Message::DuplicateItem)});
    // After the refusal the page stays in editing, so the typed values are not lost.
    EXPECT_EQ(page.GetEditMode(), MemberListPage::EditMode::Editing);
}

TEST_F(BalconyListPageTest, ApplyWithoutAnEditKeepsEveryValue)
{
    MbBalconyType type = Balcony(u"WB4"_s, 1);
    type.doubleType = false;
    type.note = u"N"_s;
    Stored().AddCopy(type);
    // Comparing the serialized bytes covers every written field at once, among them the single
    // face, the single layer and the note.
    UcTypedBuffer before;
    type.Write(before);
    Open();
    EXPECT_TRUE(page.Apply());
    UcTypedBuffer after;
    Stored()[0].Write(after);
    EXPECT_EQ(after.Serialize(), before.Serialize());
}

} // namespace
} // namespace kestrane
