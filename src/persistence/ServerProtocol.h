#pragma once

#include <cstddef>
#include <string_view>

#include "state/GameConstants.h"

// What the game and its two servers agree on. A request is a POST to a base
// address (ServerAddresses) followed directly by one of these paths; its body
// is BodyPrefix and then the request's fields, joined by NetSeparator and
// scrambled by GameFiles::EncodeText (the picture server's bodies go plain).
// A reply is plain text: one word, or fields joined by NetSeparator whose last
// field is the word; a reply without its success word is a refusal.
//
// The client header says which part of the game asks; it is no secret and
// no proof of anything. What keeps the exchange private is TLS: give the
// servers https addresses.
namespace ServerProtocol {

inline constexpr std::string_view Separator = GameConstants::NetSeparator;

// ---- headers and body ----
inline constexpr std::string_view ContentTypeHeader = "Content-Type";
inline constexpr std::string_view ContentType = "text/plain; charset=utf-8";
inline constexpr std::string_view ClientHeader = "X-Velmora-Client";
inline constexpr std::string_view GameClient = "velmora-game";
inline constexpr std::string_view ImageClient = "velmora-pictures";
inline constexpr std::string_view BodyPrefix = "v1=";

// ---- what the game takes ----
// A transfer is cut the moment its reply passes its limit.
inline constexpr size_t MaxReplyBytes = size_t{1} << 20;    // a game-server reply, and the picture list
inline constexpr size_t MaxPictureBytes = size_t{4} << 20;  // one picture file

// ---- the game server: paths and success words ----
// The HUD's leave request: its fields are the leading field, then the account.
inline constexpr std::string_view AccountRequestPath = "leave";
inline constexpr std::string_view AccountRequestPrefix = "LEAVE";
inline constexpr std::string_view AccountOkReply = "LEFT";
// The HUD's charge of 2 of the second balance.
inline constexpr std::string_view ChargeRequestPath = "charge";
inline constexpr std::string_view ChargeOkReply = "CHARGED";
inline constexpr std::string_view EntryListPath = "entries";
inline constexpr std::string_view EntryListOk = "ENTRIES";
inline constexpr std::string_view JoinPath = "join";
inline constexpr std::string_view JoinOk = "JOINED";
inline constexpr std::string_view AirportStatePath = "airports";
inline constexpr std::string_view AirportStateOk = "AIRPORTS";
// Acquiring an airport under a new name and code: accepted, or refused
// because the airport cannot be had or the name or code is taken.
inline constexpr std::string_view AcquirePath = "airport/acquire";
inline constexpr std::string_view AcquireOk = "ACQUIRED";
inline constexpr std::string_view AcquireUnavailable = "UNAVAILABLE";
inline constexpr std::string_view AcquireTaken = "TAKEN";
// The online menu's two requests; the game does not read their replies.
inline constexpr std::string_view MenuPath = "menu";
inline constexpr std::string_view SlotPath = "slot";

// ---- the shop ----
// The check says the shop is open; a purchase is registered (its pack and 0),
// then its store receipt posted (its pack and the receipt), which the server
// accepts with OkReply once it has credited it.
inline constexpr std::string_view ShopCheckPath = "shop/check";
inline constexpr std::string_view ShopCheckOk = "SHOP_OPEN";
inline constexpr std::string_view ShopRegisterPath = "shop/register";
inline constexpr std::string_view ShopRegisterOk = "REGISTERED";
inline constexpr std::string_view ShopReceiptPath = "shop/receipt";
inline constexpr std::string_view ShopAccountPath = "shop/account";
inline constexpr std::string_view OkReply = "OK";

// ---- the picture server ----
inline constexpr std::string_view ImageListPath = "list";
inline constexpr std::string_view ImageListBody = "0";
inline constexpr std::string_view ImageListOk = "LIST";

}  // namespace ServerProtocol
