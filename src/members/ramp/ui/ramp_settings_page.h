/// "배근설정" of a ramp: its rebar settings in a property grid, edited through the rebar object's setting
/// texts, with a preview of its long bars and a picture of the selected row.
#pragma once

#include "members/ramp/rb_ramp.h"
#include "members/stair/ui/stair_rebar_page.h"

namespace kestrane {

class KtDrawRect;
class KtPropertyGridCtrl;

class CRbRampSub1Dlg : public StairRebarPage {
    Q_OBJECT

public:
    explicit CRbRampSub1Dlg(RbRamp& rebar, QWidget* parent = nullptr);

    KtPropertyGridCtrl& Grid() const { return *grid_; }
    KtDrawRect& Preview() const { return *preview_; }
    KtDrawRect& Picture() const { return *picture_; }
    /// The input box of an "Other" entry, as the page posts it.
    void AskOtherValue();

protected:
    RbObject* EditedObject() const override { return &rebar_; }
    bool DrawToCad(UcCadLink& link) override { return rebar_.DrawToCad(link); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildGrid();
    void RefreshPreview();
    void RefreshRows();
    void SelectRow(int row);
    void OnCellEdited(int row);
    void OnCellClicked(int row, int col);
    void EditWallEnds();
    /// Stores the text, lays the bars again and shows them.
    void Store(int key, const QString& text);

    RbRamp& rebar_;
    KtPropertyGridCtrl* grid_;
    KtDrawRect* preview_;
    KtDrawRect* picture_;
    int selectedKey_ = -1;
};

} // namespace kestrane
