/*
 * Only supplies the tag; the base class does the showing.
 */
#include "game/Contracts/Base/FireWall.h"

FireWall::FireWall() : PreparedObjectsExecutor("Wall") {}
