#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "persistence/ServerReplies.h"

class GameManager;

// A request for the game server: its path and its fields, in order.
struct OutgoingRequest {
    std::string path;
    std::vector<std::string> fields;
    // A read changes nothing on the server, so a silent server may be asked
    // again; any other request is sent once, whatever happens to it.
    bool read = false;
    // How the reply is read (on a worker) before its owner gets it.
    ReplyReader reader = ReplyReader::Text;
};

// Every request the game sends to the game server. The account is the two
// online credentials of the preferences; they travel only in the scrambled
// body, never in a path or the log.
class ServerRequests {
public:
    ServerRequests() = delete;

    // The HUD: leaving the joined online game, and the charge of 2 of the second balance.
    static OutgoingRequest Leave(const GameManager& gm);
    static OutgoingRequest Charge(const GameManager& gm);
    // The online entry list: its entries, and joining one of them.
    static OutgoingRequest EntryList(const GameManager& gm);
    static OutgoingRequest Join(int32_t entryId, const GameManager& gm);
    // The home airport picker: the state of every airport.
    static OutgoingRequest AirportState(const GameManager& gm);
    // The acquisition dialog: the airport, its new name and code, the account.
    static OutgoingRequest AcquireAirport(int32_t airport, const std::string& name, const std::string& code,
                                          const GameManager& gm);
    // The online menu's menu request and slot request.
    static OutgoingRequest Menu(const GameManager& gm);
    static OutgoingRequest Slot(const GameManager& gm);

    // The fields joined by the separator; nothing when a field holds the
    // separator itself, which would change what the server reads.
    static std::optional<std::string> JoinFields(const std::vector<std::string>& fields);
};
