#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

// Writes the bug-report mail of a slot when the save/load screen's object is
// sent SaveLoadScreen::MailMessage with the slot, and tells the player where
// the mail file is (the screen's hint line).
class BugReportMailer : public engine::Behaviour {
public:
    // The mailer on the save/load screen's object, added there on first use;
    // null, logged, when that screen is not open.
    static BugReportMailer* Find();

    void Send(int slot);
    // The file written last; empty before the first.
    std::string lastMail;

    const engine::MessageTable& Messages() const override;

private:
    static inline engine::Handle<BugReportMailer> instance_;
};
