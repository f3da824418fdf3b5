/*
 * Turns body pieces of any size into entries of the caller's field map, keeping its place between
 * calls so that a name or value may be split anywhere. The constructor picks the form's kind once
 * from the content type, and Feed passes each piece to the matching reader. A multipart part is
 * dropped, held in the map or handed back through Fed, as decided at its start; an urlencoded
 * value gathers raw and enters the map decoded at its end. Both readers stop at the first held
 * field that outgrows its limit.
 */
#include "projectserver/form_body.h"

#include <algorithm>
#include <utility>

namespace kestrane::projectserver {

namespace {

constexpr QByteArrayView kUrlencodedType = "application/x-www-form-urlencoded";
/// No page reads a field of a longer name; the bytes of one beyond it are not held.
constexpr qsizetype kMaxFieldNameBytes = 256;

} // namespace

FormBody::FormBody(QByteArrayView contentType, const PageLimits& limits, QMap<QString, QByteArray>& fields)
    : limits_(limits), fields_(fields)
{
    // A multipart type whose boundary comes out empty falls to the second test. With neither kind,
    // Feed ignores the bytes and reports nothing, not even a failure.
    if (const QByteArray boundary = MultipartBoundary(contentType); !boundary.isEmpty()) {
        kind_ = Kind::Multipart;
        parts_.emplace(boundary);
    } else if (QByteArray(contentType.toByteArray()).toLower().trimmed().startsWith(kUrlencodedType)) {
        kind_ = Kind::Urlencoded;
    }
}

bool FormBody::Reads(const QString& name) const
{
    return limits_.fields.contains(name.toUtf8());
}

bool FormBody::StreamsNow(const QString& name) const
{
    // Only the keys are checked, so fields in the map before the body, such as those of the URL,
    // count too. A streamed field that comes too early is held if the page lists it and otherwise
    // dropped.
    return !limits_.streamedField.isEmpty() && name.toUtf8() == limits_.streamedField &&
           std::ranges::all_of(limits_.fieldsBeforeStream, [&](const QByteArray& field) {
               return fields_.contains(QString::fromUtf8(field));
           });
}

FormBody::Fed FormBody::Feed(QByteArrayView bytes, bool last)
{
    Fed fed;
    if (kind_ == Kind::Multipart)
        FeedMultipart(bytes, last, fed);
    else if (kind_ == Kind::Urlencoded)
        FeedUrlencoded(bytes, last, fed);
    return fed;
}

void FormBody::FeedMultipart(QByteArrayView bytes, bool last, Fed& fed)
{
    // What follows the streamed field is never read.
    if (part_ == Part::AfterStream)
        return;
    parts_->Feed(bytes, last);
    for (;;) {
        switch (parts_->Next()) {
        case MultipartReader::Step::NeedBytes:
        case MultipartReader::Step::End:
            return;
        case MultipartReader::Step::Failed:
            fed.failed = true;
            return;
        case MultipartReader::Step::PartStart:
            held_ = nullptr;
            if (StreamsNow(parts_->PartName())) {
                part_ = Part::Streamed;
                fed.streamStarts = true;
            } else if (Reads(parts_->PartName())) {
                part_ = Part::Held;
                // Asked before the entry is created or cleared below, so that the limit function
                // sees the map as the earlier fields left it.
                heldLimit_ = FieldBytes(parts_->PartName().toUtf8());
                // A field sent twice holds its last value.
                held_ = &fields_[parts_->PartName()];
                held_->clear();
            } else {
                part_ = Part::Dropped;
            }
            break;
        case MultipartReader::Step::Data:
            if (part_ == Part::Streamed)
                fed.streamed.append(parts_->Data());
            else if (held_ && !Fits(held_->size(), parts_->Data().size()))
                return void(fed.tooLong = true);
            else if (held_)
                held_->append(parts_->Data());
            break;
        case MultipartReader::Step::PartEnd:
            if (part_ == Part::Streamed) {
                part_ = Part::AfterStream;
                fed.streamEnds = true;
                return;
            }
            held_ = nullptr;
            break;
        }
    }
}

void FormBody::FeedUrlencoded(QByteArrayView bytes, bool last, Fed& fed)
{
    for (qsizetype at = 0; at < bytes.size();) {
        if (!inValue_) {
            const qsizetype end = bytes.indexOf('=', at);
            const qsizetype amp = bytes.indexOf('&', at);
            // In "b&c=2" the "&" comes before the "=", so "b" ends there as a name without a
            // value.
            const bool nameEnds = end >= 0 && (amp < 0 || end < amp);
            const qsizetype stop = nameEnds ? end : (amp >= 0 ? amp : bytes.size());
            // Keeps one byte past the limit as the mark of a name too long: of a 300-byte name 257
            // bytes stay, and HoldValueOf then refuses it.
            if (name_.size() <= kMaxFieldNameBytes)
                name_.append(bytes.sliced(at, std::min(stop - at, kMaxFieldNameBytes + 1 - name_.size())));
            at = stop;
            if (at == bytes.size())
                break;
            ++at;
            if (!nameEnds) {
                // A name without a value.
                inValue_ = true;
                EndUrlField();
                continue;
            }
            inValue_ = true;
            sawEquals_ = true;
            HoldValueOf(name_);
            continue;
        }
        const qsizetype amp = bytes.indexOf('&', at);
        const qsizetype stop = amp < 0 ? bytes.size() : amp;
        // Counts raw bytes, before decoding: "%41" takes three bytes of the limit though it
        // becomes one.
        if (holdsValue_ && !Fits(value_.size(), stop - at))
            return void(fed.tooLong = true);
        if (holdsValue_)
            value_.append(bytes.sliced(at, stop - at));
        at = stop;
        if (amp >= 0) {
            ++at;
            EndUrlField();
        }
    }
    // The last field has no "&" to end it. After a trailing "&" both tests are false and no empty
    // field is added.
    if (last && (inValue_ || !name_.isEmpty())) {
        inValue_ = true;
        EndUrlField();
    }
}

void FormBody::HoldValueOf(const QByteArray& name)
{
    value_.clear();
    holdsValue_ = false;
    if (name.isEmpty() || name.size() > kMaxFieldNameBytes)
        return;
    const QByteArray decoded = name.contains('%') || name.contains('+') ? DecodeUrl(name, true) : name;
    holdsValue_ = limits_.fields.contains(decoded);
    if (holdsValue_) {
        valueName_ = QString::fromUtf8(decoded);
        heldLimit_ = FieldBytes(decoded);
    }
}

qint64 FormBody::FieldBytes(const QByteArray& name) const
{
    return limits_.fieldBytes ? limits_.fieldBytes(fields_, name) : -1;
}

bool FormBody::Fits(qsizetype held, qsizetype more) const
{
    return heldLimit_ < 0 || held + more <= heldLimit_;
}

void FormBody::EndUrlField()
{
    // A name without "=" is a field with an empty value.
    if (!sawEquals_)
        HoldValueOf(name_);
    if (holdsValue_) {
        // Decoded only when whole, since an escape such as "%41" may be split between two pieces.
        DecodeUrlInPlace(value_, true);
        fields_.insert(valueName_, std::exchange(value_, {}));
    }
    name_.clear();
    value_.clear();
    inValue_ = false;
    sawEquals_ = false;
    holdsValue_ = false;
}

} // namespace kestrane::projectserver
