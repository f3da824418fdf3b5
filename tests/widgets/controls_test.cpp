/*
 * Drives the small controls one at a time, by keys, clicks or direct calls, and reads the outcome
 * from their text or from the pixels of a grab. A last wide test lays most of them side by side
 * and compares the whole with a stored look. Grabs are in the screen's pixels, not the widget's,
 * so positions are taken as shares of the picture or scaled back. Buttons that are grabbed stand
 * away from the cursor, because a real hover would change their colours.
 */
#include "platform/strings.h"
#include "support/harness/slowdown.h"
#include "support/widgets/driver.h"
#include "widgets/controls/button_face.h"
#include "widgets/controls/color_button.h"
#include "widgets/controls/coupler_combo.h"
#include "widgets/controls/info_bar.h"
#include "widgets/controls/label.h"
#include "widgets/controls/list_control.h"
#include "widgets/controls/number_edit.h"
#include "widgets/controls/picture_combos.h"
#include "widgets/controls/prompt_edit.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/pictures/image_list.h"
#include "widgets/pictures/stock_pictures.h"
#include "widgets/windows/window_tools.h"

#include <QScreen>
#include <QApplication>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

// The limits allow -5 to 50, so a lone minus may stand and the second 9 of "99" is refused. A
// space is merely passed over, and "2 .5" goes on to 2.5, whereas the x of "1x23" costs the 23
// behind it.
TEST(NumberEdit, KeepsANumberWithinItsLimits)
{
    KtNumEdit edit;
    KtNumSpinCtrl spin;
    spin.AttachEdit(&edit);
    edit.SetLimits(-5, 50);
    // What was typed after a refused key, before the program could take it, is dropped.
    for (const auto& [keys, text] :
         {std::pair{"12a", "12"}, {"99", "9"}, {"-", "-"}, {"2 .5", "2.5"}, {"1x23", "1.0"}, {"7", "7"}}) {
        edit.selectAll();
        QTest::keyClicks(&edit, keys);
        EXPECT_EQ(edit.text().toStdString(), text);
        // Ends the dropping of keys after a refusal; without this turn of the event loop the first
        // keys of the next row could be lost too.
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(edit.PutNumber(51));
    // One click up from 49.5 must end on the upper limit of 50, not beyond it.
    edit.PutNumber(49.5);
    Click(spin, "up");
    EXPECT_EQ(edit.text(), u"50.0"_s);
}

/// A flat button lights up under the mouse.
constexpr QPoint kAwayFromTheCursor(300, 300);

// With no edit attached the spin refuses a number and reads as 0. Once attached, limits and step
// given to the spin govern the edit as well.
TEST(NumberSpin, WithoutAnEditDoesNothing)
{
    KtNumSpinCtrl spin;
    EXPECT_FALSE(spin.PutNumber(3));
    EXPECT_EQ(spin.GetNumber(), 0);
    KtNumEdit edit;
    spin.AttachEdit(&edit);
    spin.SetLimits(1, 10);
    spin.SetStep(0.5);
    EXPECT_TRUE(spin.PutNumber(2));
    // Three steps of 0.5 from 2 make 3.5.
    edit.StepBy(3);
    EXPECT_EQ(edit.text(), u"3.5"_s);
    // Refused because 0 lies below the lower limit of 1.
    EXPECT_FALSE(spin.PutNumber(0));
}

// The plate has an outline, a line inside it and a filling, and is symmetric: column 17 of 20
// mirrors column 2. Three rows at the top and three at the bottom form the rounded corners, and
// the rows between them have straight sides. When lit, a ring runs inside the inner line.
TEST(ButtonFace, IsARoundedPlateWhoseLitRingDarkensDownwards)
{
    const ButtonFaceColors colors{Qt::white, Qt::gray, Qt::darkBlue, Qt::cyan};
    const QImage plain = ButtonFace::Generate({20, 10}, ButtonFace::State::Plain, colors);
    const QImage lit = ButtonFace::Generate({20, 10}, ButtonFace::State::Lit, colors);
    // 80 over the four middle rows is a step of 20 a row, half of it in blue.
    const QColor ringAtRow3(233, 104, 90);
    // Holds the face by reference, so that comparing its address with that of `lit` can name the
    // picture in a failure message.
    struct Pixel {
        const QImage& face;
        QPoint at;
        QColor color;
    };
    // The ring's last row, 7, lies four rows below row 3: red falls from 233 to 153 and green from
    // 104 to 24, 80 each, while blue falls only 40, from 90 to 50. The ring stands at column 2 in
    // row 3 but at column 3 in row 7, where the corner begins to turn inwards. Row 8 is already
    // the inner line.
    for (const auto& [face, at, color] : {Pixel{plain, {0, 0}, Qt::gray},
                                          {plain, {3, 0}, Qt::darkBlue},
                                          {plain, {16, 0}, Qt::darkBlue},
                                          {plain, {17, 0}, Qt::gray},
                                          {plain, {2, 1}, Qt::darkBlue},
                                          {plain, {3, 1}, Qt::cyan},
                                          {plain, {0, 5}, Qt::darkBlue},
                                          {plain, {1, 5}, Qt::cyan},
                                          {plain, {2, 5}, Qt::white},
                                          {plain, {17, 5}, Qt::white},
                                          {plain, {19, 9}, Qt::gray},
                                          {lit, {3, 2}, ButtonFace::kRingColor},
                                          {lit, {2, 3}, ringAtRow3},
                                          {lit, {17, 3}, ringAtRow3},
                                          {lit, {4, 3}, Qt::white},
                                          {lit, {3, 7}, QColor(153, 24, 50)},
                                          {lit, {3, 8}, Qt::cyan}}) {
        EXPECT_EQ(face.pixelColor(at), color) << at.x() << "," << at.y() << (&face == &lit ? " lit" : "");
    }
    // Six rows are used up by the two corners, which leaves no middle row, so no picture is made.
    EXPECT_TRUE(ButtonFace::Generate({20, 6}, ButtonFace::State::Plain, colors).isNull());
    // A face of seven rows has one middle row.
    const QImage low = ButtonFace::Generate({20, 7}, ButtonFace::State::Plain, colors);
    // Row 3 is the single row whose outline reaches column 0; in rows 2 and 4 that column still
    // shows the surrounding colour.
    EXPECT_EQ(low.pixelColor(0, 3), QColor(Qt::darkBlue));
    EXPECT_EQ(low.pixelColor(0, 2), QColor(Qt::gray));
    EXPECT_EQ(low.pixelColor(0, 4), QColor(Qt::gray));
}

// Applying a face must not disturb the layout, hence the unchanged size hint. The face is then
// followed through a press, a release and a resize.
TEST(ButtonFace, FollowsTheButtonsSizeAndLightsWhenPressed)
{
    const ButtonFaceCache cache({Qt::white, Qt::gray, Qt::darkBlue, Qt::cyan});
    KtButtonST button(u"확인"_s);
    const QSize hint = button.sizeHint();
    cache.ApplyTo(button);
    EXPECT_EQ(button.sizeHint(), hint);
    button.setGeometry({kAwayFromTheCursor, QSize(80, 26)});
    Show(button);
    // The face is drawn in the screen's pixels: the ring starts two of them in, half-way down.
    const auto middleLeft = [&] {
        const QImage face = button.grab().toImage();
        return face.pixelColor(2, face.height() / 2);
    };
    // Unpressed, the third column at half height is filling; pressed, the ring covers it.
    EXPECT_EQ(middleLeft(), QColor(Qt::white));
    button.setDown(true);
    EXPECT_NE(middleLeft(), QColor(Qt::white));
    button.setDown(false);
    button.resize(120, 30);
    const QImage wider = button.grab().toImage();
    // The outline stands in the last column only if the face was made anew for 120 by 30; one
    // still 80 wide would end earlier.
    EXPECT_EQ(wider.pixelColor(wider.width() - 1, wider.height() / 2), QColor(Qt::darkBlue));
}

// Colours set on a button last until the palette of the application changes, after which the
// button no longer shows them. The test asks only that the red is gone, not which colour replaces
// it.
TEST(Button, ADesktopColourChangeDropsItsOwnColours)
{
    KtButtonST button(u"닫기"_s);
    button.SetFlatMode(KtButtonST::FlatMode::Flat);
    // Both slots are red because the shown button may or may not hold the focus, and the corner
    // has to read red either way.
    for (const auto slot : {KtButtonST::ColorSlot::Back, KtButtonST::ColorSlot::FocusBack})
        button.SetStateColor(slot, Qt::red);
    button.setGeometry({kAwayFromTheCursor, QSize(80, 26)});
    Show(button);
    const auto corner = [&] { return button.grab().toImage().pixelColor(1, 1); };
    EXPECT_EQ(corner(), QColor(Qt::red));
    const QPalette before = QApplication::palette();
    QPalette changed = before;
    changed.setColor(QPalette::Button, Qt::yellow);
    QApplication::setPalette(changed);
    QCoreApplication::processEvents();
    // Read before the palette is put back, since `corner` grabs the button afresh at each call.
    // The palette belongs to the whole application and would otherwise follow into later tests.
    const QColor after = corner();
    QApplication::setPalette(before);
    EXPECT_NE(after, QColor(Qt::red));
}

// Red stands for lit and green for unlit. The flat button turns red as soon as it is under the
// mouse; the raised one stays as it is there and turns red when pressed.
TEST(Button, OnlyAFlatButtonLightsUnderTheMouse)
{
    QWidget window;
    auto* flat = new KtButtonST(u"평면"_s);
    auto* raised = new KtButtonST(u"입체"_s);
    flat->SetFlatMode(KtButtonST::FlatMode::Flat);
    flat->SetBorderOnHover(false);
    raised->SetFlatMode(KtButtonST::FlatMode::Raised);
    for (KtButtonST* button : {flat, raised}) {
        // Keeps the focus off both buttons, so that focus colours cannot mix with the two that are
        // compared.
        button->setFocusPolicy(Qt::NoFocus);
        button->SetStateColor(KtButtonST::ColorSlot::LitBack, Qt::red);
        button->SetStateColor(KtButtonST::ColorSlot::Back, Qt::green);
    }
    window.setLayout(Row({flat, raised}));
    window.move(kAwayFromTheCursor);
    Show(window);
    const auto middleUnderTheMouse = [](KtButtonST* button) {
        // What the application sets as the mouse enters.
        button->setAttribute(Qt::WA_UnderMouse);
        const QImage face = button->grab().toImage();
        return face.pixelColor(face.width() / 2, face.height() / 4);
    };
    // For the raised button only the leaning of the colour is asked, not an exact match as for the
    // flat one.
    const auto isRed = [](const QColor& color) { return color.red() > color.green(); };
    EXPECT_EQ(middleUnderTheMouse(flat), QColor(Qt::red));
    EXPECT_FALSE(isRed(middleUnderTheMouse(raised)));
    raised->setDown(true);
    EXPECT_TRUE(isRed(middleUnderTheMouse(raised)));
}

// The second button takes the focus first, which gives a picture of the first without it. Backtab
// then moves the focus back, and the two pictures of the same button must differ.
TEST(Button, ARaisedButtonShowsTheKeyboardFocus)
{
    QWidget window;
    auto* first = new KtButtonST(u"가나다"_s);
    auto* second = new KtButtonST(u"라마바"_s);
    for (KtButtonST* button : {first, second})
        button->SetFlatMode(KtButtonST::FlatMode::Raised);
    window.setLayout(Row({first, second}));
    window.move(kAwayFromTheCursor);
    Show(window);
    second->setFocus();
    const QImage unfocused = first->grab().toImage();
    QTest::keyClick(second, Qt::Key_Backtab);
    ASSERT_TRUE(first->hasFocus());
    EXPECT_NE(first->grab().toImage(), unfocused);
}

// An item keeps the number of its picture in its data, so an item added before the list was set
// can still get its icon later. Here 1 is the page and 0 the folder, by the order in which they
// were added to the list. The list is declared before the combo, which is given its address, and
// so outlives it.
TEST(ImageCombo, ItemsAddedBeforeThePicturesGetThemToo)
{
    KtImageList pictures;
    for (const StockPicture picture : {StockPicture::Folder, StockPicture::Page})
        pictures.AddKeyed(GetStockPicture(picture), static_cast<int>(picture));
    KtImageComboBox combo;
    combo.AddItem(u"현장"_s, 1);
    combo.SetImageList(&pictures);
    combo.AddItem(u"도면"_s, 0);
    for (int item = 0; item < combo.count(); ++item)
        EXPECT_EQ(combo.itemIcon(item).pixmap(16).toImage(),
                  QIcon(pictures.At(combo.itemData(item).toInt())).pixmap(16).toImage());
    // Two missing icons would also compare equal above, so one of them is checked to exist.
    EXPECT_FALSE(combo.itemIcon(0).isNull());
}

// A value above `kPercentBase` gives the plain part as a share of the width. For 65 and a banner
// 200 wide that is 130: position 126 (63 percent) is still pure blue, position 160 (80 percent) is
// in the gradient, and the last column is almost white.
TEST(Banner, APercentageAboveTheBaseIsThePlainPart)
{
    KtInfoBar banner;
    banner.SetGradient(Qt::Horizontal, Qt::blue, Qt::white);
    banner.SetSolidPart(KtInfoBar::kPercentBase + 65);
    banner.resize(200, 30);
    const QImage picture = banner.grab().toImage();
    const auto at = [&](int percent) { return picture.pixelColor(picture.width() * percent / 100, 2); };
    EXPECT_EQ(at(63), QColor(Qt::blue));
    EXPECT_NE(at(80), QColor(Qt::blue));
    EXPECT_GT(picture.pixelColor(picture.width() - 1, 2).red(), 240);
}

TEST(Label, StoppingABlinkShowsTheTextAgain)
{
    constexpr int kSeveralBlinks = 3000;
    KtLabel label(u"작업중"_s);
    label.resize(80, 20);
    Show(label);
    const QImage shown = label.grab().toImage();
    label.StartStopBlink(true);
    // The wait ends as soon as the picture differs from the one with text, that is, in the hidden
    // half of a blink. Stopping at that moment has to bring the text back, not just freeze the
    // label.
    EXPECT_TRUE(QTest::qWaitFor([&] { return label.grab().toImage() != shown; }, Stretched(kSeveralBlinks)));
    label.StartStopBlink(false);
    EXPECT_EQ(label.grab().toImage(), shown);
}

// Rows of a BMP are padded to a multiple of four bytes. Ten pixels of 24 bits take 30 bytes,
// padded to 32, which makes 320 for ten rows; at 16 bits they take 20, which needs no padding, so
// 200. The 54 bytes come ahead of the rows.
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
        // Sixteen bits keep five bits of red, so full red may come back as low as 248. A blue of 0
        // tells the red pixel from the white ones around it.
        EXPECT_TRUE(read.red() >= 248 && read.blue() == 0) << bits;
    }
    // The folder `missing` does not exist, and saving reports failure instead of making it.
    EXPECT_FALSE(SaveBitmapFile(picture, folder.filePath(u"missing/picture.bmp"_s), 24));
}

