/// What the model asks of the program above it: telling the user about its files, and what follows a save.
/// The core installs its own; without one, the user is told through the installed prompts.
#pragma once

#include "model/file_result.h"

namespace kestrane {

class BuildingObject;
class FloorObject;

class ModelServices {
public:
    virtual ~ModelServices() = default;

    /// Tells the user once that a file could not be saved or read, or what was left out of it.
    virtual void ReportFileResult(const FileResult& result);
    /// After the building file was saved from a dialog: the drawing is linked to the building again.
    virtual void AfterBuildingSaved(BuildingObject& building);
    /// After a floor's file was saved in its place: on the project server it goes up, or waits for upload.
    virtual void AfterFloorSaved(FloorObject& floor);
    /// Before a floor's file is read: on the project server a later file that another worker saved comes
    /// down over it first.
    virtual void BeforeFloorLoaded(BuildingObject& building, int floor);
};

ModelServices& GetModelServices();
/// Answers the one installed before; null installs the defaults.
ModelServices* InstallModelServices(ModelServices* services);

} // namespace kestrane
