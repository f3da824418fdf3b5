// A file of any content that the user types into the host, read as the host reads it: the first byte picks
// an alias or LISP file, whose expressions are read; a script, whose text divides into the answers of the
// command line, up to a line or a blank; or the host's autoload list, in which the plug-in is named and
// then unnamed again. The list must then name the plug-in once, as its last line, and then not at all.
#include "host/editor/command_queue.h"
#include "host/editor/command_table.h"
#include "host/editor/lisp_reader.h"
#include "host/editor/typed_file.h"
#include "plugin/module/autoload_list.h"
#include "support/fuzz_support.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace {

using namespace kestrane;

constexpr int kLargestTokenCount = 1 << 16;
const QString kPluginName = QStringLiteral("Kestrane.so");

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

/// Every line of the list, as the host reads it.
QStringList ListLines(const QString& path)
{
    const std::optional<QString> text = drafter::ReadTypedFile(path);
    Check(text.has_value());
    QStringList lines = text->split(u'\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

bool NamesPlugin(const QString& line)
{
    return QFileInfo(QString(line).replace(u'\\', u'/'))
               .fileName()
               .compare(kPluginName, Qt::CaseInsensitive) == 0;
}

void ReadLispFile(const QString& path)
{
    const std::optional<QString> text = drafter::ReadTypedFile(path);
    if (!text)
        return;
    try {
        (void)drafter::ReadLisp(*text);
    } catch (const drafter::CommandError&) {
    }
}

void ReadScript(const QString& path, drafter::CommandQueue::Ending ending)
{
    const std::optional<QString> text = drafter::ReadTypedFile(path);
    if (!text)
        return;
    drafter::CommandQueue queue;
    queue.Append(text->endsWith(u'\n') ? *text : *text + u'\n');
    int count = 0;
    while (queue.Take(ending) && count < kLargestTokenCount)
        ++count;
}

void EditAutoloadList(const QString& path)
{
    const QString plugin = QFileInfo(path).absolutePath() + u'/' + kPluginName;
    Check(RegisterInAutoloadList(path, plugin));
    const QStringList named = ListLines(path);
    Check(!named.isEmpty() && named.last() == kPluginName && named.count(kPluginName) == 1);
    Check(std::ranges::count_if(named, NamesPlugin) == 1);
    Check(UnregisterFromAutoloadList(path, plugin));
    Check(std::ranges::none_of(ListLines(path), NamesPlugin));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".txt"));
    switch (data[0] % 4) {
    case 0:
        ReadLispFile(path);
        break;
    case 1:
        ReadScript(path, drafter::CommandQueue::Ending::BlankOrLine);
        break;
    case 2:
        ReadScript(path, drafter::CommandQueue::Ending::Line);
        break;
    default:
        EditAutoloadList(path);
        break;
    }
    return 0;
}
