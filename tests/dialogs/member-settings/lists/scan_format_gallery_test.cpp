/*
 * Tests the pictures of the scan formats and the gallery in which one of them is chosen. The
 * pictures are drawn directly for each kind and format index, while the gallery runs as a modal
 * sheet whose script presses the buttons and whose returned choice is checked afterwards. The
 * gallery works on the fixture's building, where it also saves the option for splitting floors.
 */
#include "dialogs/member-settings/lists/scan_format_gallery.h"
#include "dialogs/member-settings/lists/scan_formats.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "settings/option_keys.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <set>

namespace kestrane {
namespace {

using namespace test;

constexpr MemberKind kScannedKinds[] = {MemberKind::Column, MemberKind::Girder, MemberKind::Slab,
                                        MemberKind::IsolatedFooting, MemberKind::Wall};

/// Whether the picture has lines and texts on it, not only its paper.
int CountColours(const QPixmap& picture)
{
    const QImage image = picture.toImage();
    std::set<QRgb> colours;
    // Reading each third pixel in both directions covers about a ninth of the picture, which is
    // enough to tell drawn content from plain paper.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(ScanFormats, EveryDrawnFormatOfTheScanHasAPictureOfItsOwn)
{
    QWidget sheet;
    auto* grid = new QGridLayout(&sheet);
    int total = 0;
    std::set<qint64> seen;
    for (const MemberKind kind : kScannedKinds) {
        // The running total spans all kinds and also places the label, four to a row: total 5 goes
        // to row 1, column 1.
        for (int format = 0; format < CountScanFormats(kind); ++format, ++total) {
            const QPixmap picture = DrawScanFormatPicture(kind, format, {200, 120});
            ASSERT_FALSE(picture.isNull()) << static_cast<int>(kind) << " " << format;
            EXPECT_GT(CountColours(picture), 4) << static_cast<int>(kind) << " " << format;
            EXPECT_TRUE(seen.insert(picture.toImage().cacheKey()).second);
            auto* label = new QLabel;
            label->setPixmap(picture);
            grid->addWidget(label, total / 4, total % 4);
        }
    }
    EXPECT_EQ(total, 17);
    EXPECT_EQ(CountScanFormats(MemberKind::Lintel), CountScanFormats(MemberKind::Girder));
    // Girder formats run from 0 to 2, so 3 is one past the end and gives a null picture.
    EXPECT_TRUE(DrawScanFormatPicture(MemberKind::Girder, 3).isNull());
    Show(sheet);
    CheckLooks(sheet, u"scan_format_pictures"_s);
}

struct ScanGallery : testing::Test {
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;

    ScanGallerySetup Setup(MemberKind kind) { return {.kind = kind, .building = &site.GetBuilding()}; }
};

/// Runs `step` on the gallery page of the sheet that opens, then closes the sheet with OK unless the step
/// closed it.
ModalScript::Step OnGallery(std::function<void(QWidget&)> step, bool ok = true)
{
    // The step is moved into the returned function because it runs only later, when the sheet
    // opens.
    return [step = std::move(step), ok](QWidget& sheet) {
        step(sheet);
        if (sheet.isVisible()) {
            if (ok)
                Click(sheet, "ok");
            else
                static_cast<QDialog&>(sheet).reject();
        }
    };
}

TEST_F(ScanGallery, StartsAtTheGivenFormatAndOffersInsertOnlyOnTheFirst)
{
    // The flags start at the opposite of what is expected, so a script that never ran fails the
    // test.
    bool insertOnSecond = true;
    bool insertOnFirst = false;
    QString caption;
    ModalScript script({OnGallery([&](QWidget& sheet) {
        caption = TextOf(sheet, "formatCaption");
        insertOnSecond = Find<QPushButton>(sheet, "insertSampleButton")->isEnabled();
        EXPECT_FALSE(Find<QPushButton>(sheet, "nextFormatButton")->isEnabled());
        Click(sheet, "prevFormatButton");
        Click(sheet, "prevFormatButton");
        insertOnFirst = Find<QPushButton>(sheet, "insertSampleButton")->isEnabled();
        EXPECT_FALSE(Find<QPushButton>(sheet, "prevFormatButton")->isEnabled());
        Click(sheet, "nextFormatButton");
        CheckLooks(sheet, u"scan_format_gallery"_s);
    })});
    const GalleryChoice choice = RunScanFormatGallery(nullptr, Setup(MemberKind::Girder), u"보 일람표"_s, 2);
    // The format index counts from 0 and the caption from 1, so index 2 reads 03. Two steps back
    // reach 0, the only format checked here with insert enabled, and one step forward leaves 1 as
    // the returned format.
    EXPECT_EQ(caption, u"일람표 형식 03"_s);
    EXPECT_FALSE(insertOnSecond);
    EXPECT_TRUE(insertOnFirst);
    EXPECT_EQ(choice.result, GalleryResult::Scan);
    EXPECT_EQ(choice.format, 1);
    EXPECT_EQ(GetScanFormatList().GetCount(), 0);
}

TEST_F(ScanGallery, InsertAsksAndEndsTheGalleryForTheSample)
{
    prompts.WillAnswer(Answer::Yes);
    {
        // This script lives in an inner scope so that it is gone before the one for the second
        // gallery is made.
        ModalScript script({OnGallery([](QWidget& sheet) { Click(sheet, "insertSampleButton"); })});
        const GalleryChoice choice =
            RunScanFormatGallery(nullptr, Setup(MemberKind::Column), u"기둥 일람표"_s, 0);
        EXPECT_EQ(choice.result, GalleryResult::InsertSample);
        EXPECT_EQ(prompts.Texts().value(0), u"일람표 샘플도면을 Insert 합니다."_s);
    }
    // The step does nothing and the sheet is then rejected, which has to come back as Cancelled.
    ModalScript cancel({OnGallery([](QWidget&) {}, false)});
    EXPECT_EQ(RunScanFormatGallery(nullptr, Setup(MemberKind::Column), u"기둥 일람표"_s, 0).result,
              GalleryResult::Cancelled);
}

TEST_F(ScanGallery, TheFloorSplitIsOfferedForSlabsAndGirdersAndSavedAtOnce)
{
    bool shownForFootings = true;
    {
        ModalScript footings({OnGallery([&](QWidget& sheet) {
            // The sheet is asked about the check box relative to itself, so the answer tells
            // whether the box was hidden on purpose and does not depend on the sheet being on
            // screen.
            shownForFootings = Find(sheet, "splitFloorsCheck")->isVisibleTo(&sheet);
        }, false)});
        RunScanFormatGallery(nullptr, Setup(MemberKind::IsolatedFooting), u"기초 일람표"_s, 0, true);
    }
    EXPECT_FALSE(shownForFootings);

    // The option has to start on, because the single click below toggles it and the test expects
    // it off.
    ASSERT_TRUE(site.GetBuilding().settings.IsOn(OtherOption::ScanSplitFloorText));
    ModalScript slabs({OnGallery([](QWidget& sheet) { Click(sheet, "splitFloorsCheck"); }, true)});
    RunScanFormatGallery(nullptr, Setup(MemberKind::Slab), u"슬라브 일람표"_s, 0);
    EXPECT_FALSE(site.GetBuilding().settings.IsOn(OtherOption::ScanSplitFloorText));
    // The test never calls Save, so the option can be off in the file only if the gallery wrote
    // it.
    BuildingObject reread(site.GetBuilding().GetFolder());
    const FileResult result = reread.Load();
    ASSERT_TRUE(result) << static_cast<int>(result.status);
    EXPECT_FALSE(reread.settings.IsOn(OtherOption::ScanSplitFloorText));
}

} // namespace
} // namespace kestrane
