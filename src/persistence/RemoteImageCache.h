#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Coroutine.h"
#include "persistence/RemoteImageEntry.h"
#include "persistence/ServerReplies.h"

namespace engine {
class Texture2D;
struct Sprite;
}  // namespace engine

// The two lists of pictures the picture server publishes, and the pictures
// themselves as PNG files in the data folder, so that the picture panels can
// show them offline. At start it reads the lists cached on the device, then
// fetches the current list once and every picture that is neither cached nor
// shipped with the game, one after another, and rewrites the cached lists.
// One object for the whole run (registry slot 15); later copies remove
// themselves.
//
// Every file name from the server is a safe base name before it touches the
// disk or an address (ServerReplies::IsSafeImageName); entries with any other
// name are left out and logged. Each download is given 15 s of real time and
// ServerProtocol::MaxPictureBytes (the list MaxReplyBytes): a picture that
// does not come in time, fails, is too large or is not one is skipped and the
// next one fetched, and the pass always ends by writing its list. A picture is
// kept only when it is a PNG of 32 to 2048 pixels a side: what a server sends
// in any other form is dropped unread, and a cached file that is not one is
// deleted when it is next loaded.
class RemoteImageCache : public engine::Behaviour {
public:
    static constexpr std::string_view ObjectName = "RemoteImageCache";
    // Pictures shipped with the game: this folder of the resources, then the
    // file name up to its first '.'.
    static constexpr std::string_view BuiltInFolder = "remote/";
    static constexpr std::array<std::string_view, 2> ListFileNames = {"remote_pictures_0.txt",
                                                                     "remote_pictures_1.txt"};
    static constexpr float StartDelaySeconds = 1.0f;
    static constexpr double DownloadSeconds = 15.0;
    static constexpr int MinimumPictureSize = 32;
    static constexpr int MaximumPictureSize = 2048;
    // The picture panels show at most this many pictures of a list, and only
    // these are fetched.
    static constexpr int MostPicturesShown = 20;
    // The cached pictures of both lists stay within this many bytes on disk:
    // past it, the least recently used go first.
    static constexpr std::uintmax_t DiskBudgetBytes = std::uintmax_t{64} << 20;

    static inline int32_t instanceCounter = 0;

    // The lists as the server gave them in this run, less entries without a
    // picture; and as read from the device, updated with every picture that came.
    std::array<std::vector<RemoteImageEntry>, 2> remoteLists;
    std::array<std::vector<RemoteImageEntry>, 2> cachedLists;
    std::array<std::string, 2> listFilePaths;
    // Picture downloads started in the current pass over a list.
    int32_t downloadsStarted = 0;
    int32_t instanceNumber = 0;
    std::uintmax_t diskBudgetBytes = DiskBudgetBytes;

    static RemoteImageCache* CreateSceneObject();

    void Awake() override;
    void Start() override;
    const engine::MessageTable& Messages() const override;

    // The list of that number as the server gave it in this run, else as
    // cached; nullptr for a number other than 0 and 1.
    const std::vector<RemoteImageEntry>* GetList(int list) const;
    // The picture of that name: the one shipped with the game, else the
    // cached file (which counts as used now). A cached file that does not
    // read as a picture of at least 32 x 32 pixels is deleted. nullptr when
    // there is none.
    static std::shared_ptr<engine::Sprite> LoadCachedSprite(std::string_view fileName);

    void ReadCachedLists();
    // The next picture of the list that is missing, started; true when none
    // is left (the cached list is then written).
    bool DownloadMissing(int list);
    void WriteCachedList(int list);
    // Deletes the least recently used cached pictures of both lists (by the
    // time each was written or last loaded) until the rest fit the budget;
    // `kept` is never deleted. The deleted leave the cached lists.
    void KeepWithinDiskBudget(std::string_view kept);
    void StartDownload(std::string name, std::string body, int kind, int index);
    // The list reply, read (ServerReplies::ParseImageList; nothing for a refused one).
    void OnListReply(std::optional<ServerReplies::ImageLists> parsed, std::string_view reply);
    // A picture's file as it is written to the cache (empty: it brought no
    // picture); kind 1: list 0, kind 2: list 1.
    void OnImageReply(std::string png, int kind, int index);

    static std::string CachedPath(std::string_view fileName);
    static bool HasBuiltInPicture(std::string_view fileName);
    // The picture in these bytes: a PNG no larger than MaximumPictureSize a
    // side, decoded; nullptr (logged under `name`) for anything else.
    static std::shared_ptr<engine::Texture2D> DecodePicture(const std::string& bytes, std::string_view name);
    // The picture in these bytes as the cache writes it: decoded and encoded
    // again, never the bytes that came; empty for anything DecodePicture refuses.
    // It takes as long as the picture is large: the download runs it on a worker.
    static std::string ReencodePicture(const std::string& bytes, std::string_view name);

    static void ResetForTests() { instanceCounter = 0; }

private:
    engine::Coroutine StartRoutine();
    engine::Coroutine Download(std::string name, std::string body, int kind, int index);
    void BeginPass(int list);
    // Goes on with the pass over `list`, and over list 1 once list 0 is done.
    void Continue(int list);

    std::string imageServerBase_;
    // Pictures of the current pass that were tried: each is fetched at most once a pass.
    std::array<std::vector<bool>, 2> tried_;
};
