// The title sheet window through the real host: the cover and the title block drawn from their
// templates, and the files in which the window and its pages keep their fields.
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "drafting/title_sheet_cover.h"
#include "drafting/title_sheet_window_settings.h"
#include "geometry/extents.h"
#include "host/database/database.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "records/archive.h"
#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "utilities/ui/title_sheet_dialog.h"
#include "widgets/windows/window_tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <set>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

struct DrawnText {
    QString text;
    QString layer;
    int code = 0;
    double y = 0;
};

void ShowPage(QWidget& window, SheetPage page)
{
    window.findChild<QTabWidget*>(u"pages"_s)->setCurrentIndex(static_cast<int>(page));
}

struct TitleSheetWindow : testing::Test {
    TestCad cad;
    ScriptedPrompts prompts;
    TestBuilding building;
    QTemporaryDir folder;

    SheetDialogContext Context()
    {
        SheetDialogContext context;
        context.siteName = u"Site A"_s;
        context.cfgPath = [this](const QString& name) { return folder.filePath(name + u".cfg"_s); };
        context.settings = &building.settings;
        context.currentFloor = building.currentFloor;
        return context;
    }

    /// Runs the window with `step`; the user places what it draws at the origin.
    int Run(const ModalScript::Step& step, bool places = true)
    {
        if (places)
            cad.user.Click({0, 0});
        int result = -1;
        const ModalScript script({step});
        cad.InCommand([&] {
            CUtilDrawSheetDlg dialog(cad.link, Context());
            result = ExecThroughHiding(dialog);
        });
        return result;
    }

    std::vector<DrawnText> Texts(UcEntId before)
    {
        std::vector<DrawnText> texts;
        const std::optional<UcEntList> read = ReadEntsAfter(cad.link, before, kTitleApplication);
        if (!read)
            return texts;
        for (const UcEnt& ent : *read)
            if (ent.kind == EntKind::Text)
                texts.push_back({ent.text, read->GetEntLayer(ent), GetTitleCode(ent), ent.points.empty() ? 0 : ent.points[0].y});
        return texts;
    }

    /// The width of what was drawn after `before`.
    double DrawnWidth(UcEntId before)
    {
        const std::optional<UcEntList> read = ReadEntsAfter(cad.link, before);
        Extents all;
        if (read)
            for (const UcEnt& ent : *read)
                UpdateExtents(all, ent.points);
        return all.max.x - all.min.x;
    }

    /// The title page drawn on `sheetScale`, in a drawing of its own; its width.
    double DrawTitleOn(const QString& sheetScale)
    {
        cad.editor.Docs().New();
        const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());
        Run([&](QWidget& window) {
            ShowPage(window, SheetPage::Title);
            Type(window, "title", u"T"_s);
            Choose(window, "sheetScale", sheetScale);
            Click(window, "ok");
        });
        return DrawnWidth(before);
    }

    const drafter::Text* HostText(const QString& wanted)
    {
        for (const drafter::ObjectId id : cad.Db().Entities())
            if (const auto* text = cad.Db().FindShape<drafter::Text>(id); text && text->text == wanted)
                return text;
        return nullptr;
    }

    static const DrawnText* Find(const std::vector<DrawnText>& texts, const QString& text)
    {
        const auto found = std::ranges::find(texts, text, &DrawnText::text);
        return found == texts.end() ? nullptr : &*found;
    }
};