// The difference is measured in each channel by itself. Magenta is 255, 0, 255, so the first pixel
// is 19 off in all three and is replaced, although that adds up to 57. The second is off in green
// alone, but by 20, and stays.
TEST(Bitmaps, RecolouringStopsAtADifferenceOfTwenty)
{
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(236, 19, 236));
    picture.setPixel(1, 0, qRgb(255, 20, 255));
    const QImage copy = ReplaceBitmapColor(picture, Qt::magenta, Qt::black);
    EXPECT_EQ(copy.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(copy.pixel(1, 0), qRgb(255, 20, 255));
}

// The anchor is 600 by 400 at 100, 100 and the window 100 by 50. For code 9 the right edges meet,
// 100 + 600 - 100 = 600, at the anchor's top.
TEST(Windows, ArePlacedByKeypadCode)
{
    QWidget window;
    window.resize(100, 50);
    for (const auto& [code, corner] :
         {std::pair{-1, QPoint(2, 428)}, {4, {102, 274}}, {5, {351, 274}}, {9, {600, 100}}}) {
        PlaceWindowBeside({100, 100, 600, 400}, window, code);
        EXPECT_EQ(window.pos(), corner) << code;
    }
    // Beside an anchor that reaches past the screen's right edge, the window stays on the screen.
    const QRect screen = window.screen()->availableGeometry();
    // Aligned to this anchor's right edge the window would start 400 past the screen's last
    // column. It is moved back until it just fits; the 1 is there because QRect::right() is the
    // last column inside the rectangle, not the first one beyond it.
    PlaceWindowBeside({screen.right() - 100, 100, 600, 400}, window, 9);
    EXPECT_EQ(window.pos(), QPoint(screen.right() + 1 - 100, 100));
}

