/// What a member kind's recognition options look like on the scan page "스캔옵션": where the building keeps
/// them, their defaults, and the words and the picture of the kind. Each kind registers its own; which
/// fields the page shows follows `MemberScanOptions::form`.
#pragma once

#include "base/member_kind.h"
#include "settings/member_scan_options.h"

#include <QPixmap>
#include <QString>

#include <functional>

namespace kestrane {

class StdSettingsDB;

struct MemberScanForm {
    MemberKind kind = MemberKind::None;
    /// The building's record of the kind.
    MemberScanOptions StdSettingsDB::*options = nullptr;
    /// What "초기화 (&i)" restores; its `form` decides the fields shown.
    MemberScanOptions (*defaults)() = nullptr;
    /// The title of the group of the kind's own options, as "기둥 인식 옵션".
    QString title;
    QString nameKeywords;
    /// Of the girder form: the names of the small girders.
    QString beamKeywords{};
    QString searchRange;
    QString minSize;
    QString maxSize;
    /// Of the outline form.
    QString maxAspect{};
    /// How a member of the kind is found; beside the kind's options.
    std::function<QPixmap(QSize)> drawPicture;
};

/// Replaces what was registered for the kind.
void RegisterMemberScanForm(MemberScanForm form);
void UnregisterMemberScanForm(MemberKind kind);
/// Null for a kind without one.
const MemberScanForm* FindMemberScanForm(MemberKind kind);

} // namespace kestrane
