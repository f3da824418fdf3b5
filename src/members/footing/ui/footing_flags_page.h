/// The page "기초배근" of an isolated or strip footing: whether the bottom bars run straight, and whether the
/// short-bar adjustment leaves the footing out.
#pragma once

#include "members/footing/ui/footing_rebar_view.h"
#include "widgets/dialogs/option_page.h"

#include <memory>

class QCheckBox;
class QLabel;

namespace kestrane {

class FootingFlagsPage : public OptionPage {
    Q_OBJECT

public:
    FootingFlagsPage(std::unique_ptr<FootingRebarView> view, QWidget* parent);

private:
    void ShowPicture();

    std::unique_ptr<FootingRebarView> view_;
    QCheckBox* bottomStraight_;
    QCheckBox* shortBarException_;
    QLabel* picture_;
};

class CRbISOSub1Dlg : public FootingFlagsPage {
    Q_OBJECT

public:
    explicit CRbISOSub1Dlg(RbISO& rebar, QWidget* parent = nullptr);
};

class CRbLNFSub1Dlg : public FootingFlagsPage {
    Q_OBJECT

public:
    explicit CRbLNFSub1Dlg(RbLNF& rebar, QWidget* parent = nullptr);
};

} // namespace kestrane
