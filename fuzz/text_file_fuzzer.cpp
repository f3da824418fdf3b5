// A text file of any content is read, and what was read is written again in two pieces, split where the
// first byte says: the file must hold the text in code page 949 with each line feed as CR LF.
// The same file, read as a list of command aliases, may give a command only names, and the host's loader
// written from it may hold nothing but one definition a line.
#include "base/text_file.h"
#include "dialogs/system/command_aliases.h"
#include "platform/code_page.h"
#include "support/fuzz_support.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

namespace {

constexpr int kListedCommands = 1000;

/// Every command number a line can name, so that most lines of the input give their alias.
kestrane::CommandAliasList EveryCommand()
{
    std::vector<kestrane::CommandAliasEntry> entries;
    for (int command = 0; command < kListedCommands; ++command)
        entries.push_back({.group = 51, .category = command, .command = command});
    return kestrane::CommandAliasList(std::move(entries));
}

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void CheckAliases(const QString& path)
{
    kestrane::CommandAliasList aliases = EveryCommand();
    if (!aliases.ReadFile(path))
        return;
    for (const kestrane::CommandAliasEntry& entry : aliases.Entries()) {
        if (!kestrane::IsValidAlias(entry.alias))
            Fail("a command took an alias that is no name");
    }
    const QString loader = path + QStringLiteral(".lsp");
    if (!aliases.WriteLispLoader(loader))
        return;
    const std::optional<QString> text = kestrane::ReadTextFile(loader);
    if (!text)
        Fail("the loader just written cannot be read");
    static const QRegularExpression definition(
        QStringLiteral(R"re(^\(defun C:[^\s()";|]+\(\) \(LkFunc \d+\)\)$)re"));
    for (const QString& line : text->split(u'\n', Qt::SkipEmptyParts)) {
        if (!definition.match(line).hasMatch())
            Fail("the loader holds a line that is no single definition");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = kestrane::fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".txt"));
    CheckAliases(path);
    const std::optional<QString> text = kestrane::ReadTextFile(path);
    if (!text)
        return 0;
    const qsizetype split = data[0] % (text->size() + 1);
    kestrane::UcTextFile file;
    if (!file.OpenWrite(path) || !file.WriteString(QStringView(*text).first(split)) ||
        !file.WriteString(QStringView(*text).sliced(split)) || !file.Close())
        return 0;
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return 0;
    if (written.readAll() != kestrane::ToCp949(*text).replace('\n', "\r\n")) {
        std::fprintf(stderr, "the text read was written otherwise than in code page 949 with CR LF\n");
        std::abort();
    }
    return 0;
}
