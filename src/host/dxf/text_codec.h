/// Between the bytes of a DXF string and text: UTF-8 or a code page, and the \U+ and \M+ escapes.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <string>
#include <string_view>

#include "host/dxf/output_buffer.h"

namespace drafter::dxf {

class TextCodec {
public:
    /// `codePage` is the header's name, such as "ANSI_949"; an unknown one means Korean. With
    /// `utf8` it only serves for strings that are not valid UTF-8.
    TextCodec(const QString& codePage, bool utf8);

    QString Decode(std::string_view bytes);
    /// Escapes what the encoding or a line cannot hold.
    void Encode(QStringView text, OutputBuffer& out)
    {
        if (!WritePlain(text, out))
            EncodeLetters(text, out);
    }

    /// The header's name for the code page in use.
    const QString& CodePage() const { return codePage_; }

private:
    /// Writes the text a byte a letter where every letter stands as it is, which most texts do.
    static bool WritePlain(QStringView text, OutputBuffer& out)
    {
        char* at = out.Room(text.size());
        bool plain = true;
        for (const QChar letter : text) {
            const char16_t unit = letter.unicode();
            const bool printable = static_cast<char16_t>(unit - u' ') < 128 - ' ';
            plain &= (printable & (unit != u'\\')) | (unit == u'\t');
            *at++ = static_cast<char>(unit);
        }
        if (plain)
            out.Advance(at);
        return plain;
    }
    void EncodeLetters(QStringView text, OutputBuffer& out);
    QString DecodeBytes(QByteArrayView bytes);

    QString codePage_;
    bool utf8_;
    QStringDecoder decoder_;
    QStringEncoder encoder_;
};

/// What the bytes of a file tell of their encoding, gathered a run at a time; runs end after a line feed.
class EncodingProbe {
public:
    /// Whether `GuessCodePage` is wanted, which costs a decoding of what is not ASCII.
    explicit EncodingProbe(bool guessing) : guessing_(guessing) {}

    void Add(std::string_view run);
    /// Whether a file that names a code page is UTF-8 all the same.
    bool IsUtf8Text() const;
    /// For a file that names no code page: Korean if all its text can be, else Western.
    QString GuessCodePage() const;

private:
    bool guessing_;
    bool ascii_ = true;
    bool longSequence_ = false;
    bool validUtf8_ = true;
    bool korean_ = true;
};

} // namespace drafter::dxf
