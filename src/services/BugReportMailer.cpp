/*
 * Puts a mailer on the open save screen's object and, when the mail message arrives there, has the
 * slot's report written and its path shown.
 */
#include "services/BugReportMailer.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "persistence/BugReportMail.h"
#include "services/SaveLoadScreen.h"

BugReportMailer* BugReportMailer::Find() {
    // While the handle yields a mailer, neither the search nor a second AddComponent takes place.
    if (BugReportMailer* kept = instance_.get()) return kept;
    engine::GameObject* screen = engine::GameObject::Find(SaveLoadScreen::ObjectName);
    if (!screen) {
        engine::Debug::Log("bug report: the save screen is not open");
        return nullptr;
    }
    auto* mailer = screen->AddComponent<BugReportMailer>();
    instance_ = mailer->handle<BugReportMailer>();
    return mailer;
}

void BugReportMailer::Send(int slot) {
    std::string path;
    // A failed write ends here, so lastMail and the hint are left unchanged.
    if (const FileResult written = BugReportMail::WriteToOutbox(slot, path); !written) {
        engine::Debug::Log(written.error());
        return;
    }
    lastMail = path;
    // The hint is optional: lastMail is already set if the object has no save screen or the screen
    // no hint text.
    if (auto* screen = GetComponent<SaveLoadScreen>(); screen && screen->hintText)
        screen->hintText->SetText(
            fmt::format("Bug report written to {}: open it in your mail program to send it.", path));
}

const engine::MessageTable& BugReportMailer::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<BugReportMailer>()
                                                  .Include(Behaviour::Messages())
                                                  .On(std::string(SaveLoadScreen::MailMessage), &BugReportMailer::Send);
    return table;
}
