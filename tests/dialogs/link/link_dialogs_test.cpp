#include "cadlink/cad_link.h"
#include "dialogs/link/color_picking.h"
#include "dialogs/link/count_boxes.h"
#include "platform/strings.h"
#include "support/widgets/driver.h"
#include "widgets/controls/color_button.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

test::ModalScript::Step Replace(const QString& shown, const QString& typed)
{
    return [=](QWidget& box) {
        auto* edit = box.findChild<QLineEdit*>();
        EXPECT_EQ(edit->text(), shown);
        test::CheckLooks(box, u"count_box"_s);
        edit->setText(typed);
        static_cast<QDialog&>(box).accept();
    };
}

TEST(CountBoxes, GiveASecondNumberOnlyWhenOneIsTyped)
{
    const test::ModalScript script({Replace(u"13@200"_s, u"16@150x4"_s), Replace(u"13@200x3"_s, u"16@150"_s),
                                    Replace(u"3x2"_s, u"5"_s)});
    EXPECT_EQ(InputSpacingBox({13, 200, 0}), (SpacingInput{16, 150, 4}));
    EXPECT_EQ(InputSpacingBox({13, 200, 3}), (SpacingInput{16, 150}));
    EXPECT_EQ(InputCountBox({3, 2}), CountInput{5});
}

TEST(ColorPicking, AModalDialogLivesThroughBeingHiddenForThePick)
{
    UcCadLink link;
    QDialog dialog;
    CSetColorButton button(&dialog);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(PickColorToButton(link, button));
        EXPECT_TRUE(dialog.isVisible());
        QTimer::singleShot(20, &dialog, &QDialog::accept);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
} // namespace kestrane
