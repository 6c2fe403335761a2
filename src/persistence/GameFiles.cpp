#include "persistence/GameFiles.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>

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

// Valid UTF-8 stays as it is; every byte that starts no valid sequence becomes U+FFFD.
std::string SanitiseUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        uint32_t min = 0;
        if (c < 0x80)
            n = 1;
        else if (c >= 0xc2 && c <= 0xdf)
            n = 2, min = 0x80;
        else if (c >= 0xe0 && c <= 0xef)
            n = 3, min = 0x800;
        else if (c >= 0xf0 && c <= 0xf4)
            n = 4, min = 0x10000;
        bool valid = n > 0 && i + n <= s.size();
        uint32_t cp = n > 1 ? c & (0x3fu >> (n - 1)) : c;
        for (std::size_t j = 1; valid && j < n; ++j) {
            const unsigned char t = static_cast<unsigned char>(s[i + j]);
            if ((t & 0xc0) != 0x80) valid = false;
            cp = cp << 6 | (t & 0x3f);
        }
        if (valid && n > 1 && (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) valid = false;
        if (valid) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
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
    const std::string text = save::Write(*gm);
    // Only the size: the plain save text never goes to the log.
    Debug::Log(fmt::format("save: {} bytes of month {} to {}", text.size(), gm->currentMonth, path));
    if (!engine::File::WriteAllTextAtomic(path, save::Scramble(text, ScrambleKey())))
        return FileResult::Failed(fmt::format("{} could not be written", path));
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
    const std::optional<std::string> bytes = engine::File::ReadAllText(path);
    if (!bytes) return FileResult::Failed(fmt::format("{}: the file could not be read", path));
    const std::string text = SanitiseUtf8(save::Unscramble(*bytes, ScrambleKey()));

    // The whole file is read into a world of its own first: the game in play
    // changes only once every field parsed and every count and index fits.
    int32_t version = 0;
    {
        auto scratch = std::make_unique<SavedWorld>();
        scratch->AllocateSavedTables();
        if (FileResult checked = save::Read(text, *scratch, version); !checked) {
            Debug::Log(fmt::format("load: {} was not loaded: {}", path, checked.error()));
            return FileResult::Failed(fmt::format("{}: {}", path, checked.error()));
        }
    }
    // Then the world is put back into its blank state and the same text read
    // into it, as if it had never held anything else.
    if (!gm->NewGameReset()) return FileResult::Failed(fmt::format("{}: the game data could not be read again", path));
    if (FileResult read = save::Read(text, *gm, version); !read)
        return FileResult::Failed(fmt::format("{}: {}", path, read.error()));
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
