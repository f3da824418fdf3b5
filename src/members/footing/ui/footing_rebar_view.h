/// What the pages of isolated and strip footings edit of a footing's rebar object, whichever kind it is:
/// the bar ends, the chairs and the two flags, and what the height row shows. Millimetres.
#pragma once

#include "members/footing/mat_site.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "schedule/footing_type.h"

namespace kestrane {

class FootingRebarView {
public:
    virtual ~FootingRebarView() = default;

    virtual RbBarEndSpec& TopEnd() = 0;
    virtual RbBarEndSpec& BottomEnd() = 0;
    virtual RbChairSpec& Chair() = 0;
    virtual int& BottomStraight() = 0;
    virtual int& ShortBarException() = 0;

    /// Null for an edit buffer of several, which has no footing.
    virtual const MbFootType* GetType() const = 0;
    virtual int GetThickness() const = 0;
    virtual int GetBottomCover() const = 0;
    virtual int GetChairHeight(QString* text, int givenHeight, bool roundDown) const = 0;
    /// Of the mat's rebar area at the footing; 0 without one.
    virtual int GetTopBarSize() const = 0;
    virtual bool HasTopArea() const = 0;
};

template <class Rebar>
class FootingRebarViewOf final : public FootingRebarView {
public:
    FootingRebarViewOf(Rebar& rebar, const MatSite* mat) : rebar_(rebar), mat_(mat) {}

    RbBarEndSpec& TopEnd() override { return rebar_.topEnd; }
    RbBarEndSpec& BottomEnd() override { return rebar_.bottomEnd; }
    RbChairSpec& Chair() override { return rebar_.chair; }
    int& BottomStraight() override { return rebar_.bottomStraight; }
    int& ShortBarException() override { return rebar_.shortBarException; }

    const MbFootType* GetType() const override { return rebar_.GetFootingType(); }
    int GetThickness() const override
    {
        return rebar_.GetFirstMember() ? rebar_.GetFirstMember()->GetHeight() : 0;
    }
    int GetBottomCover() const override { return rebar_.GetBottomCover(mat_); }
    int GetChairHeight(QString* text, int givenHeight, bool roundDown) const override
    {
        return rebar_.GetChairHeight(mat_, text, givenHeight, roundDown);
    }
    int GetTopBarSize() const override
    {
        const MbFootType* area = FindArea();
        return area ? area->GetMaxBarSize(BarFace::Top) : 0;
    }
    bool HasTopArea() const override { return FindArea() != nullptr; }

private:
    static constexpr double kAreaTolerance = 0.1;

    const MbFootType* FindArea() const
    {
        const auto* footing = rebar_.GetFirstMember() ? rebar_.GetMember(0) : nullptr;
        return mat_ && footing ? mat_->FindRebarAreaAt(footing->GetMidPoint(), kAreaTolerance) : nullptr;
    }

    Rebar& rebar_;
    const MatSite* mat_;
};

} // namespace kestrane
