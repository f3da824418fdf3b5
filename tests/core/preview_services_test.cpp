/*
 * Checks that saving a preview reports a failed write once and stays silent when no file is
 * chosen, and that an empty preview draws nothing.
 */
#include "core/preview_services.h"
#include "support/prompts/scripted_prompts.h"
#include "widgets/canvas/preview.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(PreviewServices, APictureThatCannotBeWrittenIsReportedAndNotSaved)
{
    QTemporaryDir folder;
    KtDrawRect preview;
    preview.resize(120, 80);
    ScriptedPrompts prompts;
    // None of these folders exist, so opening the file for writing fails.
    prompts.WillChoose(folder.filePath(u"no/such/folder/picture.bmp"_s));
    EXPECT_EQ(SavePreviewPicture(preview), PreviewMenuChoice::Nothing);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Texts()[0].contains(u"picture.bmp"_s));

    // The one prepared choice is used up, so this call gets no file name and the message count
    // must stay at 1.
    EXPECT_EQ(SavePreviewPicture(preview), PreviewMenuChoice::Nothing) << "no file chosen";
    EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST(PreviewServices, AnEmptyPreviewDrawsNothing)
{
    KtDrawRect preview;
    EXPECT_FALSE(DrawPreviewInCad(preview));
}

} // namespace
} // namespace kestrane
