// The end-face dialog: its tabs, the end types with their default lengths, ranges merged for one edit, and
// lengths typed as "Other".
#include "members/mat/ui/end_face_dialog.h"

#include "base/messages.h"
#include "geometry/bound_poly.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::Find;

// These codes share the integer fields of an end-face range with real lengths, so a test can put
// kCover or 30 into the same LF. The cast allows a direct comparison with those fields.
constexpr int kHook = static_cast<int>(EndLengthCode::StandardHook);
constexpr int kLap = static_cast<int>(EndLengthCode::LapLength);
constexpr int kDevelopment = static_cast<int>(EndLengthCode::DevelopmentLength);
constexpr int kCover = static_cast<int>(EndLengthCode::CoverThickness);

// The arguments follow the order end type, L1, L2, LF. Fields not named here, such as lastVertex,
// keep their defaults, so a caller that puts the result into a list has to set the vertices
// itself.
EndFaceRange Range(int type, int l1, int l2, int lf, int enabled = 1)
{
    return {.endType = type, .l1 = l1, .l2 = l2, .lf = lf, .enabled = enabled};
}

// The texts come in list order, so a comparison checks the order of the entries as well as which
// ones are offered.
QStringList Entries(const QComboBox& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries << list.itemText(i);
    return entries;
}

/// The dialog shown, on its first tab "상부근".
struct ShownDialog {
    // The bottom range comes first in the constructor although the first tab shows the top one.
    // Swapping the arguments would still compile, as both have the same type.
    explicit ShownDialog(const EndFaceRange& bottom, const EndFaceRange& top) : dialog(bottom, top)
    {
        test::Show(dialog);
    }
    QComboBox& List(const char* name) { return *Find<QComboBox>(dialog, name); }
    QRadioButton& Type(const char* name) { return *Find<QRadioButton>(dialog, name); }

    CRbShopEdgeDlg dialog;
};

TEST(EndFaceDialog, TheTopTabEditsTheTopBarsAndANewTypeTakesItsDefaultLengths)
{
    // The bottom is a protrusion (type 1) and the top a hook (type 0), so the button checked on
    // each tab tells which range it shows.
    ShownDialog shown(Range(1, 0, 0, kDevelopment), Range(0, kHook, 0, kCover));
    EXPECT_EQ(Find<QTabBar>(shown.dialog, "faceTabs")->tabText(0), u"상부근"_s);
    EXPECT_TRUE(shown.Type("endHook").isChecked()) << "the top bars end in a hook";
    EXPECT_EQ(shown.List("l1").currentText(), u"표준후크"_s);
    // A hook end has no use for L2; the list opens up once the neck anchor is chosen below.
    EXPECT_FALSE(shown.List("l2").isEnabled());

    shown.Type("neckAnchor").click();
    // The buffer follows the click at once, without OK. Going from type 0 to 2 keeps L1 at the
    // hook and LF at the cover, while L2 goes from 0 to the lap length.
    const EndFaceRange& top = shown.dialog.GetBuffer(CRbShopEdgeDlg::Top);
    EXPECT_EQ(top.endType, 2);
    EXPECT_EQ(top.l1, kHook);
    EXPECT_EQ(top.l2, kLap);
    EXPECT_EQ(top.lf, kCover);
    // For this type L2 offers just the lap length beside a typed number, whereas LF of a
    // protrusion also offers the development length.
    EXPECT_EQ(Entries(shown.List("l2")), (QStringList{u"Other"_s, u"이음길이"_s}));
    EXPECT_EQ(shown.List("l2").currentText(), u"이음길이"_s);
    EXPECT_TRUE(shown.List("l2").isEnabled());

    // The second tab shows the bottom bars, which run out by the development length.
    Find<QTabBar>(shown.dialog, "faceTabs")->setCurrentIndex(1);
    EXPECT_TRUE(shown.Type("protrusion").isChecked());
    EXPECT_EQ(Entries(shown.List("lf")), (QStringList{u"Other"_s, u"이음길이"_s, u"정착길이"_s}));
    EXPECT_EQ(shown.List("lf").currentText(), u"정착길이"_s);
    EXPECT_EQ(shown.dialog.GetBuffer(CRbShopEdgeDlg::Bottom).endType, 1)
        << "the other tab's buffer is untouched";
}

