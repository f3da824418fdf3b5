// Preloaded into a program, kills it when it renames a file over the one that KESTRANE_STOP_AT_RENAME names:
// the moment between writing a file's temporary copy and putting it in its place.
#include <dlfcn.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const char* stopAt = std::getenv("KESTRANE_STOP_AT_RENAME");
    if (stopAt != nullptr && std::strcmp(to, stopAt) == 0)
        raise(SIGKILL);
    return next(from, to);
}
