/*
 * Checks how pictures are found by name, put on buttons and drawn from outlines. The files are
 * made in a temporary folder, each with a size of its own, so the size of a loaded image tells
 * which file it came from. The button tests set a picture first and then ask for none, to show
 * that the old one is taken away.
 */
#include "core/pictures.h"
#include "widgets/pictures/bitmaps.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(Pictures, ANameIsABitmapOfTheImageFolderOrElseItsPngOrElseItsSvg)
{
    QTemporaryDir folder;
    QFile drawing(folder.filePath(u"Title.svg"_s));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.write(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="9"><rect width="12" height="9"/></svg>)");
    drawing.close();
    // The name asks for a bitmap, yet only the drawing exists: the given extension does not stop
    // the search from going on to the other formats.
    EXPECT_EQ(LoadImageFile(folder.path(), u"Title.bmp"_s).size(), QSize(12, 9));
    ASSERT_TRUE(Filled({8, 6}, Qt::red).save(folder.filePath(u"Title.png"_s)));
    EXPECT_EQ(LoadImageFile(folder.path(), u"Title"_s).size(), QSize(8, 6));
    ASSERT_TRUE(SaveBitmapFile(Filled({4, 3}, Qt::blue), folder.filePath(u"Title.bmp"_s), 24));
    EXPECT_EQ(LoadImageFile(folder.path(), u"Title"_s).size(), QSize(4, 3)) << "the bitmap comes first";
    // A name that is already a full path is used as it stands, whatever folder comes with it.
    EXPECT_EQ(LoadImageFile(u"/elsewhere"_s, folder.filePath(u"Title.bmp"_s)).size(), QSize(4, 3));
    EXPECT_TRUE(LoadImageFile(folder.path(), u"Missing"_s).isNull());
}

TEST(Pictures, APictureIsCentredOnTheButtonAndAnOutlineFillsItsRectangle)
{
    QPushButton button;
    button.resize(40, 20);
    SetButtonBitmapCentered(button, QPixmap::fromImage(Filled({60, 30}, Qt::red)));
    EXPECT_EQ(button.iconSize(), QSize(40, 20));
    SetButtonBitmapCentered(button, {});
    EXPECT_TRUE(button.icon().isNull());

    const PointList square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The 100 by 100 square has to shrink to fit 50 by 40, so the middle pixel (25, 20) lies
    // inside it and the corner (0, 0) outside.
    const QImage outline = RenderOutlineBitmap(square, true, {0, 0, 50, 40}, 4).toImage();
    EXPECT_EQ(outline.size(), QSize(50, 40));
    EXPECT_EQ(outline.pixelColor(0, 0), QColor(Qt::white)) << "the margin stays white";
    EXPECT_NE(outline.pixelColor(25, 20), QColor(Qt::white)) << "a closed outline is filled";
}

TEST(Pictures, ATagStyleShowsItsPictureOnTheButtonAndAStyleWithoutOneNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(SaveBitmapFile(Filled({10, 8}, Qt::blue), folder.filePath(u"BTL101.bmp"_s), 24));
    QPushButton button;
    button.resize(40, 20);
    SetTagStyleButtonImage(button, folder.path(), 2101);
    EXPECT_FALSE(button.icon().isNull());
    // No file was made for 2700, so this call must clear the picture that 2101 left.
    SetTagStyleButtonImage(button, folder.path(), 2700);
    EXPECT_TRUE(button.icon().isNull());
}

} // namespace
} // namespace kestrane
