#include "utilities/ui/serial_number_command.h"

#include "base/messages.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/text_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "drafting/title_sheet.h"
#include "platform/strings.h"
#include "utilities/serial_order.h"
#include "utilities/ui/utility_frame.h"

namespace kestrane {
namespace {

const QString kRenumberItem = u"일련번호 index"_s;
const QString kStartPrompt = u"\n>> 시작번호를 입력하십시오.  <1> : "_s;
constexpr int kFirstSerial = 1;

} // namespace

void RenumberSerials(UcCadLink& link, const QString& title)
{
    ShowCommandBarItem(link, title, kRenumberItem);
    const UserSelection selection = SelectEnts(link, GetPromptText(Message::SelectText), {EntKind::Text},
                                               {.application = kTitleApplication});
    if (!selection)
        return;
    const std::vector<const UcEnt*> serials = OrderSerialTexts(selection.ents);
    if (serials.empty())
        return;
    const std::optional<int> start = InputInt(link, kStartPrompt, kFirstSerial, number_rules::kNotNegative);
    if (!start)
        return;
    EntIdList ids;
    QStringList texts;
    for (int i = 0; i < static_cast<int>(serials.size()); ++i) {
        ids.Add(serials[i]->handle);
        texts << FormatSerial3(*start + i);
    }
    if (SetTexts(link, ids, texts))
        MessageBox(link, FormatMessageText(Message::CountElementsChanged, static_cast<int>(ids.GetCount())));
}

} // namespace kestrane
