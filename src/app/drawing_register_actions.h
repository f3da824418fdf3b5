/// The row menu of the register's list pages: registering the drawing open in the host under the floor
/// chosen in the drawing tree, moving a drawing to another work state, and opening a registered drawing in
/// the host. Guests and subcontractors only open drawings.
#pragma once

#include "server/drawing_register.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace kestrane {

class UcCadLink;

class CDrawingRegisterActions : public QObject {
    Q_OBJECT

public:
    /// Where the drawing tree's selection would register a drawing; nothing above a floor.
    using PlaceOfSelection = std::function<std::optional<DrawingPlace>()>;

    CDrawingRegisterActions(SiteServerData& data, UcCadLink& link, PlaceOfSelection place, QWidget* owner,
                            DrawingRegister::Clock clock = {});

    /// "도면 등록 ...", "작업상태 변경" with the work states, "도면 열기"; each enabled where it can run on
    /// `item` (null on a row without a drawing). Registering is offered to every account that writes: without
    /// a floor chosen it says so.
    std::unique_ptr<QMenu> MakeRowMenu(const DwgItem* item);
    /// Opens the row menu at the cursor and runs the choice.
    void ShowRowMenu(const DwgItem* item);

    /// Registers the drawing that the host shows; asks for the member part where the place names none and
    /// before a drawing of the same name in the building's folder is replaced. False when nothing changed.
    bool RegisterOpenDrawing();
    bool ChangeState(const DwgItem& item, int state);
    bool OpenRegisteredDrawing(const DwgItem& item);

    /// The states that the menu offers, from the request to the rejection.
    static const std::vector<int>& OfferedStates();

signals:
    /// The register changed on the server: the lists are to be read again.
    void RegisterChanged();

private:
    std::optional<int> AskMemberPart();
    /// Whether the floor's drawing of the same name gives way to the one registered now, naming the
    /// floor and who registered it.
    QString ReplaceQuestion(const DwgItem& existing, int floor) const;
    void Warn(Message message);
    /// A step that the server refused, with the server's reason.
    void WarnRefused(Message message);

    SiteServerData& data_;
    UcCadLink& link_;
    PlaceOfSelection place_;
    QWidget* owner_;
    DrawingRegister register_;
};

} // namespace kestrane
