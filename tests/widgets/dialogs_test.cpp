/*
 * Runs the dialogs, message boxes, progress windows and popup menus as a user would, and checks
 * what they return. Boxes shown without blocking are driven directly after `Show`. Calls that
 * block until a box closes need a `ModalScript` made beforehand, whose steps act on the boxes in
 * the order in which they open. `ScriptedPrompts` lets a test read messages as text, whereas tests
 * with `WindowPrompts` meet the real windows. Translators, the current folder and other settings
 * of the whole process are put back before a test ends.
 */
#include "platform/program_language.h"
#include "platform/user_folders.h"
#include "support/harness/decimal_comma.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/controls/color_button.h"
#include "widgets/dialogs/choice_dialogs.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/picture_picker.h"
#include "widgets/progress/progress_windows.h"
#include "widgets/progress/status_progress_bar.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/window_prompts.h"
#include "widgets/windows/window_tools.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

// The initial "400 x 600" is split at the x and loses its spaces, and the answer is joined without
// any. While the second part is empty, OK leaves the box open. Return in a field counts as OK.
TEST(InputBox, NeedsBothPartsAndJoinsThem)
{
    CSetDlg box(InputMode::TwoParts, u"크기"_s, u"400 x 600"_s);
    Show(box);
    CheckLooks(box, u"input_two_parts"_s);
    EXPECT_EQ(TextOf(box, "secondPart"), u"600"_s);
    Type(box, "secondPart", {});
    Click(box, "ok");
    EXPECT_TRUE(box.isVisible());
    Type(box, "secondPart", u"650"_s);
    QTest::keyClick(Find(box, "secondPart"), Qt::Key_Return);
    EXPECT_EQ(box.value, u"400x650"_s);
}

// Each wrong entry, including an empty one, adds one message and leaves the box open. The message
// begins with the caption, from which the space before the colon is dropped.
TEST(InputBox, ABoxAskingForANumberRefusesWhatItCannotHoldNamingItsCaption)
{
    ScriptedPrompts prompts;
    CSetDlg box(InputMode::Text, u"Default Fck :"_s, u"24"_s);
    box.number = Whole(number_rules::kAboveZero);
    Show(box);
    for (const QString& wrong : {u"abc"_s, u"-21"_s, QString()}) {
        Type(box, "value", wrong);
        Click(box, "ok");
        EXPECT_TRUE(box.isVisible()) << wrong.toStdString();
        // `value` gives an empty string for an index out of range, so with no message at all the
        // index of -1 fails the comparison instead of reading outside the list.
        EXPECT_EQ(prompts.Texts().value(prompts.Texts().size() - 1),
                  u"Default Fck: 0보다 큰 정수를 입력하십시오."_s);
    }
    EXPECT_EQ(prompts.Texts().size(), 3);
    Type(box, "value", u"27"_s);
    Click(box, "ok");
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.value, u"27"_s);
}

// Goes through the modes one by one. A list shows its initial value even if it is not among the
// choices, and a password box does not show the old password.
TEST(InputBox, EachModeShowsItsOwnControls)
{
    CSetDlg choose(InputMode::Choose, u"층"_s, u"3F"_s);
    choose.choices = {u"1F"_s, {}, u"2F"_s};
    Show(choose);
    EXPECT_EQ(TextOf(choose, "value"), u"3F"_s);
    CSetDlg password(InputMode::Password, u"암호"_s, u"old"_s);
    Show(password);
    EXPECT_EQ(TextOf(password, "value"), QString());
    CSetDlg notice(InputMode::Notice, u"알림"_s, u"첫째 줄\n둘째 줄"_s);
    Show(notice);
    // A notice has nothing to decline, so it offers no way to cancel.
    EXPECT_TRUE(Find(notice, "cancel")->isHidden());
    CSetDlg text(InputMode::TextOrFromDrawing, u"부호"_s, u"G1"_s);
    Show(text);
    CheckLooks(text, u"input_from_text"_s);
    Click(text, "fromText");
    // The button closes the box with a result of its own, by which the caller can tell it from OK
    // and Cancel.
    EXPECT_EQ(text.result(), CSetDlg::kFromText);
}

