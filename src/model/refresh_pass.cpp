/*
 * Keeps the live passes of a thread as a chain through outer_, so they must end in reverse order.
 */
#include "model/refresh_pass.h"

namespace kestrane {
namespace {

thread_local RefreshPass* current = nullptr;

} // namespace

RefreshPass::RefreshPass() : outer_(current)
{
    current = this;
}

RefreshPass::~RefreshPass()
{
    current = outer_;
}

RefreshPass* RefreshPass::Current()
{
    return current;
}

} // namespace kestrane
