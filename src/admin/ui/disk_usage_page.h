/// The usage page "사용량 조회" of the system manager: for the company chosen in the tree, its disk quota and
/// the share in use with a pie, its sites and worker accounts against their allowances; the file server
/// measures the usage again on request, and operators may type it in.
#pragma once

#include "records/canvas/canvas.h"
#include "server/site_server_data.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace kestrane {

class CTeamTreeCtrl;
class KtButtonST;
class KtLabel;

class CSubViewFDisk : public QWidget {
    Q_OBJECT

public:
    /// `pagePicture` is drawn at the page's top left.
    CSubViewFDisk(SiteServerData& data, CTeamTreeCtrl& tree, QPixmap pagePicture = {}, QWidget* parent = nullptr);

    /// Shows the figures of the tree's company; with `measure` the server measures the usage first.
    void Recompute(bool measure);
    /// Asks for the usage in MB or GB and stores it for the selected company (operators).
    void TypeUsage();
    /// Stores a typed usage: the list changes only when the server takes it.
    bool StoreUsage(const QString& text);

    QString QuotaText() const;
    QString UsedText() const;
    QString FreeText() const;
    QString ProjectsText() const;
    QString UsersText() const;
    const KtDrawLib& Pie() const { return pie_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KtLabel* AddCaption(const char* name, const QString& text);
    /// The title band's lower line, which grows with the font so that the title keeps off both lines.
    int BandBottom() const;
    void ShowPie(double share);

    SiteServerData& data_;
    CTeamTreeCtrl& tree_;
    QPixmap pagePicture_;
    KtLabel* used_;
    KtLabel* free_;
    KtLabel* quota_;
    KtLabel* projects_;
    KtLabel* users_;
    QLabel* picture_;
    KtButtonST* measure_;
    KtButtonST* typeIn_;
    KtDrawLib pie_;
};

} // namespace kestrane
