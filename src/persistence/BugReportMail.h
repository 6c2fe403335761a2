#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "persistence/FileResult.h"

// A bug report is a mail with one save attached. The desktop has no mail
// composer of the game's own, so the mail is written as a message file
// (.eml, RFC 5322 with a MIME attachment, marked unsent) into the outbox
// folder of the data folder, where the player opens it in a mail program and
// sends it. Slots are named to the player from 1: slot 0's save goes as
// "savedgame_1.dat".
class BugReportMail {
public:
    BugReportMail() = delete;

    static constexpr std::string_view Subject = "Bug Report for Velmora";
    // The preference that names the support address, and its value when unset.
    static constexpr std::string_view SupportAddressKey = "support_mail";
    static constexpr std::string_view DefaultSupportAddress = "support@velmora.invalid";

    // The support address of the preferences; the default when it is unset or
    // could break the mail's header (line breaks, no '@').
    static std::string SupportAddress();
    // The data folder's "outbox".
    static std::string OutboxFolder();

    // The whole message, CRLF line ends, the save in Base64 lines of 76.
    static std::string Compose(int slot, std::string_view save, std::string_view to,
                               std::chrono::system_clock::time_point when);
    // Writes the mail of the slot's save into the outbox and sets `path` to
    // the file written; fails, writing nothing, when the slot has no save.
    static FileResult WriteToOutbox(int slot, std::string& path);
};
