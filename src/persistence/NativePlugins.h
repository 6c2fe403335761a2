#pragma once

// The entry points of the native store, which the purchase bridge calls; on
// this computer they lead to the sandbox store.
class NativePlugins {
public:
    NativePlugins() = delete;

    static void InAppInit();
    static void InAppBuy(int index);
    static void InAppRestore();
};
