#include "core/app_core.h"
#include "widgets/gl/gl_view.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(ModelView, TheCoreHoldsNoneUntilAWindowGivesOneAndForgetsItWithTheWindow)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    EXPECT_EQ(core.GetModelView(), nullptr);
    // Nothing to build or draw again.
    core.RefreshModelView();
    core.InvalidateModelView();

    auto view = std::make_unique<KtGLView>();
    core.SetModelView(view.get());
    EXPECT_EQ(core.GetModelView(), view.get());
    view.reset();
    EXPECT_EQ(core.GetModelView(), nullptr);
    core.RefreshModelView();
}

} // namespace
} // namespace kestrane
