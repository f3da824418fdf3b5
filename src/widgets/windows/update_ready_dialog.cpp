/*
 * A modal dialog that keeps its run button disabled while a poll finds too many hosts open. exec
 * queues the first Poll, and each Poll either starts the single-shot timer for the next one or
 * enables the button and lets the polling end. The two buttons close the dialog through accept and
 * reject.
 */
#include "widgets/windows/update_ready_dialog.h"

#include "widgets/controls/button.h"
#include "widgets/controls/button_face.h"
#include "widgets/controls/label.h"
#include "widgets/forms/layout.h"

#include <QDateTime>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr QPoint kPictureOrigin{10, 3};
const QColor kFaceBorder = QColor::fromRgb(0x2D, 0x50, 0x82);
const QColor kFaceInner = QColor::fromRgb(0x9B, 0xAF, 0xD2);

} // namespace

CAppUpdateDlg::CAppUpdateDlg(std::function<int()> countOpen, const QPixmap& picture, QWidget* parent)
    : QDialog(parent), countOpen_(std::move(countOpen)), picture_(picture),
      ready_(new KtLabel(u"프로그램의 Update가 준비되었습니다."_s)),
      closeHosts_(new KtLabel(u"작업 진행하기 위해서 CAD를 종료하십시오."_s)), cancel_(new KtButtonST(u"취소"_s)),
      run_(new KtButtonST(u"실행"_s))
{
    setWindowTitle(u"프로그램 업데이트"_s);
    ready_->setObjectName(u"ready"_s);
    closeHosts_->setObjectName(u"closeHosts"_s);
    cancel_->setObjectName(u"cancel"_s);
    run_->setObjectName(u"run"_s);
    ready_->ChangeBackground(Qt::white);
    closeHosts_->ChangeBackground(Qt::white).MakeBold().StartStopBlink(true);
    run_->setEnabled(false);
    faces_ = std::make_unique<ButtonFaceCache>(ButtonFaceColors{palette().color(QPalette::Base),
                                                                palette().color(QPalette::Button), kFaceBorder,
                                                                kFaceInner});
    faces_->ApplyTo(*run_);
    faces_->ApplyTo(*cancel_);
    QWidget* space = new QWidget;
    // An empty widget reserves the room in the layout, and paintEvent draws the picture on the
    // dialog itself. The size is in logical units: 400 by 200 pixels at a ratio of 2 reserve 200
    // by 100.
    space->setFixedSize(picture_.isNull() ? QSize() : picture_.size() / picture_.devicePixelRatio());
    setLayout(Column({space, ready_, closeHosts_, Row({Stretch(), run_, cancel_})}));
    connect(run_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    poll_.setSingleShot(true);
    connect(&poll_, &QTimer::timeout, this, &CAppUpdateDlg::Poll);
}

// Defined here, where ButtonFaceCache is a complete type, as the unique_ptr needs to delete it;
// the header only declares the class.
CAppUpdateDlg::~CAppUpdateDlg() = default;

int CAppUpdateDlg::exec()
{
    // Queued before the base exec, which blocks: the call runs once the dialog's event loop turns.
    QTimer::singleShot(0, this, &CAppUpdateDlg::Poll);
    // Before it shows: changing the flags of a shown window hides it, and a hidden dialog ends its exec.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    return QDialog::exec();
}

void CAppUpdateDlg::Poll()
{
    // Without a counting function the count is 0, so the default limit is met at the first poll.
    const int open = countOpen_ ? countOpen_() : 0;
    setWindowTitle(u"%1, %2"_s.arg(QDateTime::currentMSecsSinceEpoch()).arg(open));
    if (open > allowed) {
        // The timer is started only after a count is done, so a slow count cannot pile up further
        // ones. With 1 allowed, a count of 2 waits another 300 ms, and a count of 1 goes on below.
        poll_.start(kPollMilliseconds);
        return;
    }
    closeHosts_->StartStopBlink(false).MakeBold(false);
    ready_->MakeBold();
    run_->setEnabled(true);
    run_->setFocus();
    activateWindow();
}

void CAppUpdateDlg::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the picture lies over whatever it draws.
    QDialog::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(kPictureOrigin, picture_);
}

} // namespace kestrane