// The first call opens no box, as "other" in small letters is an ordinary item, and returns the
// 150 it was given. The second goes through two boxes, one refused and one accepted; the third is
// cancelled.
TEST(InputBox, OtherAsksForAWholeNumberInRangeOrKeepsTheValue)
{
    ScriptedPrompts prompts;
    QComboBox combo;
    combo.addItems({u"100"_s, u"other"_s, u"Other"_s});
    combo.setCurrentIndex(1);
    EXPECT_EQ(PromptComboOtherValue(&combo, u"간격"_s, 150, 1, 300), 150) << "only \"Other\" itself asks";
    // Made only after the call that must not open anything. Its first two steps serve one call to
    // `PromptComboOtherValue`: the refused 500 comes back in a new box, where 12.7 is cut to 12.
    const ModalScript script({[](QWidget& box) {
                                  EXPECT_EQ(box.windowTitle(), u"간격"_s);
                                  EXPECT_EQ(TextOf(box, "value"), u"150"_s);
                                  Type(box, "value", u"500"_s);
                                  Click(box, "ok");
                              },
                              [](QWidget& box) {
                                  EXPECT_EQ(TextOf(box, "value"), u"500"_s) << "the refused entry again";
                                  Type(box, "value", u"12.7"_s);
                                  Click(box, "ok");
                              },
                              [](QWidget& box) {
                                  EXPECT_EQ(box.windowTitle(), u"Other"_s);
                                  EXPECT_EQ(TextOf(box, "value"), QString()) << "999 is out of range";
                                  Click(box, "cancel");
                              }});
    combo.setCurrentIndex(2);
    EXPECT_EQ(PromptComboOtherValue(&combo, u"간격"_s, 150, 1, 300), 12);
    EXPECT_EQ(combo.currentText(), u"12"_s);
    // Only the 500 caused a message: the fraction is accepted, and a starting value out of range
    // is just left out of the field.
    EXPECT_EQ(prompts.Texts(), QStringList{u"적합한 값이 아닙니다. (1~300)"_s});
    // Looked up afresh because the combo has since taken on the item "12", which may have moved
    // "Other". The search minds capitals and so passes over "other".
    combo.setCurrentIndex(combo.findText(u"Other"_s));
    // With no caption the box is titled "Other". Cancelling returns the given value even though
    // 999 lies outside 1 to 300.
    EXPECT_EQ(PromptComboOtherValue(&combo, {}, 999, 1, 300), 999) << "cancelled";
}

TEST(ExecThroughHiding, AHiddenDialogGoesOnUntilItIsFinished)
{
    // A window hidden while the user picks in the drawing, shown again and then confirmed, as the member
    // lists do around a schedule scan: a plain exec would have ended at the hide, with the window's work
    // lost.
    QDialog dialog;
    bool shownAgain = false;
    // Queued before the call below, which blocks; the timer fires once its event loop is running.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.hide();
        // The second timer gives the loop a turn while the dialog is hidden, the very point at
        // which a plain exec would return.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.show();
            shownAgain = dialog.isVisible();
            dialog.accept();
        });
    });
    EXPECT_EQ(ExecThroughHiding(dialog), QDialog::Accepted);
    EXPECT_TRUE(shownAgain);

    // The same dialog runs again, and its earlier acceptance must not leak into the new result.
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(ExecThroughHiding(dialog), QDialog::Rejected);
}

// The two dialogs answer differently. In the first a click on an answer is the result at once, 200
// for the second; in the other a click only marks the choice, which is read as 2 after OK.
TEST(ChoiceDialogs, AnswerWithWhatWasChosen)
{
    CSetCheckDlg question(u"저장"_s);
    question.message = u"어디에 저장하겠습니까?"_s;
    question.firstText = u"현재 층"_s;
    question.secondText = u"모든 층"_s;
    Show(question);
    CheckLooks(question, u"two_answers"_s);
    Click(question, "second");
    EXPECT_EQ(question.result(), 200);

    CSetCheckOptDlg options(u"선택"_s);
    options.checkText = u"다시 묻지 않음"_s;
    Show(options);
    Click(options, "second");
    Click(options, "check");
    Click(options, "ok");
    EXPECT_EQ(options.choice, 2);
    EXPECT_TRUE(options.checked);
}

