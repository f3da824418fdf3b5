#include "launchers/viewer/viewer_dialog.h"

#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "records/link_args.h"
#include "records/program_message.h"
#include "records/typed_buffer.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrane {
namespace {

using enum LinkKey;

constexpr int kOwnViewId = 401;
constexpr QSize kDialogSize{100, 20};

enum class ZoomMode { Letter = 1, Scale = 2, Window = 3 };

EndpointToken CallerOf(const QString& title)
{
    bool number = false;
    const qint64 value = title.toLongLong(&number);
    return number ? EndpointToken{value} : EndpointToken::None;
}

} // namespace

CQoDrawDlg::CQoDrawDlg(const QString& title)
    : frame_(new QFrame(this)), showButton_(new QPushButton(LabelText("Button1"), this)),
      openButton_(new QPushButton(LabelText("Button2"), this))
{
    setObjectName(u"QoDraw"_s);
    setWindowTitle(title);
    frame_->setObjectName(u"viewerFrame"_s);
    frame_->hide();
    showButton_->setObjectName(u"showViewer"_s);
    openButton_->setObjectName(u"openDrawing"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    layout->addWidget(showButton_);
    layout->addWidget(openButton_);
    connect(showButton_, &QPushButton::clicked, this, &CQoDrawDlg::ShowOwnView);
    connect(openButton_, &QPushButton::clicked, this, &CQoDrawDlg::OpenChosenDrawing);

    // The caller finds us among its children by its own number.
    endpoint_ = std::make_unique<Endpoint>(EndpointInfo{.title = title, .parent = CallerOf(title)},
                                           [this](const PeerMessage& message) { return OnMessage(message); });
    page_.Open(endpoint_->Token());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        setGeometry(area.width() - kDialogSize.width(), area.height() - kDialogSize.height(),
                    kDialogSize.width(), kDialogSize.height());
    }
    QTimer::singleShot(kHideDelay, this, &QWidget::hide);
}

CQoDrawDlg::~CQoDrawDlg() = default;

qint64 CQoDrawDlg::OnMessage(const PeerMessage& message)
{
    if (message.id == static_cast<int>(ProgramMessage::Close)) {
        close();
        QApplication::quit();
        return 0;
    }
    if (message.id != static_cast<int>(ProgramMessage::Link))
        return 0;
    UcTypedBuffer items;
    page_.ReadFromPage(items);
    UcLinkArgs args;
    items.ReadArgs(args);
    UcTypedBuffer answer;
    Answer(static_cast<LinkRequest>(message.lParam), args, answer);
    page_.WriteAnswer(answer);
    return 0;
}

void CQoDrawDlg::Answer(LinkRequest code, const UcLinkArgs& args, UcTypedBuffer& answer)
{
    const auto result = [&answer](bool done) { answer.AddKeyInt(Result, done); };
    switch (code) {
    case kCreateViewerView: {
        const EndpointToken owner{args.handle3.handle};
        if (!IsEndpointAlive(owner)) {
            result(false);
            return;
        }
        views_.push_back(std::make_unique<QoDrawView>(owner, args.int15));
        current_ = views_.back().get();
        current_->SetActive(true);
        answer.AddKeyHandle(Handle3, UcEntId{ToNumber(current_->Token())});
        result(true);
        return;
    }
    case LinkRequest::OpenDrawing:
        if (current_ && current_->OpenDrawing(args.text1) && args.real9 > 0)
            current_->ZoomByScale(args.real9);
        result(current_ != nullptr);
        return;
    case LinkRequest::ApplyEnvironment:
        if (current_)
            current_->Regenerate();
        result(current_ != nullptr);
        return;
    case LinkRequest::Zoom: {
        bool done = false;
        if (current_) {
            switch (static_cast<ZoomMode>(args.int15)) {
            case ZoomMode::Letter:
                done = current_->ZoomByLetter(static_cast<char>(args.int7 & 0xFF));
                break;
            case ZoomMode::Scale:
                current_->ZoomByScale(args.real9);
                done = true;
                break;
            case ZoomMode::Window:
                if (args.points11.size() == 2) {
                    current_->ZoomWindow(args.points11[0], args.points11[1]);
                    done = true;
                }
                break;
            }
        }
        result(done);
        return;
    }
    case LinkRequest::WriteToNewDrawing:
        result(current_ && current_->SaveDrawing(args.text2));
        return;
    case kSelectViewerView:
        SelectView(args.int15);
        if (current_ && current_->isVisible()) {
            answer.AddKeyHandle(Handle3, UcEntId{ToNumber(current_->Token())});
            result(true);
        } else {
            result(false);
        }
        return;
    default:
        return;
    }
}

void CQoDrawDlg::SelectView(int index)
{
    for (std::size_t i = 0; i < views_.size(); ++i)
        views_[i]->SetActive(static_cast<int>(i) == index);
    if (index >= 0 && static_cast<std::size_t>(index) < views_.size())
        current_ = views_[index].get();
}

void CQoDrawDlg::ShowOwnView()
{
    if (!current_) {
        views_.push_back(std::make_unique<QoDrawView>(Token(), kOwnViewId, this));
        current_ = views_.back().get();
        current_->setGeometry(frame_->geometry());
    }
    current_->SetActive(true);
}

void CQoDrawDlg::OpenChosenDrawing()
{
    const std::optional<QString> path = BrowseOpenFile(u".dxf"_s, {}, u"DXF Files(*.DXF)|*.DXF||"_s, this);
    if (path && current_ && current_->OpenDrawing(*path))
        current_->ZoomByLetter('E');
}

} // namespace kestrane
