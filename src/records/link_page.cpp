#include "records/link_page.h"

#include "platform/endpoint_directory.h"
#include "platform/safe_file.h"
#include "platform/shared_page.h"
#include "platform/strings.h"
#include "records/link_args.h"
#include "records/program_message.h"
#include "records/typed_buffer.h"

#include <QtEndian>

namespace kestrane {

/// Stands in the page in place of the item count when the block itself is somewhere else.
enum class LinkPage::Elsewhere : qint32 { InFile = -1, Collected = -2 };

LinkPage::LinkPage() = default;
LinkPage::~LinkPage() = default;

bool LinkPage::Open(EndpointToken partner)
{
    partner_ = partner;
    page_ = SharedPage::Open(partner);
    collected_.clear();
    return IsOpen();
}

bool LinkPage::WriteToPage(const UcTypedBuffer& request, EndpointToken sender)
{
    if (!page_)
        return false;
    const QByteArray block = request.Serialize();
    if (block.size() <= SharedPage::kSize) {
        Put(block);
        return true;
    }
    for (qsizetype offset = 0; offset < block.size(); offset += SharedPage::kSize) {
        const qsizetype size = std::min(SharedPage::kSize, block.size() - offset);
        if (!SendSlice(QByteArrayView(block).sliced(offset, size), offset == 0, sender))
            return false;
    }
    // This also covers the last slice's answer, which must not pass for the request's own.
    PutPointerTo(Elsewhere::Collected);
    return true;
}

bool LinkPage::ReadFromPage(UcTypedBuffer& items)
{
    QByteArray block = std::exchange(collected_, {});
    if (!page_) {
        items.ClearItems();
        return false;
    }
    const std::span<const char> page = page_->Bytes();
    const Elsewhere place{qFromLittleEndian<qint32>(page.data())};
    if (place == Elsewhere::InFile)
        block = ReadWholeFile(LongAnswerPath()).value_or(QByteArray());
    else if (place != Elsewhere::Collected)
        block = QByteArray::fromRawData(page.data(), SharedPage::kSize);
    if (!block.isEmpty() && items.Parse(block))
        return true;
    items.ClearItems();
    return false;
}

bool LinkPage::CollectPage(bool first)
{
    if (!page_)
        return false;
    if (first)
        collected_.clear();
    const bool inTurn = first || !collected_.isEmpty();
    if (inTurn)
        collected_.append(page_->Bytes().data(), SharedPage::kSize);
    UcTypedBuffer answer;
    answer.AddKeyInt(LinkKey::Result, inTurn);
    return WriteAnswer(answer) && inTurn;
}

bool LinkPage::WriteAnswer(const UcTypedBuffer& answer)
{
    if (!page_)
        return false;
    const QByteArray block = answer.Serialize();
    if (block.size() <= SharedPage::kSize) {
        Put(block);
        return true;
    }
    if (!WriteFileSafely(LongAnswerPath(), block)) {
        Put(UcTypedBuffer().Serialize());
        return false;
    }
    PutPointerTo(Elsewhere::InFile);
    return true;
}

void LinkPage::Put(QByteArrayView bytes)
{
    std::ranges::copy(bytes, page_->Bytes().begin());
}

void LinkPage::PutPointerTo(Elsewhere place)
{
    qToLittleEndian(static_cast<qint32>(place), page_->Bytes().data());
}

bool LinkPage::SendSlice(QByteArrayView slice, bool first, EndpointToken sender)
{
    Put(slice);
    UcTypedBuffer answer;
    UcLinkArgs args;
    return Send(partner_, MakeMessage(sender, first ? LinkRequest::FirstSlice : LinkRequest::NextSlice)) &&
           ReadFromPage(answer) && answer.ReadArgs(args) && args.result != 0;
}

QString LinkPage::LongAnswerPath() const
{
    const QString folder = GetEndpointFolder(partner_);
    return folder.isEmpty() ? folder : folder + u"/answer"_s;
}

} // namespace kestrane