// The controls are made without a parent and pass to `window` when the layout is set, so none is
// deleted by hand.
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
        // Even kinds show the start of a coupler and odd kinds its end, which brings both drawings
        // into one picture.
        combo->Fill(kind % 2 ? CouplerEnd::End : CouplerEnd::Start);
        combo->setCurrentIndex(kind);
        couplers.push_back(combo);
    }
    QComboBox* locked = MakeList("locked", {u"SD400"_s});
    locked->setEnabled(false);
    const ButtonFaceCache faces({Qt::white, QColor(240, 240, 240), FromColorRef(0x82502D), FromColorRef(0xD2AF9B)});
    auto* ok = new KtButtonST(u"확인"_s);
    faces.ApplyTo(*ok);
    auto* rounded = new KtButtonST(u"닫기"_s);
    rounded->SetupButton({}, KtButtonST::FlatMode::Raised, QColor(240, 240, 240), true);
    auto* list = new KtListCtrlExt;
    list->setHeaderLabels({u"도면"_s, u"상태"_s});
    for (const QString& name : {u"1층 보 배근도"_s, u"2층 기둥 배근도"_s})
        list->addTopLevelItem(new QTreeWidgetItem({name, u"작업중"_s}));
    // Comes after the rows are added, since the hint for a row that does not exist is -1.
    list->setFixedHeight(list->sizeHintForRow(0) * 4);
    QWidget window;
    window.setLayout(Column({banner, Row({button, color, label, new C3DTextButton(u"QTV"_s), locked}),
                             Row({number, spin, new CXEditPrompt, ok, rounded}), Row(couplers), list}));
    Show(window);
    CheckLooks(window, u"controls"_s);
    EXPECT_EQ(color->grab().toImage().pixelColor(8, 8), QColor(Qt::red));
}

