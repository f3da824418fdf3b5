/*
 * Sends buffers through a page from a requester to a partner that echoes them, and checks that
 * they arrive whole. Ask writes the request, sends the message that makes the partner run Serve,
 * and then reads the answer from the same page. A long request already needs the partner while it
 * is being written, because the partner collects it slice by slice.
 */
#include "records/link_page.h"

#include "records/link_args.h"
#include "records/program_message.h"
#include "records/typed_buffer.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// Both halves of the page, with a partner that answers each request with the request's own items.
class LinkPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(requester_.Open(partner_->Token()) && served_.Open(partner_->Token()));
    }

    // The first slice is told apart from the later ones so that a new collection can begin. Ping
    // stops at the first condition, so it returns 0 with the page unread and no answer written.
    qint64 Serve(LinkRequest code)
    {
        if (code == LinkRequest::FirstSlice || code == LinkRequest::NextSlice) {
            ++slices_;
            return served_.CollectPage(code == LinkRequest::FirstSlice);
        }
        UcTypedBuffer items;
        return code != LinkRequest::Ping && served_.ReadFromPage(items) && served_.WriteAnswer(items);
    }

    // The result of the last read is not checked: a request left without an answer shows as a
    // buffer with no items.
    UcTypedBuffer Ask(const UcTypedBuffer& request, LinkRequest code = LinkRequest::Erase)
    {
        UcTypedBuffer answer;
        EXPECT_TRUE(requester_.WriteToPage(request, EndpointToken::None));
        Send(partner_->Token(), MakeMessage(EndpointToken::None, code));
        requester_.ReadFromPage(answer);
        return answer;
    }

    /// Count, an int item and a text item make an even size; each further int item adds nine bytes.
    static UcTypedBuffer BlockOfSize(int size)
    {
        UcTypedBuffer block;
        block.WriteInt(size);
        if (size % 2 == 1)
            block.WriteInt(1);
        // A text item takes 7 bytes and two more for each character. The extra int for odd sizes
        // makes the rest even, so the halving is exact.
        block.WriteString(QString((size - block.GetBlockSize() - 7) / 2, u'x'));
        EXPECT_EQ(block.GetBlockSize(), size);
        return block;
    }

    // The handler uses members declared after this one, so no message may reach it before the
    // fixture is fully built.
    std::optional<Endpoint> partner_{std::in_place, EndpointInfo{}, [this](const PeerMessage& message) {
                                         return Serve(static_cast<LinkRequest>(message.lParam));
                                     }};
    LinkPage requester_;
    LinkPage served_;
    int slices_ = 0;
};

TEST_F(LinkPageTest, RequestsAndAnswersOfAnyLengthArriveWhole)
{
    // Up to 4096 bytes go without slices, and one byte more takes two. A million bytes is 244 full
    // slices and a part, so 245.
    for (const auto& [size, slices] :
         {std::pair{4096, 0}, {4097, 2}, {100, 0}, {8192, 2}, {1'000'000, 245}}) {
        slices_ = 0;
        const UcTypedBuffer request = BlockOfSize(size);
        EXPECT_TRUE(Ask(request).Equals(request)) << size;
        EXPECT_EQ(slices_, slices) << size;
    }
}

TEST_F(LinkPageTest, AnUnansweredLongRequestFailsAndDoesNotLeakIntoTheNext)
{
    // Ping leaves the 5000 collected bytes unread, and the short request that follows must not get
    // them as its own.
    EXPECT_EQ(Ask(BlockOfSize(5000), LinkRequest::Ping).GetItemCount(), 0);
    EXPECT_TRUE(Ask(BlockOfSize(100)).Equals(BlockOfSize(100)));
}

TEST_F(LinkPageTest, ALongRequestToAPartnerThatIsGoneFails)
{
    const EndpointToken gone = partner_->Token();
    partner_.reset();
    EXPECT_FALSE(requester_.WriteToPage(BlockOfSize(5000), EndpointToken::None));
    EXPECT_FALSE(requester_.Open(gone));
}

} // namespace
} // namespace kestrane
