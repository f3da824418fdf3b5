/// What the server reads of a request besides its head, which Boost.Beast reads: percent-decoding, the
/// fields of a query, and the parts of a multipart body, read as its bytes arrive.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace kestrane::projectserver {

/// Percent-decoding; `plusIsSpace` as in forms.
QByteArray DecodeUrl(QByteArrayView text, bool plusIsSpace);
/// The same in place: a decoded text is never longer than its source.
void DecodeUrlInPlace(QByteArray& text, bool plusIsSpace);
/// "a=1&b=2" into fields, each name and value decoded.
void ParseUrlFields(QByteArrayView text, QMap<QString, QByteArray>& fields);

/// The boundary of a "multipart/form-data" content type; empty for another type or one longer than a
/// boundary may be.
QByteArray MultipartBoundary(QByteArrayView contentType);

/// The parts of a multipart body, told step by step from the bytes fed so far, which it holds only as long
/// as it must to find a delimiter or a part's head in them.
class MultipartReader {
public:
    explicit MultipartReader(const QByteArray& boundary);

    /// The body's next bytes; `last` when they are its end.
    void Feed(QByteArrayView bytes, bool last = false);

    enum class Step {
        /// Nothing more can be told before further bytes come.
        NeedBytes,
        /// A part begins: `PartName`.
        PartStart,
        /// Bytes of the part: `Data`.
        Data,
        PartEnd,
        /// The closing delimiter; what follows it is no part.
        End,
        /// The body does not read as a form.
        Failed,
    };
    Step Next();

    const QString& PartName() const { return name_; }
    /// A `Data` step's bytes, valid until the next call.
    QByteArrayView Data() const { return data_; }

private:
    enum class State { Preamble, PartEnd, Headers, Data, End, Failed };

    Step Preamble();
    Step AfterDelimiter();
    Step Headers();
    Step PartData();
    Step Fail();
    QByteArrayView Pending() const { return QByteArrayView(pending_).sliced(start_); }
    void Consume(qsizetype bytes) { start_ += bytes; }

    QByteArray delimiter_;
    QByteArray pending_;
    qsizetype start_ = 0;
    bool last_ = false;
    State state_ = State::Preamble;
    QString name_;
    QByteArrayView data_;
};

} // namespace kestrane::projectserver
