// "폰트 일괄변환" through the real host: the picked texts' styles, or one group of the program's styles,
// take the chosen font.
#include "cadlink/draw_requests.h"
#include "host/database/symbols.h"
#include "platform/strings.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "utilities/ui/font_change_dialog.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

// The first two names belong to the program, the other two stand for a drawing's own styles.
// StylesIn reports in this order, so expected lists have to follow it.
const QStringList kStyles{u"LKWK1"_s, u"LKWK2"_s, u"Standard"_s, u"Plan"_s};

// A test queues the selection in cad.user, calls Run with the clicks to make in the window, and
// then asks StylesIn which styles took the font.
struct FontChange : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;

    FontChange()
    {
        for (const QString& name : kStyles) {
            drafter::TextStyle style;
            style.name = name;
            cad.Db().Put(style);
        }
    }

    /// The styles that now have the face.
    QStringList StylesIn(const QString& face)
    {
        QStringList names;
        for (const QString& name : kStyles) {
            const drafter::TextStyle* style = cad.Db().TextStyles().Find(name);
            // A font is stored either as a typeface or as a font file. For a pair such as
            // "romans.shx,whgtxt.shx" only the part before the comma is compared with the file; a
            // name without a comma is compared whole.
            if (style && (style->typeface == face || style->fontFile == face.section(u',', 0, 0)))
                names << name;
        }
        return names;
    }

    void Run(const ModalScript::Step& step)
    {
        // The script has to exist before the command starts: the window is modal, so its step runs
        // while OpenFontChange has not yet returned.
        const ModalScript script({step});
        cad.InCommand([&] { OpenFontChange(cad.link, nullptr); });
    }
};

TEST(FontChangeTarget, DrawingFontsAreEveryStyleButTheProgramsTagAndShapeStyles)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    // The names expected below hold only while the environment calls its first text style LKWK1.
    ASSERT_EQ(environment.GetTextStyleName(0), u"LKWK1"_s);
    const StyleFontTarget drawing = GetStyleFontTarget(FontStyleGroup::Drawing, environment);
    EXPECT_EQ(drawing.name, u"LKWK?"_s);
    // With others set, the target is the styles that do not match the name. The question mark
    // stands for one character, so LKWK1 and LKWK2 are left out and Standard and Plan remain.
    EXPECT_TRUE(drawing.others);
    const StyleFontTarget tags = GetStyleFontTarget(FontStyleGroup::TagText, environment);
    EXPECT_EQ(tags.name, u"LKWK1"_s);
    EXPECT_FALSE(tags.others);
    const StyleFontTarget shapes = GetStyleFontTarget(FontStyleGroup::ShapeText, environment);
    EXPECT_EQ(shapes.name, u"LKWK2"_s);
    EXPECT_FALSE(shapes.others);
}

TEST_F(FontChange, WithoutPickedTextsTheChosenGroupOfStylesTakesTheFont)
{
    struct Case {
        const char* group;
        const char* font;
        QString face;
        QStringList changed;
    };
    // The cases share one drawing. Their groups don't overlap and their faces differ, so an
    // earlier case does not disturb a later one.
    for (const Case& c : {Case{"drawingFonts", "dotum", u"돋움"_s, {u"Standard"_s, u"Plan"_s}},
                          Case{"tagFonts", "arial", u"Arial"_s, {u"LKWK1"_s}},
                          Case{"shapeFonts", "shapeFont", u"romans.shx,whgtxt.shx"_s, {u"LKWK2"_s}}}) {
        // Enter without a selection means no picked texts, which leaves the group buttons enabled.
        cad.user.Enter();
        Run([&](QWidget& window) {
            EXPECT_TRUE(window.findChild<QAbstractButton*>(u"tagFonts"_s)->isEnabled());
            Click(window, c.group);
            Click(window, c.font);
            Click(window, "ok");
        });
        EXPECT_EQ(StylesIn(c.face), c.changed) << c.group;
    }
    const drafter::TextStyle* shapes = cad.Db().TextStyles().Find(u"LKWK2"_s);
    ASSERT_TRUE(shapes);
    // StylesIn accepts a match by typeface or by file. The empty typeface shows that this style
    // now relies on its font file.
    EXPECT_TRUE(shapes->typeface.isEmpty());
    EXPECT_EQ(shapes->charset, 0);
}

TEST_F(FontChange, AnItemInPlaceOfTextsAlsoReachesTheWholeDrawing)
{
    // Typed at the selection prompt where texts would be picked. The step then only confirms, so
    // the result shows the window's defaults: the drawing fonts group and 굴림.
    cad.user.Type(u"1."_s);
    Run([](QWidget& window) {
        EXPECT_TRUE(window.findChild<QAbstractButton*>(u"shapeFonts"_s)->isEnabled());
        Click(window, "ok");
    });
    EXPECT_EQ(StylesIn(u"굴림"_s), (QStringList{u"Standard"_s, u"Plan"_s}));
}

TEST_F(FontChange, PickedTextsChangeOnlyTheirOwnStylesAndCancelsChangeNothing)
{
    UcEntList texts;
    // Only Plan is used by the text, so it is the one style that may change.
    texts.AddText(u"A"_s, {0, 0}, 100, 0, 0, u"Plan"_s);
    cad.FromCommand([&] { return DrawEntList(cad.link, texts).value_or(UcEntId()); });
    cad.user.Click({-500, -500}).Click({3000, 500}).Enter();
    Run([](QWidget& window) {
        // Picked texts already decide which styles change, so the choice of a group is closed.
        EXPECT_FALSE(window.findChild<QAbstractButton*>(u"drawingFonts"_s)->isEnabled());
        // A font is chosen before cancelling so that there is a change to discard.
        Click(window, "arial");
        Click(window, "cancel");
    });
    EXPECT_TRUE(StylesIn(u"Arial"_s).isEmpty());

    // The first run used up its selection, so it is queued again.
    cad.user.Click({-500, -500}).Click({3000, 500}).Enter();
    Run([](QWidget& window) {
        Click(window, "arial");
        CheckLooks(window, u"font_change_window"_s);
        Click(window, "ok");
    });
    EXPECT_EQ(StylesIn(u"Arial"_s), QStringList{u"Plan"_s});

    // Escape at the selection: no window, no change.
    cad.user.Escape();
    const ModalScript none;
    // Plan keeps Arial from the run before, so an unchanged list here means that nothing happened.
    cad.InCommand([&] { OpenFontChange(cad.link, nullptr); });
    EXPECT_EQ(StylesIn(u"Arial"_s), QStringList{u"Plan"_s});
}

} // namespace
} // namespace kestrane
