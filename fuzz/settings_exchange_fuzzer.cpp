// A settings file that carries settings between buildings, of any content, read into the default settings
// as the settings dialog's import reads it: the first byte picks the kind of file asked for. A file that
// reads is written again.
#include "records/typed_buffer.h"
#include "settings/settings_exchange.h"
#include "settings/std_settings_db.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

#include <array>

namespace {

using namespace kestrane;

constexpr std::array kKinds{SettingsFileKind::StandardTables, SettingsFileKind::DetailingOptions,
                            SettingsFileKind::MemberLists};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    (void)fuzz::GetDefaultSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const SettingsFileKind kind = kKinds[data[0] % kKinds.size()];
    UcTypedBuffer file;
    if (!file.LoadFromFile(fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".set"))))
        return 0;
    StdSettingsDB settings = fuzz::GetDefaultSettings();
    if (ReadSettingsExchange(file, kind, settings) == ExchangeResult::Read)
        (void)WriteSettingsExchange(settings, kind);
    return 0;
}
