#include "cadlink/table_requests.h"

#include "base/messages.h"
#include "base/text_file.h"
#include "cadlink/link_call.h"
#include "records/exchange_folder.h"
#include "records/grid_table_file.h"

namespace kestrane {

using enum LinkKey;

std::optional<TableRecognition> RecognizeTable(UcCadLink& link, const TableRequest& request)
{
    LinkCall call(link, LinkRequest::RecognizeTable, LinkCheck::Quiet);
    if (request.window) {
        call.WithPoints(PointList{request.window->start, request.window->end});
    } else {
        call.With(Text1, GetMessageText(Message::PickRegionStart))
            .With(Text2, GetMessageText(Message::PickRegionEnd))
            .With(Int14, request.snap);
    }
    const auto answer = call.WithKinds(request.kinds).With(Int7, request.lineColor).Ask();
    if (!answer)
        return {};
    return TableRecognition{answer->result > 0 ? AnsweredPointPair(answer) : std::nullopt, answer->int15,
                            answer->int7};
}

bool ReadRecognizedTable(UcCadLink& link, UcGridTable& table)
{
    const std::optional<UcTypedBuffer> answer = LinkCall(link, LinkRequest::ReadRecognizedTable).AskItems();
    const std::optional<QString> path = answer ? answer->GetString(0) : std::nullopt;
    if (!path)
        return false;
    const ScopedExchangeFile answered(*path);
    UcTextFile file;
    return file.OpenRead(*path) && ReadGridTableFile(file, table);
}

} // namespace kestrane
