// The one 3-D model view of the program, which the core holds for the window that shows it.
#include "core/app_core.h"

#include "widgets/gl/gl_view.h"

namespace kestrane {

KtGLView* CAppCore::GetModelView() const
{
    return modelView_;
}

void CAppCore::SetModelView(KtGLView* view)
{
    modelView_ = view;
}

void CAppCore::RefreshModelView()
{
    if (modelView_)
        modelView_->Rebuild();
}

void CAppCore::InvalidateModelView()
{
    if (modelView_)
        modelView_->Invalidate();
}

} // namespace kestrane
