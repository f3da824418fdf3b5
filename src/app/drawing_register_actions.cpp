/*
 * Runs the row menu of the drawing lists and the three actions behind it. Registering gathers the
 * floor, the host's drawing path, the member part and the consent to replace before a byte is
 * sent, so that giving up at a question leaves the register untouched. Changing a state and
 * opening a drawing act on the item handed in. A successful registration or state change emits
 * RegisterChanged, upon which the lists are read again; a refusal by the server is shown with its
 * reason. The actions test their own conditions too and do not rely on the menu having disabled
 * them.
 */
#include "app/drawing_register_actions.h"

#include "base/floor_code.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/host_requests.h"
#include "platform/prompts.h"
#include "server/site_server_data.h"
#include "server/work_state.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/windows/message_boxes.h"

#include <QCursor>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kRegisterText = u"도면 등록 ..."_s;
/// A drawing this large shows the progress of its upload, and may be stopped.
constexpr qint64 kShownUploadBytes = 4 * 1024 * 1024;
constexpr int kProgressSteps = 100;
const QString kStateText = u"작업상태 변경"_s;
const QString kOpenText = u"도면 열기"_s;
const QString kMemberPartCaption = u"구조물 선택"_s;
const QString kNoFloorText =
    u"도면을 등록할 층이 선택되지 않았습니다. 도면 트리에서 빌딩의 층을 선택하십시오."_s;

} // namespace

CDrawingRegisterActions::CDrawingRegisterActions(SiteServerData& data, UcCadLink& link,
                                                 PlaceOfSelection place, QWidget* owner,
                                                 DrawingRegister::Clock clock)
    : QObject(owner), data_(data), link_(link), place_(std::move(place)), owner_(owner),
      register_(data, std::move(clock))
{
}

const std::vector<int>& CDrawingRegisterActions::OfferedStates()
{
    // The numbers stand in the order of the menu, not of their values: 17 and 27 come between 8
    // and 9.
    static const std::vector<int> states{0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 27, 9, -1};
    return states;
}

// The item has to outlive the menu, because the open action keeps the pointer; the state actions
// carry their own copy of the drawing.
std::unique_ptr<QMenu> CDrawingRegisterActions::MakeRowMenu(const DwgItem* item)
{
    auto menu = std::make_unique<QMenu>(owner_);
    menu->setObjectName(u"drawingRowMenu"_s);
    const bool writes = register_.CanWrite();
    QAction* registering = menu->addAction(kRegisterText, this, [this] { RegisterOpenDrawing(); });
    // Without a floor chosen the choice stays, and says what it misses.
    registering->setEnabled(writes);
    QMenu* states = menu->addMenu(kStateText);
    states->setObjectName(u"drawingStateMenu"_s);
    states->setEnabled(writes && item);
    if (item) {
        const DwgItem drawing = *item;
        for (const int state : OfferedStates()) {
            QAction* action = states->addAction(GetWorkStateName(state, true), this,
                                                [this, drawing, state] { ChangeState(drawing, state); });
            action->setCheckable(true);
            action->setChecked(state == drawing.state);
        }
    }
    QAction* opening = menu->addAction(kOpenText, this, [this, item] {
        if (item)
            OpenRegisteredDrawing(*item);
    });
    // Working alone there is no register to bring a drawing from.
    opening->setEnabled(item != nullptr && data_.loggedIn && !data_.IsLocalMode());
    return menu;
}

void CDrawingRegisterActions::ShowRowMenu(const DwgItem* item)
{
    // The item's list is read again after a change: the menu works on a copy.
    const std::optional<DwgItem> drawing = item ? std::optional(*item) : std::nullopt;
    // The copy is declared before the menu and so outlives it, which MakeRowMenu needs.
    const std::unique_ptr<QMenu> menu = MakeRowMenu(drawing ? &*drawing : nullptr);
    menu->exec(QCursor::pos());
}

void CDrawingRegisterActions::Warn(Message message)
{
    ShowWarning(owner_, kProgramCaption, GetMessageText(message));
}

void CDrawingRegisterActions::WarnRefused(Message message)
{
    ShowWarning(owner_, kProgramCaption, data_.DescribeFailure(message));
}

std::optional<int> CDrawingRegisterActions::AskMemberPart()
{
    QStringList names;
    GetMemberPartNames(names, true);
    CSetDlg box(InputMode::Choose, kMemberPartCaption, names.value(0), owner_);
    box.choices = names;
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    const qsizetype position = names.indexOf(box.value);
    // Member parts count from 1: the first name in the list returns 1. A value that is not in the
    // list counts as no choice.
    return position < 0 ? std::nullopt : std::optional(static_cast<int>(position) + 1);
}