// Seven kinds are offered. Inverting the slab and wall ticked at the start leaves the other five,
// returned in the dialog's own order. With none ticked, OK does not close the dialog.
TEST(ChoiceDialogs, ExportNeedsAtLeastOneKind)
{
    using enum MemberKind;
    CSetDbExport dialog(true);
    dialog.kinds = {Slab, Wall};
    Show(dialog);
    CheckLooks(dialog, u"db_export"_s);
    Click(dialog, "invert");
    Click(dialog, "ok");
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(dialog.kinds, (std::vector{Mat, IsolatedFooting, StripFooting, Column, Girder}));
    Show(dialog);
    Click(dialog, "clearAll");
    Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible());
}

// Each picture carries a value, and the answer is that value, not the place that was clicked.
TEST(PicturePicker, ScrollsThroughItsValues)
{
    CBarTypeDlg picker;
    QPixmap picture(60, 30);
    picture.fill(Qt::darkCyan);
    picker.AddPicture({}, 99);
    for (int value = 1; value <= 6; ++value)
        picker.AddPicture(picture, value);
    Show(picker);
    CheckLooks(picker, u"picture_picker"_s);
    // A scroll bar holds a value to its range, so 9 stops at the last position. There the first
    // visible place shows value 4, with 5 and 6 after it.
    Find<QScrollBar>(picker, "scroll")->setValue(9);
    Click(picker, "picture0");
    EXPECT_EQ(picker.chosen, 4);
}

// Each click on the button blocks until its picker closes, so the two steps belong to the two
// clicks in turn.
TEST(ColorButton, TakesThePickedIndexOnlyOnOk)
{
    CSetColorButton button;
    button.SetColorIndex(7);
    const ModalScript script(
        {[](QWidget& picker) {
             CheckLooks(picker, u"color_picker"_s);
             Click(picker, "byLayer");
             Click(picker, "cancel");
         },
         [](QWidget& picker) {
             // Reading 7 here proves that the cancelled choice of the first picker was not kept.
             EXPECT_EQ(TextOf(picker, "color"), u"7"_s);
             // A double click on a shade both picks it and closes the picker, so no click on OK
             // follows. The point lies on the shade with index 241.
             QTest::mouseDClick(Find(picker, "oddShades"), Qt::LeftButton, {}, {380, 55});
         }});
    button.click();
    button.click();
    EXPECT_EQ(button.GetColorIndex(), 241);
}

// The first box offers three answers and is left with Escape, which counts as Cancel; the second
// is answered by its Yes button.
TEST(WindowPrompts, MessageBoxTakesTheOwnersTitleAndEscapeDeclines)
{
    const WindowPrompts prompts;
    QWidget owner;
    owner.setWindowTitle(u"Program - [drawing]"_s);
    const ModalScript script(
        {[](QWidget& box) {
             // The title is cut at the hyphen, which leaves the space before it in place.
             EXPECT_EQ(box.windowTitle(), u"Program "_s);
             QTest::keyClick(&box, Qt::Key_Escape);
             EXPECT_TRUE(WaitUntil([&] { return box.isHidden(); }));
         },
         [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); }});
    EXPECT_EQ(AskYesNoCancel(&owner, {}, u"저장?"_s), Answer::Cancel);
    EXPECT_TRUE(AskYesNo(&owner, {}, u"저장?"_s));
}

// Sizes are taken inside the step, while the box is open, because it is gone once `ShowWarning`
// returns. The text is a single syllable, so the width has to come from the title.
TEST(WindowPrompts, AShortMessageBoxIsWideEnoughForItsWholeTitle)
{
    const WindowPrompts prompts;
    for (const QString& caption : {u"Kestrane"_s, u"plan.dxf "_s}) {
        int width = 0;
        int titleWidth = 0;
        const ModalScript script({[&](QWidget& box) {
            width = box.width();
            titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle());
            static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
        }});
        ShowWarning(nullptr, caption, u"예"_s);
        // The title bar's icon and three buttons take some 100 pixels beside the title.
        EXPECT_GE(width, titleWidth + 100) << caption.toStdString();
    }
}