TEST_F(TitleSheetWindow, TheTitlePageFillsTheBlockAndPutsItOnTheTitleLayer)
{
    const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());
    const int result = Run([](QWidget& window) {
        ShowPage(window, SheetPage::Title);
        Type(window, "titleProject", u"P"_s);
        Type(window, "title", u"First\\ Second"_s);
        Type(window, "number", u"7"_s);
        Type(window, "serial", u"5"_s);
        Choose(window, "sheetScale", u"A1  (1/50)"_s);
        Choose(window, "kind", u"보"_s);
        Click(window, "ok");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const std::vector<DrawnText> texts = Texts(before);
    ASSERT_FALSE(texts.empty());
    for (const DrawnText& text : texts)
        EXPECT_EQ(text.layer, u"LK_TITLE"_s) << text.text.toStdString();
    struct Expected {
        QString text;
        int code;
    };
    for (const Expected& expected : {Expected{u"P"_s, 0}, Expected{u"005"_s, title_code::kSerial},
                                     Expected{u"7"_s, title_code::kPageUnits}, Expected{u"1 / 50"_s, 0},
                                     Expected{u"보"_s, 0}, Expected{u"First"_s, 0}}) {
        const DrawnText* found = Find(texts, expected.text);
        ASSERT_TRUE(found) << expected.text.toStdString();
        EXPECT_EQ(found->code, expected.code) << expected.text.toStdString();
    }
    const auto tens = std::ranges::find(texts, title_code::kPageTens, &DrawnText::code);
    ASSERT_NE(tens, texts.end());
    EXPECT_EQ(tens->text, u"0"_s);
    const drafter::Text* first = HostText(u"First"_s);
    const drafter::Text* second = HostText(u"Second"_s);
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->height, 0);
    EXPECT_NEAR(first->alignmentPoint.y - second->alignmentPoint.y, 1.45 * first->height, 1e-6)
        << "the next line 1.45 text heights lower";
    EXPECT_DOUBLE_EQ(second->alignmentPoint.x, first->alignmentPoint.x);
    EXPECT_DOUBLE_EQ(second->height, first->height);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"title_sheet_in_host"_s));

    // What OK drew it also kept.
    TitleSheetDrawing stored;
    ASSERT_TRUE(stored.ReadSettings(Context().cfgPath(kTitleSheetSettings)));
    EXPECT_EQ(stored.projectName, u"P"_s);
    EXPECT_EQ(stored.title, u"First\\ Second"_s);
    EXPECT_EQ(stored.number, 7);
    EXPECT_EQ(stored.serial, 5);
    EXPECT_EQ(stored.sheet, 1);
    EXPECT_EQ(stored.scale, 50);
    EXPECT_EQ(stored.kind, sheet_kind::kGirder);
}

TEST_F(TitleSheetWindow, AWrongSerialNumberIsRefusedAndNothingDrawnOrKept)
{
    const TypedCase cases[] = {
        {"serial", u"abc"_s, u"일련번호: 0보다 큰 정수를 입력하십시오."_s},
        {"serial", u"0"_s, u"일련번호: 0보다 큰 정수를 입력하십시오."_s},
        {"number", u"-1"_s, u"일련번호 (번호): 0~100000 사이의 정수를 입력하십시오."_s},
        {"fck", u"1001"_s, u"Fck: 1~1000 사이의 정수를 입력하십시오."_s},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.field);
        const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());
        const std::size_t told = prompts.Texts().size();
        const int result = Run(
            [&](QWidget& window) {
                ShowPage(window, SheetPage::Title);
                Type(window, "title", u"First"_s);
                Type(window, c.field, c.typed);
                Click(window, "ok");
                EXPECT_TRUE(window.isVisible());
                Click(window, "cancel");
            },
            false);
        EXPECT_EQ(result, QDialog::Rejected);
        ASSERT_EQ(prompts.Texts().size(), told + 1);
        EXPECT_EQ(prompts.Texts().back(), c.told);
        EXPECT_TRUE(Texts(before).empty());
        EXPECT_FALSE(QFile::exists(Context().cfgPath(kTitleSheetSettings)));
    }
}

TEST_F(TitleSheetWindow, TheBlockIsScaledByTheDrawingScaleAndHalvedOnA3)
{
    // The scale over 100, halved on an A3 sheet: 1/100 on A1 draws the template at its own size.
    const double own = DrawTitleOn(u"A1  (1/100)"_s);
    ASSERT_GT(own, 0);
    EXPECT_NEAR(DrawTitleOn(u"A1  (1/50)"_s) / own, 0.5, 1e-6);
    EXPECT_NEAR(DrawTitleOn(u"A3  (1/100)"_s) / own, 0.5, 1e-6);
    EXPECT_NEAR(DrawTitleOn(u"A3  (1/200)"_s) / own, 1.0, 1e-6);
}

