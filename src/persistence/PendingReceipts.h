#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The store receipts of paid purchases that the game server has not yet
// credited. A receipt is kept here from the moment the store reports it paid
// until the server accepts it, so a refusal, a silent server, a closed shop
// or a game that stops in between never loses what the player paid for; the
// shop posts what is left the next time it opens. The file in the data folder
// is rewritten whole and atomically on every change. Receipts are never
// written to the log.
class PendingReceipts {
public:
    PendingReceipts() = delete;

    struct Entry {
        int32_t pack = 0;
        std::string receipt;
    };

    static constexpr int PackCount = 2;
    // Bounds of what a read accepts; anything else in the file is dropped with a warning.
    static constexpr size_t MaxEntries = 64;
    static constexpr size_t MaxReceiptLength = 64 * 1024;

    static std::string FilePath();

    // Keeps the receipt of a purchase of `pack` (a receipt kept already stays
    // as it is). False when the receipt is not Base64 or the pack unknown, or
    // when the file could not be written: the receipt is then kept for this
    // run only.
    static bool Keep(int32_t pack, const std::string& receipt);
    static bool IsPending(const std::string& receipt);
    // The receipt kept longest, if any.
    static std::optional<Entry> First();
    static std::vector<Entry> All();
    // The receipt was credited: it is no longer pending, in this run even when
    // the file could not be written (then false).
    static bool Drop(const std::string& receipt);

    // Forgets what this run knows, so the next call reads the file again (a restart).
    static void ResetForTests() { loaded_ = false; }

private:
    static std::vector<Entry>& Entries();
    static bool Write();
    static inline bool loaded_ = false;
    static inline std::vector<Entry> entries_;
};