TEST(WindowPrompts, AKoreanSystemReadsTheMessagesWrittenInEnglishInKorean)
{
    QTranslator korean;
    // Takes the file from the program's data folder by its base name and the locale. Without the
    // file nothing below could be in Korean, so the test stops here.
    ASSERT_TRUE(korean.load(QLocale(QLocale::Korean, QLocale::SouthKorea), u"kestrane"_s, u"_"_s,
                            GetDataFolder() + u"/translations"_s));
    QCoreApplication::installTranslator(&korean);
    const WindowPrompts prompts;
    // Texts are looked up by their English wording exactly as written, down to a final line break,
    // so a change to the wording needs the same change in the translation. A title without a
    // translation and a text already in Korean come through unchanged.
    const struct {
        QString caption, text, shownCaption, shownText;
    } cases[] = {
        {u"ERROR"_s, u"Overflow!"_s, u"오류"_s, u"범위를 넘는 값이 있습니다."_s},
        {u"Kestrane"_s, u"Given value is out of range.\n"_s, u"Kestrane"_s,
         u"입력한 값이 범위를 벗어났습니다.\n"_s},
        {u"Kestrane"_s, u"The drawing was opened Sucessfully."_s, u"Kestrane"_s, u"도면을 열었습니다."_s},
        {u"Kestrane"_s, u"Ok! Done."_s, u"Kestrane"_s, u"완료했습니다."_s},
        {u"Kestrane"_s, u"저장했습니다."_s, u"Kestrane"_s, u"저장했습니다."_s},
    };
    // Shows one warning and returns its title and text joined by a bar, so that a failure prints
    // both. The script is made anew for each call, as each opens one box.
    const auto shown = [](const QString& caption, const QString& text) {
        QString read;
        const ModalScript script({[&read](QWidget& box) {
            read = box.windowTitle() + u'|' + static_cast<QMessageBox&>(box).text();
            static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
        }});
        ShowWarning(nullptr, caption, text);
        return read;
    };
    for (const auto& [caption, text, shownCaption, shownText] : cases)
        EXPECT_EQ(shown(caption, text), shownCaption + u'|' + shownText) << text.toStdString();
    // The placeholder is part of the text that is looked up, so the name is filled in only after
    // translating.
    EXPECT_EQ(QCoreApplication::translate(kMessageContext, "File not found - %1").arg(u"a.dwg"_s),
              u"파일을 찾을 수 없습니다 - a.dwg"_s);
    QCoreApplication::removeTranslator(&korean);
    // The same message as in the first case, now without the translator, shows that the Korean
    // came from it alone.
    EXPECT_EQ(shown(u"ERROR"_s, u"Overflow!"_s), u"ERROR|Overflow!"_s) << "elsewhere as written";
}

// The kinds are passed as pairs of name and pattern between bars, closed by two bars. The dialog
// lists one entry for each pair, with a space before the bracket, whether or not the name is
// translated.
TEST(WindowPrompts, AKoreanSystemNamesTheKindsOfFileInKorean)
{
    const WindowPrompts prompts;
    const QTemporaryDir folder;
    const auto offered = [&folder] {
        QStringList kinds;
        // Copies the filters while the dialog exists, then rejects it so that the blocked call can
        // return.
        const ModalScript script({[&kinds](QWidget& dialog) {
            kinds = static_cast<QFileDialog&>(dialog).nameFilters();
            static_cast<QDialog&>(dialog).reject();
        }});
        BrowseOpenFile(u".dxf"_s, folder.path(),
                       u"DXF Files(*.DXF)|*.DXF|Command Def(*.cmdDef)|*.cmdDef||"_s);
        return kinds;
    };
    QTranslator korean;
    ASSERT_TRUE(korean.load(QLocale(QLocale::Korean, QLocale::SouthKorea), u"kestrane"_s, u"_"_s,
                            GetDataFolder() + u"/translations"_s));
    QCoreApplication::installTranslator(&korean);
    EXPECT_EQ(offered(), (QStringList{u"DXF 파일 (*.DXF)"_s, u"명령 정의 (*.cmdDef)"_s}));
    QCoreApplication::removeTranslator(&korean);
    EXPECT_EQ(offered(), (QStringList{u"DXF Files (*.DXF)"_s, u"Command Def (*.cmdDef)"_s}))
        << "elsewhere as written";
}

