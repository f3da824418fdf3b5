/// One page of the slab window: what the window asks of each page, and how a page comes into the window.
/// A page reads and changes the window's edit copies (`CRb4SlabDlg::EditSlab` and the rest), calls
/// `SetModified` after every change, and runs whatever needs the drawing through `RunInCadContext`.
#pragma once

#include <QWidget>

#include <functional>

namespace kestrane {

class CRb4SlabDlg;
class CSlabRegionPtrArray;

/// The window's pages, in the order of its tabs: "부재설계"; "영역관리" with its lower tabs "영역설정"
/// and "레벨설정"; "타설영역".
enum class SlabPage : int { Member = 0, Regions = 1, Levels = 2, PourAreas = 3 };

class SlabWindowPage : public QWidget {
public:
    explicit SlabWindowPage(CRb4SlabDlg& window, QWidget* parent = nullptr) : QWidget(parent), window_(window)
    {
    }

    /// Everything shown again from the window's edit copies, after it loaded another slab or committed.
    virtual void Refresh() = 0;
    /// Shown or hidden by the tabs; a page that is shown draws its current selection in the host again.
    virtual void ShowPage(bool show) { setVisible(show); }
    /// After every selection change and command, and when the window enables its controls again.
    virtual void UpdateButtons() {}
    /// The window leaves the region pages: the page takes its highlight in the host away.
    virtual void DropHighlight() {}
    /// Selects the rows of these regions, as the other region page has them selected, without drawing in
    /// the host.
    virtual void SelectRegions(const CSlabRegionPtrArray& regions) { (void)regions; }
    /// The core asks the editor to draw its selection again.
    virtual void RedrawSelection() {}
    /// The window committed its copies to the floor: the page refills what lists the floor's objects.
    virtual void OnCommitted() {}

protected:
    CRb4SlabDlg& Window() const { return window_; }

private:
    CRb4SlabDlg& window_;
};

/// Makes the page for a window; the window owns it as a child.
using SlabPageMaker = std::function<SlabWindowPage*(CRb4SlabDlg& window)>;

/// Pages 0 to 2 come through here, each registered once at start-up by the file that builds it; the
/// window makes the registered ones in its construction. The pour-area page (3) is the shared one of
/// the member windows and needs no registration.
void RegisterSlabWindowPage(SlabPage page, SlabPageMaker maker);
const SlabPageMaker* FindSlabWindowPage(SlabPage page);

} // namespace kestrane
