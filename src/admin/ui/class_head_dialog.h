/// The classification chooser "작업분류 단계": how many levels a site's drawing register divides, from
/// TYPE 1 (block, work section, complex, building, floor) to TYPE 5 (floors only).
#pragma once

#include "server/site_row.h"

#include <QDialog>

#include <array>

class QRadioButton;

namespace kestrane {

/// The chooser opens this far right of the button that opens it.
inline constexpr int kClassChooserGap = 7;

class CSetClassHeadDlg : public QDialog {
    Q_OBJECT

public:
    /// Without `mayChange` only the site's current type can be confirmed.
    CSetClassHeadDlg(SiteRow& site, bool mayChange, QWidget* parent = nullptr);

    /// Where the window opens on the screen; (0, 0) keeps Qt's place.
    QPoint position;

    QRadioButton& TypeButton(int classHead) { return *types_[classHead - 1]; }
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SiteRow& site_;
    std::array<QRadioButton*, kMaxClassDepth> types_{};
};

} // namespace kestrane
