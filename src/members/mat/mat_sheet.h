/// The shop drawing sheet of one face of a mat or flat slab: a row of pages placed side by side in the
/// drawing, each a copy of the member's plan with one family of bars over it and a title under it. The
/// sheet is built in memory and sent once, after the user has placed it. Millimetres.
#pragma once

#include "base/member_kind.h"
#include "geometry/extents.h"
#include "cadlink/read_options.h"
#include "records/ent_id.h"
#include "shop/member/rb_shop_info.h"

#include <QString>

#include <memory>

namespace kestrane {

class Progress;
class QoFSlab;
class RbFSlab;
class UcCadLink;
struct PourArea;

/// The pages of the sheet, in their order.
enum class MatSheetPage : int {
    BarsX = 0,
    BarsY = 1,
    Steps = 2,
    FootingsX = 3,
    FootingsY = 4,
    FootingShear = 5,
    Holes = 6,
    Chairs = 7,
};
inline constexpr int kMatSheetPageCount = 8;
/// The footing pages first draw the region bars of the footing-type areas under these kinds.
inline constexpr int kFootingAreaKindX = 100;
inline constexpr int kFootingAreaKindY = 101;

/// What the option sheet hands over when its drawing request comes back.
struct MatShopRequest {
    RbFSlab* rebar = nullptr;
    /// Of the member's floor; -1 the whole member.
    int pourArea = -1;
    /// A `ShopFace`.
    int face = 0;
    bool ready = false;
};

/// Draws the sheet when the link answers and the request is ready; false otherwise.
bool RunMatShopDrawing(UcCadLink& link, const MatShopRequest& request);
/// The whole sheet; nothing without an answer from the link or when the user does not place it.
void DrawMatShopDrawing(UcCadLink& link, RbFSlab& rebar, int pourArea, int face);

/// The title of a page of a mat's or flat slab's sheet for the face.
QString GetMatSheetPageTitle(MemberKind kind, int face, MatSheetPage page);

class MatShopSheet {
public:
    /// Works on a copy of the rebar object, over a copy of its mat that holds the members that sit in it.
    MatShopSheet(UcCadLink& link, const RbFSlab& rebar, int pourArea, int face);
    /// The sheet of isolated footings that stand outside every mat: `carrier` stands in for a mat round them
    /// and holds them, with their rebar objects, as its attached members; the sheet draws their pages alone.
    MatShopSheet(UcCadLink& link, std::unique_ptr<QoFSlab> carrier, const RbFSlab& rebar, int face);
    ~MatShopSheet();
    MatShopSheet(const MatShopSheet&) = delete;
    MatShopSheet& operator=(const MatShopSheet&) = delete;

    void Draw();
    bool IsPageNeeded(MatSheetPage page) const;
    int CountProgressSteps() const;
    /// The pages drawn by `Draw`, in order.
    const std::vector<MatSheetPage>& GetDrawnPages() const { return drawnPages_; }

private:
    /// 0 when the user cancelled the progress display.
    int DrawSheetPage(MatSheetPage page, const UcPoint& offset);
    void DrawPageTitle(MatSheetPage page, const UcPoint& offset);
    /// The number of handles of the plan copy kept.
    int CopyPlanForSheet(EntIdList& handles);
    bool DrawZoneBars(int kind, const UcPoint& offset);
    bool DrawStepPage(const UcPoint& offset);
    bool DrawFootingPage(MatSheetPage page, const UcPoint& offset);
    void DrawChairPage(const UcPoint& offset);
    bool Step();
    bool IsTopFace() const;
    bool IsBottomFace() const;
    bool HasFootingAreaBars() const;
    bool HasFootingBars() const;
    bool HasHoleBars() const;
    bool HasShearBars() const;
    /// An attached isolated or strip footing lays chairs of its own.
    bool HasFootingChairs() const;

    UcCadLink& link_;
    std::unique_ptr<RbFSlab> rebar_;
    std::unique_ptr<QoFSlab> mat_;
    const PourArea* pourArea_ = nullptr;
    int pourIndex_ = -1;
    int face_ = 0;
    /// Of a carrier round stand-alone footings: no page of a mat's own bars.
    bool footingsOnly_ = false;
    PointList boundary_;
    Extents plan_;
    UcArrayTemplate<PointList> girderOutlines_;
    std::unique_ptr<Progress> progress_;
    std::vector<MatSheetPage> drawnPages_;
};

} // namespace kestrane
