/// Text files: code page 949 with CR LF on disk, a line feed in memory.
#pragma once

#include "base/text_format.h"
#include "platform/safe_file.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

namespace kestrane {

/// What ended a token.
enum class TokenEnd {
    EndOfFile = 0, ///< There was no token.
    Delimiter = 1, ///< Also the end of a last line without a line feed.
    LineEnd = 10,
};

struct TextToken {
    QString text;
    TokenEnd end = TokenEnd::EndOfFile;

    explicit operator bool() const { return end != TokenEnd::EndOfFile; }
};

/// A token as a view, for a reader that keeps little of it.
struct TextTokenView {
    QStringView text;
    TokenEnd end = TokenEnd::EndOfFile;

    explicit operator bool() const { return end != TokenEnd::EndOfFile; }
};

/// A token's bytes as the file holds them, in code page 949, for a reader of figures that needs no text.
struct TextBytesView {
    std::string_view bytes;
    TokenEnd end = TokenEnd::EndOfFile;

    explicit operator bool() const { return end != TokenEnd::EndOfFile; }
};

/// Reads a file token by token, or writes one. What is written replaces the file at `Close`, all
/// or nothing, so a writer that must know asks `Close`.
class UcTextFile {
public:
    enum class Mode { Read, Write, Append };

    /// What `ReadInt` gives when there is no number.
    static constexpr int kNoNumber = -32766;

    UcTextFile() = default;
    UcTextFile(const UcTextFile&) = delete;
    UcTextFile& operator=(const UcTextFile&) = delete;
    /// Closes the file, but drops a text whose writing an exception cut short.
    ~UcTextFile();

    bool Open(const QString& path, Mode mode);
    bool OpenRead(const QString& path) { return Open(path, Mode::Read); }
    bool OpenWrite(const QString& path) { return Open(path, Mode::Write); }
    bool IsOpen() const { return isOpen_; }
    /// False when the written text could not be stored; the old file is then as it was.
    bool Close();
    /// How `Close` stores what was written: synced to the disk unless told otherwise. Opening a new file
    /// of a hand-over looks at nothing on the disk: only `Close` tells whether it could be made.
    void SetDurability(Durability durability) { durability_ = durability; }

    /// A tab inside a token is then read as four blanks.
    void SetExpandTabs(bool expand) { expandTabs_ = expand; }

    /// Reads up to the delimiter, an ASCII character, or the line's end. A blank and a tab stand for each
    /// other as delimiters.
    TextToken ReadToken(char delimiter);
    /// The same as a view, valid until the next read; its tabs are never expanded.
    TextTokenView ReadTokenView(char delimiter);
    /// The rest of the line as the file holds it, without its end; valid while the file stays open.
    TextBytesView ReadLineBytes();
    /// The next token's value; `kNoNumber` at the end of the file, a comment (#) or a section ([).
    int ReadInt(char delimiter);
    /// Whether the last `ReadInt` found no number.
    bool IsNotANumber() const { return notANumber_; }

    /// No line end is added. False when the file is not open for writing.
    bool WriteString(QStringView text);
    /// ASCII without a line break, stored as it stands; the second adds a line end.
    bool WriteAscii(std::string_view text);
    bool WriteAsciiLine(std::string_view line);
    /// How many bytes were written so far, as a place for `InsertAsciiLine`.
    std::size_t WrittenSize() const { return static_cast<std::size_t>(output_.size()); }
    /// Puts an ASCII line before what was written from `at` on: a count known only once its list is written.
    bool InsertAsciiLine(std::size_t at, std::string_view line);
    template <class... Arguments>
    bool WriteFormat(QStringView format, const Arguments&... arguments)
    {
        return WriteString(FormatText(format, arguments...));
    }

private:
    bool IsWriting() const { return isOpen_ && mode_ != Mode::Read; }

    TextBytesView ReadBytes(char delimiter);

    QString path_;
    Mode mode_ = Mode::Read;
    /// What is read, with its line ends as they stand; a line's CR is dropped as the line is read.
    QByteArray input_;
    std::size_t position_ = 0;
    QString token_;
    QByteArray output_;
    int exceptionsAtOpen_ = 0;
    Durability durability_ = Durability::Synced;
    bool isOpen_ = false;
    bool expandTabs_ = false;
    bool notANumber_ = false;
};

/// The lines joined by line feeds, without the empty ones at the start. Nothing when unreadable.
std::optional<QString> ReadTextFile(const QString& path);
[[nodiscard]] bool WriteTextFile(const QString& path, QStringView text);

} // namespace kestrane
