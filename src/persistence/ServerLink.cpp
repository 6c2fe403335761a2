/*
 * Sends a request to the game server and brings the answer back to the object that asked for it.
 * SendRequest checks the address and fields, shows the waiting popup if wanted and starts the
 * ServerRequest coroutine on the owner's runner. The coroutine polls the transfer once a frame,
 * has a worker job read the body, then ends in the owner's OnReply or in Fail. The popup handle
 * lives in the owner, so showing and hiding work on the same object.
 */
#include "persistence/ServerLink.h"

#include <fmt/format.h>

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "persistence/GameFiles.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "persistence/WorkerJob.h"
#include "state/GameManager.h"
#include "state/MessageIds.h"

using engine::Debug;

namespace {

// Removes the waiting popup when a request is abandoned before it finished
// (its owner destroyed), so that no popup is left covering the screen.
struct AbandonGuard {
    // A copy of the owner's handle, so that the destructor need not touch an owner that may
    // already be gone.
    engine::Handle<engine::GameObject> popup;
    bool finished = false;
    ~AbandonGuard() {
        if (finished) return;
        if (engine::GameObject* o = popup.get(); o && !o->isDestroyed()) engine::GameObject::Destroy(o);
    }
};

// A handle can still reach an object already marked destroyed; that one counts as not shown.
bool Shown(const engine::Handle<engine::GameObject>& popup) { return popup && !popup->isDestroyed(); }

}  // namespace

std::vector<engine::HttpHeader> ServerLink::Headers(std::string_view client) {
    return {{std::string(ServerProtocol::ContentTypeHeader), std::string(ServerProtocol::ContentType)},
            {std::string(ServerProtocol::ClientHeader), std::string(client)}};
}

void ServerLink::SendRequest(ServerRequestOwner& owner, const OutgoingRequest& request, bool showWaiting) {
    const std::string base = GameManager::serverBaseUrl;
    if (base.empty()) {
        Fail(owner, request.path, NoServerText);
        return;
    }
    const auto text = ServerRequests::JoinFields(request.fields);
    if (!text) {
        Fail(owner, request.path, SeparatorText);
        return;
    }
    // Comes before the coroutine starts, because its guard copies the popup handle on entry.
    if (showWaiting) ShowWaiting(owner);
    Debug::Log(fmt::format("server request: {}", request.path));
    std::string post = std::string(ServerProtocol::BodyPrefix) + GameFiles::EncodeText(*text);
    // A request not marked as a read gets one attempt: after a time-out the server may already
    // have carried it out, and a repeat would do it twice.
    const auto id = owner.RequestRunner().StartCoroutine(
        ServerRequest(&owner, request.path, base + request.path, std::move(post), request.read ? MaxAttempts : 1,
                      request.reader),
        "ServerRequest");
    // Without a running coroutine nothing else would take the popup down.
    if (!id && showWaiting) HideWaiting(owner);
}

// The texts are taken by value since the coroutine outlives the caller's request; the owner is a
// bare pointer and must live as long as the coroutine runs.
engine::Coroutine ServerLink::ServerRequest(ServerRequestOwner* owner, std::string path, std::string url,
                                            std::string post, int attempts, ReplyReader reader) {
    AbandonGuard guard{owner->WaitingPopup()};
    const auto headers = Headers(ServerProtocol::GameClient);
    std::unique_ptr<engine::HttpTransfer> transfer;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        transfer = engine::Http::Post(url, headers, post, ServerProtocol::MaxReplyBytes);
        const double start = engine::Time::unscaledTimeAsDouble();
        while (!transfer->isDone() && engine::Time::unscaledTimeAsDouble() - start <= AttemptSeconds)
            co_await engine::NextFrame{};
        // A transfer that ended with an error also stops here: only a time-out leads to another
        // attempt.
        if (transfer->isDone()) break;
        transfer.reset();  // the attempt is given up; its connection closes
    }
    // A null transfer means that the last attempt timed out.
    if (!transfer || !transfer->error().empty()) {
        guard.finished = true;
        HideWaiting(*owner);
        Fail(*owner, path, transfer ? transfer->error() : TimeOutText);
        co_return;
    }
    // The waiting popup stays while the reply is read.
    auto job = WorkerJob<ServerReply>::Start(
        [text = transfer->TakeBody(), reader]() mutable { return ServerReplies::Read(std::move(text), reader); });
    transfer.reset();
    while (!job->done()) co_await engine::NextFrame{};
    const ServerReply reply = job->Take();
    guard.finished = true;
    // Hidden before OnReply, which may send a new request whose own popup must stay.
    HideWaiting(*owner);
    Debug::Log(fmt::format("server reply to {}: {}", path, reply.shortened));
    owner->OnReply(reply);
}

void ServerLink::Fail(ServerRequestOwner& owner, std::string_view path, std::string_view error) {
    Debug::LogWarning(fmt::format("server request {} failed: {}", path, ServerReplies::Shorten(error)));
    // Set before the message is shown, so that the dialog finds its argument in place.
    if (GameManager* gm = GameManager::instance()) gm->dialogArgument = ServerReplies::ErrorArgument(error);
    owner.ShowRequestMessage(2, MessageId::ServerUnreachable);
}

void ServerLink::ShowWaiting(ServerRequestOwner& owner) { ShowWaitingPanel(owner.WaitingPopup()); }

void ServerLink::HideWaiting(ServerRequestOwner& owner) { HideWaitingPanel(owner.WaitingPopup()); }

void ServerLink::ShowWaitingPanel(engine::Handle<engine::GameObject>& popup) {
    if (Shown(popup)) return;
    popup.reset();
    if (const auto prefab = engine::Resources::LoadPrefab(WaitingPopupPath))
        if (engine::GameObject* object = engine::Instantiate(*prefab)) popup = object->handle();
}

void ServerLink::HideWaitingPanel(engine::Handle<engine::GameObject>& popup) {
    if (Shown(popup)) engine::GameObject::Destroy(popup.get());
    popup.reset();
}

// Logs the reply and sets the dialog argument, but shows no message itself.
void ServerLink::ReportRefusedReply(std::string_view reply) {
    Debug::LogWarning(fmt::format("server reply refused: {}", ServerReplies::Shorten(reply)));
    if (GameManager* gm = GameManager::instance()) gm->dialogArgument = ServerReplies::ErrorArgument(reply);
}
