/// The footing pages store and show all their values again after each change, which must not put the
/// stored value back while a number is being typed: "-1" would become the old value with a 1 after it.
#pragma once

class QWidget;

namespace kestrane {

/// Whether a number field within `page` holds a text that the user typed and that its rule refuses. Such
/// a text stays as typed, for the page's Apply to refuse.
bool HoldsWrongTypedNumber(const QWidget& page);

} // namespace kestrane
