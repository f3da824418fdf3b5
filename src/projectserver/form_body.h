/// A request body's form, read as its bytes arrive: multipart or urlencoded. Only the fields that the page
/// reads are held, each no longer than the body; the page's streamed field is handed on piece by piece once
/// the fields that judge it have come, and what follows it is not read.
#pragma once

#include "projectserver/http_message.h"
#include "projectserver/http_server.h"

#include <optional>

namespace kestrane::projectserver {

class FormBody {
public:
    /// Fields go into `fields`, which outlives the form.
    FormBody(QByteArrayView contentType, const PageLimits& limits, QMap<QString, QByteArray>& fields);

    /// What one piece of the body told.
    struct Fed {
        /// The streamed field begins in this piece: the fields that judge it are all there.
        bool streamStarts = false;
        /// Its bytes in this piece.
        QByteArray streamed;
        /// It ended in this piece.
        bool streamEnds = false;
        /// The body does not read as its form.
        bool failed = false;
        /// A field held is longer than the page takes.
        bool tooLong = false;
    };
    /// Takes the body's next bytes; `last` when they are its end.
    Fed Feed(QByteArrayView bytes, bool last);

private:
    void FeedMultipart(QByteArrayView bytes, bool last, Fed& fed);
    void FeedUrlencoded(QByteArrayView bytes, bool last, Fed& fed);
    void EndUrlField();
    /// Whether the page reads the field of this raw name, whose value is then held.
    void HoldValueOf(const QByteArray& name);
    /// The most bytes that the field beginning now may hold; below 0 for the body's.
    qint64 FieldBytes(const QByteArray& name) const;
    /// Whether `more` bytes fit the field held.
    bool Fits(qsizetype held, qsizetype more) const;
    bool Reads(const QString& name) const;
    bool StreamsNow(const QString& name) const;

    enum class Kind { None, Multipart, Urlencoded };
    enum class Part { Dropped, Held, Streamed, AfterStream };

    const PageLimits& limits_;
    QMap<QString, QByteArray>& fields_;
    Kind kind_ = Kind::None;
    std::optional<MultipartReader> parts_;
    Part part_ = Part::Dropped;
    QByteArray* held_ = nullptr;
    /// The most bytes of the field held now; below 0 for the body's.
    qint64 heldLimit_ = -1;
    /// An urlencoded field's name as it comes, until its "=".
    QByteArray name_;
    bool inValue_ = false;
    bool sawEquals_ = false;
    /// The field whose value is being held, raw until its end.
    QString valueName_;
    QByteArray value_;
    bool holdsValue_ = false;
};

} // namespace kestrane::projectserver
