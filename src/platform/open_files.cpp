#include "platform/open_files.h"

#include <sys/resource.h>

namespace kestrane {

namespace {

/// What a process that cannot read its limit assumes.
constexpr long long kCommonLimit = 1024;
/// The most that a process counts on, where the system sets no limit.
constexpr long long kMostDescriptors = 1 << 20;

long long Counted(rlim_t limit)
{
    return limit == RLIM_INFINITY || limit > static_cast<rlim_t>(kMostDescriptors)
               ? kMostDescriptors
               : static_cast<long long>(limit);
}

} // namespace

long long RaiseOpenFileLimit()
{
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0)
        return kCommonLimit;
    if (descriptors.rlim_cur < descriptors.rlim_max) {
        rlimit raised = descriptors;
        raised.rlim_cur = descriptors.rlim_max;
        // Some systems refuse a limit past their own ceiling of open files: then the one below it.
        if (::setrlimit(RLIMIT_NOFILE, &raised) != 0) {
            raised.rlim_cur = static_cast<rlim_t>(kMostDescriptors);
            if (raised.rlim_cur > descriptors.rlim_cur)
                ::setrlimit(RLIMIT_NOFILE, &raised);
        }
    }
    return OpenFileLimit();
}

long long OpenFileLimit()
{
    rlimit descriptors{};
    return ::getrlimit(RLIMIT_NOFILE, &descriptors) == 0 ? Counted(descriptors.rlim_cur) : kCommonLimit;
}

} // namespace kestrane
