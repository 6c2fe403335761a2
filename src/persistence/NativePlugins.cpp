/*
 * Hands each purchase call straight on to the SandboxStore instance and keeps no state itself.
 */
#include "persistence/NativePlugins.h"

#include "persistence/SandboxStore.h"

void NativePlugins::InAppInit() { SandboxStore::Instance().InitInApp(); }

void NativePlugins::InAppBuy(int index) { SandboxStore::Instance().RequestPayment(index); }

void NativePlugins::InAppRestore() { SandboxStore::Instance().RestoreCompletedTransactions(); }
