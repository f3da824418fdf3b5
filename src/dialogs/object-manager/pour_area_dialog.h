/// The properties of one pour area: its edges with their lengths and what lies beyond each, the outer
/// edge or a neighbouring area, and which of the two is poured first. The user turns that round on a
/// joint; while the dialog is open the host shows the area with the directions of its pours.
#pragma once

#include "base/array.h"
#include "geometry/point.h"
#include "widgets/forms/form_dialog.h"

#include <optional>
#include <vector>

class QPushButton;

namespace kestrane {

class KtGridCtrl;
class PourAreaSet;

class CVyConstSetDlg : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 30310;

    /// `areas` is changed in place; `overCad` shows the area in the host, drawn `base` away.
    CVyConstSetDlg(PourAreaSet& areas, int index, bool overCad, const UcPoint& base, QWidget* parent = nullptr);
    ~CVyConstSetDlg() override;

    /// Whether a direction was turned; `exec` then answers `Accepted` on OK.
    bool IsChanged() const { return changed_; }
    /// Turns the direction of the edge of that row round, when it is a joint.
    void ReverseRow(int row);

protected:
    void OnInitDialog() override;
    /// Answers `Accepted` only when a direction was turned.
    void accept() override;
    /// Gives the edges their directions back.
    void reject() override;

private:
    void ShowEdges();
    void UpdateButtons();
    int SelectedEdge() const;
    void ShowInCad();
    void EraseFromCad();

    PourAreaSet& areas_;
    int index_;
    bool overCad_;
    UcPoint base_;
    bool changed_ = false;
    /// Set by OK and Cancel, after which nothing more is drawn.
    bool closed_ = false;
    std::optional<std::int64_t> marker_;
    std::vector<UcArrayTemplate<int>> openedCodes_;

    KtGridCtrl* edges_;
    QPushButton* reverse_;
};

} // namespace kestrane
