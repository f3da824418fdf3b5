/*
 * Drives the colour dialog with scripts that press Cancel or OK and checks both the result and the
 * caller's colour.
 */
#include "core/colour_choice.h"
#include "support/widgets/driver.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(ColourChoice, CancelLeavesTheColourAndOkTakesTheChosenOne)
{
    int colour = 3;
    {
        // The inner block ends this script before the accepting one is made.
        const test::ModalScript script({[](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
        EXPECT_FALSE(ChooseColor(colour));
    }
    EXPECT_EQ(colour, 3);
    const test::ModalScript script({[](QWidget& box) { static_cast<QDialog&>(box).accept(); }});
    EXPECT_TRUE(ChooseColor(colour));
    EXPECT_EQ(colour, 3) << "OK without a pick keeps the colour shown";
}

} // namespace
} // namespace kestrane
