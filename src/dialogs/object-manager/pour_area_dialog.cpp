/*
 * Lists the edges of one pour area in a grid and lets the user turn the pouring order on a joint,
 * working directly on the caller's set. ReverseRow makes the change, then refills the grid and
 * redraws the area in the host. The constructor keeps the edge codes of all areas; Cancel writes
 * them back, and both ways of closing erase the drawing. An edge code of 0 is the outer edge;
 * otherwise its size names the neighbour and its sign the order.
 */
#include "dialogs/object-manager/pour_area_dialog.h"

#include "base/number_format.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "geometry/plane.h"
#include "model/pour_area.h"
#include "model/pour_area_edits.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid.h"

#include <QPushButton>

#include <cmath>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

enum EdgeColumn { NumberColumn, LengthColumn, BeyondColumn, FirstColumn };

/// The directions are drawn as wide as the pick box, but never wider.
constexpr double kMaxOutlineWidth = 300;

// Indexes count from 0 and names from 1: index 0 is Poly1.
QString AreaName(int index)
{
    return u"Poly%1"_s.arg(index + 1);
}

} // namespace

CVyConstSetDlg::CVyConstSetDlg(PourAreaSet& areas, int index, bool overCad, const UcPoint& base, QWidget* parent)
    : FormDialog(u"타설영역 속성 - %1"_s.arg(AreaName(index)), parent), areas_(areas), index_(index),
      overCad_(overCad), base_(base), edges_(Make<KtGridCtrl>("edges")),
      reverse_(MakeButton("reverse", u"타설방향 전환"_s))
{
    edges_->CreateGrid({{u"No"_s, 40}, {u"길이"_s, 80}, {u"인접영역"_s, 80}, {u"선타설"_s, 80}});
    SetContent(Column({Grow(edges_)}), {reverse_});
    connect(reverse_, &QPushButton::clicked, this, [this] { ReverseRow(SelectedEdge()); });
    // The grid counts its heading rows too, so they are taken off: with one heading row, grid row
    // 3 is edge 2.
    connect(edges_, &GridView::CellDoubleClicked, this, [this](int row, int) {
        ReverseRow(row - edges_->GetFixedRowCount());
    });
    connect(edges_, &GridView::SelectionChanged, this, &CVyConstSetDlg::UpdateButtons);
    // All areas are kept, not just the shown one, because turning a joint works on the whole set.
    for (int i = 0; i < areas_.GetCount(); ++i)
        openedCodes_.push_back(areas_.GetArea(i)->edgeCodes);
}

CVyConstSetDlg::~CVyConstSetDlg() = default;

void CVyConstSetDlg::OnInitDialog()
{
    ShowEdges();
    resize(sizeHint().expandedTo({360, 300}));
    // Must come before ShowInCad, whose request draws nothing while the dialog counts as closed.
    closed_ = false;
    ShowInCad();
}

void CVyConstSetDlg::accept()
{
    EraseFromCad();
    // OK without a change has to answer `Rejected`. The base call is named outright, because the
    // dialog's own reject would also write the opening codes back.
    if (changed_)
        FormDialog::accept();
    else
        QDialog::reject();
}

void CVyConstSetDlg::reject()
{
    EraseFromCad();
    // What was turned goes back as it was.
    for (int i = 0; i < areas_.GetCount() && i < static_cast<int>(openedCodes_.size()); ++i)
        areas_.GetArea(i)->edgeCodes = openedCodes_[static_cast<std::size_t>(i)];
    FormDialog::reject();
}

