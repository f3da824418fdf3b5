#include "platform/strings.h"
#include "support/widgets/driver.h"
#include "widgets/controls/color_button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/controls/info_bar.h"
#include "widgets/controls/label.h"
#include "widgets/controls/number_edit.h"
#include "widgets/controls/prompt_edit.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/stock_pictures.h"
#include "widgets/windows/window_tools.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

TEST(NumberEdit, KeepsANumberWithinItsLimits)
{
    KtNumEdit edit;
    KtNumSpinCtrl spin;
    spin.AttachEdit(&edit);
    edit.SetLimits(-5, 50);
    for (const auto& [keys, text] : {std::pair{"12a", "12"}, {"99", "9"}, {"-", "-"}, {"2 .5", "2.5"}}) {
        edit.selectAll();
        QTest::keyClicks(&edit, keys);
        EXPECT_EQ(edit.text().toStdString(), text);
    }
    EXPECT_FALSE(edit.PutNumber(51));
    edit.PutNumber(49.5);
    Click(spin, "up");
    EXPECT_EQ(edit.text(), u"50.0"_s);
}

TEST(Bitmaps, FileHasPaddedRowsAndReadsBack)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"picture.bmp"_s);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(1, 2, Qt::red);
    for (const auto& [bits, size] : {std::pair{24, 54 + 320}, {16, 54 + 200}}) {
        ASSERT_TRUE(SaveBitmapFile(picture, path, bits));
        EXPECT_EQ(QFile(path).size(), size);
        const QColor read = LoadBitmapFile(path).pixelColor(1, 2);
        EXPECT_TRUE(read.red() >= 248 && read.blue() == 0) << bits;
    }
    EXPECT_FALSE(SaveBitmapFile(picture, folder.filePath(u"missing/picture.bmp"_s), 24));
}

TEST(Bitmaps, RecolouringStopsAtADifferenceOfTwenty)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(236, 19, 236));
    picture.setPixel(1, 0, qRgb(255, 20, 255));
    const QImage copy = ReplaceBitmapColor(picture, Qt::magenta, Qt::black);
    EXPECT_EQ(copy.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(copy.pixel(1, 0), qRgb(255, 20, 255));
}

TEST(Windows, ArePlacedByKeypadCode)
{
    QWidget window;
    window.resize(100, 50);
    for (const auto& [code, corner] :
         {std::pair{-1, QPoint(202, 528)}, {4, {302, 374}}, {5, {551, 374}}, {9, {800, 200}}}) {
        PlaceWindowBeside({300, 200, 600, 400}, window, code);
        EXPECT_EQ(window.pos(), corner) << code;
    }
}

TEST(Controls, FitSideBySide)
{
    auto* banner = new KtInfoBar;
    banner->SetFont(u"Arial Black"_s, 35);
    banner->SetText(u" Kestrane"_s);
    banner->SetSolidPart(KtInfoBar::kPercentBase + 65);
    auto* button = new KtButtonST(u"폴더 열기"_s);
    button->SetupButton(GetStockPicture(StockPicture::Folder));
    auto* color = new CSetColorButton;
    color->SetColorIndex(1);
    auto* label = new KtLabel(u"철근 물량"_s);
    label->MakeBold().MakeUnderlined().SetTextColor(Qt::blue);
    auto* number = new KtNumEdit;
    auto* spin = new KtNumSpinCtrl;
    spin->AttachEdit(number);
    LayoutItems couplers;
    for (int kind = 0; kind < CCouplerCombo::kKindCount; ++kind) {
        auto* combo = new CCouplerCombo;
        combo->Fill(kind % 2 ? CouplerEnd::End : CouplerEnd::Start);
        combo->setCurrentIndex(kind);
        couplers.push_back(combo);
    }
    QComboBox* locked = MakeList("locked", {u"SD400"_s});
    locked->setEnabled(false);
    QWidget window;
    window.setLayout(Column({banner, Row({button, color, label, new C3DTextButton(u"QTV"_s), locked}),
                             Row({number, spin, new CXEditPrompt}), Row(couplers)}));
    Show(window);
    CheckLooks(window, u"controls"_s);
    EXPECT_EQ(color->grab().toImage().pixelColor(8, 8), QColor(Qt::red));
}

} // namespace
} // namespace kestrane::test
