/// A small block of memory that the partners of one endpoint share with it. It has no lock: the
/// messages between them make them take turns.
#pragma once

#include "platform/endpoint_token.h"

#include <QFile>

#include <memory>
#include <span>

namespace kestrane {

class SharedPage {
public:
    static constexpr qsizetype kSize = 4096;

    /// The page of `owner`, zero-filled by whoever opens it first. Null when the endpoint is gone.
    static std::unique_ptr<SharedPage> Open(EndpointToken owner);

    std::span<char> Bytes() const { return bytes_; }

private:
    SharedPage() = default;

    QFile file_;
    std::span<char> bytes_;
};

} // namespace kestrane
