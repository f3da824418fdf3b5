/// Carries requests and answers of any length through the shared page. Each side has one.
///
/// The requester calls `WriteToPage`, sends its request and calls `ReadFromPage`. The partner calls
/// `CollectPage` for a slice; for any other request `ReadFromPage` and then `WriteAnswer`.
#pragma once

#include "platform/endpoint_token.h"

#include <QByteArray>

#include <memory>

namespace kestrane {

class SharedPage;
class UcTypedBuffer;

class LinkPage {
public:
    LinkPage();
    ~LinkPage();

    /// Both sides name the endpoint that serves the requests. False, and closed, when it is gone.
    bool Open(EndpointToken partner);
    bool IsOpen() const { return page_ != nullptr; }

    /// A request longer than the page is sent ahead in slices, in the name of `sender`.
    [[nodiscard]] bool WriteToPage(const UcTypedBuffer& request, EndpointToken sender);

    /// Replaces the items by what the other side wrote. On failure there are none.
    bool ReadFromPage(UcTypedBuffer& items);

    /// Takes one slice of a long request out of the page, and answers it.
    bool CollectPage(bool first);

    /// An answer longer than the page travels in a file beside it.
    bool WriteAnswer(const UcTypedBuffer& answer);

private:
    enum class Elsewhere : qint32;

    void Put(QByteArrayView bytes);
    void PutPointerTo(Elsewhere place);
    bool SendSlice(QByteArrayView slice, bool first, EndpointToken sender);
    QString LongAnswerPath() const;

    EndpointToken partner_ = EndpointToken::None;
    std::unique_ptr<SharedPage> page_;
    QByteArray collected_;
};

} // namespace kestrane
