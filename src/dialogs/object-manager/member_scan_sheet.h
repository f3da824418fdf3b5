/// The scan sheet "자동스캔" of a member kind: the structure's node, the page of the template member, which
/// recognises the kind's members in the drawing on OK, and the kind's page "스캔옵션".
#pragma once

#include "widgets/dialogs/option_sheet.h"

#include <QString>

namespace kestrane {

class CRbScanOptDlg;

struct MemberScanPages {
    /// The template member's page, under the kind's name.
    QString memberCaption;
    OptionPage* member = nullptr;
    /// The kind's options, which the member page reads as it recognises.
    CRbScanOptDlg* options = nullptr;
    /// The sheet closes in the host's command context, where the member page recognises.
    bool recognisesInCad = true;
    /// The host's commands are live from the start.
    bool cadAtStart = false;
};

/// Takes the pages; they live as long as the sheet, so that the caller asks the member page what it found.
class MemberScanSheet : public COptionMainDlg {
public:
    MemberScanSheet(const MemberScanPages& pages, QWidget* parent);
};

} // namespace kestrane
