/*
 * Fetches two lists of pictures and then the missing pictures, one transfer at a time, as a chain
 * of coroutines on the main thread. StartRoutine requests the list; its reply fills remoteLists
 * and begins a pass, in which DownloadMissing starts one download and the end of that download,
 * good or bad, calls Continue to look for the next. The pass over list 0 has to end before that
 * over list 1 begins, because both share downloadsStarted. Decoding and parsing run on workers,
 * while the lists are changed only back in the coroutine.
 */
#include "persistence/RemoteImageCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "persistence/ServerLink.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/WorkerJob.h"
#include "state/GlobalRegistry.h"
#include "state/ServerAddresses.h"

using engine::Debug;

namespace {

constexpr const char* LogPrefix = "pictures: ";

// The list reply as a worker read it: the lists, or the start of what was refused.
struct ReadList {
    std::optional<ServerReplies::ImageLists> parsed;
    std::string shortened;
};

void LogRefusedNames(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        Debug::LogWarning(fmt::format("{}left out an entry whose file name is not a safe base name: {}", LogPrefix,
                                      ServerReplies::Shorten(name)));
}

}  // namespace

RemoteImageCache* RemoteImageCache::CreateSceneObject() {
    return engine::GameObject::Create(std::string(ObjectName))->AddComponent<RemoteImageCache>();
}

void RemoteImageCache::Awake() {
    // The first object takes number 0 and stays across scenes. Start checks the number again, so a
    // later copy does no work even if its Start is still called.
    instanceNumber = instanceCounter++;
    if (instanceNumber == 0)
        engine::GameObject::DontDestroyOnLoad(&gameObject());
    else
        engine::GameObject::Destroy(&gameObject());
}

void RemoteImageCache::Start() {
    if (instanceNumber == 0) StartCoroutine(StartRoutine(), "StartRoutine");
}

engine::Coroutine RemoteImageCache::StartRoutine() {
    GlobalRegistry::imageCache = handle<engine::Behaviour>();
    for (int list = 0; list < 2; ++list) {
        remoteLists[list].clear();
        cachedLists[list].clear();
        // The paths must be set before ReadCachedLists, which passes over a list whose path is
        // empty. That call comes before the wait, so GetList can serve the cached lists during the
        // delay and when no server is configured.
        listFilePaths[list] = CachedPath(ListFileNames[list]);
    }
    ReadCachedLists();
    co_await engine::WaitForSeconds{StartDelaySeconds};
    imageServerBase_ = ServerAddresses::ImageServer();
    if (imageServerBase_.empty()) {
        Debug::Log(fmt::format("{}no picture server is configured; the cached lists are used", LogPrefix));
        co_return;
    }
    StartDownload(std::string(ServerProtocol::ImageListPath), std::string(ServerProtocol::ImageListBody), 0, 0);
}

const std::vector<RemoteImageEntry>* RemoteImageCache::GetList(int list) const {
    if (list != 0 && list != 1) return nullptr;
    // The cached list stands in until a reply is accepted, and also when the server's list is
    // empty. The pointer is to the member itself: its entries can be replaced, added or erased as
    // downloads go on, so a caller should not keep references to them across frames.
    return remoteLists[list].empty() ? &cachedLists[list] : &remoteLists[list];
}

std::string RemoteImageCache::CachedPath(std::string_view fileName) {
    return engine::Application::persistentDataPath() + "/" + std::string(fileName);
}

bool RemoteImageCache::HasBuiltInPicture(std::string_view fileName) {
    // Without a '.' find gives npos and the whole name is the stem; "a.b.png" gives "a".
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    return engine::Resources::LoadSprite(std::string(BuiltInFolder) + std::string(stem)) != nullptr;
}

