/*
 * Gives the lasting-contact callback an empty body.
 */
#include "game/Contracts/Objects/BarbWireSlowdown.h"

void BarbWireSlowdown::OnTriggerStay(eng::Collider&) {}