void CVyConstSetDlg::ShowEdges()
{
    // Refilling the grid loses the selection, so it is remembered by row and set again below; the
    // user can then turn the same joint repeatedly.
    const std::vector<int> selected = edges_->GetSelectedRows();
    edges_->DeleteNonFixedRows();
    const PourArea* area = areas_.GetArea(index_);
    UcCurveArray edges;
    UcArrayTemplate<int> codes;
    if (area)
        area->GetEdges(edges, codes);
    for (int i = 0; i < edges.GetCount(); ++i) {
        const int code = codes[i];
        // For area 0, code 3 gives neighbour 2: Poly3 lies beyond and Poly1 is poured first. Code
        // -3 has the same neighbour, but Poly3 is poured first. For code 0 this is -1, which is
        // not used.
        const int neighbour = std::abs(code) - 1;
        const QString beyond = code == 0 ? u"외곽"_s : AreaName(neighbour);
        // A positive code: the neighbour is poured later.
        const QString first = code == 0 ? QString() : AreaName(code > 0 ? index_ : neighbour);
        const int row = edges_->AppendRow({QString::number(i + 1),
                                           FormatDouble(std::round(GetDistance(edges[i].start, edges[i].end))),
                                           beyond, first});
        if (code == 0)
            edges_->SetRowColors(row, QColor(238, 238, 238));
    }
    for (const int row : selected)
        edges_->SelectRow(row, true, true);
    UpdateButtons();
}

// Counts from 0 without the heading rows; -1 when nothing is selected. Of several selected rows
// the first counts.
int CVyConstSetDlg::SelectedEdge() const
{
    const std::vector<int> rows = edges_->GetSelectedRows();
    return rows.empty() ? -1 : rows.front() - edges_->GetFixedRowCount();
}

void CVyConstSetDlg::UpdateButtons()
{
    const PourArea* area = areas_.GetArea(index_);
    const int edge = SelectedEdge();
    // The range is tested before the code is read. The outer edge has no neighbour, so there is
    // nothing to turn.
    reverse_->setEnabled(area && edge >= 0 && edge < area->edgeCodes.GetCount() && area->edgeCodes[edge] != 0);
}

void CVyConstSetDlg::ReverseRow(int row)
{
    // A refused row changes nothing. Once set, `changed_` stays set, even when a second turn
    // brings the joint back to where it was.
    if (!ReversePourDirection(areas_, index_, row))
        return;
    changed_ = true;
    ShowEdges();
    ShowInCad();
}

void CVyConstSetDlg::ShowInCad()
{
    if (!overCad_)
        return;
    RunInCadContext(this, [this] {
        // The host may take the request only after OK or Cancel has erased the display.
        UcCadLink& link = GetCadLink();
        if (closed_ || link.GetCadFrame() == EndpointToken::None)
            return;
        // The mark is the last entity before the first drawing, and what this dialog draws comes
        // after it. It is taken once and kept, so each redraw replaces the one before.
        if (!marker_) {
            // The member window's own display of the areas goes first, so that only this one stands.
            if (theCore)
                theCore->NotifyActiveEditor(0);
            if (const std::optional<UcEntId> last = GetLastEnt(link))
                marker_ = last->handle;
        }
        UcEntList list;
        list.current.layer = kTemporaryLayer;
        DrawArea(areas_, index_, std::min(GetPickSize(link), kMaxOutlineWidth), list);
        list.Move(base_);
        // Without a mark, as in a drawing with no last entity, the replacement starts from
        // `kNone`.
        ReplaceEntList(link, list, UcEntId(marker_.value_or(UcEntId::kNone)), kTemporaryLayer);
    });
}

void CVyConstSetDlg::EraseFromCad()
{
    // Set ahead of the early return, so that a request still waiting in the host finds the dialog
    // closed even when nothing was drawn yet.
    closed_ = true;
    if (!overCad_ || !marker_)
        return;
    UcCadLink& link = GetCadLink();
    if (link.GetCadFrame() != EndpointToken::None)
        EraseEntsAfter(link, UcEntId(*marker_), {.layers = kTemporaryLayer});
    // Makes a second call harmless, and lets a dialog that is shown again take a new mark.
    marker_.reset();
}

} // namespace kestrane