TEST_F(TitleSheetWindow, AScaleOfOneThatTheUserListedDrawsNone)
{
    DrawingEnvironment& environment = GetDrawingEnvironment();
    const UcArrayTemplate<int> listed = environment.scales;
    environment.scales.push_back(1); // as the settings' scale list takes "1/1"
    const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());
    bool offered = false;
    const int result = Run([&offered](QWidget& window) {
        ShowPage(window, SheetPage::Title);
        offered = window.findChild<QComboBox*>(u"sheetScale"_s)->findText(u"A1  (1/1)"_s) >= 0;
        Type(window, "title", u"T"_s);
        Choose(window, "sheetScale", u"A1  (1/1)"_s);
        Click(window, "ok");
    });
    environment.scales = listed;
    EXPECT_TRUE(offered);
    EXPECT_EQ(result, QDialog::Accepted);
    const std::vector<DrawnText> texts = Texts(before);
    EXPECT_TRUE(Find(texts, u"NONE"_s));
    EXPECT_FALSE(std::ranges::any_of(texts, [](const DrawnText& text) { return text.text.startsWith(u"1 / "_s); }));
}

TEST_F(TitleSheetWindow, ADrawingClosedUnderTheWindowMakesItsDrawingFailWithAMessage)
{
    for (const SheetPage page : {SheetPage::Title, SheetPage::Cover}) {
        if (!cad.editor.Docs().Current())
            cad.editor.Docs().New();
        const std::size_t told = prompts.Messages().size();
        Run(
            [&](QWidget& window) {
                ShowPage(window, page);
                Type(window, page == SheetPage::Title ? "title" : "coverName", u"P"_s);
                cad.editor.Docs().Close(cad.editor.Doc());
                Click(window, "ok");
                if (window.isVisible())
                    Click(window, "cancel");
            },
            false);
        EXPECT_GT(prompts.Messages().size(), told) << static_cast<int>(page);
        EXPECT_EQ(cad.editor.Docs().Current(), nullptr) << "and no drawing came back with the sheet";
    }
    // An Escape at the placement is the user's own choice, and nothing is told.
    cad.editor.Docs().New();
    const std::size_t told = prompts.Messages().size();
    cad.user.Escape();
    Run(
        [](QWidget& window) {
            ShowPage(window, SheetPage::Title);
            Type(window, "title", u"P"_s);
            Click(window, "ok");
        },
        false);
    EXPECT_EQ(prompts.Messages().size(), told);
}

TEST_F(TitleSheetWindow, TheCoverWritesItsStripAsOneGroupAndOkWaitsForItsName)
{
    const UcEntId before = GetLastEnt(cad.link).value_or(UcEntId());
    const int result = Run([](QWidget& window) {
        ShowPage(window, SheetPage::Cover);
        EXPECT_EQ(TextOf(window, "coverProject"), u"Site A"_s);
        EXPECT_FALSE(window.findChild<QPushButton*>(u"ok"_s)->isEnabled());
        Type(window, "coverName", u"구조 도면"_s);
        Choose(window, "revision", u"9"_s);
        window.findChild<QDateEdit*>(u"date"_s)->setDate(QDate(2024, 3, 5));
        window.findChild<QCheckBox*>(u"group"_s)->setChecked(true);
        Click(window, "ok");
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const std::vector<DrawnText> texts = Texts(before);
    for (const QString& text : {u"Site A"_s, u"구조 도면"_s, u"Rev.09"_s, u"2024.03.05"_s})
        EXPECT_TRUE(Find(texts, text)) << text.toStdString();
    for (const DrawnText& text : texts)
        EXPECT_EQ(text.layer, u"LK_TITLE"_s) << text.text.toStdString();
    const std::optional<UcEntList> read = ReadEntsAfter(cad.link, before);
    ASSERT_TRUE(read);
    std::set<UcEntId> groups;
    for (const UcEnt& ent : *read)
        groups.insert(ent.firstRelated);
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_FALSE(groups.begin()->IsNone());
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"cover_sheet_in_host"_s));
}

TEST(CoverSheet, RevisionsHaveTwoDigits)
{
    EXPECT_EQ(FormatRevision(9), u"Rev.09"_s);
    EXPECT_EQ(FormatRevision(10), u"Rev.10"_s);
    EXPECT_EQ(FormatCoverDate(QDate(2024, 3, 5)), u"2024.03.05"_s);
}

