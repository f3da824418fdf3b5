/// What is asked before girder rebar drawings are made: bars whose grade no longer suits the member
/// schedule, and neighbouring spans whose main bars neither match nor end at the support between them.
#pragma once

#include <span>

namespace kestrane {

class RbGirder;
class RbObject;
class StdSettingsDB;

/// True when every bar size of every span's schedule type has a grade the settings allow for girders.
bool CheckGirderGrade(const RbGirder& girder, const StdSettingsDB& settings);
/// True when each pair of neighbouring spans has the same main bar, or the bars of the left span end at
/// the support between them, top and bottom, on both sides.
bool CheckGirderConnection(const RbGirder& girder);

/// The first girder that fails, or null; objects of other kinds are passed over.
const RbGirder* FindGirderOfWrongGrade(std::span<RbObject* const> objects, const StdSettingsDB& settings);
const RbGirder* FindGirderOfBadConnection(std::span<RbObject* const> objects);

} // namespace kestrane
