// The balcony parapets' drawing sheet: its defaults without a settings file, the "SHOP_INFO" archive it
// writes, and OK running the registered drawing once inside the host's command.
#include "shop/wall/ui/balcony_drawing_sheet.h"

#include "base/member_kind.h"
#include "base/names.h"
#include "cadlink/draw_requests.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/archive.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/member/shop_draw_page.h"
#include "shop/member/ui/rebar_drawing_sheet.h"
#include "support/cad/test_cad.h"
#include "support/members/test_member.h"
#include "support/members/test_site.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Looks the control up as QAbstractButton, so one helper reads radio buttons and check boxes
// alike. The result is dereferenced at once, so the name must belong to a button of the window.
bool IsChecked(const QWidget& window, const char* name)
{
    return Find<QAbstractButton>(window, name)->isChecked();
}

// Opens the sheet for one balcony and records what the registered drawing was called with. The
// constructor registers a callback that writes the counters, Open runs the sheet in the host's
// command, and a test then compares the counters. A ModalScript must stand before Open is called,
// since it works the window while Open runs.
struct BalconySheet : testing::Test {
    TestSite site;
    TestCad cad;
    RbTestObject balcony;
    // Points at the fixture's own member and does not own it, so both live equally long.
    std::vector<RbObject*> objects{&balcony};
    int drawn = 0;
    int drawnKind = 0;
    // Holds the outcome of the last call, while drawn adds up over every opening in a test.
    bool drawnInCommand = false;

    BalconySheet()
    {
        balcony.SetKind(MemberKind::Balcony);
        // The callback keeps the fixture's address, so it must not stay registered longer than the
        // fixture lives.
        RegisterBalconyDrawingPages([this](UcCadLink& link, ShopDrawPage& page) {
            ++drawn;
            // Copied out because the page is only lent to the callback, and the tests compare the
            // kind after the sheet has closed.
            drawnKind = page.drawingKinds;
            // Drawing succeeds only inside the host's command.
            UcEntList line;
            line.AddLine({0, 0}, {1000, 0});
            // The line itself does not matter: a result with a value is the evidence that the host
            // accepted drawing at this moment.
            drawnInCommand = DrawEntList(link, line).has_value();
            return true;
        });
        cad.LogIn();
    }
    // The body runs before the members are destroyed, so the callback is gone while its counters
    // still exist. Left registered, it would write into a dead fixture when a later test draws a
    // balcony.
    ~BalconySheet() override { UnregisterRebarDrawingPages(MemberKind::Balcony); }

    QString SettingsPath() { return site.GetBuilding().GetCfgFilePath(kShopBalconySettings.toString()); }

    void Open()
    {
        const MemberCommandContext context{.link = cad.link, .floor = 1};
        cad.FromCommand([&] { return ShowBalconyDrawingOptions(context, objects); });
    }
};

TEST_F(BalconySheet, WithoutASettingsFileItOpensWithTheDefaultsAndOkDrawsOnce)
{
    // A file at this path could bring its own values, and the checks below would then no longer be
    // about the defaults.
    ASSERT_FALSE(QFile::exists(SettingsPath()));
    const BuildingObject& building = site.GetBuilding();
    // Put together from the same building and floor the sheet is opened on, so the check holds
    // whatever names the test site uses.
    const QString title =
        u"%1 %2 %3"_s.arg(building.GetName(), building.GetFloorName(building.GetCurrentFloorNo(), true),
                          GetMemberKindName(MemberKind::Balcony));
    // The step refers to the title by reference, so both must outlive the call of Open below.
    ModalScript script({[&](QWidget& window) {
        CheckLooks(window, u"shop_balcony_page"_s);
        EXPECT_TRUE(TextOf(window, "scale").contains(u"1/100"_s)) << TextOf(window, "scale").toStdString();
        EXPECT_TRUE(IsChecked(window, "elevation"));
        EXPECT_FALSE(IsChecked(window, "plan"));
        EXPECT_TRUE(IsChecked(window, "tagMemberName"));
        EXPECT_FALSE(IsChecked(window, "tagMark"));
        EXPECT_FALSE(IsChecked(window, "tagShape"));
        EXPECT_TRUE(IsChecked(window, "shortTag"));
        EXPECT_FALSE(Find<QCheckBox>(window, "tagShape")->isEnabled()) << "shown only";
        EXPECT_EQ(TextOf(window, "title"), title);
        // Picks the kind that is not preset: with the elevation left on, a drawing that ignored
        // the choice would pass as well.
        Click(window, "plan");
        Click(window, "ok");
    }});
    Open();
    // Exactly one call: this catches an OK that draws nothing as well as one that draws twice.
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(drawnKind, drawing_kind::kPlan);
    EXPECT_TRUE(drawnInCommand);
}

