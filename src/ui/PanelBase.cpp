/*
 * Hands the request to ServerLink with this screen as owner.
 */
#include "ui/PanelBase.h"

void PanelBase::SendRequest(const OutgoingRequest& request) { ServerLink::SendRequest(*this, request, true); }
