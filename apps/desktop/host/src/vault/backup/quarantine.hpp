#pragma once
// The quarantine folder a restore moves unreadable vault files into, and the note left in it.
// Stored names: existing folders are found by them.
#include <string_view>

namespace tessarin::vault {

inline constexpr std::string_view kQuarantinePrefix = "bozuk-";
inline constexpr const char* kQuarantineNotice = "BENIOKU.txt";
inline constexpr std::string_view kQuarantineNoticeText =
    "Tessarin bu dosyalari acamadigi icin yedekten geri yuklemeden once buraya tasidi. Silinmedi.\n";

}  // namespace tessarin::vault
