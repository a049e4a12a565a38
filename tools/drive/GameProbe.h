#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

class Person;

/// What the driver reads of the game. Nothing here changes it, and all of it is safe while the game is booting.
namespace GameProbe {

struct ResultRow {
    std::string phase;
    int result = 0;
};

/// The current screen type's name; "NONE" before the main scene.
std::string Screen();
bool IsScreenType(const std::string& name);
/// The class name of the running phase's descriptor.
std::optional<std::string> Phase();
/// The class names of the prepared level's descriptors that take part.
std::vector<std::string> PhasesOfLevel();
/// The running phase's place in its level.
int PhaseNumber();
/// The phase while one runs, else the screen.
std::string Scene();
/// True once the main scene has prepared a level.
bool HasBooted();

int Level();
int Money();
int Crystals();
std::string OrderType();
/// The name of the prepared level's character.
std::string Customer();

std::vector<ResultRow> ResultRows();
int Result();
/// The first in the queue at the table; empty when there is none.
Ref<Person> WaitingCustomer();
/// The reaction that a customer is going through, else the emotion on their face.
std::string ShownEmotion(const Person& person);

}  // namespace GameProbe
