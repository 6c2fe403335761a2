/*
 * Keeps a list of store receipts in memory and mirrors it to a text file. Entries loads the file
 * through Parse on first use, and the other calls reach the list through it. Keep and Drop change
 * the list first and then have Write save all of it, so memory is right even when saving fails.
 * Order is oldest first, in the list as in the file. Nothing here locks the shared list, so the
 * calls must not overlap across threads.
 */
#include "persistence/PendingReceipts.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "persistence/Base64.h"

using engine::Debug;

namespace {

// Both the file's lines and new receipts pass this one test, so what Keep takes can be read back
// later.
bool Acceptable(int32_t pack, std::string_view receipt) {
    return pack >= 0 && pack < PendingReceipts::PackCount && receipt.size() <= PendingReceipts::MaxReceiptLength &&
           Base64::IsBase64(receipt);
}

// One receipt a line: the pack, a blank, the Base64 receipt.
std::vector<PendingReceipts::Entry> Parse(std::string_view text) {
    // For the line "1 QUJD" the blank is at 1, which gives pack 1 and receipt "QUJD".
    std::vector<PendingReceipts::Entry> entries;
    size_t dropped = 0;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; end is then the text's size, and end + 1 would step
        // past it.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const size_t blank = line.find(' ');
        int32_t pack = -1;
        const std::string_view packText = line.substr(0, blank);
        const auto [ptr, ec] = std::from_chars(packText.data(), packText.data() + packText.size(), pack);
        // The whole text before the blank must be the number: "1x" parses as 1 but leaves the x,
        // so the line is dropped.
        const bool number = ec == std::errc() && ptr == packText.data() + packText.size();
        const std::string_view receipt = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [&](const PendingReceipts::Entry& e) { return e.receipt == receipt; });
        // Of two lines with the same receipt the first one stays. Lines beyond MaxEntries count as
        // dropped too.
        if (!number || !Acceptable(pack, receipt) || known || entries.size() >= PendingReceipts::MaxEntries) {
            ++dropped;
            continue;
        }
        entries.push_back({pack, std::string(receipt)});
    }
    // Only the count is logged, as a dropped line may hold a receipt.
    if (dropped > 0) Debug::LogWarning(fmt::format("pending receipts: {} unreadable line(s) dropped", dropped));
    return entries;
}

}  // namespace

std::string PendingReceipts::FilePath() {
    return engine::Application::persistentDataPath() + "/pending_receipts.txt";
}

// Returns the live list, so whoever changes it must call Write afterwards. A file that gives no
// text starts an empty list.
std::vector<PendingReceipts::Entry>& PendingReceipts::Entries() {
    if (!loaded_) {
        loaded_ = true;
        const auto text = engine::File::ReadAllText(FilePath());
        entries_ = text ? Parse(*text) : std::vector<Entry>{};
    }
    return entries_;
}

bool PendingReceipts::Write() {
    std::string text;
    for (const Entry& e : entries_) text += fmt::format("{} {}\n", e.pack, e.receipt);
    if (engine::File::WriteAllTextAtomic(FilePath(), text)) return true;
    Debug::LogError("pending receipts: the file could not be written");
    return false;
}

bool PendingReceipts::Keep(int32_t pack, const std::string& receipt) {
    if (!Acceptable(pack, receipt)) {
        Debug::LogWarning("pending receipts: a receipt that is not a store receipt was not kept");
        return false;
    }
    std::vector<Entry>& entries = Entries();
    // Asked before the size check, so a receipt already kept succeeds even when the list is full.
    if (IsPending(receipt)) return true;
    if (entries.size() >= MaxEntries) {
        Debug::LogError("pending receipts: too many receipts wait for the server");
        return false;
    }
    entries.push_back({pack, receipt});
    return Write();
}

bool PendingReceipts::IsPending(const std::string& receipt) {
    const std::vector<Entry>& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.receipt == receipt; });
}

// Hands out a copy, which stays valid when Drop later erases the entry.
std::optional<PendingReceipts::Entry> PendingReceipts::First() {
    const std::vector<Entry>& entries = Entries();
    if (entries.empty()) return std::nullopt;
    return entries.front();
}

std::vector<PendingReceipts::Entry> PendingReceipts::All() { return Entries(); }

bool PendingReceipts::Drop(const std::string& receipt) {
    std::vector<Entry>& entries = Entries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.receipt == receipt; });
    // An unknown receipt counts as dropped already, and the file is left alone.
    if (it == entries.end()) return true;
    entries.erase(it);
    return Write();
}
