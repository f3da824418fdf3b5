/*
 * Turns the bytes of DXF strings into text and back, and gathers what a file's bytes tell of their
 * encoding. Decoding first picks UTF-8 or the code page for the whole string and then resolves
 * escapes in the result. Encoding goes letter by letter and escapes what would not come back the
 * same. The probe is fed runs of the file first and asked for its verdict afterwards.
 */
#include "host/dxf/text_codec.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/strings.h"

namespace drafter::dxf {
namespace {

using kestrane::operator""_s;

constexpr int kHexDigits = 4;
const QString kKorean = u"ANSI_949"_s;

bool IsAscii(std::string_view bytes)
{
    return std::ranges::all_of(bytes, [](char c) { return static_cast<unsigned char>(c) < 128; });
}

// "ANSI_1252" becomes "windows-1252"; a name without the prefix gives an empty one, which Usable
// replaces by Korean.
QByteArray ConverterName(const QString& codePage)
{
    return codePage.startsWith(u"ANSI_", Qt::CaseInsensitive) ? "windows-" + codePage.mid(5).toLatin1()
                                                              : QByteArray();
}

QString Usable(const QString& codePage)
{
    const QByteArray name = ConverterName(codePage);
    return !name.isEmpty() && QStringDecoder(name.constData()).isValid() ? codePage : kKorean;
}

std::optional<char16_t> HexUnit(QStringView text)
{
    // The limit of 128 comes first because isxdigit is undefined for values beyond a byte. Testing
    // all four characters also refuses forms such as "0x41", which a number parser may accept.
    const auto isHex = [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); };
    if (text.size() < kHexDigits || !std::ranges::all_of(text.first(kHexDigits), isHex))
        return std::nullopt;
    return text.first(kHexDigits).toUShort(nullptr, 16);
}

struct Escape {
    QString text;
    qsizetype length = 0;
};

/// The escape at the start of `rest`; its length is 0 when there is none.
Escape EscapeAt(QStringView rest)
{
    constexpr int kLead = 3;
    if (rest.startsWith(u"\\U+")) {
        if (const auto unit = HexUnit(rest.mid(kLead)))
            return {QChar(*unit), kLead + kHexDigits};
    }
    // The digit after \M+ picks the page by its place here, so the order matters: \M+3B0A1 takes
    // the third, windows-949, decodes the bytes B0 A1 and has a length of 8.
    constexpr const char* kDoubleBytePages[] = {"windows-932", "windows-950", "windows-949", "windows-1361",
                                                "windows-936"};
    if (rest.startsWith(u"\\M+") && rest.size() > kLead && rest[kLead] >= u'1' && rest[kLead] <= u'5') {
        QStringDecoder decoder(kDoubleBytePages[rest[kLead].digitValue() - 1]);
        if (const auto unit = HexUnit(rest.mid(kLead + 1)); unit && decoder.isValid()) {
            const char bytes[] = {static_cast<char>(*unit >> 8), static_cast<char>(*unit)};
            return {decoder.decode(QByteArrayView(bytes, 2)), kLead + 1 + kHexDigits};
        }
    }
    return {};
}

// A letter outside the basic plane takes two escapes, one for each surrogate: U+1F600 becomes
// \U+D83D\U+DE00.
void AppendEscaped(QStringView units, OutputBuffer& out)
{
    for (const QChar unit : units) {
        out.Append("\\U+");
        const QByteArray digits = QByteArray::number(unit.unicode(), 16).toUpper().rightJustified(kHexDigits, '0');
        out.Append(std::string_view(digits.constData(), digits.size()));
    }
}

} // namespace

void EncodingProbe::Add(std::string_view run)
{
    // ASCII bytes read the same in all the encodings considered, so they decide nothing.
    if (IsAscii(run))
        return;
    ascii_ = false;
    const QByteArrayView bytes(run.data(), std::ssize(run));
    // A few Korean letters in code page 949 can pass for two-byte sequences, which Hangul never is.
    const auto startsLongSequence = [](char c) { return static_cast<unsigned char>(c) >= 0xE0; };
    longSequence_ = longSequence_ || std::ranges::any_of(run, startsLongSequence);
    validUtf8_ = validUtf8_ && bytes.isValidUtf8();
    // No letter of two bytes holds a line feed, so each run decodes as it would within the whole.
    if (guessing_ && korean_)
        korean_ = !kestrane::FromCp949(bytes).contains(QChar::ReplacementCharacter);
}

bool EncodingProbe::IsUtf8Text() const
{
    // Validity has to hold for all runs, while one long sequence anywhere is enough.
    return longSequence_ && validUtf8_;
}

QString EncodingProbe::GuessCodePage() const
{
    // UTF-8 text also gets the Korean page, which then serves its strings that are not valid
    // UTF-8. Without `guessing_`, `korean_` is never cleared and the answer is Korean.
    return ascii_ || IsUtf8Text() || korean_ ? kKorean : u"ANSI_1252"_s;
}

// The converters are built from `codePage_`, not from the parameter, so `codePage_` has to stay
// declared before them.
TextCodec::TextCodec(const QString& codePage, bool utf8)
    : codePage_(Usable(codePage)), utf8_(utf8), decoder_(ConverterName(codePage_).constData()),
      encoder_(ConverterName(codePage_).constData())
{
}

QString TextCodec::DecodeBytes(QByteArrayView bytes)
{
    // The flag keeps a leading byte order mark as a character instead of dropping it.
    if (utf8_ && bytes.isValidUtf8())
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes);
    // Otherwise half a letter at the end of one string would spill into the next.
    decoder_.resetState();
    return decoder_.decode(bytes);
}

QString TextCodec::Decode(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), std::ssize(bytes));
    QString text = IsAscii(bytes) ? QString::fromLatin1(view) : DecodeBytes(view);
    if (!text.contains(u'\\'))
        return text;
    QString plain;
    for (qsizetype i = 0; i < text.size();) {
        const Escape escape = text[i] == u'\\' ? EscapeAt(QStringView(text).mid(i)) : Escape();
        if (escape.length > 0)
            plain += escape.text;
        else
            plain += text[i];
        // A backslash that starts no escape is copied and passed by one. Decoded text is not
        // scanned again, so a backslash that came from an escape cannot start another.
        i += std::max<qsizetype>(escape.length, 1);
    }
    return plain;
}

void TextCodec::EncodeLetters(QStringView text, OutputBuffer& out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 128) {
            // A line feed would end the string in the file. A backslash is escaped just where it
            // would read as an escape: the literal text \U+0041 is written as \U+005CU+0041 and
            // decodes to itself.
            if ((unit < u' ' && unit != u'\t') || (unit == u'\\' && EscapeAt(text.mid(i)).length > 0))
                AppendEscaped(text.mid(i, 1), out);
            else
                out.Append(static_cast<char>(unit));
            continue;
        }
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QStringView letter = text.mid(i, 1 + pair);
        i += pair;
        // Half a surrogate pair has no encoding, so it is escaped as a bare unit.
        const bool whole = pair || !letter[0].isSurrogate();
        const QByteArray bytes = !whole  ? QByteArray()
                                 : utf8_ ? letter.toUtf8()
                                         : QByteArray(encoder_.encode(letter));
        // A code page may put a substitute for a letter it lacks; decoding the bytes again and
        // comparing reveals that.
        if (whole && (utf8_ || DecodeBytes(bytes) == letter))
            out.Append(std::string_view(bytes.constData(), bytes.size()));
        else
            AppendEscaped(letter, out);
    }
}

} // namespace drafter::dxf
