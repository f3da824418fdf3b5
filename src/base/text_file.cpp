/*
 * Reads and writes text files through buffers in memory. `Open` loads the whole file for reading,
 * or for appending puts the old content at the head of the output; the write methods then only
 * change that buffer, and `Close` hands it to `WriteFileSafely` in one piece. Every read goes
 * through `ReadBytes`, which moves one shared position forward, so tokens, lines and numbers can
 * be read in turn. Bytes stay in code page 949 until a caller wants text, and `ReadTokenView` and
 * `WriteString` skip the conversion for ASCII.
 */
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

/// Where the token that begins `rest` ends: at the delimiter or the line feed; nowhere for the last.
std::size_t FindTokenEnd(std::string_view rest, char delimiter)
{
    if (delimiter == '\n')
        return rest.find('\n');
    // With a blank or a tab as delimiter either one stops the token, but a run is not merged: "a
    // b" gives "a", an empty token and "b".
    const bool blank = IsBlankChar(QLatin1Char(delimiter));
    const auto stop = std::ranges::find_if(rest, [delimiter, blank](char c) {
        return c == '\n' || c == delimiter || (blank && IsBlankChar(QLatin1Char(c)));
    });
    return stop == rest.end() ? std::string_view::npos : static_cast<std::size_t>(stop - rest.begin());
}

/// The text of a token's bytes, in the room that `text` already has when they are ASCII.
void AssignText(QString& text, std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (std::ranges::any_of(bytes, [](char c) { return static_cast<unsigned char>(c) >= kFirstNonAscii; })) {
        text = FromCp949(view);
        return;
    }
    text.resize(view.size());
    std::ranges::transform(bytes, text.begin(), [](char c) { return QChar(QLatin1Char(c)); });
}

/// Appends `bytes` with each line feed as CR LF, in one pass.
void AppendWithCrLf(QByteArray& out, std::string_view bytes)
{
    // No character of code page 949 has the line feed's byte as its second byte, so a search by
    // bytes finds only true line ends.
    std::size_t at = 0;
    for (std::size_t feed = 0; (feed = bytes.find('\n', at)) != std::string_view::npos; at = feed + 1)
        out.append(bytes.data() + at, static_cast<qsizetype>(feed - at)).append("\r\n", 2);
    out.append(bytes.data() + at, static_cast<qsizetype>(bytes.size() - at));
}

void AppendAsciiWithCrLf(QByteArray& out, QStringView text)
{
    // The room is counted beforehand, one byte more for each line feed: two letters with a line
    // feed between them are 3 characters and take 4 bytes. The cast to `char` needs ASCII, which
    // the caller ensures.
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
    // Counts are compared, not tested for zero: a file opened at 0 and destroyed at 1 is being
    // unwound and is dropped, while one opened and destroyed inside a cleanup at 1 is still
    // stored.
    if (std::uncaught_exceptions() <= exceptionsAtOpen_)
        Close();
}

bool UcTextFile::Open(const QString& path, Mode mode)
{
    // A file still open is finished first, before `path_` and `mode_` change, as `Close` stores by
    // them.
    Close();
    // A new file of a hand-over is made at `Close`, which refuses a name that is taken.
    if (mode != Mode::Read && durability_ != Durability::HandOverNew && !CanReplace(path))
        return false;
    if (mode == Mode::Read || (mode == Mode::Append && QFileInfo::exists(path))) {
        const std::optional<QByteArray> bytes = ReadWholeFile(path);
        if (!bytes)
            return false;
        if (mode == Mode::Read)
            input_ = *bytes;
        else
            output_ = *bytes;
    }
    // Set only once nothing can be refused any more, so a failed `Open` leaves the object closed.
    path_ = path;
    mode_ = mode;
    exceptionsAtOpen_ = std::uncaught_exceptions();
    isOpen_ = true;
    return true;
}

bool UcTextFile::Close()
{
    // `IsWriting` depends on `isOpen_`, so it must be asked before the flag falls. A read or
    // closed file gives true.
    const bool stored = !IsWriting() || WriteFileSafely(path_, output_, durability_);
    isOpen_ = false;
    input_.clear();
    position_ = 0;
    output_.clear();
    return stored;
}

TextBytesView UcTextFile::ReadBytes(char delimiter)
{
    const std::string_view rest =
        std::string_view(input_.constData(), static_cast<std::size_t>(input_.size())).substr(position_);
    if (rest.empty())
        return {};
    const std::size_t stop = FindTokenEnd(rest, delimiter);
    const bool stopped = stop != std::string_view::npos;
    const bool lineEnd = stopped && rest[stop] == '\n';
    std::string_view token = rest.substr(0, stop);
    position_ += token.size() + (stopped ? 1 : 0);
    // A line ends in CR LF on disk and in a line feed alone in memory.
    if (lineEnd && token.ends_with('\r'))
        token.remove_suffix(1);
    // The last piece of a file counts as ended by a delimiter: "a,b" gives "a" and "b". After "a,"
    // the rest is empty, so no empty token follows.
    return {token, lineEnd ? TokenEnd::LineEnd : TokenEnd::Delimiter};
}

TextBytesView UcTextFile::ReadLineBytes()
{
    return ReadBytes('\n');
}

TextTokenView UcTextFile::ReadTokenView(char delimiter)
{
    const TextBytesView read = ReadBytes(delimiter);
    AssignText(token_, read.bytes);
    return {token_, read.end};
}

TextToken UcTextFile::ReadToken(char delimiter)
{
    const TextBytesView read = ReadBytes(delimiter);
    TextToken token{FromCp949(QByteArrayView(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()))),
                    read.end};
    if (expandTabs_)
        token.text.replace(u'\t', u"    "_s);
    return token;
}

int UcTextFile::ReadInt(char delimiter)
{
    const TextTokenView token = ReadTokenView(delimiter);
    // An empty token between two delimiters is not refused: `ParseInt` gives 0 for it. As a file
    // may hold -32766 itself, `IsNotANumber` is what tells the two apart.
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

bool UcTextFile::InsertAsciiLine(std::size_t at, std::string_view line)
{
    if (!IsWriting() || at > WrittenSize())
        return false;
    QByteArray bytes(line.data(), static_cast<qsizetype>(line.size()));
    // Places further on that were taken earlier move by the line's length plus 2: inserting "12"
    // shifts them by 4 bytes.
    output_.insert(static_cast<qsizetype>(at), bytes.append("\r\n"));
    return true;
}

std::optional<QString> ReadTextFile(const QString& path)
{
    UcTextFile file;
    if (!file.OpenRead(path))
        return std::nullopt;
    QString text;
    while (const TextToken line = file.ReadToken('\n')) {
        if (!text.isEmpty())
            text += u'\n';
        text += line.text;
    }
    return text;
}

bool WriteTextFile(const QString& path, QStringView text)
{
    UcTextFile file;
    // Nothing reaches the disk before `Close`, so its result has to be part of the answer.
    return file.OpenWrite(path) && file.WriteString(text) && file.Close();
}

} // namespace kestrane