TEST_F(BalconySheet, ApplyWritesTheArchiveAndReopeningShowsTheSame)
{
    // One function per window, in the order the windows open: the first belongs to the first Open,
    // the second to the reopened sheet.
    ModalScript script({[&](QWidget& window) {
                            Choose(window, "scale",
                                   GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, 50));
                            // A click flips the box. It is expected to be off after reopening, so
                            // it must have been on here.
                            Click(window, "useFrame");
                            Type(window, "title", u"난간 배근도"_s);
                            // Apply writes the file and cancel then closes the sheet, so the
                            // values seen on reopening come from apply and not from OK.
                            Click(window, "apply");
                            Click(window, "cancel");
                        },
                        [&](QWidget& window) {
                            EXPECT_TRUE(TextOf(window, "scale").contains(u"1/50"_s));
                            EXPECT_FALSE(IsChecked(window, "useFrame"));
                            // The file does not keep the type: the page opens on the elevation again,
                            // which OK then draws.
                            CheckLooks(window, u"shop_balcony_page_reopened"_s);
                            EXPECT_TRUE(IsChecked(window, "elevation"));
                            EXPECT_FALSE(IsChecked(window, "plan"));
                            Click(window, "ok");
                        }});
    Open();
    // Read between the two openings, so that the file is the one apply left, before the second
    // sheet's OK runs.
    ArchiveReader in = ArchiveReader::FromFile(SettingsPath());
    EXPECT_EQ(in.ReadString(), u"SHOP_INFO"_s);
    EXPECT_EQ(in.ReadInt(), 5);
    // Apply followed by cancel must not draw; the count of 1 further down therefore belongs to the
    // second sheet's OK alone.
    EXPECT_EQ(drawn, 0);
    Open();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(drawnKind, drawing_kind::kElevation);
}

/// Each item of the archive, in its place, is the option field it stands for.
TEST(BalconyArchive, EveryItemIsAnOptionFieldInItsPlace)
{
    // The folder is deleted with this object, so the archive has to be read back within the test.
    QTemporaryDir folder;
    ShopDrawPage options;
    options.settingsPath = folder.filePath(u"ShopBalcony"_s);
    // Distinct values, so that a field in the wrong place shows.
    int next = 1000;
    // Pointers to members let one loop fill all the fields. This order decides only the values
    // given, not the places in the file, which the reads below spell out.
    std::vector<int RebarDrawOptions::*> ints = {
        &RebarDrawOptions::startNumber,      &RebarDrawOptions::numberTextSize,
        &RebarDrawOptions::numberColor,      &RebarDrawOptions::scale,
        &RebarDrawOptions::mergeSameMembers, &RebarDrawOptions::useFrame,
        &RebarDrawOptions::splitByAngle,     &RebarDrawOptions::openingPage,
        &RebarDrawOptions::minScale,         &RebarDrawOptions::maxExpandRatio,
        &RebarDrawOptions::spareOption,      &RebarDrawOptions::hbarOption,
        &RebarDrawOptions::tagMemberName,    &RebarDrawOptions::tagMark,
        &RebarDrawOptions::tagShape,         &RebarDrawOptions::shortTag,
        &RebarDrawOptions::fitOption,        &RebarDrawOptions::lineWidthStep,
        &RebarDrawOptions::pageOption,       &RebarDrawOptions::spliceOption,
        &RebarDrawOptions::adjustOption,     &RebarDrawOptions::tagTextSize,
        &RebarDrawOptions::keyPlanOffset};
    // Counted up before use: startNumber gets 1001, numberTextSize 1002, and keyPlanOffset, the
    // 23rd, gets 1023.
    for (int RebarDrawOptions::*field : ints)
        options.*field = ++next;
    // Outside the range 1001 to 1023, so a coordinate cannot be mistaken for one of the fields
    // filled above.
    options.basePoint = {2001, 2002, 2003, 2004};
    options.textStyle = u"굴림"_s;
    options.title = u"난간"_s;
    // Has an exact binary form, so the plain equality further down holds without a tolerance.
    options.spotBarLength = 12.5;

    ASSERT_TRUE(options.Save());
    ArchiveReader in = ArchiveReader::FromFile(options.settingsPath);
    EXPECT_EQ(in.ReadString(), u"SHOP_INFO"_s);
    // The number serves the failure message only; the place in the file follows from the order of
    // the reads.
    struct Item {
        int number;
        int expected;
    };
    // Each call takes the next integer off the archive, so the sequence of calls is itself the
    // layout under test. A call left out would shift all later items.
    const auto readInt = [&](const Item& item) {
        EXPECT_EQ(in.ReadInt(), item.expected) << "item " << item.number;
    };
    readInt({1, 5});
    readInt({2, options.startNumber});
    readInt({3, options.numberTextSize});
    readInt({4, options.numberColor});
    // The two strings sit between integers and must be read as strings here, or the reader would
    // lose its place for all that follows.
    EXPECT_EQ(in.ReadString(), options.textStyle) << "item 5";
    EXPECT_EQ(in.ReadString(), options.title) << "item 6";
    const Item middle[] = {{7, options.scale},          {8, options.mergeSameMembers}, {9, options.useFrame},
                           {10, options.splitByAngle},  {11, options.openingPage},     {12, options.minScale},
                           {13, options.maxExpandRatio}};
    for (const Item& item : middle)
        readInt(item);
    // The one floating-point item, which is why the integers are read in two runs, 7 to 13 and 15
    // to 31.
    EXPECT_EQ(in.ReadDouble(), options.spotBarLength) << "item 14";
    // Items 27 to 30 are the four numbers of the base point, given as literals in the order they
    // were set; the key plan offset comes after them.
    const Item rest[] = {{15, options.spareOption},
                         {16, options.hbarOption},
                         {17, options.tagMemberName},
                         {18, options.tagMark},
                         {19, options.tagShape},
                         {20, options.shortTag},
                         {21, options.fitOption},
                         {22, options.lineWidthStep},
                         {23, options.pageOption},
                         {24, options.spliceOption},
                         {25, options.adjustOption},
                         {26, options.tagTextSize},
                         {27, 2001},
                         {28, 2002},
                         {29, 2003},
                         {30, 2004},
                         {31, options.keyPlanOffset}};
    for (const Item& item : rest)
        readInt(item);
    // Shows an item added at the end, which the reads above would pass over without failing.
    EXPECT_EQ(in.GetBytesLeft(), 0);
}

} // namespace
} // namespace kestrane
