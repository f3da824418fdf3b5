/// One page of the mat window: what the window asks of each page, and how a page comes into the window.
/// A page reads and changes the window's working copies (`CRbFootSlabDlg::EditMat` and the rest), calls
/// `SetModified` after every change, and runs whatever needs the drawing through `RunInHost`.
#pragma once

#include <QPoint>
#include <QWidget>

#include <functional>

namespace kestrane {

class CRbFootSlabDlg;
class UcPolySet;

/// The mat window's pages. A flat slab shows only the regions, the rebar areas, the inner holes and the
/// pour areas.
enum class MatPage : int {
    Regions = 0,
    IsoFootings = 1,
    StripFootings = 2,
    Pits = 3,
    Towers = 4,
    RebarAreas = 5,
    ChairAreas = 6,
    PourAreas = 7,
    InnerHoles = 8,
};
inline constexpr int kMatPageCount = 9;

class MatWindowPage : public QWidget {
public:
    explicit MatWindowPage(CRbFootSlabDlg& window, QWidget* parent = nullptr)
        : QWidget(parent), window_(window)
    {
    }

    /// Everything shown again from the window's working copies.
    virtual void Refresh() = 0;
    /// Shown or hidden by the tabs; a page that is shown draws its current selection in the host again.
    virtual void ShowPage(bool show) { setVisible(show); }
    /// When the window enables its controls again.
    virtual void UpdateButtons() {}
    /// The core asks the editor to draw its selection again; 0 takes it away.
    virtual void RedrawSelection(int flag) { (void)flag; }
    /// A click in the 3-D model view, at its point in the view's widget: answers whether the page took it.
    virtual bool PickInModelView(QPoint point, bool doubleClick)
    {
        (void)point;
        (void)doubleClick;
        return false;
    }
    /// The polylines that the mat's solid lifts into highlight plates (`QoFSlab::plateSource`): the page's
    /// selected areas. False when the page has none.
    virtual bool FillPlates(int what, UcPolySet& polylines)
    {
        (void)what;
        (void)polylines;
        return false;
    }

protected:
    CRbFootSlabDlg& Window() const { return window_; }
    /// The list pages mark the top of their right edge with two short shadow lines.
    void SetEdgeLines(bool on) { edgeLines_ = on; }
    void paintEvent(QPaintEvent* event) override;

private:
    CRbFootSlabDlg& window_;
    bool edgeLines_ = false;
};

/// Makes the page for a window; the window owns it as a child.
using MatPageMaker = std::function<MatWindowPage*(CRbFootSlabDlg& window)>;

/// Each page is registered once at start-up by the file that builds it; the window makes those that are
/// registered and that its kind shows.
void RegisterMatWindowPage(MatPage page, MatPageMaker maker);
const MatPageMaker* FindMatWindowPage(MatPage page);

} // namespace kestrane