QString CDrawingRegisterActions::ReplaceQuestion(const DwgItem& existing, int floor) const
{
    const QString worker = register_.GetLastWorkerName(existing);
    const QString by = worker.isEmpty() ? QString() : u" (%1)"_s.arg(worker);
    // The three texts go in with one arg call, so a file name that itself contains %1 is not
    // filled in again.
    return u"%1에 등록된 도면 %2%3\n"_s.arg(FormatFloorName(floor, true), existing.fileName, by) +
           GetMessageText(Message::AskReplaceDrawingFile);
}

bool CDrawingRegisterActions::RegisterOpenDrawing()
{
    const SiteRow* site = data_.GetCurrentSite();
    std::optional<DrawingPlace> place = place_ ? place_() : std::nullopt;
    // These two cases end without a message; the later ones tell the user what is missing.
    if (!register_.CanWrite() || !site)
        return false;
    if (!place) {
        ShowWarning(owner_, kProgramCaption, kNoFloorText);
        return false;
    }
    const std::optional<QString> path = GetCadVarString(link_, kDrawingPathVariable);
    if (!path || path->isEmpty()) {
        Warn(Message::DrawingFileMissing);
        return false;
    }
    // A position of 0 or less means that the tree's selection names a floor but no member part.
    // The answer goes into the local place, before the search for an existing drawing uses it.
    if (place->structPosition <= 0) {
        const std::optional<int> part = AskMemberPart();
        if (!part)
            return false;
        place->structPosition = *part;
    }
    const QString fileName = QFileInfo(*path).fileName();
    const std::optional<DwgItem> existing = register_.FindRegistered(*site, *place, fileName);
    if (existing && !AskYesNo(owner_, kProgramCaption, ReplaceQuestion(*existing, place->floor)))
        return false;
    // A large drawing goes up under a progress window that can stop it.
    std::unique_ptr<Progress> shown;
    // Below the limit no window is made, and the progress callback then lets the upload run on
    // without a way to stop it.
    if (QFileInfo(*path).size() >= kShownUploadBytes) {
        shown = CurrentPrompts().BeginProgress(kRegisterText, kProgressSteps);
        shown->SetText(u"%1 등록 중"_s.arg(fileName));
    }
    int stepsShown = 0;
    bool cancelled = false;
    const auto progress = [&](qint64 sent, qint64 total) {
        // Progress is turned into whole steps: 3 MiB sent of 8 MiB gives 37, and the loop steps
        // the window on from the last number shown. A total of 0 counts as finished, which also
        // avoids a division by zero. The product is formed in 64 bits, so large files do not
        // overflow it.
        const int reached = total > 0 ? static_cast<int>(sent * kProgressSteps / total) : kProgressSteps;
        for (; shown && stepsShown < reached; ++stepsShown) {
            if (!shown->Step()) {
                // The flag remembers that the user stopped the upload, since the result of
                // Register alone would be shown as a refusal.
                cancelled = true;
                return false;
            }
        }
        return true;
    };
    const auto registered =
        register_.Register(*site, *path, *place, existing ? &*existing : nullptr, progress);
    // The progress window is closed first, so that it does not stand beside a warning or while the
    // lists are read again.
    shown.reset();
    if (cancelled)
        return false;
    if (const Message* refused = std::get_if<Message>(&registered)) {
        WarnRefused(*refused);
        return false;
    }
    emit RegisterChanged();
    return true;
}

bool CDrawingRegisterActions::ChangeState(const DwgItem& item, int state)
{
    if (!register_.CanWrite())
        return false;
    // SetState works on a copy because the caller's item is const; the new state reaches the lists
    // when they are read again after RegisterChanged.
    DwgItem changed = item;
    if (const std::optional<Message> refused = register_.SetState(changed, state)) {
        WarnRefused(*refused);
        return false;
    }
    emit RegisterChanged();
    return true;
}

bool CDrawingRegisterActions::OpenRegisteredDrawing(const DwgItem& item)
{
    // The site is the item's own, which need not be the current one.
    const SiteRow* site = data_.FindSite(item.siteId);
    if (!site)
        return false;
    const auto fetched = register_.FetchDrawing(*site, item);
    if (const Message* refused = std::get_if<Message>(&fetched)) {
        WarnRefused(*refused);
        return false;
    }
    // The fetched value is either a Message or the text to open, so the get cannot throw once the
    // Message has been ruled out above.
    if (!OpenDrawing(link_, std::get<QString>(fetched))) {
        Warn(Message::DrawingFileMissing);
        return false;
    }
    return true;
}

} // namespace kestrane
