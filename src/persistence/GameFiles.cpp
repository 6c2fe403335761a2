#include "persistence/GameFiles.h"

// Nothing is written until the save format exists: every save fails.
int GameFiles::Save(int) { return 0; }
