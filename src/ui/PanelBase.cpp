#include "ui/PanelBase.h"

#include "state/ServerLink.h"

void PanelBase::SendRequest(const std::string& path, const std::string& body) {
    ServerLink::SendRequest(this, path, body, waitPanel.get());
}
