/// The disk figures of the administration as texts: quotas, used and free space in megabytes or gigabytes,
/// and what a user types for them.
#pragma once

#include <QString>

#include <cstdint>

namespace kestrane {

/// A figure up to this many megabytes is shown in megabytes.
inline constexpr int kLargestMegabyteText = 1024;
inline constexpr int kMegabytesPerGigabyte = 1024;

/// "%d MB" up to 1024, else "%d GB" of whole gigabytes.
QString FormatQuotaText(int megabytes);
/// The quota box's text: the number before the first blank, in gigabytes when the part after it begins
/// with "G"; "20GB" without a blank is 20 megabytes, and "1.5 GB" 1024.
int ParseQuotaText(const QString& text);

/// "%d MB (%s%%)" up to 1024, else "%.2f GB (%s%%)", the share in percent with one decimal.
QString FormatUsedText(int megabytes, double share);
/// "%d MB" up to 1024, else "%.2f GB".
QString FormatFreeText(int megabytes);
/// The used share of the quota: 1 beyond it, 0 without a quota.
double GetUsedShare(int usedMegabytes, int quotaMegabytes);

/// A typed usage in hundredths of a megabyte: gigabytes when the text holds "GB", else megabytes.
std::int64_t ParseUsageInput(const QString& text);

} // namespace kestrane