std::shared_ptr<engine::Sprite> RemoteImageCache::LoadCachedSprite(std::string_view fileName) {
    // The name becomes part of a resource name and of a disk path below, so it is checked before
    // either is built.
    if (!ServerReplies::IsSafeImageName(fileName)) {
        Debug::LogWarning(fmt::format("{}no picture for an unsafe file name: {}", LogPrefix,
                                      ServerReplies::Shorten(fileName)));
        return nullptr;
    }
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    if (auto builtIn = engine::Resources::LoadSprite(std::string(BuiltInFolder) + std::string(stem))) return builtIn;
    const std::string path = CachedPath(fileName);
    if (!engine::File::Exists(path)) return nullptr;
    const auto bytes = engine::File::ReadAllText(path);
    auto texture = bytes ? DecodePicture(*bytes, fileName) : nullptr;
    // DecodePicture has already refused what is above the maximum; the minimum is checked only
    // here, on loading.
    if (texture && texture->width() >= MinimumPictureSize && texture->height() >= MinimumPictureSize) {
        std::error_code ignored;
        // KeepWithinDiskBudget orders files by this time, so setting it to now makes a loaded
        // picture the last to be deleted. A failure only leaves the file its older place in that
        // order, so the error is dropped.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
        return engine::Sprite::FromTexture(std::string(fileName), std::move(texture));
    }
    Debug::LogWarning(fmt::format("{}{} is not a picture of {} to {} pixels a side; deleted", LogPrefix, fileName,
                                  MinimumPictureSize, MaximumPictureSize));
    engine::File::Delete(path);
    return nullptr;
}