TEST_F(TitleSheetWindow, CancelKeepsThePageAndTheGroupAndThePagesTheirFieldsOnlyOnOk)
{
    Run([](QWidget& window) {
        ShowPage(window, SheetPage::Cover);
        window.findChild<QCheckBox*>(u"group"_s)->setChecked(true);
        Type(window, "coverName", u"N"_s);
        Click(window, "cancel");
    }, false);
    Run([](QWidget& window) {
        EXPECT_EQ(window.findChild<QTabWidget*>(u"pages"_s)->currentIndex(), static_cast<int>(SheetPage::Cover));
        EXPECT_TRUE(window.findChild<QCheckBox*>(u"group"_s)->isChecked());
        EXPECT_EQ(TextOf(window, "coverName"), QString());
        Click(window, "cancel");
    }, false);
}

TEST_F(TitleSheetWindow, TheFilesReadBackEveryFieldAndAForeignOrShortFileGivesTheDefaults)
{
    CoverSheetDrawing cover{u"P"_s, u"C"_s, 7, QDateTime(QDate(2031, 12, 30), QTime(8, 15))};
    const QString coverPath = folder.filePath(u"cover.cfg"_s);
    ASSERT_TRUE(cover.WriteSettings(coverPath));
    CoverSheetDrawing readCover{.projectName = u"Site"_s};
    ASSERT_TRUE(readCover.ReadSettings(coverPath));
    EXPECT_EQ(readCover.projectName, u"P"_s);
    EXPECT_EQ(readCover.coverName, u"C"_s);
    EXPECT_EQ(readCover.revision, 7);
    EXPECT_EQ(readCover.date, cover.date);

    TitleSheetDrawing title;
    title.projectName = u"P"_s, title.title = u"T"_s, title.serial = 12, title.number = 34, title.sheet = 1;
    title.scale = 200, title.kind = sheet_kind::kDeckSlab, title.fck = 30;
    const QString titlePath = folder.filePath(u"title.cfg"_s);
    ASSERT_TRUE(title.WriteSettings(titlePath));
    TitleSheetDrawing readTitle;
    ASSERT_TRUE(readTitle.ReadSettings(titlePath));
    EXPECT_EQ(std::tie(readTitle.projectName, readTitle.title, readTitle.serial, readTitle.number, readTitle.sheet,
                       readTitle.scale, readTitle.kind, readTitle.fck),
              std::tie(title.projectName, title.title, title.serial, title.number, title.sheet, title.scale,
                       title.kind, title.fck));

    // Cut short, or another file's: the fields stay as they were.
    for (const QString& path : {coverPath, titlePath}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() - 3);
    }
    CoverSheetDrawing shortCover{.projectName = u"Site"_s};
    EXPECT_FALSE(shortCover.ReadSettings(coverPath));
    EXPECT_EQ(shortCover.projectName, u"Site"_s);
    TitleSheetDrawing shortTitle;
    EXPECT_FALSE(shortTitle.ReadSettings(titlePath));
    EXPECT_EQ(shortTitle.serial, 1);
    EXPECT_FALSE(shortCover.ReadSettings(titlePath));
    EXPECT_FALSE(shortTitle.ReadSettings(coverPath));

    // The window opens on the defaults of foreign files, the site's name as the project's, and replaces
    // them only on its own OK.
    ArchiveWriter foreign;
    foreign.Write(u"SOMETHING"_s, 1, 2);
    for (const QString& name : {kCoverSheetSettings, kTitleSheetSettings, kSheetWindowSettings})
        ASSERT_TRUE(foreign.SaveToFile(Context().cfgPath(name)));
    Run([](QWidget& window) {
        EXPECT_EQ(window.findChild<QTabWidget*>(u"pages"_s)->currentIndex(), static_cast<int>(SheetPage::Title));
        EXPECT_EQ(TextOf(window, "titleProject"), u"Site A"_s);
        EXPECT_EQ(TextOf(window, "serial"), u"001"_s);
        CheckLooks(window, u"title_sheet_window_title"_s);
        ShowPage(window, SheetPage::Cover);
        EXPECT_EQ(TextOf(window, "coverProject"), u"Site A"_s);
        EXPECT_EQ(TextOf(window, "revision"), u"0"_s);
        CheckLooks(window, u"title_sheet_window_cover"_s);
        Click(window, "cancel");
    }, false);
    QFile kept(Context().cfgPath(kTitleSheetSettings));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), foreign.GetBytes());
}

} // namespace
} // namespace kestrane
