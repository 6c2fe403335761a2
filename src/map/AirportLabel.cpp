#include "map/AirportLabel.h"

void AirportLabel::SetFontSize(int size) {
    if (nameText) nameText->SetFontSize(size);
    for (engine::WorldText* t : extraTexts)
        if (t) t->SetFontSize(size);
}