TEST(WindowPrompts, SaveDialogAddsTheExtension)
{
    const WindowPrompts prompts;
    const QTemporaryDir folder;
    // Wherever the program runs, even beside a folder of the typed name.
    const QTemporaryDir working;
    ASSERT_TRUE(QDir(working.path()).mkdir(u"data"_s));
    const QString before = QDir::currentPath();
    // The second round runs in a folder that holds a subfolder `data`, the same as the typed name
    // without its ending. The answer must be the full path with ".spc" in both rounds.
    for (const QString& current : {before, working.path()}) {
        QDir::setCurrent(current);
        const ModalScript script({[](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); }});
        EXPECT_EQ(BrowseSaveFile(u"*.spc"_s, folder.filePath(u"data"_s), u"SPC DB Files(*.spc)|*.spc||"_s),
                  folder.filePath(u"data.spc"_s))
            << current.toStdString();
    }
    // The current folder belongs to the whole process, and this also leaves `working` before its
    // destructor deletes it.
    QDir::setCurrent(before);
}

// Opens the dialog on a file with a long name and collects the text of each visible column that is
// narrower than its contents. The name in column 0 is left out.
TEST(WindowPrompts, TheFileDialogShowsEachColumnWhole)
{
    const WindowPrompts prompts;
    const QTemporaryDir folder;
    QFile drawing(folder.filePath(u"a drawing with a long name of its floor.dxf"_s));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    // 26,924 bytes, so that the size column has a text of several characters to fit.
    drawing.write(QByteArray(26 * 1024 + 300, ' '));
    drawing.close();
    QStringList cut;
    const ModalScript script({[&](QWidget& dialog) {
        auto* details = dialog.findChild<QTreeView*>(u"treeView"_s);
        ASSERT_NE(details, nullptr);
        const QModelIndex root = details->rootIndex();
        // The dialog reads the folder in the background, so the row may not be there when the
        // dialog opens. The events processed next let the columns adjust to it.
        ASSERT_TRUE(WaitUntil([&] { return details->model()->rowCount(root) > 0; }));
        QCoreApplication::processEvents();
        const QModelIndex row = details->model()->index(0, 0, root);
        for (int column = 1; column < details->model()->columnCount(root); ++column) {
            if (details->isColumnHidden(column))
                continue;
            const QString text = row.siblingAtColumn(column).data().toString();
            if (details->columnWidth(column) < details->fontMetrics().horizontalAdvance(text))
                cut << text;
        }
        static_cast<QDialog&>(dialog).reject();
    }});
    BrowseOpenFile(u"*.dxf"_s, folder.filePath(u"a.dxf"_s), u"DXF Files(*.dxf)|*.dxf||"_s);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u", "_s).toStdString();
}

// The locale is changed before the window is made and stays so for the whole test. One step of
// 1140 is about 0.09 percent and reads as 0, with no fraction and no comma.
TEST(ProgressWindows, ThePercentageReadsTheSameUnderALocaleOfDecimalCommas)
{
    const test::DecimalCommaLocale comma;
    KtProgressWnd progress(nullptr, u"Progress"_s);
    progress.SetBounds(0, 1140);
    progress.SetProgress(1140);
    EXPECT_EQ(progress.windowTitle(), u"Progress [100%]"_s);
    progress.SetProgress(1);
    EXPECT_EQ(progress.windowTitle(), u"Progress [0%]"_s);
}

