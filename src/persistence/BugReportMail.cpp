#include "persistence/BugReportMail.h"

#include <ctime>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "persistence/Base64.h"
#include "persistence/GameFiles.h"

namespace {

constexpr std::string_view Body =
    "Hello,\r\nI send the saved game data {} for developer's debugging.\r\n"
    "<Please tell us what's the problem. Thank you so much for your supports.>\r\n";
constexpr std::size_t LineLength = 76;

std::tm Utc(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return utc;
}

std::string Stamp(const std::tm& utc, const char* pattern) {
    char text[64];
    return std::string(text, std::strftime(text, sizeof text, pattern, &utc));
}

}  // namespace

std::string BugReportMail::SupportAddress() {
    const std::string address = engine::PlayerPrefs::GetString(SupportAddressKey, DefaultSupportAddress);
    const bool fits = address.find('@') != std::string::npos &&
                      address.find_first_of("\r\n<>\",;") == std::string::npos;
    return fits ? address : std::string(DefaultSupportAddress);
}

std::string BugReportMail::OutboxFolder() { return engine::Application::persistentDataPath() + "/outbox"; }

std::string BugReportMail::Compose(int slot, std::string_view save, std::string_view to,
                                   std::chrono::system_clock::time_point when) {
    const std::tm utc = Utc(when);
    const int shown = slot + 1;
    // Neither the body nor Base64 lines can hold this: '=' and '_' never start a Base64 line.
    const std::string boundary = fmt::format("=_velmora_{}_{}", shown, Stamp(utc, "%Y%m%d%H%M%S"));
    std::string mail;
    mail += "Date: " + Stamp(utc, "%a, %d %b %Y %H:%M:%S +0000") + "\r\n";
    mail += "From: Velmora <velmora@localhost>\r\n";
    mail += fmt::format("To: <{}>\r\n", to);
    mail += fmt::format("Subject: {}\r\n", Subject);
    mail += fmt::format("Message-ID: <bug-report.{}.{}@velmora.localhost>\r\n", shown, Stamp(utc, "%Y%m%d%H%M%S"));
    // Mail programs open a message so marked as a draft to send.
    mail += "X-Unsent: 1\r\n";
    mail += "MIME-Version: 1.0\r\n";
    mail += fmt::format("Content-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n", boundary);
    mail += fmt::format("--{}\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n",
                        boundary);
    mail += fmt::format(fmt::runtime(Body), shown);
    const std::string name = fmt::format("savedgame_{}.dat", shown);
    mail += fmt::format("\r\n--{}\r\nContent-Type: text/plain; name=\"{}\"\r\n"
                        "Content-Disposition: attachment; filename=\"{}\"\r\nContent-Transfer-Encoding: base64\r\n\r\n",
                        boundary, name, name);
    const std::string encoded = Base64::Encode(save);
    for (std::size_t at = 0; at < encoded.size(); at += LineLength)
        mail += encoded.substr(at, LineLength) + "\r\n";
    mail += fmt::format("--{}--\r\n", boundary);
    return mail;
}

FileResult BugReportMail::WriteToOutbox(int slot, std::string& path) {
    const std::string save = GameFiles::SlotPath(slot);
    const std::optional<std::string> bytes = save.empty() ? std::nullopt : engine::File::ReadAllText(save);
    if (!bytes) return FileResult::Failed(fmt::format("bug report: slot {} has no save to send", slot + 1));
    const std::string folder = OutboxFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto now = std::chrono::system_clock::now();
    const std::string file =
        fmt::format("{}/bug-report-slot{}-{}.eml", folder, slot + 1, Stamp(Utc(now), "%Y%m%d-%H%M%S"));
    if (!engine::File::WriteAllTextAtomic(file, Compose(slot, *bytes, SupportAddress(), now)))
        return FileResult::Failed(fmt::format("bug report: {} could not be written", file));
    // The path only: the save's contents stay out of the log.
    engine::Debug::Log(fmt::format("bug report: slot {} written to {} ({} bytes of save)", slot + 1, file, bytes->size()));
    path = file;
    return FileResult::Done();
}