std::shared_ptr<engine::Texture2D> RemoteImageCache::DecodePicture(const std::string& bytes, std::string_view name) {
    // The header is read before anything is decoded: neither another format
    // nor a picture too large for the panels gets that far.
    const auto size = engine::Texture2D::PngSize(bytes);
    if (!size) {
        Debug::LogWarning(fmt::format("{}{} is not a PNG; dropped", LogPrefix, name));
        return nullptr;
    }
    if (size->width > MaximumPictureSize || size->height > MaximumPictureSize) {
        Debug::LogWarning(fmt::format("{}{} is {} x {} pixels, larger than {} a side; dropped", LogPrefix, name,
                                      size->width, size->height, MaximumPictureSize));
        return nullptr;
    }
    return engine::Texture2D::FromPngBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void RemoteImageCache::ReadCachedLists() {
    for (int list = 0; list < 2; ++list) {
        const std::string& path = listFilePaths[list];
        // A missing file is normal before the first list was written, so it is passed over without
        // a warning.
        if (path.empty() || !engine::File::Exists(path)) continue;
        cachedLists[list].clear();
        const auto text = engine::File::ReadAllText(path);
        const auto parsed = text ? ServerReplies::ParseCachedImageList(*text, list) : std::nullopt;
        if (!parsed) {
            Debug::LogWarning(fmt::format("{}the cached list {} does not read; it is left out", LogPrefix, path));
            continue;
        }
        LogRefusedNames(parsed->refusedNames);
        cachedLists[list] = parsed->lists[list];
    }
}

void RemoteImageCache::StartDownload(std::string name, std::string body, int kind, int index) {
    StartCoroutine(Download(std::move(name), std::move(body), kind, index), "Download");
}

// Kind 0 is the list itself; kind n above 0 is a picture of list n - 1, at index in remoteLists.
// The strings are taken by value because the coroutine outlives the call that started it. Each way
// out for a picture has to reach Continue, directly or through OnImageReply, or the pass stops
// there and its list is not written.
engine::Coroutine RemoteImageCache::Download(std::string name, std::string body, int kind, int index) {
    const size_t limit = kind == 0 ? ServerProtocol::MaxReplyBytes : ServerProtocol::MaxPictureBytes;
    auto transfer = engine::Http::Post(imageServerBase_ + name, ServerLink::Headers(ServerProtocol::ImageClient),
                                       std::string(ServerProtocol::BodyPrefix) + body, limit);
    // Unscaled time keeps the limit in real seconds even while the game is paused or slowed.
    const double start = engine::Time::unscaledTimeAsDouble();
    while (!transfer->isDone() && engine::Time::unscaledTimeAsDouble() - start <= DownloadSeconds)
        co_await engine::NextFrame{};
    // Asked again because the loop also ends when the transfer is done; one that finishes in the
    // last frame still counts.
    if (!transfer->isDone()) {
        transfer.reset();
        Debug::LogWarning(fmt::format("{}{} did not come in time", LogPrefix, name));
        // A hung picture does not hold up the ones after it.
        if (kind != 0) Continue(kind - 1);
        co_return;
    }
    if (!transfer->error().empty()) {
        Debug::LogWarning(fmt::format("{}{} failed: {}", LogPrefix, name, ServerReplies::Shorten(transfer->error())));
        // Nor does a failed one (in the next frame: a pass of failures never nests).
        if (kind == 0) co_return;
        // An error may be there at the first check, before this coroutine has waited at all, and
        // Continue would then start the next download inside this one. The time-out above needs no
        // such wait, as its loop has already given up frames.
        co_await engine::NextFrame{};
        Continue(kind - 1);
        co_return;
    }
    // What the server sent is read on a worker, however large it came (within
    // its cap), while the frames go on; the result is taken here once it is ready.
    std::string bytes = transfer->TakeBody();
    transfer.reset();
    if (kind == 0) {
        auto job = WorkerJob<ReadList>::Start([bytes = std::move(bytes)]() mutable {
            ReadList read{ServerReplies::ParseImageList(bytes), {}};
            if (!read.parsed) read.shortened = ServerReplies::Shorten(bytes);
            return read;
        });
        while (!job->done()) co_await engine::NextFrame{};
        ReadList read = job->Take();
        OnListReply(std::move(read.parsed), read.shortened);
        co_return;
    }
    // The worker gets its own bytes and name and calls a static method, so it touches none of the
    // lists that the main thread may change meanwhile.
    auto job = WorkerJob<std::string>::Start(
        [bytes = std::move(bytes), name]() mutable { return ReencodePicture(bytes, name); });
    while (!job->done()) co_await engine::NextFrame{};
    OnImageReply(job->Take(), kind, index);
}

std::string RemoteImageCache::ReencodePicture(const std::string& bytes, std::string_view name) {
    const auto texture = DecodePicture(bytes, name);
    // The empty string is the sign of a refused picture that OnImageReply looks for.
    return texture ? texture->EncodePng() : std::string();
}

void RemoteImageCache::OnListReply(std::optional<ServerReplies::ImageLists> parsed, std::string_view shortened) {
    // A refused reply leaves remoteLists as it was, so GetList goes on giving the cached list.
    if (!parsed) {
        Debug::LogWarning(fmt::format("{}the list reply was refused: {}", LogPrefix, shortened));
        return;
    }
    LogRefusedNames(parsed->refusedNames);
    remoteLists = std::move(parsed->lists);
    // Cut before the pass begins: BeginPass sizes tried_ from these lists, and DownloadMissing
    // goes through all that is left in them.
    for (auto& list : remoteLists)
        if (list.size() > static_cast<size_t>(MostPicturesShown)) list.resize(static_cast<size_t>(MostPicturesShown));
    BeginPass(0);
    Continue(0);
}

void RemoteImageCache::BeginPass(int list) {
    downloadsStarted = 0;
    tried_[list].assign(remoteLists[list].size(), false);
}

void RemoteImageCache::Continue(int list) {
    // True means that nothing of the list is left to fetch. If every picture of list 0 is present,
    // list 1 therefore begins within this same call; otherwise the reply of the download just
    // started comes back here. After list 1 nothing follows, so its result is not needed.
    if (DownloadMissing(list) && list == 0) {
        BeginPass(1);
        DownloadMissing(1);
    }
}

bool RemoteImageCache::DownloadMissing(int list) {
    const auto& remote = remoteLists[list];
    // With five entries all missing, the sixth call ends here. With only two missing, the third
    // call gets past this, finds nothing in the loop and ends below it. An empty list ends at
    // once, 0 >= 0.
    if (downloadsStarted >= static_cast<int32_t>(remote.size())) {
        WriteCachedList(list);
        return true;
    }
    // Keeps the marks already set and only evens out the length, so the loop can index tried_ even
    // without a BeginPass for this list.
    tried_[list].resize(remote.size(), false);
    for (size_t i = 0; i < remote.size(); ++i) {
        const RemoteImageEntry& entry = remote[i];
        if (tried_[list][i]) continue;
        bool present = HasBuiltInPicture(entry.fileName);
        // Id and file name must both match: a known id with a new file name counts as missing and
        // is fetched.
        for (const RemoteImageEntry& cached : cachedLists[list])
            present = present || (cached.id == entry.id && cached.fileName == entry.fileName);
        if (present) continue;
        ++downloadsStarted;
        // Marked before the outcome is known, so a picture that fails is not chosen again by the
        // next call of this pass.
        tried_[list][i] = true;
        StartDownload(entry.fileName, "", list + 1, static_cast<int>(i));
        return false;
    }
    WriteCachedList(list);
    return true;
}

void RemoteImageCache::OnImageReply(std::string png, int kind, int index) {
    const int list = kind - 1;
    // Kind 0 would give list -1 and is refused here too. The index was taken when the download
    // started, so it is checked against the list as it is now.
    if ((list != 0 && list != 1) || index < 0 || static_cast<size_t>(index) >= remoteLists[list].size()) return;
    if (png.empty()) {
        Debug::LogWarning(fmt::format("{}{} brought no picture", LogPrefix,
                                      remoteLists[list][static_cast<size_t>(index)].fileName));
        Continue(list);
        return;
    }
    const RemoteImageEntry& entry = remoteLists[list][static_cast<size_t>(index)];
    // The picture is written as we encode it, never as the bytes that came.
    if (!engine::File::WriteAllTextAtomic(CachedPath(entry.fileName), png)) {
        Debug::LogWarning(fmt::format("{}{} could not be written", LogPrefix, entry.fileName));
        Continue(list);
        return;
    }
    // An id keeps one entry: a new file name replaces the old one in place. An added entry holds
    // only id and file name, which is all DownloadMissing compares; the cached list file is
    // written from remoteLists instead.
    bool found = false;
    for (RemoteImageEntry& cached : cachedLists[list])
        if (cached.id == entry.id) {
            cached.fileName = entry.fileName;
            found = true;
            break;
        }
    if (!found) cachedLists[list].push_back(RemoteImageEntry{entry.id, false, entry.fileName, {}, {}});
    // Must follow the update of cachedLists, since only files named there are counted towards the
    // budget.
    KeepWithinDiskBudget(entry.fileName);
    Continue(list);
}

void RemoteImageCache::WriteCachedList(int list) {
    auto& remote = remoteLists[list];
    // An empty list from the server, or none at all, leaves the cached file on disk as it was.
    if (remote.empty()) return;
    // Goes from the end so that an erase does not move entries still to be checked: a size of 3
    // visits 2, 1, 0. This shortens remoteLists itself, so indexes into it hold only until the
    // pass ends.
    for (size_t i = remote.size(); i-- > 0;)
        if (!HasBuiltInPicture(remote[i].fileName) && !engine::File::Exists(CachedPath(remote[i].fileName)))
            remote.erase(remote.begin() + static_cast<std::ptrdiff_t>(i));
    if (!engine::File::WriteAllTextAtomic(listFilePaths[list], ServerReplies::FormatCachedImageList(remote, list)))
        Debug::LogWarning(fmt::format("{}the cached list {} could not be written", LogPrefix, listFilePaths[list]));
}

void RemoteImageCache::KeepWithinDiskBudget(std::string_view kept) {
    struct Held {
        std::string name;
        std::uintmax_t bytes;
        std::filesystem::file_time_type used;
    };
    std::vector<Held> held;
    std::uintmax_t total = 0;
    for (const auto& list : cachedLists)
        for (const RemoteImageEntry& e : list) {
            // A file named in both lists, or twice in one, takes its space once and is counted
            // once.
            if (std::any_of(held.begin(), held.end(), [&](const Held& h) { return h.name == e.fileName; })) continue;
            std::error_code error;
            const std::string path = CachedPath(e.fileName);
            const auto bytes = std::filesystem::file_size(path, error);
            // A file that is missing or cannot be queried takes no part in the total and is not a
            // candidate for deletion.
            if (error) continue;
            const auto used = std::filesystem::last_write_time(path, error);
            if (error) continue;
            held.push_back({e.fileName, bytes, used});
            total += bytes;
        }
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.used < b.used; });
    // Oldest first. With a budget of 64 MiB, 70 MiB held and the two oldest at 4 and 3 MiB, both
    // go (66, then 63) and the loop stops. If the kept file alone is over the budget, it still
    // stays.
    for (const Held& h : held) {
        if (total <= diskBudgetBytes) break;
        if (h.name == kept) continue;
        engine::File::Delete(CachedPath(h.name));
        total -= h.bytes;
        // Both lists are searched, as either may name the file. An entry left behind would make
        // DownloadMissing take the deleted picture for present.
        for (auto& list : cachedLists)
            list.erase(std::remove_if(list.begin(), list.end(), [&](const RemoteImageEntry& e) { return e.fileName == h.name; }),
                       list.end());
        Debug::Log(fmt::format("{}{} deleted: the cached pictures are kept within {} bytes", LogPrefix, h.name,
                               diskBudgetBytes));
    }
}

const engine::MessageTable& RemoteImageCache::Messages() const {
    // Built on the first call and shared from then on; it includes the base's messages, which
    // would otherwise be lost to this override.
    static const engine::MessageTable table = engine::MessageTable::For<RemoteImageCache>()
                                                  .Include(Behaviour::Messages())
                                                  .On("StartRoutine", &RemoteImageCache::StartRoutine);
    return table;
}