TEST(ProgressWindows, ShowThePercentageAndStopOnEscapeAnywhere)
{
    QWidget other;
    KtProgressWnd progress(nullptr, u"Progress"_s);
    progress.SetBounds(0, 200);
    progress.SetMessage(u"철근을 생성하고 있습니다."_s);
    progress.SetProgress(74);
    // 74 of 200 is 37 percent.
    EXPECT_EQ(progress.windowTitle(), u"Progress [37%]"_s);
    progress.SetBounds(10, 60);
    // Between 10 and 60, position 35 is 25 of 50, or 50 percent. Position 67 would be 57 of 50, or
    // 114 percent, and is held at 100.
    for (const auto& [position, title] : {std::pair{35, u"Progress [50%]"_s}, {67, u"Progress [100%]"_s}}) {
        progress.SetProgress(position);
        EXPECT_EQ(progress.windowTitle(), title) << "counted from the lower bound, and never past the upper";
    }
    progress.SetBounds(0, 200);
    progress.SetProgress(74);
    CheckLooks(progress, u"progress"_s);
    EXPECT_TRUE(progress.PumpWithCancel());
    // Sent to a widget that has nothing to do with the progress window, as Escape has to stop the
    // work wherever the focus is. The event queue takes ownership of the event, hence the bare
    // `new`.
    QCoreApplication::postEvent(&other, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(progress.PumpWithCancel());
    // Work may still report a step after the cancel, and that must not bring the window back.
    progress.Advance();
    EXPECT_FALSE(progress.isVisible());

    KtProcessWnd process(nullptr, u"도면 읽기"_s, u"도면을 읽고 있습니다."_s);
    // The new text goes on a line of its own below the fixed message. The call also handles
    // waiting events, which is how it can return false after an Escape.
    EXPECT_TRUE(process.ShowText(u"1층 보 배근도"_s));
    EXPECT_EQ(TextOf(process, "text"), u"도면을 읽고 있습니다.\n1층 보 배근도"_s);
    CheckLooks(process, u"process"_s);
    QCoreApplication::postEvent(&other, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(process.ShowText(u"2층"_s));
}

TEST(StatusProgressBar, IsNeverLongerThanFiveHundredAndLeavesTheBarIdle)
{
    QMainWindow main;
    main.statusBar()->showMessage(u"도면 3개"_s);
    // Wide enough that the limit of 500, and not a lack of room, decides the length of the bar.
    main.resize(1400, 300);
    Show(main);
    KtStatusProgressBar progress(main.statusBar());
    ASSERT_TRUE(progress.Start({}, 100, 10));
    // The width of the bar is settled by the layout, which needs a turn of the event loop.
    QCoreApplication::processEvents();
    const auto* bar = main.statusBar()->findChild<QProgressBar*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->width(), 500);
    progress.SetProgress(4);
    progress.Advance();
    // `Advance` moves on by one, from 4 to 5.
    EXPECT_EQ(bar->value(), 5);
    progress.Clear();
    // The message from before the start does not come back; "Ready" takes its place. The bar
    // itself is removed at once, so `bar` is read only above this point.
    EXPECT_EQ(main.statusBar()->currentMessage(), u"Ready"_s);
    EXPECT_FALSE(main.statusBar()->findChild<QProgressBar*>());
}

// A leading caret ticks the item, and a lone hash makes a separator. The separator uses up a
// number too: the first item is 1001, so "Beta" in third place answers 1003.
TEST(PopupMenu, AnswersWithTheItemsNumber)
{
    const ModalScript script({[](QWidget& window) {
                                  auto& menu = static_cast<QMenu&>(window);
                                  EXPECT_TRUE(menu.actions()[0]->isChecked());
                                  menu.setActiveAction(menu.actions()[2]);
                                  QTest::keyClick(&menu, Qt::Key_Return);
                              },
                              [](QWidget& menu) { QTest::keyClick(&menu, Qt::Key_Escape); }});
    EXPECT_EQ(ShowPopupMenu(nullptr, {u"^Alpha"_s, u"#"_s, u"Beta"_s}), 1003);
    // Leaving the menu with Escape gives a value of its own instead of an item's number.
    EXPECT_EQ(ShowPopupMenu(nullptr, {u"Alpha"_s}), kNoMenuChoice);
}

// Checks the separator by its action, by its empty text and by its height, which is less than that
// of an item.
TEST(PopupMenu, DrawsAHashAsASeparatorLine)
{
    const ModalScript script({[](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), 3);
        EXPECT_TRUE(actions[1]->isSeparator());
        EXPECT_TRUE(actions[1]->text().isEmpty()) << "a separator that reads \"#\"";
        EXPECT_LT(menu.actionGeometry(actions[1]).height(), menu.actionGeometry(actions[0]).height());
        // The keys step over the line to the item below it.
        QTest::keyClick(&menu, Qt::Key_Down);
        // The first Down reaches "Alpha" and the second goes straight to "Beta", so Return answers
        // with the third number.
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    }});
    EXPECT_EQ(ShowPopupMenu(nullptr, {u"Alpha"_s, u"#"_s, u"Beta"_s}), kFirstMenuId + 2);
}

} // namespace
} // namespace kestrane::test
