#include "persistence/GameFiles.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/Random.h"
#include "persistence/Base64.h"
#include "persistence/SaveText.h"
#include "simulation/CompanyOps.h"
#include "simulation/RouteSimulation.h"
#include "simulation/RouteTurnSteps.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/RouteOps.h"

using engine::Debug;
using namespace GameConstants;

#ifndef VELMORA_SAVE_SCRAMBLE_KEY
#define VELMORA_SAVE_SCRAMBLE_KEY "Velmora|save text|1960-2030"
#endif

namespace {

constexpr std::string_view BuiltInKey = VELMORA_SAVE_SCRAMBLE_KEY;
static_assert(!BuiltInKey.empty(), "the save scramble key must not be empty");

// What a load adds to the fields a file held. A file without the tail never
// kept the scaled demand, which then follows from demand and scale as the
// month turn leaves it, nor the ranks the month turn left: they are ranked
// again (the file's ranks become the previous ones). Then the tables derived
// from the saved ones; the pair table by the month turn's own rule (every
// route of every active company), as the month turn leaves it: the rivals'
// next month reads it before anything rebuilds it.
void CompleteLoadedWorld(GameManager& gm, int32_t version) {
    const bool tail = version >= SaveVersion::Tail;
    if (!tail) {
        for (Airport& airport : gm.airports) {
            airport.demandAScaled = airport.demandA * airport.scale;
            airport.demandBScaled = airport.demandB * airport.scale;
        }
    }
    // The list's own length is what the file kept.
    gm.newsCount = static_cast<int32_t>(gm.news.size());
    // A file that kept where the random draws stood goes on drawing from there.
    if (version >= SaveVersion::RandomStream && gm.randomStream.seeded)
        engine::Random::Resume(
            {true, static_cast<uint32_t>(gm.randomStream.seed), static_cast<uint64_t>(gm.randomStream.created)});
    RouteSimulation::RebuildPairTable(gm);
    RouteOps::RecountAll(gm);
    if (!tail) CompanyOps::BuildRankTable(gm);
    RouteTurnSteps::ListAvailableTypes(gm);
}

// ---- UTF-8 ----

// The length of the valid UTF-8 sequence at the start of `s`; 0 when its first
// byte starts none (a stray continuation byte, an overlong form, a surrogate,
// a code point past U+10FFFF or a sequence cut short).
std::size_t ValidSequence(std::string_view s) {
    const unsigned char c = static_cast<unsigned char>(s[0]);
    std::size_t n = 0;
    uint32_t min = 0;
    if (c < 0x80)
        return 1;
    else if (c >= 0xc2 && c <= 0xdf)
        n = 2, min = 0x80;
    else if (c >= 0xe0 && c <= 0xef)
        n = 3, min = 0x800;
    else if (c >= 0xf0 && c <= 0xf4)
        n = 4, min = 0x10000;
    if (n == 0 || n > s.size()) return 0;
    uint32_t cp = c & (0x3fu >> (n - 1));
    for (std::size_t j = 1; j < n; ++j) {
        const unsigned char t = static_cast<unsigned char>(s[j]);
        if ((t & 0xc0) != 0x80) return 0;
        cp = cp << 6 | (t & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}

// The length of the valid UTF-8 that `s` starts with. A save is nearly all
// ASCII: eight bytes at a time while none has its high bit set.
std::size_t ValidPrefix(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (i + 8 <= s.size()) {
            uint64_t eight = 0;
            std::memcpy(&eight, s.data() + i, 8);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        const std::size_t n = ValidSequence(s.substr(i));
        if (n == 0) break;
        i += n;
    }
    return i;
}

// Valid UTF-8 stays as it is (and is not copied); every byte that starts no
// valid sequence becomes U+FFFD, the valid runs between them copied whole.
std::string SanitiseUtf8(std::string s) {
    std::size_t valid = ValidPrefix(s);
    if (valid == s.size()) return s;
    std::string out;
    out.reserve(s.size() + 16);
    std::string_view rest(s);
    while (!rest.empty()) {
        out.append(rest.substr(0, valid));
        rest.remove_prefix(valid);
        if (rest.empty()) break;
        out += "\xEF\xBF\xBD";
        rest.remove_prefix(1);
        valid = ValidPrefix(rest);
    }
    return out;
}

// The world a load reads a file into before anything of the game in play
// changes. Made for each load and let go when it ends: after the load it holds
// the game that was in play, and a full second world kept beside the one in
// play for the next load would cost the window as much memory as the world.
std::unique_ptr<SavedWorld> LoadingWorld() {
    auto world = std::make_unique<SavedWorld>();
    world->AllocateSavedTables();
    return world;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < GameFiles::SlotCount; }

}  // namespace

std::string_view GameFiles::ScrambleKey() { return BuiltInKey; }

std::string GameFiles::EncodeText(std::string_view plain) { return Base64::Encode(save::Scramble(plain, ScrambleKey())); }

std::string GameFiles::DecodeText(std::string_view base64) {
    std::string bytes;
    if (!Base64::Decode(base64, bytes)) return {};
    return SanitiseUtf8(save::Unscramble(bytes, ScrambleKey()));
}

std::string GameFiles::SlotPath(int slot) {
    if (!ValidSlot(slot)) return {};
    return fmt::format("{}/savedgame_{}.dat", engine::Application::persistentDataPath(), slot);
}

FileResult GameFiles::SaveToFile(const std::string& path) {
    GameManager* gm = GameManager::instance();
    if (!gm) return FileResult::Failed("there is no world to save");
    gm->saveTime = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const engine::Random::Position draws = engine::Random::position();
    gm->randomStream = {draws.seeded, draws.seed,
                        static_cast<int64_t>(std::min<uint64_t>(draws.created, std::numeric_limits<int64_t>::max()))};
    // The text goes into the file scrambled, a piece at a time as it is
    // written: a save never holds the whole text.
    std::size_t bytes = 0;
    const bool written = engine::File::WriteAtomicInPieces(path, [&](const engine::File::PieceWriter& write) {
        save::Scrambler scrambler(ScrambleKey());
        save::Write(*gm, [&](std::span<char> piece) {
            scrambler.Apply(piece);
            write({piece.data(), piece.size()});
            bytes += piece.size();
        });
    });
    if (!written) return FileResult::Failed(fmt::format("{} could not be written", path));
    // Only the size: the plain save text never goes to the log.
    Debug::Log(fmt::format("save: {} bytes of month {} to {}", bytes, gm->currentMonth, path));
    return FileResult::Done();
}

FileResult GameFiles::LoadFromFile(const std::string& path) {
    GameManager* gm = GameManager::instance();
    if (!gm) return FileResult::Failed("there is no world to load into");
    if (!engine::File::Exists(path)) {
        Debug::Log(fmt::format("load: there is no saved game at {}", path));
        return FileResult::Failed(fmt::format("{}: no such file", path));
    }
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > MaxSaveBytes) {
        Debug::Log(fmt::format("load: {} is {} bytes, more than a saved game can be", path, size));
        return FileResult::Failed(
            fmt::format("{}: {} bytes, more than a saved game can be ({} MB)", path, size, MaxSaveBytes >> 20));
    }
    std::optional<std::string> bytes = engine::File::ReadAllText(path);
    if (!bytes) return FileResult::Failed(fmt::format("{}: the file could not be read", path));
    // Unscrambled and checked in the one text read.
    const std::string text = SanitiseUtf8(save::Unscramble(std::move(*bytes), ScrambleKey()));

    // The whole file is read into a blank world of its own first: the game in
    // play changes only once every field parsed and every count and index
    // fits. Then the world read takes the place of the one in play, as if the
    // game had never held anything else.
    const std::unique_ptr<SavedWorld> loading = LoadingWorld();
    SavedWorld& read = *loading;
    if (!gm->BlankSavedWorld(read)) return FileResult::Failed(fmt::format("{}: the game data could not be read", path));
    int32_t version = 0;
    if (FileResult checked = save::Read(text, read, version); !checked) {
        Debug::Log(fmt::format("load: {} was not loaded: {}", path, checked.error()));
        return FileResult::Failed(fmt::format("{}: {}", path, checked.error()));
    }
    if (!gm->ResetWithSavedWorld(read))
        return FileResult::Failed(fmt::format("{}: the game data could not be read again", path));
    CompleteLoadedWorld(*gm, version);
    Debug::Log(fmt::format("load: month {} from {}", gm->currentMonth, path));
    return FileResult::Done();
}

FileResult GameFiles::Save(int slot) {
    if (!ValidSlot(slot)) return FileResult::Failed(fmt::format("there is no save slot {}", slot));
    return SaveToFile(SlotPath(slot));
}

FileResult GameFiles::Load(int slot) {
    if (!ValidSlot(slot)) return FileResult::Failed(fmt::format("there is no save slot {}", slot));
    return LoadFromFile(SlotPath(slot));
}

FileResult GameFiles::ReadSlotHeader(int slot) {
    if (!ValidSlot(slot)) return FileResult::Failed(fmt::format("there is no save slot {}", slot));
    GameManager* gm = GameManager::instance();
    if (!gm) return FileResult::Failed("there is no world to show the header in");
    const std::string path = SlotPath(slot);
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileResult::Failed(fmt::format("{}: no such file", path));
    std::string window(save::HeaderWindow, '\0');
    in.read(window.data(), static_cast<std::streamsize>(window.size()));
    // Only the bytes the file has: a short file's window ends with it.
    window.resize(static_cast<std::size_t>(in.gcount()));
    save::Header header;
    if (!save::ReadHeader(SanitiseUtf8(save::Unscramble(window, ScrambleKey())), header))
        return FileResult::Failed(fmt::format("{}: no header of a saved game", path));
    gm->saveTime = header.saveTime;
    gm->slotHeaderMonth = header.month;
    gm->slotHeaderValue = header.scenarioChoice;
    gm->slotHeaderName = header.playerName;
    return FileResult::Done();
}

bool GameFiles::SlotExists(int slot) { return ValidSlot(slot) && engine::File::Exists(SlotPath(slot)); }

FileResult GameFiles::DeleteSlot(int slot) {
    if (!ValidSlot(slot)) return FileResult::Failed(fmt::format("there is no save slot {}", slot));
    const std::string path = SlotPath(slot);
    if (!engine::File::Exists(path)) return FileResult::Done();
    if (engine::File::Delete(path) && !engine::File::Exists(path)) return FileResult::Done();
    return FileResult::Failed(fmt::format("{} could not be deleted", path));
}
