#pragma once

namespace eng {
class GameObject;
}
class TaskInjector;

namespace content {

// The contracts of a battle: one or two contract buttons in a row above the board, each with the
// contract's title and picture and a row of the items it asks for with their counts; one
// executor of every contract at the player's base; and the injector that deals the level's
// contracts over the buttons, switched on by the merge phase. Made after the balance label, which
// the reward flies to.
TaskInjector* AddContracts(eng::GameObject& boardCanvas);

} // namespace content
