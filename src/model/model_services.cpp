/*
 * Gives the model one place to reach the program's hooks: the installed object, or a default one
 * made at first use. The default shows file results as messages and does nothing for the other
 * hooks.
 */
#include "model/model_services.h"

#include "base/program_caption.h"
#include "platform/prompts.h"

namespace kestrane {

namespace {

ModelServices& Defaults()
{
    static ModelServices defaults;
    return defaults;
}

// Not owned: an installed object must outlive its installation.
ModelServices* installed = nullptr;

} // namespace

void ModelServices::ReportFileResult(const FileResult& result)
{
    const QString text = DescribeFileResult(result);
    if (text.isEmpty())
        return;
    // A result that is fine but still has a text is shown as a warning.
    CurrentPrompts().ShowMessage({.text = text,
                                  .icon = result.IsOk() ? MessageIcon::Warning : MessageIcon::Error,
                                  .caption = kProgramCaption});
}

void ModelServices::AfterBuildingSaved(BuildingObject&) {}

void ModelServices::AfterFloorSaved(FloorObject&) {}

void ModelServices::BeforeFloorLoaded(BuildingObject&, int) {}

ModelServices& GetModelServices()
{
    return installed ? *installed : Defaults();
}

ModelServices* InstallModelServices(ModelServices* services)
{
    // The caller can install the returned pointer again to restore the earlier state.
    return std::exchange(installed, services);
}

} // namespace kestrane
