#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "engine/Http.h"
#include "persistence/ServerReplies.h"
#include "persistence/ServerRequests.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

// What a screen that sends server requests gives the request layer, which
// knows the screen only through this (PanelBase fills it).
class ServerRequestOwner {
public:
    // The behaviour whose coroutine a request is: when it is destroyed the
    // request is abandoned and nothing is delivered.
    virtual engine::Behaviour& RequestRunner() = 0;
    // The waiting popup the owner's requests share; empty when none is shown.
    virtual engine::Handle<engine::GameObject>& WaitingPopup() = 0;
    // Opens one of the owner's message windows (a failed request: kind 2,
    // MessageId::ServerUnreachable).
    virtual void ShowRequestMessage(int kind, int messageId) = 0;
    // The reply of a request that got one, read as its request asked.
    virtual void OnReply(const ServerReply& reply) = 0;

protected:
    ~ServerRequestOwner() = default;
};

// Requests to the game server. A request is polled once a frame and never
// blocks it: each attempt is given 5 s of real time (so a paused game, at time
// scale 0, still gives up). A silent server gets five attempts of a read and
// one of anything else: a request that changes something on the server is
// never sent twice, since the first copy may have arrived. A transport error,
// a status other than 2xx or a reply past ServerProtocol::MaxReplyBytes ends
// the request at once. The reply is read on a worker (ServerReplies::Read,
// with the request's reader) while the frames go on, and then goes to the
// owner's OnReply; an owner destroyed meanwhile gets nothing; a failure sets the dialog argument and shows
// MessageId::ServerUnreachable. The log names the path, the shortened reply or the error; never the
// body, which carries the player's account.
class ServerLink {
public:
    ServerLink() = delete;

    static constexpr std::string_view WaitingPopupPath = "ui/WaitingPopup";
    static constexpr double AttemptSeconds = 5.0;
    static constexpr int MaxAttempts = 5;
    static constexpr std::string_view TimeOutText = "The server did not answer.";
    static constexpr std::string_view NoServerText = "No server is configured";
    static constexpr std::string_view SeparatorText = "The online account holds a character that cannot be sent.";

    // Sends the request for `owner`, with its waiting popup when asked. With
    // no server configured, or with a field that holds the separator, nothing
    // is sent and the owner shows MessageId::ServerUnreachable at once.
    static void SendRequest(ServerRequestOwner& owner, const OutgoingRequest& request, bool showWaiting = true);
    static void ShowWaiting(ServerRequestOwner& owner);
    static void HideWaiting(ServerRequestOwner& owner);
    // The same waiting popup kept in any handle: shown unless one is, and removed.
    static void ShowWaitingPanel(engine::Handle<engine::GameObject>& popup);
    static void HideWaitingPanel(engine::Handle<engine::GameObject>& popup);

    // A reply without its success word: the dialog argument shows it shortened
    // (for MessageId::ServerRefused), and the log gets it shortened too.
    static void ReportRefusedReply(std::string_view reply);

    // The two headers of every request, saying which part of the game asks.
    static std::vector<engine::HttpHeader> Headers(std::string_view client);

private:
    static engine::Coroutine ServerRequest(ServerRequestOwner* owner, std::string path, std::string url,
                                           std::string post, int attempts, ReplyReader reader);
    static void Fail(ServerRequestOwner& owner, std::string_view path, std::string_view error);
};