/// The box of the pixels of `colour` in a grab of `widget`, in the widget's coordinates.
QRect PixelsOf(QWidget& widget, const QColor& colour)
{
    const QImage picture = widget.grab().toImage();
    // A null rectangle united with a pixel becomes that pixel, so the box needs no first case. If
    // no pixel matches exactly it stays empty, which callers check before they use its centre.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    const qreal ratio = picture.devicePixelRatio();
    return QRectF(box.topLeft() / ratio, box.size() / ratio).toRect();
}

// A picture alone stands in the middle of the edit field, while one with text stands to the left
// of it. The rows of the list are as high as the tallest picture needs.
TEST(BitmapCombo, APictureWithoutTextStandsInTheMiddleAndItemsFitTheLargest)
{
    KtBitmapCombo combo;
    QPixmap small(30, 25);
    small.fill(Qt::red);
    QPixmap wide(40, 20);
    wide.fill(Qt::blue);
    combo.AddBitmap(small);
    // Position 5 is past the end of a combo with one item, so the picture goes in at the end and
    // its real position, 1, is returned.
    EXPECT_EQ(combo.InsertBitmap(5, wide, u"HD22"_s), 1);
    combo.resize(200, 40);
    Show(combo);
    QStyleOptionComboBox option;
    // Copies the combo's size and state into the option; the style computes the edit field from
    // these.
    option.initFrom(&combo);
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QRect red = PixelsOf(combo, Qt::red);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_NEAR(red.center().x(), field.center().x(), 2);

    const QModelIndex item = combo.model()->index(0, 0);
    // The tallest picture is 25 high, and 25 + 6 = 31, although this row is not the one with the
    // widest picture.
    EXPECT_EQ(combo.view()->sizeHintForIndex(item).height(), 31) << "the tallest picture and six";
    combo.setCurrentIndex(1);
    // The blue picture is 40 wide, so centred it would begin about 20 left of the middle.
    // Beginning further left shows that it made room for its text.
    EXPECT_LT(PixelsOf(combo, Qt::blue).left(), field.center().x() - 20) << "beside its text";
    combo.showPopup();
    CheckLooks(*combo.view(), u"bitmap_combo_list"_s);
    combo.hidePopup();
}

} // namespace
} // namespace kestrane::test
