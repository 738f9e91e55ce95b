/*
 * Only supplies the tag; the base class does the showing.
 */
#include "game/Contracts/Base/BarbaraWarya.h"

BarbaraWarya::BarbaraWarya() : PreparedObjectsExecutor("Wire") {}
