// The girder group dialog when the edited groups cannot be copied back to the page.
#include "shop/member/ui/shop_batch_dialog.h"

#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <new>

namespace {
/// Allocations of this size or more fail; none do unless a test lowers it.
std::size_t failingSize = std::numeric_limits<std::size_t>::max();
} // namespace

// Every plain form of new and delete is replaced, so that each block is freed by the form that took it,
// also under the address sanitizer, which keeps its own forms for those that are not.
void* operator new(std::size_t size)
{
    if (size >= failingSize)
        throw std::bad_alloc();
    if (void* block = std::malloc(std::max<std::size_t>(size, 1)))
        return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return size >= failingSize ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

struct FailingAllocations {
    explicit FailingAllocations(std::size_t from) { failingSize = from; }
    ~FailingAllocations() { failingSize = std::numeric_limits<std::size_t>::max(); }
};

TEST(GirderBatchDialog, OkThatCannotCopyTheGroupsBackKeepsThePageGroupsAndSaysSo)
{
    ScriptedPrompts prompts;
    test::TestCad cad;
    // A group big enough that copying it back is the one large allocation of OK.
    constexpr std::size_t kEntries = 20000;
    ShopGroupList page;
    page.groups.push_back({.key = 0, .items = std::vector<ShopGroupItem>(kEntries, ShopGroupItem{.order = 1})});
    page.groups.push_back({.key = 1, .items = {}});
    CVyShopGirderBatchDlg dialog(MemberKind::Girder);
    dialog.SetGroups(page, nullptr);

    {
        const FailingAllocations failing(kEntries * sizeof(ShopGroupItem));
        cad.FromCommand([&] {
            dialog.accept();
            return true;
        });
    }
    ASSERT_EQ(page.groups.size(), 2u) << "the empty group would have gone";
    EXPECT_EQ(page.groups[0].key, 0);
    EXPECT_EQ(page.groups[0].items.size(), kEntries);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].icon, MessageIcon::Warning);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // With memory to spare the same OK drops the empty group and renames nothing else.
    cad.FromCommand([&] {
        dialog.accept();
        return true;
    });
    ASSERT_EQ(page.groups.size(), 1u);
    EXPECT_EQ(page.groups[0].key, -1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
} // namespace kestrane