TEST(EndFaceDialog, ValuesThatTheMergedRangesDoNotShareStayAsEachRangeHasThem)
{
    // The first point is repeated at the end to close the outline, which gives four edges with the
    // vertex numbers 0 to 3 used below.
    XBoundPoly polygon(std::vector<UcPoint>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
    // Add takes the first vertex, the last vertex and the end type, and returns the new range. The
    // two top ranges share the type 0 and differ in LF, 30 against 50.
    polygon.endFaces.top.Add(0, 1, 0).lf = 30;
    polygon.endFaces.top.Add(2, 3, 0).lf = 50;
    polygon.endFaces.bottom.Add(0, 3, 1);
    EndFaceRange top;
    polygon.endFaces.top.MergeAll(top);
    EndFaceRange bottom;
    polygon.endFaces.bottom.MergeAll(bottom);
    {
        ShownDialog shown(bottom, top);
        EXPECT_EQ(shown.List("lf").currentIndex(), -1) << "30 and 50 show blank";
        EXPECT_TRUE(shown.List("l1").isEnabled());
        // Entry 0 is "Other", so entry 1 is the standard hook. This is the one value the edit
        // settles for both ranges.
        shown.List("l1").setCurrentIndex(1);
        test::Click(shown.dialog, "ok");
        // The buffer is read inside the block, while the dialog still exists. LF was left blank,
        // so applying it must keep 30 and 50 instead of writing one value over both.
        polygon.endFaces.top.ApplyAll(shown.dialog.GetBuffer(CRbShopEdgeDlg::Top));
    }
    EXPECT_EQ(polygon.endFaces.top[0].lf, 30);
    EXPECT_EQ(polygon.endFaces.top[1].lf, 50);
    EXPECT_EQ(polygon.endFaces.top[1].l1, kHook);
}

/// A rebar area whose four lists each hold one range over the whole outline.
RbShopPoly Area(AreaKind kind, int overlay, int topType, int topLf)
{
    // Each of the four lists first gets a range of type 1 over vertices 0 to 3. Then the top range
    // alone is replaced, so the other three still have type 1 when a test looks for unwanted
    // changes.
    RbShopPoly area;
    area.areaKind = kind;
    area.overlay = overlay;
    for (EndFaceRangeList& list : area.endFaces)
        list.Add(0, 3, 1);
    area.Top()[0] = Range(topType, 0, 0, topLf);
    // The assignment above replaced the whole range, including the last vertex that Add had set,
    // so it is set again.
    area.Top()[0].lastVertex = 3;
    return area;
}

TEST(EndFaceDialog, RebarAreasMergeTheirFourListsAndOverlayAndOkWritesBackOnlyWhatTheyShareOrWasGiven)
{
    // The areas differ in the overlay (1 and 0) and in the top LF (30 and 50), but share the top
    // end type 0.
    RbShopPoly first = Area(AreaKind::General, 1, 0, 30);
    RbShopPoly second = Area(AreaKind::General, 0, 0, 50);
    second.TopOut()[0].lf = 70;
    // This LF is whatever Add gives a new range. The assertion makes sure that it differs from 70,
    // since equal values would merge and leave nothing to test in the outside list.
    const int outsideLf = first.TopOut()[0].lf;
    ASSERT_NE(outsideLf, 70);
    CRbShopEdgeDlg dialog;
    // The first area is merged with true and the next with false, which adds it to what is already
    // there. The number is the index of the range within each list, and an index that no list has
    // returns false.
    EXPECT_TRUE(dialog.MergeFromArea(first, 0, true));
    EXPECT_TRUE(dialog.MergeFromArea(second, 0, false));
    EXPECT_FALSE(dialog.MergeFromArea(second, 5, false)) << "no list has a sixth range";
    EXPECT_EQ(dialog.GetOverlay(), EndFaceRange::kDiffers);
    EXPECT_EQ(dialog.GetBuffer(CRbShopEdgeDlg::Top).lf, EndFaceRange::kDiffers);
    EXPECT_EQ(dialog.GetBuffer(CRbShopEdgeDlg::TopOutside).lf, EndFaceRange::kDiffers);
    test::Show(dialog);
    // The partial check stands for an overlay that differs. The box keeps this state even while
    // hidden, and OK must not turn it into 0 or 1.
    EXPECT_EQ(Find<QCheckBox>(dialog, "overlay")->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Find<QCheckBox>(dialog, "overlay")->isVisible());
    // Neck anchors for the top bars of both areas.
    Find<QRadioButton>(dialog, "neckAnchor")->click();
    test::Click(dialog, "ok");
    // The one merged result goes back to both areas. Type 2 and its default L2 are settled and
    // reach both, while values still marked as differing leave each area's own.
    for (RbShopPoly* area : {&first, &second})
        dialog.ApplyToArea(*area, 0);
    EXPECT_EQ(first.overlay, 1) << "the overlay that differed stays each area's";
    EXPECT_EQ(second.overlay, 0);
    for (const RbShopPoly* area : {&first, &second}) {
        EXPECT_EQ(area->Top()[0].endType, 2);
        EXPECT_EQ(area->Top()[0].l2, kLap);
        EXPECT_EQ(area->Bottom()[0].endType, 1) << "the bottom bars were not touched";
    }
    EXPECT_EQ(first.TopOut()[0].lf, outsideLf);
    EXPECT_EQ(second.TopOut()[0].lf, 70) << "the outside list keeps the value it did not share";
}

TEST(EndFaceDialog, AnAutomaticRangeOfAStripAreaStaysAutomatic)
{
    struct Case {
        AreaKind kind;
        int type;
        bool locked;
    };
    // Type -1 marks an automatic range. The third case has the same kind of area as the first but
    // a fixed type 0, which shows that the type locks the buttons and not the strip area alone.
    for (const Case& test : {Case{AreaKind::StripX, -1, true}, Case{AreaKind::StripY, -1, true},
                             Case{AreaKind::StripX, 0, false}}) {
        RbShopPoly area = Area(test.kind, 1, test.type, kCover);
        CRbShopEdgeDlg dialog;
        dialog.MergeFromArea(area, 0, true);
        test::Show(dialog);
        EXPECT_EQ(Find<QCheckBox>(dialog, "autoMode")->isChecked(), test.type == -1);
        EXPECT_EQ(Find<QRadioButton>(dialog, "endHook")->isEnabled(), !test.locked);
        // An automatic range checks none of the four buttons, and the fixed one checks the hook
        // alone.
        for (const char* type : {"endHook", "protrusion", "neckAnchor", "endLine"})
            EXPECT_EQ(Find<QRadioButton>(dialog, type)->isChecked(),
                      !test.locked && std::string_view(type) == "endHook");
        if (!test.locked)
            Find<QRadioButton>(dialog, "endLine")->click(); // the radio choice applies to a fixed range
        test::Click(dialog, "ok");
        dialog.ApplyToArea(area, 0);
        // The fixed range goes from 0 to 3 through the click, while the automatic one must come
        // back as -1 although no button stood for it.
        EXPECT_EQ(area.Top()[0].endType, test.locked ? -1 : 3);
        EXPECT_EQ(area.Top()[0].lf, kCover) << "its lengths are kept";
        EXPECT_EQ(area.overlay, 1);
    }
}

TEST(EndFaceDialog, ShowsWhatItCannotOfferAndLocksARangeThatIsNotEnabled)
{
    // A protrusion does not offer the standard hook for LF: the code shows as its number.
    ShownDialog shown(Range(0, kHook, 0, kCover, 0), Range(1, 0, 0, kHook));
    EXPECT_EQ(shown.List("lf").currentText(), u"99991"_s);
    Find<QTabBar>(shown.dialog, "faceTabs")->setCurrentIndex(1);
    // A locked range still shows its type; it just cannot be changed.
    EXPECT_TRUE(shown.Type("endHook").isChecked());
    for (const char* name : {"endHook", "protrusion", "neckAnchor", "endLine"})
        EXPECT_FALSE(shown.Type(name).isEnabled()) << name;
    for (const char* name : {"l1", "l2", "lf"})
        EXPECT_FALSE(shown.List(name).isEnabled()) << name;
}

TEST(EndFaceDialog, OtherAsksForANumberUntilItGetsOne)
{
    ScriptedPrompts prompts;
    ShownDialog shown(Range(1, 0, 0, kDevelopment), Range(3, 0, 0, kCover));
    // The returned step holds its own copy of the text, because it runs when the box opens, after
    // the string passed in here is gone.
    const auto typeInto = [](const QString& text) {
        return [text](QWidget& box) {
            box.findChild<QLineEdit*>()->setText(text);
            test::Click(box, "ok");
        };
    };
    {
        // The first answer, "abc", is no number and brings the message, so the question comes
        // again and takes 75. One recorded prompt therefore means one refusal.
        test::ModalScript script({typeInto(u"abc"_s), typeInto(u"75"_s)});
        test::Choose(shown.dialog, "lf", u"Other"_s);
    }
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts().front(), GetMessageText(Message::EnterNumber));
    EXPECT_EQ(shown.List("lf").currentText(), u"75"_s);
    // The typed number is stored as the plain length 75, in the field that held the cover code
    // before.
    EXPECT_EQ(shown.dialog.GetBuffer(CRbShopEdgeDlg::Top).lf, 75);
}

TEST(EndFaceDialog, Looks)
{
    // The first tab shows the top range, a neck anchor with a value in each of its three lists.
    CRbShopEdgeDlg dialog(Range(1, 0, 0, kDevelopment), Range(2, kHook, kLap, kCover));
    dialog.ShowOuterNote(true);
    test::Show(dialog);
    test::CheckLooks(dialog, u"end_face_dialog"_s);
}

} // namespace
} // namespace kestrane
