/*
 * Builds the path and ordered fields of each game-server request, and joins such fields into one
 * text. Nothing is sent here. A request holds its own strings, so later changes to the GameManager
 * do not reach it. EntryList and AirportState are marked as reads and name a reader; the others
 * keep the defaults.
 */
#include "persistence/ServerRequests.h"

#include "persistence/ServerProtocol.h"
#include "state/GameManager.h"

namespace {

// The account text: the two credentials as two fields.
OutgoingRequest WithAccount(std::string_view path, const GameManager& gm) {
    return {std::string(path), {gm.onlineIdPrimary, gm.onlineIdSecondary}};
}

}  // namespace

OutgoingRequest ServerRequests::Leave(const GameManager& gm) {
    return {std::string(ServerProtocol::AccountRequestPath),
            {std::string(ServerProtocol::AccountRequestPrefix), gm.onlineIdPrimary, gm.onlineIdSecondary}};
}

OutgoingRequest ServerRequests::Charge(const GameManager& gm) { return WithAccount(ServerProtocol::ChargeRequestPath, gm); }

OutgoingRequest ServerRequests::EntryList(const GameManager& gm) {
    OutgoingRequest request = WithAccount(ServerProtocol::EntryListPath, gm);
    // Lets a silent server be asked again, so it belongs only on requests that change nothing
    // there.
    request.read = true;
    request.reader = ReplyReader::EntryList;
    return request;
}

OutgoingRequest ServerRequests::Join(int32_t entryId, const GameManager& gm) {
    return {std::string(ServerProtocol::JoinPath), {std::to_string(entryId), gm.onlineIdPrimary, gm.onlineIdSecondary}};
}

OutgoingRequest ServerRequests::AirportState(const GameManager& gm) {
    OutgoingRequest request = WithAccount(ServerProtocol::AirportStatePath, gm);
    request.read = true;
    request.reader = ReplyReader::AirportStates;
    return request;
}

// The name and code go in as given; a separator in either is caught only when JoinFields runs.
OutgoingRequest ServerRequests::AcquireAirport(int32_t airport, const std::string& name, const std::string& code,
                                              const GameManager& gm) {
    return {std::string(ServerProtocol::AcquirePath),
            {std::to_string(airport), name, code, gm.onlineIdPrimary, gm.onlineIdSecondary}};
}

OutgoingRequest ServerRequests::Menu(const GameManager& gm) { return WithAccount(ServerProtocol::MenuPath, gm); }

OutgoingRequest ServerRequests::Slot(const GameManager& gm) { return WithAccount(ServerProtocol::SlotPath, gm); }

// Empty fields keep their place: "7", "" and "b" give two separators in a row. No fields at all
// give an empty text, not nullopt.
std::optional<std::string> ServerRequests::JoinFields(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].find(ServerProtocol::Separator) != std::string::npos) return std::nullopt;
        if (i > 0) text.append(ServerProtocol::Separator);
        text.append(fields[i]);
    }
    return text;
}
