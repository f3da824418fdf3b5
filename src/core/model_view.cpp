// The one 3-D model view of the program, which the core holds for the window that shows it, and the
// members' parts in it.
#include "core/app_core.h"

#include "core/model_parts.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "widgets/gl/gl_view.h"

namespace kestrane {

KtGLView* CAppCore::GetModelView() const
{
    return modelParts_->GetView();
}

void CAppCore::SetModelView(KtGLView* view)
{
    if (KtGLView* previous = modelParts_->GetView())
        previous->disconnect(&deferrals_);
    modelParts_->SetView(view);
    if (!view)
        return;
    // A click there goes to the member window that is open in the program, such as a mat's.
    QObject::connect(view, &KtGLView::Picked, &deferrals_, [this](QPoint point) {
        if (MemberEditor* editor = FindActiveEditor())
            editor->PickInModelView(point, false);
    });
    QObject::connect(view, &KtGLView::DoublePicked, &deferrals_, [this](QPoint point) {
        if (MemberEditor* editor = FindActiveEditor())
            editor->PickInModelView(point, true);
    });
}

void CAppCore::RefreshModelView()
{
    KtGLView* view = modelParts_->GetView();
    if (!view)
        return;
    // The current project's, which is the core's own but while a test stands another in its place.
    const BuildingObject* building = GetCurrentBuilding();
    modelParts_->ShowFloor(building ? building->GetCurrentFloor() : nullptr);
    view->Rebuild();
}

void CAppCore::InvalidateModelView()
{
    if (KtGLView* view = modelParts_->GetView())
        view->Invalidate();
}

KtGLPart* CAppCore::Update3DPart(const QoObject& member, int which, bool preview)
{
    return modelParts_->Update(member, which, preview);
}

void CAppCore::SetVisible3D(const QoObject& member, std::optional<int> slot, bool visible)
{
    modelParts_->SetVisible(member, slot, visible);
}

void CAppCore::SetPartsState(const QoObject& member, int state)
{
    modelParts_->SetState(member, state);
}

void CAppCore::Remove3DParts(const QoObject& member)
{
    modelParts_->Remove(member);
}

} // namespace kestrane
