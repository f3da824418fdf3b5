#include "base/text_file.h"

#include "base/characters.h"
#include "base/number_parse.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <string_view>

namespace kestrane {
namespace {

constexpr char16_t kFirstNonAscii = 0x80;

/// Lines end in a line feed alone. One pass: replacing in place moves the rest of a long file at every line.
QString WithLineFeeds(QString text)
{
    QChar* chars = text.data();
    const qsizetype size = text.size();
    qsizetype kept = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (chars[i] != u'\r' || i + 1 == size || chars[i + 1] != u'\n')
            chars[kept++] = chars[i];
    }
    text.truncate(kept);
    return text;
}

/// Appends `bytes` with each line feed as CR LF, in one pass.
void AppendWithCrLf(QByteArray& out, std::string_view bytes)
{
    std::size_t at = 0;
    for (std::size_t feed = 0; (feed = bytes.find('\n', at)) != std::string_view::npos; at = feed + 1)
        out.append(bytes.data() + at, static_cast<qsizetype>(feed - at)).append("\r\n", 2);
    out.append(bytes.data() + at, static_cast<qsizetype>(bytes.size() - at));
}

void AppendAsciiWithCrLf(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() + std::ranges::count(text, u'\n'));
    char* next = out.data() + start;
    for (const QChar c : text) {
        if (c == u'\n')
            *next++ = '\r';
        *next++ = static_cast<char>(c.unicode());
    }
}

/// Appends `bytes` in place, the buffer grown by doubling: `QByteArray::append` goes through the general
/// insertion, which costs more than a short line to copy.
void AppendBytes(QByteArray& out, std::string_view bytes, std::string_view end = {})
{
    const qsizetype at = out.size();
    const qsizetype size = at + static_cast<qsizetype>(bytes.size() + end.size());
    if (size > out.capacity())
        out.reserve(std::max(size, 2 * out.capacity()));
    out.resize(size);
    char* next = std::copy(bytes.begin(), bytes.end(), out.data() + at);
    std::copy(end.begin(), end.end(), next);
}

bool CanReplace(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    return !path.isEmpty() && folder.isDir() && folder.isWritable() &&
           (!file.exists() || (file.isFile() && file.isWritable()));
}

} // namespace

UcTextFile::~UcTextFile()
{
    if (std::uncaught_exceptions() <= exceptionsAtOpen_)
        Close();
}

bool UcTextFile::Open(const QString& path, Mode mode)
{
    Close();
    if (mode != Mode::Read && !CanReplace(path))
        return false;
    if (mode == Mode::Read || (mode == Mode::Append && QFileInfo::exists(path))) {
        const std::optional<QByteArray> bytes = ReadWholeFile(path);
        if (!bytes)
            return false;
        if (mode == Mode::Read)
            input_ = WithLineFeeds(FromCp949(*bytes));
        else
            output_ = *bytes;
    }
    path_ = path;
    mode_ = mode;
    exceptionsAtOpen_ = std::uncaught_exceptions();
    isOpen_ = true;
    return true;
}

bool UcTextFile::Close()
{
    const bool stored = !IsWriting() || WriteFileSafely(path_, output_, durability_);
    isOpen_ = false;
    input_.clear();
    position_ = 0;
    output_.clear();
    return stored;
}

TextTokenView UcTextFile::ReadTokenView(QChar delimiter)
{
    const QStringView rest = QStringView(input_).sliced(position_);
    if (rest.isEmpty())
        return {};
    if (delimiter == u'\n') {
        const qsizetype feed = rest.indexOf(u'\n');
        const bool ended = feed >= 0;
        position_ += (ended ? feed + 1 : rest.size());
        return {ended ? rest.first(feed) : rest, ended ? TokenEnd::LineEnd : TokenEnd::Delimiter};
    }
    const auto stop = std::ranges::find_if(rest, [delimiter](QChar c) {
        return c == u'\n' || c == delimiter || (IsBlankChar(c) && IsBlankChar(delimiter));
    });
    const bool stopped = stop != rest.end();
    const TextTokenView token{QStringView(rest.begin(), stop),
                              stopped && *stop == u'\n' ? TokenEnd::LineEnd : TokenEnd::Delimiter};
    position_ += token.text.size() + (stopped ? 1 : 0);
    return token;
}

TextToken UcTextFile::ReadToken(QChar delimiter)
{
    const TextTokenView view = ReadTokenView(delimiter);
    TextToken token{view.text.toString(), view.end};
    if (expandTabs_)
        token.text.replace(u'\t', u"    "_s);
    return token;
}

int UcTextFile::ReadInt(QChar delimiter)
{
    const TextToken token = ReadToken(delimiter);
    notANumber_ = !token || token.text.startsWith(u'#') || token.text.startsWith(u'[');
    return notANumber_ ? kNoNumber : ParseInt(token.text);
}

bool UcTextFile::WriteString(QStringView text)
{
    if (IsWriting()) {
        // Most lines are ASCII, which is its own code page 949 form.
        const auto firstOther = std::ranges::find_if(text, [](QChar c) { return c.unicode() >= kFirstNonAscii; });
        const qsizetype ascii = firstOther - text.begin();
        AppendAsciiWithCrLf(output_, text.first(ascii));
        if (ascii < text.size()) {
            const QByteArray bytes = ToCp949(text.sliced(ascii));
            AppendWithCrLf(output_, {bytes.constData(), static_cast<std::size_t>(bytes.size())});
        }
    }
    return IsWriting();
}

bool UcTextFile::WriteAscii(std::string_view text)
{
    if (IsWriting())
        AppendBytes(output_, text);
    return IsWriting();
}

bool UcTextFile::WriteAsciiLine(std::string_view line)
{
    if (IsWriting())
        AppendBytes(output_, line, "\r\n");
    return IsWriting();
}

std::optional<QString> ReadTextFile(const QString& path)
{
    UcTextFile file;
    if (!file.OpenRead(path))
        return std::nullopt;
    QString text;
    while (const TextToken line = file.ReadToken(u'\n')) {
        if (!text.isEmpty())
            text += u'\n';
        text += line.text;
    }
    return text;
}

bool WriteTextFile(const QString& path, QStringView text)
{
    UcTextFile file;
    return file.OpenWrite(path) && file.WriteString(text) && file.Close();
}

} // namespace kestrane
