/// A site in a temporary folder for the fuzzers of model files: one current building with default
/// settings, the floors 1 to 3, a girder type G1 (400 x 700) and a column type C1 (600 x 600), with
/// every member kind known to the floor files.
#pragma once

#include "model/project_object.h"
#include "rebar/bar_context.h"
#include "settings/std_settings_db.h"
#include "settings/settings_context.h"

#include <QTemporaryDir>

namespace kestrane::fuzz {

/// The settings of a new building, with their defaults; made once.
const StdSettingsDB& GetDefaultSettings();

class FuzzSite {
public:
    static constexpr int kFloor = 1;

    FuzzSite();
    ~FuzzSite();
    FuzzSite(const FuzzSite&) = delete;
    FuzzSite& operator=(const FuzzSite&) = delete;

    BuildingObject& GetBuilding() { return *project_.GetCurrentBuilding(); }
    /// The floor `kFloor`, loaded or empty.
    FloorObject& GetFloor() { return *GetBuilding().GetOrLoadFloor(kFloor); }
    /// Puts a chain of two girders, a column and one member of every other kind, each with the rebar
    /// object that its kind has, on the floor.
    void AddMembers();

private:
    QTemporaryDir folder_;
    ProjectObject project_;
    BarContext bars_;
    SettingsContext context_;
    ProjectObject* previous_;
};

} // namespace kestrane::fuzz
