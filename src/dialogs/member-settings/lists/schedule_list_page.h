/// What the scan wizard, the schedule commands and the member information dialog ask of a member list
/// page, whichever way the page lays out its list.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace kestrane {

class BuildingObject;
class MemberTableMaker;
class OptionPage;
struct MbType;

class ScheduleListPage {
public:
    /// `EditExternally` with this ends the open edit, keeping it when it passes the checks.
    static constexpr int kCommitEdit = -1;

    virtual ~ScheduleListPage() = default;

    virtual OptionPage& AsPage() = 0;
    const OptionPage& AsPage() const { return const_cast<ScheduleListPage*>(this)->AsPage(); }
    virtual BuildingObject* GetSourceBuilding() const = 0;
    /// The types of the edited list.
    virtual int TypeCountOfList() const = 0;
    /// The types of the selected rows, each once.
    virtual std::vector<const MbType*> SelectedListTypes() const = 0;
    /// Before the first load: the page is shown by the schedule scan wizard, which reads in `format`.
    virtual void EnterWizard(int format) = 0;
    /// Before the first load. 0 follows the host's editable flag; 1 to 100 is editable, more is read-only.
    virtual void SetAccessLevel(int level) = 0;
    /// From the scan wizard: shows the type at `index` for correcting, or with `kCommitEdit` ends that.
    virtual void EditExternally(int index) = 0;
    /// From the scan wizard: drops an open edit.
    virtual void CancelEdit() = 0;
    /// `picked` hears, for as long as `context` lives, of each type that the user picks in the wizard.
    virtual void OnTypePicked(QObject* context, std::function<void(int)> picked) = 0;
    /// Gives the edited list to the maker of its schedule table; false when the kind has no table.
    virtual bool UseListIn(MemberTableMaker& maker) const = 0;
};

} // namespace kestrane
