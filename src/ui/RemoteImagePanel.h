#pragma once

#include <string_view>

#include "ui/PanelBase.h"

// The button that opens the picture viewer: shown only when at least three
// pictures of the picture server's first list are at hand, with its badge
// when one of them carries the list's flag.
class RemoteImagePanel : public PanelBase {
public:
    static constexpr std::string_view BadgeName = "Badge";
    static constexpr int FewestPictures = 3;

    void Start() override;
    void OnOpenButton();
};
